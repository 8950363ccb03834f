/*
 * Reduces a settings record to PPD keyword pairs by running a fixed array of builder functions
 * over it. Most entries are instances of AppendFieldOption, which finds the value list through the
 * field's description; full bleed, staple and offset have functions of their own because they
 * weigh more than one field. All of them hand a list and an index to AppendTableOption, which
 * decides whether a pair is added. CollectFeatureOptions clears the caller's list first, so
 * nothing carries over between records.
 */
#include "driver-shared/ppd_feature_options.h"

#include <iterator>

#include "settings/paper/paper_variants.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "settings/record/enum_values.h"

namespace plugin {

namespace field = settings::field;
namespace values = settings::values;

namespace {

// The positions are the values: AppendOffset passes 0 for "False" and 1 for "True".
constexpr settings::EnumEntry kOffsetFeatureEntries[] = {
    {settings::kNoText, "False", "False"},
    {settings::kNoText, "True", "True"},
};

constexpr std::int32_t kCustomTargetPaperSize = 37;

// Compares against the first and last wide page, both included. An id placed between them would
// count as wide, and one placed outside would not.
bool IsWidePage(std::int32_t paperId) {
    return paperId >= values::PageSize::kTNA3W && paperId <= values::PageSize::kTNStatementW;
}

// Tab pages are a range of ids as well, and it too depends on the numbering staying unbroken.
bool IsTabPage(std::int32_t paperId) {
    return paperId >= values::PageSize::kTNA4Tab1 && paperId <= values::PageSize::kTNLetterTab;
}

// The field type supplies both the value and, through its index, the value list, so the two cannot
// be mismatched. The list pointer is followed without a check: a field named in the array below
// must have a value list.
template <class F>
bool AppendFieldOption(const settings::CoreData& record, PpdOptionPairs& pairs) {
    return AppendTableOption(*settings::kCoreDataFields[F::kIndex].values, settings::Get<F>(record), pairs);
}

// A wide page printed onto a narrower target needs full bleed, which the
// record's own rule does not demand.
std::int32_t FullBleedDemand(const settings::CoreData& record) {
    const std::int32_t pageSize = settings::Get<field::PageSize>(record);
    const std::int32_t target = settings::Get<field::TargetPaperSize>(record);
    // The target is numbered in its own list, so it has to be converted to a page id before the
    // range tests can be applied to it.
    const std::int32_t targetPaper = settings::PageSizeFromTargetPaperSize(target);
    // Example: page kTNA3W with a target that converts to an ordinary page passes every test and
    // gives kFullBleedRequired. If the target converts to kSRA3, to another wide page or to a tab
    // page, the shared rule below decides instead.
    if (target != 0 && target != kCustomTargetPaperSize && IsWidePage(pageSize) &&
        targetPaper != values::PageSize::kSRA3 && !IsWidePage(targetPaper) && !IsTabPage(targetPaper)) {
        return settings::kFullBleedRequired;
    }
    return settings::FullBleedRequirement(pageSize, target);
}

bool AppendFullBleed(const settings::CoreData& record, PpdOptionPairs& pairs) {
    // Three outcomes: a free choice keeps the record's FullBleed value, a required bleed gives
    // kTrue whatever the record says, and any other answer gives kFalse.
    switch (FullBleedDemand(record)) {
    case settings::kFullBleedFree: return AppendFieldOption<field::FullBleed>(record, pairs);
    case settings::kFullBleedRequired: return AppendTableOption(settings::kFullBleedValues, values::FullBleed::kTrue, pairs);
    default: return AppendTableOption(settings::kFullBleedValues, values::FullBleed::kFalse, pairs);
    }
}

// "1Staple" has no option of its own: it is stapled on the binding side.
bool AppendStaple(const settings::CoreData& record, PpdOptionPairs& pairs) {
    // Works on a copy, so the record keeps k1Staple while the pair names a side. With binding
    // kRight the copy becomes k1StapleRight and with any other binding k1StapleLeft; other staple
    // values pass unchanged.
    std::uint32_t staple = settings::Get<field::Staple>(record);
    if (staple == values::Staple::k1Staple) {
        staple = settings::Get<field::Binding>(record) == values::Binding::kRight ? values::Staple::k1StapleRight
                                                                                 : values::Staple::k1StapleLeft;
    }
    return AppendTableOption(settings::kStapleValues, staple, pairs);
}

bool AppendOffset(const settings::CoreData& record, PpdOptionPairs& pairs) {
    // Either count is enough: copies 0 and pages 3 give index 1, "True", and both at 0 give
    // "False".
    const bool offset = settings::Get<field::OffsetCopies>(record) != 0 || settings::Get<field::OffsetPages>(record) != 0;
    return AppendTableOption(kOffsetFeatureValues, offset ? 1 : 0, pairs);
}

using PairBuilder = bool (*)(const settings::CoreData&, PpdOptionPairs&);

// The order here is the order of the resulting pairs. AppendFullBleed, AppendStaple and
// AppendOffset stand at their features' places, so moving an entry changes the output even though
// each builder works independently.
constexpr PairBuilder kPairBuilders[] = {
    AppendFieldOption<field::Layout>,
    AppendFieldOption<field::Duplex>,
    AppendFieldOption<field::Binding>,
    AppendFieldOption<field::NUpCount>,
    AppendFieldOption<field::TargetPaperSize>,
    AppendFieldOption<field::ScaleToFit>,
    AppendFullBleed,
    AppendFieldOption<field::Rotate180>,
    AppendFieldOption<field::OutputBin>,
    AppendStaple,
    AppendFieldOption<field::Punch>,
    AppendFieldOption<field::RingBinding>,
    AppendFieldOption<field::PrintedSideFirst>,
    AppendFieldOption<field::PrintedSideLast>,
    AppendFieldOption<field::FaceUp>,
    AppendFieldOption<field::NTo1>,
    AppendFieldOption<field::Collate>,
    AppendFieldOption<field::Pile>,
    AppendFieldOption<field::ThirdPartyFinisherMode>,
    AppendFieldOption<field::Fold>,
    AppendFieldOption<field::FoldDirection>,
    AppendFieldOption<field::Stitch>,
    AppendFieldOption<field::Trim>,
    AppendFieldOption<field::SquareFold>,
    AppendFieldOption<field::SquareFoldStrength>,
    AppendFieldOption<field::MediaTypeAuto>,
    AppendFieldOption<field::MediaWeightAuto>,
    AppendFieldOption<field::MediaColorAuto>,
    AppendFieldOption<field::MediaPrepunchedAuto>,
    AppendFieldOption<field::PIFrontCoverTray>,
    AppendFieldOption<field::FrontCoverTray>,
    AppendFieldOption<field::FrontCoverPrinted>,
    AppendFieldOption<field::BackCoverTray>,
    AppendFieldOption<field::BackCoverPrinted>,
    AppendFieldOption<field::PIBackCoverTray>,
    AppendFieldOption<field::PerfectBindMode>,
    AppendFieldOption<field::PerfectBindTrim>,
    AppendFieldOption<field::PerfectBindDuplex>,
    AppendFieldOption<field::PerfectBindTray>,
    AppendFieldOption<field::PerfectBindCrease>,
    AppendFieldOption<field::Resolution>,
    AppendFieldOption<field::ScreenDot>,
    AppendFieldOption<field::ScreenFreq>,
    AppendFieldOption<field::ScreenAngle>,
    AppendFieldOption<field::PrintQuality>,
    AppendFieldOption<field::ImageDensity>,
    AppendFieldOption<field::Smoothing>,
    AppendFieldOption<field::Thinning>,
    AppendFieldOption<field::ThinObject>,
    AppendFieldOption<field::UseCieColor>,
    AppendFieldOption<field::ImageShiftType>,
    AppendFieldOption<field::PrintPosition>,
    AppendFieldOption<field::DateStamp>,
    AppendFieldOption<field::CopyProtection>,
    AppendFieldOption<field::BackPattern>,
    AppendFieldOption<field::PatternIndex>,
    AppendFieldOption<field::Tandem>,
    AppendFieldOption<field::WaitMode>,
    AppendOffset,
};

// Catches an entry added or dropped without a matching change to the count in the header.
static_assert(std::size(kPairBuilders) == kCollectedFeatureCount);

bool IsPresent(const char* text) { return text != nullptr && *text != '\0'; }

}  // namespace

// The count is taken from the array itself, so AppendTableOption's range check follows any change
// to the entries.
const settings::EnumTable kOffsetFeatureValues{"TROffset", settings::kNoText, std::size(kOffsetFeatureEntries), 0,
                                               kOffsetFeatureEntries};

// Nothing is appended unless both keywords exist, so a pair never holds an empty text. A negative
// argument turns into a large unsigned index and falls back to value 0 like any other index past
// the end; the test for an empty list makes sure that value 0 exists.
bool AppendTableOption(const settings::EnumTable& table, std::uint32_t index, PpdOptionPairs& pairs) {
    if (!IsPresent(table.ppdKeyword) || table.valueCount == 0) return false;
    const settings::EnumEntry& entry = table.entries[index < table.valueCount ? index : 0];
    if (!IsPresent(entry.ppdOption)) return false;
    pairs.push_back({table.ppdKeyword, entry.ppdOption});
    return true;
}

void CollectFeatureOptions(const settings::CoreData& record, PpdOptionPairs& pairs) {
    pairs.clear();
    // Whether a builder added a pair is not recorded, so the list can be shorter than the array
    // and has to be searched by keyword, not by position.
    for (PairBuilder build : kPairBuilders) build(record, pairs);
}

}  // namespace plugin
