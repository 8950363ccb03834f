// Conversions between the UTF-16 texts of the Win32 functions and the
// UTF-8 texts of the native side, for the layer's own use: they keep the
// thread's last error as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "winapi/types.h"

namespace winapi {

// Null gives the empty text.
std::u16string_view WideView(LPCWSTR text);

// Nothing for ill-formed input (a lone surrogate, a bad UTF-8 sequence).
std::optional<std::string> Utf8FromWide(std::u16string_view text);
std::optional<std::u16string> WideFromUtf8(std::string_view text);

// The text and its terminator into a buffer of `capacity` characters.
// Returns the length without the terminator, or, when it does not fit
// (nothing is written then), the capacity needed with the terminator.
DWORD CopyTextOut(std::u16string_view text, LPWSTR buffer, DWORD capacity);

}  // namespace winapi
