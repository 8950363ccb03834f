// Icon handles over pixel images: the icon resource at a size.
#pragma once

#include "winapi/user.h"

namespace winapi {

// The icon resource at the given size (0: its own).
HICON LoadIconImage(HINSTANCE instance, LPCWSTR name, LONG width, LONG height);

}  // namespace winapi
