// The rules of the output bin. Each bin takes only some of the finishing
// options: a bin switches off what it cannot deliver, the external
// finisher's tray switches the finisher on, and the stacker main trays and
// the multi-folder trays fit the sheet and the input tray's media to
// themselves, or give way when the same change sets that tray.
#include <cstdint>

#include "rules/engine/rule_rows.h"
#include "rules/engine/rule_setters.h"
#include "rules/paper/paper_media_steps.h"
#include "rules/units/unit_conditions.h"
#include "settings/record/enum_values.h"

namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

namespace bin = values::OutputBin;
namespace fold = values::Fold;
namespace insertTray = values::PIFrontCoverTray;

// Every bin but Auto and the external finisher's tray.
constexpr ValueSet kFinishingBins = ValueRange(bin::kStackerAuto, bin::kBinderSub);
constexpr ValueSet kStackerBins = ValueRange(bin::kStackerAuto, bin::kStacker3Sub);
constexpr ValueSet kStackerMainBins{bin::kStacker1Main, bin::kStacker2Main, bin::kStacker3Main};
constexpr ValueSet kStackerSubBins{bin::kStacker1Sub, bin::kStacker2Sub, bin::kStacker3Sub};
constexpr ValueSet kMultiFolderBins{bin::kMultiFoldMain, bin::kMultiFoldSub};
constexpr ValueSet kFinisherTray{bin::kThirdPartyFinisherTray};
constexpr ValueSet kBinderSub{bin::kBinderSub};
constexpr ValueSet kSubTraysWithoutOffset =
    kStackerSubBins | ValueSet{bin::kMultiFoldSub, bin::kSaddleSub, bin::kStaplerSub};

constexpr ValueSet kWholeSheetFolds{fold::kCenterFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel,
                                    fold::kGateFold};
constexpr ValueSet kPostInserterTrays{insertTray::kPITray1, insertTray::kPITray2};

