// Rectangular regions and the clipping region of a device context.
#include <algorithm>

#include "gdi/device_context.h"
#include "last_error_result.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// Right and bottom are exclusive edges, so equal edges already make a box empty: {5, 5, 5, 20} has
// no width.
bool IsEmpty(const RECT& box) { return box.right <= box.left || box.bottom <= box.top; }

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    // The corners may come in any order: (10, 20, 0, 5) is stored as {0, 5, 10, 20}. Without the
    // sorting, IsEmpty would take a swapped box for an empty one.
    const RECT box{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    return reinterpret_cast<HRGN>(InsertHandle(std::make_shared<RegionObject>(box)));
}

int GetRgnBox(HRGN region, LPRECT box) {
    const auto object = FindGdiObject<RegionObject>(reinterpret_cast<HGDIOBJ>(region));
    if (object == nullptr || box == nullptr) return FailWith(ERROR_INVALID_HANDLE, ERROR);
    *box = object->box;
    return IsEmpty(object->box) ? NULLREGION : SIMPLEREGION;
}

int GetClipRgn(HDC dc, HRGN region) {
    const auto context = FindDeviceContext(dc);
    const auto object = FindGdiObject<RegionObject>(reinterpret_cast<HGDIOBJ>(region));
    if (context == nullptr || object == nullptr) return FailWith(ERROR_INVALID_HANDLE, -1);
    // With no clip set, the caller's region keeps its old box; only the result 1 means that it was
    // filled.
    if (!context->clip) return 0;
    object->box = *context->clip;
    return 1;
}

int SelectClipRgn(HDC dc, HRGN region) {
    const auto context = FindDeviceContext(dc);
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, ERROR);
    if (region == nullptr) {
        // No clip at all differs from an empty one, which stays set.
        context->clip.reset();
        return SIMPLEREGION;
    }
    const auto object = FindGdiObject<RegionObject>(reinterpret_cast<HGDIOBJ>(region));
    if (object == nullptr) return FailWith(ERROR_INVALID_HANDLE, ERROR);
    // The box is copied, so later changes to the region do not reach the context.
    context->clip = object->box;
    return IsEmpty(object->box) ? NULLREGION : SIMPLEREGION;
}
