// Integer power, greatest common divisor and the rescaling of a value from a
// scale of `from` units to one of `to` units.
#pragma once

#include <cstdint>

namespace settings {

// base^exponent modulo 2^64; exponent 0 gives 1.
std::uint64_t IntegerPower(std::uint64_t base, std::uint64_t exponent);

// gcd(a, 0) = a; 1 as soon as either number is 1.
std::uint32_t GreatestCommonDivisor(std::uint32_t a, std::uint32_t b);

// value * to / from after reducing the unit counts by their common divisor.
// Towards a coarser unit halves round up; towards a finer one the result is
// truncated. A `from` of 0 counts as 1; a `to` of 0 gives 0. The low 32 bits
// of the result.
std::uint32_t RescaleUnsigned(std::uint32_t value, std::uint32_t from, std::uint32_t to);

// The signed form: towards a coarser unit halves round away from zero,
// otherwise the quotient is truncated toward zero. RescaleSigned returns the
// low 32 bits; RescaleSigned64 the whole result, to detect overflow.
std::int32_t RescaleSigned(std::int32_t value, std::uint32_t from, std::uint32_t to);
std::int64_t RescaleSigned64(std::int32_t value, std::uint32_t from, std::uint32_t to);

}  // namespace settings