constexpr RuleRow kBinRows[] = {
    {.when = ValueRange(bin::kStackerAuto, bin::kSaddleSub) | ValueRange(bin::kStaplerSub, bin::kBinderSub),
     .target = kRuleTarget<field::Staple>,
     .fires = ValueSet::AllBut(values::Staple::kNone, values::Staple::kCount),
     .value = values::Staple::kNone},
    {.when = kFinishingBins,
     .target = kRuleTarget<field::RingBinding>,
     .fires = {values::RingBinding::kTrue},
     .value = values::RingBinding::kFalse},

    // Folds per bin: the stacker sub trays, the saddle and stapler trays
    // and StackerAuto keep the center and Z-folds; the stacker main trays
    // keep none; the multi-folder's sub tray makes a letter fold of what it
    // cannot take; the binder's sub tray folds whole sheets only when no
    // stacker and no saddle stitcher is installed.
    {.when = kStackerSubBins | ValueSet{bin::kStackerAuto, bin::kSaddleSub, bin::kStaplerMain, bin::kStaplerSub},
     .target = kRuleTarget<field::Fold>,
     .fires = {fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel, fold::kGateFold, fold::kMultiLetterFold,
               fold::kMultiCenterFold},
     .value = fold::kNone},
    {.when = kStackerMainBins,
     .target = kRuleTarget<field::Fold>,
     .fires = ValueSet::AllBut(fold::kNone, fold::kCount),
     .value = fold::kNone},
    {.when = {bin::kMultiFoldSub},
     .target = kRuleTarget<field::Fold>,
     .fires = {fold::kNone, fold::kCenterFold, fold::kZFold1, fold::kZFold2, fold::kMultiLetterFold,
               fold::kMultiCenterFold},
     .value = fold::kLetterFold},
    {.when = kBinderSub,
     .target = kRuleTarget<field::Fold>,
     .fires = {fold::kMultiLetterFold, fold::kMultiCenterFold},
     .value = fold::kNone},
    {.when = kBinderSub,
     .target = kRuleTarget<field::Fold>,
     .fires = kWholeSheetFolds,
     .value = fold::kNone,
     .units = &StackerNotKnownAbsent},
    {.when = kBinderSub,
     .target = kRuleTarget<field::Fold>,
     .fires = kWholeSheetFolds,
     .value = fold::kNone,
     .units = &SaddleStitcherNotKnownAbsent},

    {.when = kStackerBins,
     .target = kRuleTarget<field::Slit>,
     .fires = ValueSet::AllBut(values::Slit::kOff, values::Slit::kCount),
     .value = values::Slit::kOff},
    {.when = kStackerBins,
     .target = kRuleTarget<field::Crease>,
     .fires = ValueSet::AllBut(values::Crease::kOff, values::Crease::kCount),
     .value = values::Crease::kOff},
    {.when = kSubTraysWithoutOffset | kBinderSub,
     .target = kRuleTarget<field::OffsetCopies>,
     .fires = {values::OffsetCopies::kTrue},
     .value = values::OffsetCopies::kFalse},
    {.when = kSubTraysWithoutOffset,
     .target = kRuleTarget<field::OffsetPages>,
     .fires = {values::OffsetPages::kTrue},
     .value = values::OffsetPages::kFalse},
    {.when = ValueRange(bin::kStackerAuto, bin::kStacker2Sub) | ValueSet{bin::kSaddleSub, bin::kBinderSub},
     .target = kRuleTarget<field::Punch>,
     .fires = {values::Punch::k2Holes, values::Punch::k3Holes, values::Punch::k4Holes},
     .value = values::Punch::kNone,
     .units = &PunchUnitInstalled},
    {.when = kStackerBins | ValueSet{bin::kSaddleSub, bin::kBinderSub},
     .target = kRuleTarget<field::PIFrontCoverTray>,
     .fires = kPostInserterTrays,
     .value = insertTray::kNone,
     .units = &PostInserterInstalled},
    {.when = kStackerBins | ValueSet{bin::kSaddleSub, bin::kBinderSub},
     .target = kRuleTarget<field::PIBackCoverTray>,
     .fires = kPostInserterTrays,
     .value = insertTray::kNone,
     .units = &PostInserterInstalled},
    {.when = kBinderSub,
     .target = kRuleTarget<field::OffsetPages>,
     .fires = {values::OffsetPages::kTrue},
     .value = values::OffsetPages::kFalse},
    {.when = kSubTraysWithoutOffset | ValueSet{bin::kStaplerMain, bin::kBinderSub},
     .target = kRuleTarget<field::Pile>,
     .fires = {values::Pile::kTrue},
     .value = values::Pile::kFalse},

    {.when = kFinisherTray,
     .target = kRuleTarget<field::OffsetCopies>,
     .fires = {values::OffsetCopies::kTrue},
     .value = values::OffsetCopies::kFalse},
    {.when = kFinisherTray,
     .target = kRuleTarget<field::OffsetPages>,
     .fires = {values::OffsetPages::kTrue},
     .value = values::OffsetPages::kFalse},
    {.when = kFinisherTray,
     .target = kRuleTarget<field::Pile>,
     .fires = {values::Pile::kTrue},
     .value = values::Pile::kFalse},
    {.when = kFinishingBins,
     .target = kRuleTarget<field::PerfectBindMode>,
     .fires = ValueSet::AllBut(values::PerfectBindMode::kNone, values::PerfectBindMode::kCount),
     .value = values::PerfectBindMode::kNone},
    {.when = kFinisherTray,
     .target = kRuleTarget<field::ThirdPartyFinisherMode>,
     .fires = {values::ThirdPartyFinisherMode::kFalse},
     .value = values::ThirdPartyFinisherMode::kTrue},
};

// The bins whose sheet and input media are tested, with their features.
struct TestedBins {
    ValueSet bins;
    settings::PaperFeature paperFeature;
    MediaFeature mediaFeature;
};

constexpr TestedBins kTestedBins[] = {
    {kStackerMainBins, settings::paper_feature::kStackerOutput, media_feature::kOutputStackerMain},
    {kMultiFolderBins, settings::paper_feature::kMultiFolderOutput, media_feature::kOutputMultiFold},
};

void FitSheetAndMediaToBin(settings::CoreData& record, ChangeTracker& tracker) {
    for (const TestedBins& tested : kTestedBins)
        ResolvePaperForFeature(record, tracker, tested.paperFeature, kStandardTargetPapers, PaperSwitchOff::None,
                               [&] { return tested.bins.Has(settings::Get<field::OutputBin>(record)); });
    for (const TestedBins& tested : kTestedBins)
        if (tested.bins.Has(settings::Get<field::OutputBin>(record)))
            CheckTrayMediaForFeature(record, tracker, tested.mediaFeature, SetTo<field::OutputBin>(bin::kAuto));
}

}  // namespace

template <>
void Rules<field::OutputBin>(settings::CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    ApplyRuleRows(record, tracker, kRuleTarget<field::OutputBin>, kBinRows);
    FitSheetAndMediaToBin(record, tracker);
}

}  // namespace rules
