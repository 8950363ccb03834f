/*
 * Decides which UTF-16 code units an entry accepts. Two factory functions build a filter around
 * either an allowed or a forbidden set, and the table of shared kinds supplies their arguments by
 * number. The filter's methods then read that one set to test a whole text, clean it or judge a
 * single typed unit, and leave the filter itself unchanged.
 */
#include "ui/controls/model/validator_kinds.h"

#include <algorithm>
#include <iterator>

#include "settings/util/wide_text.h"
#include "ui/controls/model/code_points.h"
#include "ui/controls/model/input_normalization.h"

namespace kestrum {

namespace {

bool Holds(std::u16string_view set, char16_t unit) { return set.find(unit) != std::u16string_view::npos; }

// A null column adds nothing, so a row names only the groups its kind allows.
void AppendUtf8(std::u16string& set, const char* text) {
    if (text != nullptr) set += settings::Utf8ToWideText(text);
}

struct KindRow {
    int kind;
    bool allowedSet;
    const char* letters;
    const char* digits;
    const char* punctuation;
    const char* extra;
    const char16_t* forbidden;
    bool sixteenBitOnly;
};

constexpr KindRow kKindRows[] = {
#define ALLOWED_KIND(kind, letters, digits, punctuation, extra) \
    {kind, true, letters, digits, punctuation, extra, nullptr, false},
#define FORBIDDEN_KIND(kind, forbidden, sixteenBitOnly) \
    {kind, false, nullptr, nullptr, nullptr, nullptr, forbidden, sixteenBitOnly},
#include "ui/controls/model/validator_kinds.def"
};

constexpr bool RowsFollowTheirKinds() {
    for (int i = 0; i < kSharedValidatorKinds; ++i) {
        if (kKindRows[i].kind != i) return false;
    }
    return true;
}

// SharedKindFilter uses the kind as the index, so a missing or misplaced row would hand out
// another kind's set; the build stops instead.
static_assert(std::size(kKindRows) == kSharedValidatorKinds && RowsFollowTheirKinds());

}  // namespace

bool CharacterFilter::ContainsOnlyAllowed(std::u16string_view text) const {
    // Works on a copy: the caller's text keeps its original form, and only the comparison sees the
    // normalised one.
    const std::u16string seen = normalizes ? NormalizeInputText(text) : std::u16string(text);
    return std::all_of(seen.begin(), seen.end(), [&](char16_t unit) { return Holds(allowed, unit); });
}

bool CharacterFilter::ContainsNoForbidden(std::u16string_view text) const {
    return std::none_of(text.begin(), text.end(), [&](char16_t unit) { return Holds(forbidden, unit); });
}

std::u16string CharacterFilter::Filter(std::u16string_view text) const {
    std::u16string result(text);
    if (normalizes) {
        // A style with neither list leaves the text untouched, while style 0 still normalises it
        // but removes nothing.
        if (style != 0 && !Includes()) return result;
        result = NormalizeInputText(result);
        if (Includes()) std::erase_if(result, [&](char16_t unit) { return !Holds(allowed, unit); });
        return result;
    }
    if (!Excludes()) return result;
    // Takes out every occurrence of each forbidden unit: with "ab" forbidden, "cabba" becomes "c".
    for (char16_t unit : forbidden) std::erase(result, unit);
    // Characters above U+FFFF are the surrogate pairs of the text.
    if (sixteenBitOnly) std::erase_if(result, IsSurrogate);
    return result;
}

bool CharacterFilter::Refuses(char16_t unit) const {
    const std::u16string_view one(&unit, 1);
    // With both style bits set, either list alone is enough to refuse; with neither, nothing is
    // refused.
    return (Includes() && !ContainsOnlyAllowed(one)) || (Excludes() && !ContainsNoForbidden(one));
}

CharacterFilter AllowedCharacters(const char* letters, const char* digits, const char* punctuation, const char* extra) {
    CharacterFilter filter;
    filter.style = kFilterIncludeCharList;
    filter.normalizes = true;
    for (const char* set : {letters, digits, punctuation, extra}) AppendUtf8(filter.allowed, set);
    return filter;
}

CharacterFilter ForbiddenCharacters(std::u16string_view forbidden, bool sixteenBitOnly) {
    CharacterFilter filter;
    filter.style = kFilterExcludeCharList;
    filter.forbidden = forbidden;
    filter.sixteenBitOnly = sixteenBitOnly;
    return filter;
}

CharacterFilter SharedKindFilter(int kind) {
    // Keeps the index inside the table: rows run from 0 to 13, so 14 already falls here.
    if (kind < 0 || kind >= kSharedValidatorKinds) return ForbiddenCharacters(u"", false);
    const KindRow& row = kKindRows[kind];
    if (row.allowedSet) return AllowedCharacters(row.letters, row.digits, row.punctuation, row.extra);
    return ForbiddenCharacters(row.forbidden, row.sixteenBitOnly);
}

}  // namespace kestrum
