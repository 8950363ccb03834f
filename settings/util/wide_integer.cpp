/*
 * Builds 128-bit products, sums and quotients from pairs of 64-bit halves. Results can be
 * multiplied, added to and divided in turn and narrowed last; the saturating steps give all bits
 * set instead of wrapping.
 */
#include "settings/util/wide_integer.h"

#include <limits>

namespace settings {

namespace {

constexpr std::uint64_t kAllBits = std::numeric_limits<std::uint64_t>::max();
constexpr UInt128 kSaturated{kAllBits, kAllBits};
constexpr std::uint64_t kLow32 = 0xFFFFFFFFu;

}  // namespace

UInt128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t lowLow = (a & kLow32) * (b & kLow32);
    const std::uint64_t lowHigh = (a & kLow32) * (b >> 32);
    const std::uint64_t highLow = (a >> 32) * (b & kLow32);
    // Three values below 2^32 each, so this sum cannot overflow; its upper half is the carry into
    // the high word.
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLow32) + (highLow & kLow32);
    return {(a >> 32) * (b >> 32) + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & kLow32)};
}

UInt128 MultiplyWideSaturated(UInt128 a, std::uint64_t b) {
    const UInt128 lowPart = MultiplyWide(a.low, b);
    const UInt128 highPart = MultiplyWide(a.high, b);
    std::uint64_t high = 0;
    // highPart counts in units of 2^64, so anything in its own high half already lies beyond 128
    // bits.
    if (highPart.high != 0 || __builtin_add_overflow(highPart.low, lowPart.high, &high)) return kSaturated;
    return {high, lowPart.low};
}

UInt128 AddWideSaturated(UInt128 a, std::uint64_t b) {
    std::uint64_t low = 0;
    if (!__builtin_add_overflow(a.low, b, &low)) return {a.high, low};
    if (a.high == kAllBits) return kSaturated;
    return {a.high + 1, low};
}

UInt128 DivideWide(UInt128 value, std::uint64_t divisor) {
    if (divisor == 0) divisor = 1;
    std::uint64_t remainder = value.high % divisor;
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        // With a divisor above 2^63 the shift can push out the top bit. The true remainder then
        // exceeds the divisor, and the wrapping subtraction still gives the right value.
        const bool carried = (remainder >> 63) != 0;
        remainder = (remainder << 1) | ((value.low >> bit) & 1);
        quotient <<= 1;
        if (carried || remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1;
        }
    }
    return {value.high / divisor, quotient};
}

std::uint64_t NarrowSaturated(UInt128 value) { return value.high != 0 ? kAllBits : value.low; }

}  // namespace settings
