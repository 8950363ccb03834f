/*
 * Rescales values between unit counts in integer arithmetic and supplies the power and divisor
 * helpers. When the counts differ, both rescaling paths reduce them through Reduce, multiply in 64
 * bits and then divide. A rounding term is added only when scaling down.
 */
#include "settings/util/arithmetic.h"

namespace settings {

namespace {

// The two unit counts divided by their greatest common divisor.
struct ReducedScale {
    std::uint32_t from;
    std::uint32_t to;

    bool ScalesDown() const { return to < from; }
};

ReducedScale Reduce(std::uint32_t from, std::uint32_t to) {
    // Counting 0 as 1 also keeps the common divisor at 1 or more, so no division here or in the
    // callers is by zero.
    const std::uint32_t divisor = from == 0 ? 1 : from;
    const std::uint32_t common = GreatestCommonDivisor(divisor, to);
    return {divisor / common, to / common};
}

}  // namespace

std::uint64_t IntegerPower(std::uint64_t base, std::uint64_t exponent) {
    std::uint64_t result = 1;
    // Squares the base once per exponent bit: 3^5 has bits 101, giving 3 * 81 = 243.
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1) result *= base;
        base *= base;
    }
    return result;
}

std::uint32_t GreatestCommonDivisor(std::uint32_t a, std::uint32_t b) {
    while (b != 0) {
        if (a == 1 || b == 1) return 1;
        const std::uint32_t remainder = a % b;
        a = b;
        b = remainder;
    }
    return a;
}

std::uint32_t RescaleUnsigned(std::uint32_t value, std::uint32_t from, std::uint32_t to) {
    if (from == to) return value;
    const ReducedScale scale = Reduce(from, to);
    const std::uint64_t product = std::uint64_t{value} * scale.to;
    // Adding half the divisor rounds halves up: 25 from 100 to 10 units reduces to 10 and 1, and
    // (25 + 5) / 10 = 3.
    const std::uint64_t rounding = scale.ScalesDown() ? scale.from / 2 : 0;
    return static_cast<std::uint32_t>((product + rounding) / scale.from);
}

std::int64_t RescaleSigned64(std::int32_t value, std::uint32_t from, std::uint32_t to) {
    if (from == to) return value;
    const ReducedScale scale = Reduce(from, to);
    // |value * to| stays below 2^63 for any 32-bit operands, the rounding
    // term included, so the 64-bit arithmetic cannot overflow.
    const std::int64_t product = std::int64_t{value} * std::int64_t{scale.to};
    const std::int64_t half = scale.ScalesDown() ? std::int64_t{scale.from / 2} : 0;
    // Division truncates toward zero, so the term takes the value's sign: (-25 - 5) / 10 = -3.
    const std::int64_t rounding = value < 0 ? -half : half;
    return (product + rounding) / std::int64_t{scale.from};
}

std::int32_t RescaleSigned(std::int32_t value, std::uint32_t from, std::uint32_t to) {
    return static_cast<std::int32_t>(RescaleSigned64(value, from, to));
}

}  // namespace settings
