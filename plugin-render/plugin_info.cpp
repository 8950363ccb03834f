/*
 * Answers the driver's questions about the plug-in, giving each supported answer as one DWORD.
 * GetPluginInfo checks the size pointer and picks the word, and AnswerWord reports the size and
 * copies the word if the buffer can hold it. A caller can therefore ask with a null buffer first
 * and then return with one of the reported size.
 */
#include "plugin-render/plugin_info.h"

#include <cstring>

#include "driver-shared/devmode/private_devmode.h"
#include "settings/schema/schema_signature.h"
#include "winapi/kernel.h"
#include "winapi/printer_driver_ps.h"

namespace ostrak {

static_assert(kPluginSignature == driver_shared::kPrivateDevmodeSignature);

namespace {

// The size is set before the buffer is checked, so a call that fails for lack of room still tells
// the caller how much to bring.
HRESULT AnswerWord(DWORD value, void* buffer, DWORD size, DWORD* needed) {
    *needed = sizeof(DWORD);
    if (buffer == nullptr || size < sizeof(DWORD)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return E_FAIL;
    }
    std::memcpy(buffer, &value, sizeof value);
    return S_OK;
}

}  // namespace

HRESULT GetPluginInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed) {
    if (needed == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return E_FAIL;
    }
    switch (mode) {
    case OEMGI_GETPUBLISHERINFO: *needed = sizeof(PUBLISHERINFO); return E_NOTIMPL;
    case OEMGI_GETSIGNATURE: return AnswerWord(kPluginSignature, buffer, size, needed);
    // The version is the signature of the settings schema, so it changes whenever that signature
    // does.
    case OEMGI_GETVERSION: return AnswerWord(settings::SchemaSignature(), buffer, size, needed);
    case OEMGI_GETREQUESTEDHELPERINTERFACES: return AnswerWord(OEMPUBLISH_IPRINTCOREHELPER, buffer, size, needed);
    default: SetLastError(ERROR_INVALID_PARAMETER); return E_FAIL;
    }
}

}  // namespace ostrak
