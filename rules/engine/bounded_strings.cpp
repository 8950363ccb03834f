/*
 * Walks both texts together until the first difference, a shared terminator or the width.
 */
#include "rules/engine/bounded_strings.h"

namespace rules {

bool BoundedStringsEqual(const char* a, const char* b, std::size_t width) noexcept {
    for (std::size_t i = 0; i < width; ++i) {
        if (a[i] != b[i]) return false;
        if (a[i] == '\0') return true;
    }
    return false;
}

}  // namespace rules
