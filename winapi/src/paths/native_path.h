// Win32 paths (UTF-16, "\" or "/" between components) to native UTF-8
// paths and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "winapi/types.h"

namespace winapi {

// Nothing for a null path or one that is not well-formed UTF-16.
std::optional<std::string> NativePath(LPCWSTR path);
std::optional<std::string> NativePath(std::u16string_view path);

// A native path as the Win32 functions hand it out. Bytes that are not
// UTF-8 cannot be named in UTF-16: nothing then.
std::optional<std::u16string> WidePath(std::string_view nativePath);

}  // namespace winapi
