// The system's message texts for error codes.
#pragma once

#include <string>

#include "winapi/types.h"

inline constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x00000100;
inline constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x00000200;
inline constexpr DWORD FORMAT_MESSAGE_FROM_STRING = 0x00000400;
inline constexpr DWORD FORMAT_MESSAGE_FROM_HMODULE = 0x00000800;
inline constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;

inline constexpr DWORD LANG_NEUTRAL = 0x00;
inline constexpr DWORD LANG_USER_DEFAULT = 0x0400;
inline constexpr DWORD LANG_SYSTEM_DEFAULT = 0x0800;

inline constexpr DWORD ERROR_CALL_NOT_IMPLEMENTED = 120;
inline constexpr DWORD ERROR_MR_MID_NOT_FOUND = 317;
inline constexpr DWORD ERROR_RESOURCE_LANG_NOT_FOUND = 1815;

// The system's text of a Win32 error, a SetupAPI error (0xE0000000 and up)
// or an HRESULT of the Win32 facility (0x8007xxxx: the text of its code),
// ending in CR LF as the system's texts do. Only FORMAT_MESSAGE_FROM_SYSTEM
// is offered (with FORMAT_MESSAGE_IGNORE_INSERTS; a text's inserts stay as
// they stand), in English: language 0 (neutral), the user's or the
// system's default or U.S. English (0x0409); another language fails with
// ERROR_RESOURCE_LANG_NOT_FOUND. With FORMAT_MESSAGE_ALLOCATE_BUFFER,
// `buffer` is the address of a pointer that receives a LocalAlloc block of
// at least `size` characters (free it with LocalFree); otherwise the text
// goes into `buffer` of `size` characters (ERROR_INSUFFICIENT_BUFFER when
// it does not fit). Returns the characters stored without the terminator,
// 0 on failure: ERROR_MR_MID_NOT_FOUND for a code without a text.
// `arguments` is not read.
DWORD FormatMessageW(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPWSTR buffer, DWORD size,
                     void* arguments);

namespace winapi {

// The system's English text of a code, as FormatMessageW gives it, in UTF-8
// and without its line end, for programs that name a failure on their
// output: "There is not enough space on the disk." for 112. Empty when the
// system has no text for the code.
std::string SystemErrorText(DWORD code);

}  // namespace winapi
