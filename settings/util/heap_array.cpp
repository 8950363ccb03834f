#include "settings/util/heap_array.h"

#include <limits>

namespace settings {

namespace {

// The bytes of n elements, or the largest possible request when that does
// not fit in a size.
std::size_t BlockSize(std::uint64_t n, std::size_t elementSize) {
    constexpr std::size_t kLargest = std::numeric_limits<std::size_t>::max();
    return n > kLargest / elementSize ? kLargest : static_cast<std::size_t>(n) * elementSize;
}

}  // namespace

HeapArray<std::uint8_t> MakeZeroedByteArray(std::uint64_t n) {
    auto* block = static_cast<std::uint8_t*>(std::calloc(BlockSize(n, 1), 1));
    return HeapArray<std::uint8_t>(block, n);
}

HeapArray<char16_t> MakeWideCharArray(std::uint64_t n) {
    auto* block = static_cast<char16_t*>(std::malloc(BlockSize(n, sizeof(char16_t))));
    return HeapArray<char16_t>(block, n);
}

}  // namespace settings
