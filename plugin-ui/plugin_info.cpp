/*
 * Answers the three queries whose result is a single DWORD. AnswerGetInfo checks the mode first,
 * then the buffer, and copies the answer only once there is room for it. Failures set the thread's
 * last error and return E_FAIL.
 */
#include "plugin-ui/plugin_info.h"

#include <cstring>

#include "driver-shared/devmode/private_devmode.h"
#include "settings/schema/schema_signature.h"
#include "winapi/com.h"
#include "winapi/kernel.h"
#include "winapi/memory.h"
#include "winapi/printer_driver_oem.h"

namespace varnel {

namespace {

HRESULT Fail(DWORD error, DWORD* needed, bool clearNeeded) {
    if (clearNeeded && needed != nullptr) *needed = 0;
    SetLastError(error);
    return E_FAIL;
}

DWORD AnswerOf(DWORD mode) {
    switch (mode) {
    case OEMGI_GETSIGNATURE: return driver_shared::kPrivateDevmodeSignature;
    case OEMGI_GETINTERFACEVERSION: return kOemInterfaceVersion;
    // Stands for OEMGI_GETVERSION alone, since AnswerGetInfo turns unknown modes away beforehand.
    default: return settings::SchemaSignature();
    }
}

}  // namespace

HRESULT AnswerGetInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed) {
    if (mode != OEMGI_GETSIGNATURE && mode != OEMGI_GETINTERFACEVERSION && mode != OEMGI_GETVERSION) {
        return Fail(ERROR_INVALID_PARAMETER, needed, true);
    }
    if (buffer != nullptr && needed != nullptr && IsBadWritePtr(buffer, size)) {
        return Fail(ERROR_INVALID_PARAMETER, needed, true);
    }
    // Set before the size test, so that a caller with a null buffer or a size of 2 still learns
    // that 4 bytes are needed; Fail is told below not to clear it.
    if (needed != nullptr) *needed = sizeof(DWORD);
    if (buffer == nullptr || size < sizeof(DWORD)) return Fail(ERROR_INSUFFICIENT_BUFFER, needed, false);
    const DWORD answer = AnswerOf(mode);
    std::memcpy(buffer, &answer, sizeof(answer));
    return S_OK;
}

}  // namespace varnel
