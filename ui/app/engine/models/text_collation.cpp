#include "ui/app/engine/models/text_collation.h"

#include <algorithm>

namespace kestrum {

namespace {

bool Within(char16_t unit, char16_t first, char16_t last) { return unit >= first && unit <= last; }

// One code unit with case, width and kana type folded away: Latin, Greek
// and Cyrillic capitals to small letters, the full-width ASCII forms to
// ASCII, katakana to hiragana.
char16_t Folded(char16_t unit) {
    if (Within(unit, u'\uFF01', u'\uFF5E')) unit = static_cast<char16_t>(unit - 0xFEE0);
    if (Within(unit, u'\u30A1', u'\u30F6')) return static_cast<char16_t>(unit - 0x60);
    if (Within(unit, u'A', u'Z')) return static_cast<char16_t>(unit + 0x20);
    if ((Within(unit, u'\u00C0', u'\u00DE') && unit != u'\u00D7') || Within(unit, u'\u0391', u'\u03AB') ||
        Within(unit, u'\u0410', u'\u042F')) {
        return static_cast<char16_t>(unit + 0x20);
    }
    if (Within(unit, u'\u0400', u'\u040F')) return static_cast<char16_t>(unit + 0x50);
    // Latin Extended-A pairs a capital with the small letter after it,
    // except where the pairing shifts by one.
    if (Within(unit, u'\u0100', u'\u0137') || Within(unit, u'\u014A', u'\u0177')) {
        return static_cast<char16_t>(unit | 1);
    }
    if (Within(unit, u'\u0139', u'\u0148') || Within(unit, u'\u0179', u'\u017E')) {
        return (unit & 1) != 0 ? static_cast<char16_t>(unit + 1) : unit;
    }
    return unit;
}

}  // namespace

bool TextLessIgnoringCase(std::u16string_view a, std::u16string_view b) {
    const auto folded = [](char16_t x, char16_t y) { return Folded(x) < Folded(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded)) return false;
    return a < b;
}

}  // namespace kestrum
