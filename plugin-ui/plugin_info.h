// GetInfo: the signature of the private DEVMODE part, the interface
// version and the part's version.
#pragma once

#include "winapi/types.h"

namespace varnel {

inline constexpr DWORD kOemInterfaceVersion = 0x10000;

HRESULT AnswerGetInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed);

}  // namespace varnel
