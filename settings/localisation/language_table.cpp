/*
 * Maps Windows language ids to the indices of the built-in languages. An id holds the primary
 * language in its low 10 bits and the sub-language in the 6 above: 0x0804 is primary 4,
 * sub-language 2.
 */
#include "settings/localisation/language_table.h"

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

// Order matters: a row limited to some sub-languages must stand before the open row of the same
// primary language. 0x0804 stops at index 6, while 0x0404, sub-language 1, passes on to 5.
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

std::uint16_t PrimaryLanguageOf(std::uint16_t languageId) { return languageId & 0x3FF; }
std::uint16_t SubLanguageOf(std::uint16_t languageId) { return languageId >> 10; }

bool Accepts(const BuiltInLanguage& row, std::uint16_t subLanguage) {
    if (row.subLanguageCount == 0) return true;
    // Searches only the counted entries, so the zeros that fill the array never match.
    const auto end = row.subLanguages.begin() + row.subLanguageCount;
    return std::find(row.subLanguages.begin(), end, subLanguage) != end;
}

}  // namespace

std::uint16_t ChooseUserLanguage(std::uint16_t userLanguageId, std::uint16_t uiLanguageId) {
    return PrimaryLanguageOf(userLanguageId) == PrimaryLanguageOf(uiLanguageId) ? userLanguageId : uiLanguageId;
}

std::int32_t BuiltInLanguageIndex(std::uint16_t languageId) {
    const std::uint16_t primary = PrimaryLanguageOf(languageId);
    const std::uint16_t sub = SubLanguageOf(languageId);
    for (auto row = kBuiltInLanguages.begin(); row != kBuiltInLanguages.end(); ++row) {
        if (row->primaryLanguage != primary) continue;
        const bool laterRowOfSameLanguage =
            std::any_of(row + 1, kBuiltInLanguages.end(),
                        [&](const BuiltInLanguage& later) { return later.primaryLanguage == primary; });
        // The last row of a primary language takes whatever is left: 0x0809, sub-language 2, is
        // not listed for English but still gives 0.
        if (Accepts(*row, sub) || !laterRowOfSameLanguage) return row->languageIndex;
    }
    return kEnglishLanguageIndex;
}

}  // namespace settings
