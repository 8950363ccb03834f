// IPrintOemPS::GetInfo: the plug-in's signature, version and the helper
// interfaces it asks the driver for.
#pragma once

#include "winapi/types.h"

namespace ostrak {

// The signature DWTN, the same word that heads the private part.
inline constexpr DWORD kPluginSignature = 0x4457544E;

HRESULT GetPluginInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed);

}  // namespace ostrak
