// Comparison of two fixed-width text fields.
#pragma once

#include <cstddef>

namespace rules {

// Equal when both texts end at the same place within the first `width`
// characters and agree up to there; two texts that run the whole width
// without ending are not equal.
bool BoundedStringsEqual(const char* a, const char* b, std::size_t width) noexcept;

}  // namespace rules
