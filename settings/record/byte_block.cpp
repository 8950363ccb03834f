/*
 * Copies a block only between areas that lie apart, and zeroes the destination for a missing
 * source or areas too close together.
 */
#include "settings/record/byte_block.h"

#include <cstring>

namespace settings {

namespace {

// Compared as addresses, so that unrelated blocks can be compared at all.
bool AreasOverlapOrTouch(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
    const auto first = reinterpret_cast<std::uintptr_t>(a);
    const auto second = reinterpret_cast<std::uintptr_t>(b);
    // Both ends count as inside: blocks at 100 and 110 with n = 10 touch, since 110 <= 110, and
    // the copy becomes a clear.
    return first <= second + n && second <= first + n;
}

}  // namespace

void CopyByteBlock(std::uint8_t* destination, const std::uint8_t* source, std::size_t n) {
    if (destination == nullptr || destination == source) return;
    if (source == nullptr || AreasOverlapOrTouch(destination, source, n)) {
        ClearByteBlock(destination, n);
        return;
    }
    std::memcpy(destination, source, n);
}

void ClearByteBlock(std::uint8_t* destination, std::size_t n) {
    if (destination != nullptr) std::memset(destination, 0, n);
}

}  // namespace settings
