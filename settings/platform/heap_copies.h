// Private heap copies of texts and bytes handed to the spooler.
#pragma once

#include <cstdint>

#include "settings/util/heap_array.h"

namespace settings {

// length + 2 wide characters, zero-filled, holding the text; empty for null.
HeapArray<char16_t> MakeWideStringCopy(const char16_t* text);

// Exactly `length` bytes holding a copy; empty for null.
HeapArray<std::uint8_t> MakeByteCopy(const void* bytes, std::uint64_t length);

}  // namespace settings
