// The rules of the perfect binder's cover mode. Switching perfect binding
// off clears its sub-options; switching it on clears what a bound book
// cannot take, fixes the spine width of the modes with a blank or one-in-one
// cover, moves or clears the cover trays, and fits the sheet, the body's
// input tray and the cover tray's media to perfect binding.
#include <cstdint>

#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_rows.h"
#include "rules/engine/rule_setters.h"
#include "rules/paper/paper_media_steps.h"
#include "rules/paper/tray_media_fields.h"
#include "rules/units/unit_conditions.h"
#include "settings/paper/paper_units.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

namespace mode = values::PerfectBindMode;
namespace tray = values::PerfectBindTray;
namespace coverTray = values::FrontCoverTray;
namespace insertTray = values::PIFrontCoverTray;
namespace fold = values::Fold;
namespace bin = values::OutputBin;

constexpr std::uint32_t kFixedSpineWidth = 10 * settings::kRecordUnitsPerMillimetre;

constexpr ValueSet kOff{mode::kNone};
constexpr ValueSet kOn = ValueSet::AllBut(mode::kNone, mode::kCount);
constexpr ValueSet kBlank{mode::kBlank};
// The modes that print the cover.
constexpr ValueSet kPrintedCover{mode::k1In1Portrait, mode::k1In1Landscape, mode::k2In1, mode::k3In1};
constexpr ValueSet kFixedSpineModes{mode::kBlank, mode::k1In1Portrait, mode::k1In1Landscape};

// The cover trays Tray1 to Tray11: all but none and the roll feeder.
constexpr ValueSet kNumberedTrays = ValueRange(coverTray::kTray1, coverTray::kTray11);
constexpr ValueSet kPostInserterTrays{insertTray::kPITray1, insertTray::kPITray2};
constexpr ValueSet kFeederUnitTrays{insertTray::kPFUTray1, insertTray::kPFUTray2, insertTray::kPFUTray3};
// PerfectBindTray values other than the roll feeder and the binder's tray.
constexpr ValueSet kCoverFromPaperOrInserterTray =
    ValueRange(tray::kTray1, tray::kTray11) | ValueRange(tray::kPITray1, tray::kPFUTray3);

constexpr RuleTarget kMode = kRuleTarget<field::PerfectBindMode>;

constexpr RuleRow kSubOptionsOff[] = {
    {.when = kOff,
     .target = kRuleTarget<field::PerfectBindCrease>,
     .fires = ValueSet::AllBut(values::PerfectBindCrease::kNone, values::PerfectBindCrease::kCount),
     .value = values::PerfectBindCrease::kNone},
    {.when = kOff,
     .target = kRuleTarget<field::PerfectBindSlit>,
     .fires = {values::PerfectBindSlit::kTrue},
     .value = values::PerfectBindSlit::kFalse},
    {.when = kOff,
     .target = kRuleTarget<field::PerfectBindTrim>,
     .fires = {values::PerfectBindTrim::kTrue},
     .value = values::PerfectBindTrim::kFalse},
    {.when = kOff,
     .target = kRuleTarget<field::PerfectBindDuplex>,
     .fires = {values::PerfectBindDuplex::kTrue},
     .value = values::PerfectBindDuplex::kFalse},
};

