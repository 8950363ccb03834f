/*
 * Maps Windows language identifiers to the indices of the built-in languages, and reads such
 * identifiers from hexadecimal text. An identifier is split into a primary language in its low ten
 * bits and a sub-language above them, and the table is scanned in order for a row that takes both.
 * ChooseUserLanguage settles beforehand which of two identifiers should count.
 */
#include "settings/paper/language_table.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace settings {

namespace {

struct BuiltInLanguage {
    std::int32_t languageIndex;
    std::uint16_t primaryLanguage;
    std::size_t subLanguageCount;  // 0: every sub-language
    std::array<std::uint16_t, 4> subLanguages;
};

// Order matters where a primary language has two rows. Simplified Chinese must precede
// Traditional, whose row takes every sub-language and would otherwise catch them all.
constexpr std::array<BuiltInLanguage, 8> kBuiltInLanguages{{
    {0, 9, 3, {1, 4, 9}},  // English: United States, Canada, Caribbean
    {1, 7, 0, {}},         // German
    {2, 12, 0, {}},        // French
    {3, 16, 0, {}},        // Italian
    {4, 10, 0, {}},        // Spanish
    {6, 4, 2, {2, 4}},     // Simplified Chinese: PRC, Singapore
    {5, 4, 0, {}},         // Traditional Chinese
    {7, 18, 0, {}},        // Korean
}};

// For 0x0804 the primary language is 4 and the sub-language 2.
std::uint16_t PrimaryLanguageOf(std::uint16_t languageId) { return languageId & 0x3FF; }
std::uint16_t SubLanguageOf(std::uint16_t languageId) { return languageId >> 10; }

bool Accepts(const BuiltInLanguage& row, std::uint16_t subLanguage) {
    if (row.subLanguageCount == 0) return true;
    // Only the counted entries are searched; the rest of the array is zero-filled and would
    // wrongly accept sub-language 0.
    const auto end = row.subLanguages.begin() + row.subLanguageCount;
    return std::find(row.subLanguages.begin(), end, subLanguage) != end;
}

bool IsWhiteSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

std::optional<std::uint16_t> HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return static_cast<std::uint16_t>(c - u'0');
    if (c >= u'a' && c <= u'f') return static_cast<std::uint16_t>(c - u'a' + 10);
    if (c >= u'A' && c <= u'F') return static_cast<std::uint16_t>(c - u'A' + 10);
    return std::nullopt;
}

}  // namespace

// The user's identifier wins only when it differs from the UI language in region alone: 0x0C07
// with UI 0x0407 gives 0x0C07, but 0x0407 with UI 0x0409 gives 0x0409.
std::uint16_t ChooseUserLanguage(std::uint16_t userLanguageId, std::uint16_t uiLanguageId) {
    return PrimaryLanguageOf(userLanguageId) == PrimaryLanguageOf(uiLanguageId) ? userLanguageId : uiLanguageId;
}

std::int32_t BuiltInLanguageIndex(std::uint16_t languageId) {
    const std::uint16_t primary = PrimaryLanguageOf(languageId);
    const std::uint16_t sub = SubLanguageOf(languageId);
    for (auto row = kBuiltInLanguages.begin(); row != kBuiltInLanguages.end(); ++row) {
        if (row->primaryLanguage != primary) continue;
        const bool laterRowOfSameLanguage = std::any_of(
            row + 1, kBuiltInLanguages.end(), [&](const BuiltInLanguage& later) { return later.primaryLanguage == primary; });
        // The last row of a primary language takes whatever its earlier rows refused. 0x0809 has
        // sub-language 2, which the English row does not list, yet it gives 0 as no other English
        // row follows; 0x0404 is refused by the Simplified row and falls to Traditional, 5.
        if (Accepts(*row, sub) || !laterRowOfSameLanguage) return row->languageIndex;
    }
    return kEnglishLanguageIndex;
}

// Only leading white space is skipped; a trailing blank fails as a non-digit, and a bare "0x"
// gives nothing.
std::optional<std::uint16_t> ParseLanguageCode(std::u16string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    if (text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) text.remove_prefix(2);
    if (text.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (char16_t c : text) {
        const std::optional<std::uint16_t> digit = HexDigitValue(c);
        if (!digit) return std::nullopt;
        value = value * 16 + *digit;
        // Testing after every digit keeps the 32-bit value from overflowing however long the text
        // is, while leading zeros remain harmless.
        if (value > 0xFFFF) return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

}  // namespace settings
