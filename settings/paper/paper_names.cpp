/*
 * Finds standard papers by localised name, and uses the name to choose among papers that a size
 * search finds equally close. The wide name is converted to UTF-8 once, and FindByName compares it
 * with each paper's text, language by language. The look-ups by size run the match first and
 * consult the name only through PickFromMatch.
 */
#include "settings/paper/paper_names.h"

#include <array>
#include <string>

#include "settings/localisation/default_language.h"
#include "settings/localisation/localized_text.h"
#include "settings/paper/paper_size_search.h"
#include "settings/paper/paper_size_table.h"
#include "settings/record/enum_tables.h"
#include "settings/util/wide_text.h"

namespace settings {

namespace {

// Guards the table index in NameMatches, which does no range check of its own.
bool IsStandardPaperId(std::int32_t id) { return id >= 0 && id < kStandardPaperCount; }

// The text id of a page size is its row of the text table; kNoText (-1)
// reads as the empty text.
bool NameMatches(std::int32_t language, std::int32_t paperId, const std::string& name) {
    // The signed 64-bit step makes a text id of -1 the largest unsigned row number.
    const std::int64_t row = kPageSizeValues.entries[paperId].textId;
    return WideToUtf8Text(GetLocalizedText(language, static_cast<std::uint64_t>(row))) == name;
}

// The first of `ids` whose name matches: all in the default language first,
// then each in every other language before the next.
std::int32_t FindByName(std::span<const std::int32_t> ids, const std::string& name) {
    const std::int32_t firstLanguage = DefaultLanguageIndex();
    // A full pass in the default language comes first, so a later paper that matches there beats
    // an earlier one that matches only in another language.
    for (std::int32_t id : ids) {
        if (IsStandardPaperId(id) && NameMatches(firstLanguage, id, name)) return id;
    }
    const std::int32_t languageCount = LanguageCount();
    for (std::int32_t id : ids) {
        if (!IsStandardPaperId(id)) continue;
        for (std::int32_t language = 0; language < languageCount; ++language) {
            if (language != firstLanguage && NameMatches(language, id, name)) return id;
        }
    }
    return kCustomPaperId;
}

// The name can refine a size match but not undo it: when no candidate bears the name, the closest
// paper stands. An empty name takes the first candidate.
std::int32_t PickFromMatch(const PaperSizeMatch& match, std::u16string_view name) {
    if (!match.Candidates().empty()) {
        const std::int32_t picked = PickPaperIdByName(name, match.Candidates());
        if (picked != kCustomPaperId) return picked;
    }
    return match.bestId;
}

}  // namespace

std::int32_t FindPaperIdByName(std::u16string_view name) {
    std::array<std::int32_t, kStandardPaperCount> ids{};
    // Ascending ids make the lowest one win when papers share a name in the same language.
    for (std::int32_t id = 0; id < kStandardPaperCount; ++id) ids[static_cast<std::size_t>(id)] = id;
    return FindByName(ids, WideToUtf8Text(std::u16string(name)));
}

std::int32_t PickPaperIdByName(std::u16string_view name, std::span<const std::int32_t> candidates) {
    if (candidates.empty()) return kCustomPaperId;
    // Without a name the list order decides, and the first candidate is returned as it stands,
    // with no check of its range.
    if (name.empty()) return candidates.front();
    return FindByName(candidates, WideToUtf8Text(std::u16string(name)));
}

std::int32_t FindPaperIdBySizePt(double width, double height, std::u16string_view name) {
    return PickFromMatch(MatchPaperSizePt(width, height), name);
}

// Shares PickFromMatch with the look-up in points, so both treat names and ties alike.
std::int32_t FindPaperIdBySize(std::uint32_t width, std::uint32_t height, std::uint32_t unitsPerMillimetre,
                               std::u16string_view name) {
    return PickFromMatch(MatchPaperSize(width, height, unitsPerMillimetre), name);
}

}  // namespace settings
