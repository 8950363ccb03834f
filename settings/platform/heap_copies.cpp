/*
 * Makes zero-padded copies of wide texts and exact copies of byte blocks, each in a heap array
 * that the caller receives.
 */
#include "settings/platform/heap_copies.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace settings {

HeapArray<char16_t> MakeWideStringCopy(const char16_t* text) {
    if (text == nullptr) return {};
    const std::uint64_t length = std::char_traits<char16_t>::length(text);
    // The two extra units are terminators: "abc" gives five units, the last two zero. A failed
    // allocation returns null data, just as a null text does.
    HeapArray<char16_t> copy = MakeWideCharArray(length + 2);
    if (copy.data == nullptr) return copy;
    std::fill_n(copy.data, copy.count, u'\0');
    std::copy_n(text, length, copy.data);
    return copy;
}

HeapArray<std::uint8_t> MakeByteCopy(const void* bytes, std::uint64_t length) {
    if (bytes == nullptr) return {};
    HeapArray<std::uint8_t> copy = MakeZeroedByteArray(length);
    if (copy.data != nullptr && length > 0) std::memcpy(copy.data, bytes, static_cast<std::size_t>(length));
    return copy;
}

}  // namespace settings
