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

constexpr settings::EnumEntry kOffsetFeatureEntries[] = {
    {settings::kNoText, "False", "False"},
    {settings::kNoText, "True", "True"},
};

constexpr std::int32_t kCustomTargetPaperSize = 37;

bool isWidePage(std::int32_t paperId) {
    return paperId >= values::PageSize::kTNA3W && paperId <= values::PageSize::kTNStatementW;
}

bool isTabPage(std::int32_t paperId) {
    return paperId >= values::PageSize::kTNA4Tab1 && paperId <= values::PageSize::kTNLetterTab;
}

template <class F>
bool appendFieldOption(const settings::CoreData& record, PpdOptionPairs& pairs) {
    return AppendTableOption(*settings::kCoreDataFields[F::kIndex].values, settings::Get<F>(record), pairs);
}

// A wide page printed onto a narrower target needs full bleed, which the
// record's own rule does not demand.
std::int32_t fullBleedDemand(const settings::CoreData& record) {
    const std::int32_t pageSize = settings::Get<field::PageSize>(record);
    const std::int32_t target = settings::Get<field::TargetPaperSize>(record);
    const std::int32_t targetPaper = settings::PageSizeFromTargetPaperSize(target);
    if (target != 0 && target != kCustomTargetPaperSize && isWidePage(pageSize) &&
        targetPaper != values::PageSize::kSRA3 && !isWidePage(targetPaper) && !isTabPage(targetPaper)) {
        return settings::kFullBleedRequired;
    }
    return settings::FullBleedRequirement(pageSize, target);
}

bool appendFullBleed(const settings::CoreData& record, PpdOptionPairs& pairs) {
    switch (fullBleedDemand(record)) {
    case settings::kFullBleedFree: return appendFieldOption<field::FullBleed>(record, pairs);
    case settings::kFullBleedRequired: return AppendTableOption(settings::kFullBleedValues, values::FullBleed::kTrue, pairs);
    default: return AppendTableOption(settings::kFullBleedValues, values::FullBleed::kFalse, pairs);
    }
}

// "1Staple" has no option of its own: it is stapled on the binding side.
bool appendStaple(const settings::CoreData& record, PpdOptionPairs& pairs) {
    std::uint32_t staple = settings::Get<field::Staple>(record);
    if (staple == values::Staple::k1Staple) {
        staple = settings::Get<field::Binding>(record) == values::Binding::kRight ? values::Staple::k1StapleRight
                                                                                 : values::Staple::k1StapleLeft;
    }
    return AppendTableOption(settings::kStapleValues, staple, pairs);
}

bool appendOffset(const settings::CoreData& record, PpdOptionPairs& pairs) {
    const bool offset = settings::Get<field::OffsetCopies>(record) != 0 || settings::Get<field::OffsetPages>(record) != 0;
    return AppendTableOption(kOffsetFeatureValues, offset ? 1 : 0, pairs);
}

using PairBuilder = bool (*)(const settings::CoreData&, PpdOptionPairs&);

constexpr PairBuilder kPairBuilders[] = {
    appendFieldOption<field::Layout>,
    appendFieldOption<field::Duplex>,
    appendFieldOption<field::Binding>,
    appendFieldOption<field::NUpCount>,
    appendFieldOption<field::TargetPaperSize>,
    appendFieldOption<field::ScaleToFit>,
    appendFullBleed,
    appendFieldOption<field::Rotate180>,
    appendFieldOption<field::OutputBin>,
    appendStaple,
    appendFieldOption<field::Punch>,
    appendFieldOption<field::RingBinding>,
    appendFieldOption<field::PrintedSideFirst>,
    appendFieldOption<field::PrintedSideLast>,
    appendFieldOption<field::FaceUp>,
    appendFieldOption<field::NTo1>,
    appendFieldOption<field::Collate>,
    appendFieldOption<field::Pile>,
    appendFieldOption<field::ThirdPartyFinisherMode>,
    appendFieldOption<field::Fold>,
    appendFieldOption<field::FoldDirection>,
    appendFieldOption<field::Stitch>,
    appendFieldOption<field::Trim>,
    appendFieldOption<field::SquareFold>,
    appendFieldOption<field::SquareFoldStrength>,
    appendFieldOption<field::MediaTypeAuto>,
    appendFieldOption<field::MediaWeightAuto>,
    appendFieldOption<field::MediaColorAuto>,
    appendFieldOption<field::MediaPrepunchedAuto>,
    appendFieldOption<field::PIFrontCoverTray>,
    appendFieldOption<field::FrontCoverTray>,
    appendFieldOption<field::FrontCoverPrinted>,
    appendFieldOption<field::BackCoverTray>,
    appendFieldOption<field::BackCoverPrinted>,
    appendFieldOption<field::PIBackCoverTray>,
    appendFieldOption<field::PerfectBindMode>,
    appendFieldOption<field::PerfectBindTrim>,
    appendFieldOption<field::PerfectBindDuplex>,
    appendFieldOption<field::PerfectBindTray>,
    appendFieldOption<field::PerfectBindCrease>,
    appendFieldOption<field::Resolution>,
    appendFieldOption<field::ScreenDot>,
    appendFieldOption<field::ScreenFreq>,
    appendFieldOption<field::ScreenAngle>,
    appendFieldOption<field::PrintQuality>,
    appendFieldOption<field::ImageDensity>,
    appendFieldOption<field::Smoothing>,
    appendFieldOption<field::Thinning>,
    appendFieldOption<field::ThinObject>,
    appendFieldOption<field::UseCieColor>,
    appendFieldOption<field::ImageShiftType>,
    appendFieldOption<field::PrintPosition>,
    appendFieldOption<field::DateStamp>,
    appendFieldOption<field::CopyProtection>,
    appendFieldOption<field::BackPattern>,
    appendFieldOption<field::PatternIndex>,
    appendFieldOption<field::Tandem>,
    appendFieldOption<field::WaitMode>,
    appendOffset,
};

static_assert(std::size(kPairBuilders) == kCollectedFeatureCount);

bool isPresent(const char* text) { return text != nullptr && *text != '\0'; }

}  // namespace

const settings::EnumTable kOffsetFeatureValues{"TROffset", settings::kNoText, std::size(kOffsetFeatureEntries), 0,
                                               kOffsetFeatureEntries};

bool AppendTableOption(const settings::EnumTable& table, std::uint32_t index, PpdOptionPairs& pairs) {
    if (!isPresent(table.ppdKeyword) || table.valueCount == 0) return false;
    const settings::EnumEntry& entry = table.entries[index < table.valueCount ? index : 0];
    if (!isPresent(entry.ppdOption)) return false;
    pairs.push_back({table.ppdKeyword, entry.ppdOption});
    return true;
}

void CollectFeatureOptions(const settings::CoreData& record, PpdOptionPairs& pairs) {
    pairs.clear();
    for (PairBuilder build : kPairBuilders) build(record, pairs);
}

}  // namespace plugin
