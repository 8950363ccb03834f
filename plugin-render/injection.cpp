#include "plugin-render/injection.h"

#include "plugin-render/device_parts.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace ostrak {

namespace {

bool isServedPoint(DWORD point) {
    switch (point) {
    case PSINJECT_BEGINSTREAM:
    case PSINJECT_PSADOBE:
    case PSINJECT_COMMENTS:
    case PSINJECT_BEGINSETUP:
    case PSINJECT_ENDSETUP:
    case PSINJECT_TRAILER:
    case PSINJECT_ENDSTREAM:
    case PSINJECT_BEGINPAGESETUP:
    case PSINJECT_PAGETRAILER:
        return true;
    default:
        return false;
    }
}

}  // namespace

void HandleInjection(PDEVOBJ device, DWORD point, DWORD* result) {
    if (result != nullptr) *result = isServedPoint(point) ? ERROR_SUCCESS : ERROR_NOT_SUPPORTED;
    OemPdev* state = DeviceState(device);
    if (state == nullptr) return;
    if (point == PSINJECT_BEGINSTREAM || point == PSINJECT_ENDSTREAM) {
        state->pageCount = 0;
        state->restorePending = 0;
    } else if (point == PSINJECT_BEGINPAGESETUP) {
        ++state->pageCount;
    }
}

}  // namespace ostrak
