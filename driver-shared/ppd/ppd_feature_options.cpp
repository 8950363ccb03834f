/*
 * Turns a settings record into PPD keyword pairs through one builder function per feature.
 * CollectFeatureOptions runs the builders in the row order of ppd_features.def, and each ends in
 * AppendTableOption, which looks up the keywords. Plain rows pass the field's value straight on;
 * full bleed, staple and offset first work out a value from several fields. The builders share no
 * state beyond the pair list they append to.
 */
#include "driver-shared/ppd/ppd_feature_options.h"

#include <iterator>

#include "settings/paper/paper_variants.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "settings/record/enum_values.h"

namespace driver_shared {

namespace field = settings::field;
namespace values = settings::values;

namespace {

// AppendPpdOptionOffset picks from this list by position, so "False" must stay at 0 and "True" at
// 1.
constexpr settings::EnumEntry kOffsetFeatureEntries[] = {
    {settings::kNoText, "False", "False"},
    {settings::kNoText, "True", "True"},
};

constexpr std::int32_t kCustomTargetPaperSize = 37;

// Both ends belong to the range, so the test holds only while the wide pages have consecutive ids.
bool IsWidePage(std::int32_t paperId) {
    return paperId >= values::PageSize::kTNA3W && paperId <= values::PageSize::kTNStatementW;
}

bool IsTabPage(std::int32_t paperId) {
    return paperId >= values::PageSize::kTNA4Tab1 && paperId <= values::PageSize::kTNLetterTab;
}

bool IsPresent(const char* text) { return text != nullptr && *text != '\0'; }

// A wide page printed onto a narrower target needs full bleed, which the
// record's own rule does not demand.
std::int32_t FullBleedDemand(const settings::CoreData& record) {
    const std::int32_t pageSize = settings::Get<field::PageSize>(record);
    const std::int32_t target = settings::Get<field::TargetPaperSize>(record);
    const std::int32_t targetPaper = settings::PageSizeFromTargetPaperSize(target);
    // Page kTNA3W on a target whose paper is neither wide, tab nor SRA3 is required to bleed. No
    // target (0) and the custom target are left to the record's own rule.
    if (target != 0 && target != kCustomTargetPaperSize && IsWidePage(pageSize) &&
        targetPaper != values::PageSize::kSRA3 && !IsWidePage(targetPaper) && !IsTabPage(targetPaper)) {
        return settings::kFullBleedRequired;
    }
    return settings::FullBleedRequirement(pageSize, target);
}

using PairBuilder = bool (*)(const settings::CoreData&, PpdOptionPairs&);

// The rows expand to function names in file order, and that order becomes the order of the pairs.
constexpr PairBuilder kPairBuilders[] = {
#define PPD_FEATURE(name, rule) AppendPpdOption##name,
#include "driver-shared/ppd/ppd_features.def"
};

// A row added to or taken from the list stops the build until the count in the header is changed
// too.
static_assert(std::size(kPairBuilders) == kCollectedFeatureCount);

}  // namespace

const settings::EnumTable kOffsetFeatureValues{"TROffset", settings::kNoText, std::size(kOffsetFeatureEntries), 0,
                                               kOffsetFeatureEntries};

// The empty-list test must come before the lookup, because value 0 stands in for an index past the
// end: index 7 in a list of 3 gives entry 0.
bool AppendTableOption(const settings::EnumTable& table, std::uint32_t index, PpdOptionPairs& pairs) {
    if (!IsPresent(table.ppdKeyword) || table.valueCount == 0) return false;
    const settings::EnumEntry& entry = table.entries[index < table.valueCount ? index : 0];
    if (!IsPresent(entry.ppdOption)) return false;
    pairs.push_back({table.ppdKeyword, entry.ppdOption});
    return true;
}

// Makes AppendPpdOption<Name> for each Plain row of ppd_features.def; the others are written out below.
#define PPD_FEATURE_PLAIN(name)                                                                         \
    bool AppendPpdOption##name(const settings::CoreData& record, PpdOptionPairs& pairs) {               \
        return AppendTableOption(settings::k##name##Values, settings::Get<field::name>(record), pairs); \
    }
#include "driver-shared/ppd/ppd_features.def"

bool AppendPpdOptionFullBleed(const settings::CoreData& record, PpdOptionPairs& pairs) {
    // The record's own FullBleed value counts only when the sizes leave the choice free; otherwise
    // the demand overrides it in either direction.
    switch (FullBleedDemand(record)) {
    case settings::kFullBleedFree:
        return AppendTableOption(settings::kFullBleedValues, settings::Get<field::FullBleed>(record), pairs);
    case settings::kFullBleedRequired:
        return AppendTableOption(settings::kFullBleedValues, values::FullBleed::kTrue, pairs);
    default: return AppendTableOption(settings::kFullBleedValues, values::FullBleed::kFalse, pairs);
    }
}

// "1Staple" has no option of its own: it is stapled on the binding side.
bool AppendPpdOptionStaple(const settings::CoreData& record, PpdOptionPairs& pairs) {
    std::uint32_t staple = settings::Get<field::Staple>(record);
    if (staple == values::Staple::k1Staple) {
        // Every binding other than kRight, not just a left one, gives the left staple.
        staple = settings::Get<field::Binding>(record) == values::Binding::kRight ? values::Staple::k1StapleRight
                                                                                  : values::Staple::k1StapleLeft;
    }
    return AppendTableOption(settings::kStapleValues, staple, pairs);
}

bool AppendPpdOptionOffset(const settings::CoreData& record, PpdOptionPairs& pairs) {
    const bool offset =
        settings::Get<field::OffsetCopies>(record) != 0 || settings::Get<field::OffsetPages>(record) != 0;
    return AppendTableOption(kOffsetFeatureValues, offset ? 1 : 0, pairs);
}

void CollectFeatureOptions(const settings::CoreData& record, PpdOptionPairs& pairs) {
    pairs.clear();
    // The builders' answers are ignored: a feature without an option leaves no gap, so a pair's
    // position does not identify its feature.
    for (PairBuilder build : kPairBuilders) build(record, pairs);
}

}  // namespace driver_shared
