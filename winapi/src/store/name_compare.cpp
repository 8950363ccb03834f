/*
 * Compares and folds names unit by unit, changing only A to Z, so that FoldName gives equal text
 * exactly for the names SameName holds equal.
 */
#include "store/name_compare.h"

#include <algorithm>

namespace winapi::store {

namespace {

char16_t FoldUnit(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

}  // namespace

bool SameName(std::u16string_view a, std::u16string_view b) {
    return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return FoldUnit(x) == FoldUnit(y); });
}

std::u16string FoldName(std::u16string_view name) {
    std::u16string folded(name);
    std::ranges::transform(folded, folded.begin(), FoldUnit);
    return folded;
}

}  // namespace winapi::store
