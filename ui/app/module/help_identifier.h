// The buffer protocol of the help identifier export.
#pragma once

#include <cstddef>
#include <string_view>

#include "winapi/types.h"

namespace kestrum {

// Copies at most count - 1 characters of the identifier and a terminator
// into a non-null buffer of a non-zero count, zero-filling the rest of it,
// and returns the identifier's length with its terminator.
std::ptrdiff_t CopyHelpIdentifier(std::u16string_view identifier, WCHAR* buffer, std::size_t count);

}  // namespace kestrum