// What a bound book cannot take, and where its covers come from.
constexpr RuleRow kBookRows[] = {
    {.when = kBlank,
     .target = kRuleTarget<field::PerfectBindDuplex>,
     .fires = {values::PerfectBindDuplex::kTrue},
     .value = values::PerfectBindDuplex::kFalse},
    {.when = kOn,
     .target = kRuleTarget<field::OutputBin>,
     .fires = ValueRange(bin::kStackerAuto, bin::kBinderSub),
     .value = bin::kAuto},
    {.when = kPrintedCover,
     .target = kRuleTarget<field::PerfectBindTray>,
     .fires = ValueRange(tray::kPITray1, tray::kPBTray),
     .value = tray::kTray1},
    {.when = kOn,
     .target = kRuleTarget<field::Collate>,
     .fires = {values::Collate::kGroup},
     .value = values::Collate::kSort},
    {.when = kOn,
     .target = kRuleTarget<field::Fold>,
     .fires = {fold::kCenterFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel, fold::kGateFold,
               fold::kMultiLetterFold, fold::kMultiCenterFold},
     .value = fold::kNone},
    {.when = kOn,
     .target = kRuleTarget<field::RingBinding>,
     .fires = {values::RingBinding::kTrue},
     .value = values::RingBinding::kFalse},
    {.when = kOn,
     .target = kRuleTarget<field::Layout>,
     .fires = ValueSet::AllBut(values::Layout::kNone, values::Layout::kCount),
     .value = values::Layout::kNone},
    {.when = kOn, .target = kRuleTarget<field::NTo1>, .fires = {values::NTo1::kTrue}, .value = values::NTo1::kFalse},
    {.when = kOn,
     .target = kRuleTarget<field::OffsetPages>,
     .fires = {values::OffsetPages::kTrue},
     .value = values::OffsetPages::kFalse},
    {.when = kOn,
     .target = kRuleTarget<field::OffsetCopies>,
     .fires = {values::OffsetCopies::kTrue},
     .value = values::OffsetCopies::kFalse},
    {.when = kOn,
     .target = kRuleTarget<field::FaceUp>,
     .fires = {values::FaceUp::kTrue},
     .value = values::FaceUp::kFalse},
    {.when = kOn,
     .target = kRuleTarget<field::Staple>,
     .fires = ValueSet::AllBut(values::Staple::kNone, values::Staple::kCount),
     .value = values::Staple::kNone},
    {.when = kOn,
     .target = kRuleTarget<field::Punch>,
     .fires = ValueSet::AllBut(values::Punch::kNone, values::Punch::kCount),
     .value = values::Punch::kNone},
    {.when = kPrintedCover,
     .target = kRuleTarget<field::FrontCoverTray>,
     .fires = kNumberedTrays,
     .value = coverTray::kNone},
    {.when = kPrintedCover,
     .target = kRuleTarget<field::BackCoverTray>,
     .fires = kNumberedTrays,
     .value = coverTray::kNone},
    {.when = kOn,
     .target = kRuleTarget<field::PIFrontCoverTray>,
     .fires = kPostInserterTrays,
     .value = insertTray::kNone,
     .units = &PostInserterInstalled},
    {.when = kPrintedCover,
     .target = kRuleTarget<field::PIFrontCoverTray>,
     .fires = kFeederUnitTrays,
     .value = insertTray::kNone},
    {.when = kOn,
     .target = kRuleTarget<field::PIBackCoverTray>,
     .fires = kPostInserterTrays,
     .value = insertTray::kNone,
     .units = &PostInserterInstalled},
    {.when = kPrintedCover,
     .target = kRuleTarget<field::PIBackCoverTray>,
     .fires = kFeederUnitTrays,
     .value = insertTray::kNone},

    // A blank cover with a separate cover from a tray comes from the
    // binder's own tray.
    {.when = kBlank,
     .target = kRuleTarget<field::PerfectBindTray>,
     .fires = kCoverFromPaperOrInserterTray,
     .value = tray::kPBTray,
     .also = In<field::FrontCoverTray>(ValueRange(coverTray::kTray1, coverTray::kTray8))},
    {.when = kBlank,
     .target = kRuleTarget<field::PerfectBindTray>,
     .fires = ValueRange(tray::kTray1, tray::kTray11) | kPostInserterTrays,
     .value = tray::kPBTray,
     .also = In<field::FrontCoverTray>(ValueRange(coverTray::kTray9, coverTray::kTray11))},
    {.when = kBlank,
     .target = kRuleTarget<field::PerfectBindTray>,
     .fires = kCoverFromPaperOrInserterTray,
     .value = tray::kPBTray,
     .also = In<field::BackCoverTray>(kNumberedTrays)},
    {.when = kBlank,
     .target = kRuleTarget<field::PerfectBindTray>,
     .fires = kCoverFromPaperOrInserterTray,
     .value = tray::kPBTray,
     .also = In<field::PIFrontCoverTray>(ValueSet::AllBut(insertTray::kNone, insertTray::kCount))},
    {.when = kBlank,
     .target = kRuleTarget<field::PerfectBindTray>,
     .fires = kCoverFromPaperOrInserterTray,
     .value = tray::kPBTray,
     .also = In<field::PIBackCoverTray>(ValueSet::AllBut(insertTray::kNone, insertTray::kCount))},

    {.when = kOn,
     .target = kRuleTarget<field::Crease>,
     .fires = ValueSet::AllBut(values::Crease::kOff, values::Crease::kCount),
     .value = values::Crease::kOff},
    {.when = kOn,
     .target = kRuleTarget<field::Slit>,
     .fires = ValueSet::AllBut(values::Slit::kOff, values::Slit::kCount),
     .value = values::Slit::kOff},
    {.when = kOn,
     .target = kRuleTarget<field::Rotate180>,
     .fires = {values::Rotate180::kTrue},
     .value = values::Rotate180::kFalse},
};

bool ModeOn(const CoreData& record) { return kOn.Has(Get<field::PerfectBindMode>(record)); }

// The spine width of these modes is fixed; it replaces also a width that
// is being set in the same change.
void FixSpineWidth(CoreData& record, ChangeTracker& tracker) {
    if (kFixedSpineModes.Has(Get<field::PerfectBindMode>(record)))
        ForcingRule<field::PerfectBindTrimSpine>(record, tracker, kFixedSpineWidth);
}

// The body's input tray: when its media refuses perfect binding while the
// same change sets that tray or its media, the binding gives way.
void CheckBodyTrayMedia(CoreData& record, ChangeTracker& tracker) {
    if (ModeOn(record))
        CheckTrayMediaForFeature(record, tracker, media_feature::kPerfectBindBody,
                                 SetTo<field::PerfectBindMode>(mode::kNone));
}

// Each paper tray in turn that PerfectBindTray names, as it names them by
// then: a tray whose media cannot feed covers is left for another one, or,
// while the cover tray is being chosen in this change, keeps its role and
// has its media description cleared. The walk never returns to an earlier
// tray.
void FitCoverTrayMedia(CoreData& record, ChangeTracker& tracker) {
    for (std::uint8_t cover = tray::kTray1; cover <= tray::kRollFeeder; ++cover) {
        if (Get<field::PerfectBindMode>(record) == mode::kNone) return;
        if (Get<field::PerfectBindTray>(record) == cover) FitCoverTrayToItsMedia(record, tracker, cover);
    }
}

}  // namespace

template <>
void Rules<field::PerfectBindMode>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    ApplyRuleRows(record, tracker, kMode, kSubOptionsOff);
    FixSpineWidth(record, tracker);
    ApplyRuleRows(record, tracker, kMode, kBookRows);
    ResolvePaperForFeature(record, tracker, settings::paper_feature::kPerfectBinding, kStandardTargetPapers,
                           PaperSwitchOff::None, [&] { return ModeOn(record); });
    CheckBodyTrayMedia(record, tracker);
    FitCoverTrayMedia(record, tracker);
}

}  // namespace rules
