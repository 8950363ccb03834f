// Unsigned 128-bit intermediate values, for products of 64-bit numbers that
// are divided back into range. Written out because the 32-bit build has no
// 128-bit integer type.
#pragma once

#include <cstdint>

namespace settings {

struct UInt128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    friend bool operator==(const UInt128&, const UInt128&) = default;
};

// The whole product.
UInt128 MultiplyWide(std::uint64_t a, std::uint64_t b);
// The product, or all bits set when it does not fit 128 bits.
UInt128 MultiplyWideSaturated(UInt128 a, std::uint64_t b);
// The sum, or all bits set when it does not fit 128 bits.
UInt128 AddWideSaturated(UInt128 a, std::uint64_t b);
// The quotient truncated; a divisor of 0 counts as 1.
UInt128 DivideWide(UInt128 value, std::uint64_t divisor);
// The value, or 2^64 - 1 when it does not fit 64 bits.
std::uint64_t NarrowSaturated(UInt128 value);

}  // namespace settings
