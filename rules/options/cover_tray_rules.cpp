// The rules of the covers fed from the engine's trays in front of or behind
// the body of a job. A cover switches off the folds of the whole sheet,
// grouped output and the perfect-binding modes that print the cover, sends
// a blank perfect-binding cover to the binder's own tray, and checks the
// body paper's media. The front and back setters are twins that differ in
// the multi letter fold: the front cover turns it outwards, the back cover
// gives it up.
#include <initializer_list>

#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
#include "rules/paper/media_deny_lists.h"
#include "rules/paper/paper_media_steps.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

static_assert(std::uint8_t{values::FrontCoverTray::kTray11} == std::uint8_t{values::BackCoverTray::kTray11} &&
              std::uint8_t{values::FrontCoverTray::kRollFeeder} == std::uint8_t{values::BackCoverTray::kRollFeeder});

// The perfect-binding trays that a blank cover from "Tray1" to "Tray8"
// moves to the binder's tray; from "Tray9" to "Tray11" the paper feed
// unit's trays stay.
constexpr std::initializer_list<std::uint8_t> kEngineAndInserterBindTrays = {
    values::PerfectBindTray::kTray1,  values::PerfectBindTray::kTray2,  values::PerfectBindTray::kTray3,
    values::PerfectBindTray::kTray4,  values::PerfectBindTray::kTray5,  values::PerfectBindTray::kTray6,
    values::PerfectBindTray::kTray7,  values::PerfectBindTray::kTray8,  values::PerfectBindTray::kTray9,
    values::PerfectBindTray::kTray10, values::PerfectBindTray::kTray11, values::PerfectBindTray::kPITray1,
    values::PerfectBindTray::kPITray2};
constexpr std::initializer_list<std::uint8_t> kPaperFeedUnitBindTrays = {
    values::PerfectBindTray::kPFUTray1, values::PerfectBindTray::kPFUTray2, values::PerfectBindTray::kPFUTray3};

template <class Cover>
class CoverTray {
public:
    explicit CoverTray(const CoreData& record) : record_(record) {}

    std::uint8_t Tray() const { return Get<Cover>(record_); }
    // "Tray1" to "RollFeeder": the trays every rule names.
    bool AnyTray() const {
        return Tray() >= values::FrontCoverTray::kTray1 && Tray() <= values::FrontCoverTray::kRollFeeder;
    }
    bool EngineTray() const {
        return Tray() >= values::FrontCoverTray::kTray1 && Tray() <= values::FrontCoverTray::kTray11;
    }
    bool LowerEngineTray() const {
        return Tray() >= values::FrontCoverTray::kTray1 && Tray() <= values::FrontCoverTray::kTray8;
    }
    bool MultiLetterFold() const { return AnyTray() && Get<field::Fold>(record_) == values::Fold::kMultiLetterFold; }
    bool BlankPerfectBinding() const { return Get<field::PerfectBindMode>(record_) == values::PerfectBindMode::kBlank; }

private:
    const CoreData& record_;
};

template <class Cover>
void CoverRulesBeforeTheFold(CoreData& record, ChangeTracker& tracker, const CoverTray<Cover>& cover) {
    GuardedRule<field::Fold>(
        record, tracker, [&] { return cover.AnyTray(); },
        {values::Fold::kCenterFold, values::Fold::kLetterFold, values::Fold::kZigZag, values::Fold::kDoubleParallel,
         values::Fold::kGateFold},
        values::Fold::kNone);
}

template <class Cover>
void CoverRulesAfterTheFold(CoreData& record, ChangeTracker& tracker, const CoverTray<Cover>& cover,
                            MediaFeature bodyMedia) {
    GuardedRule<field::Collate>(
        record, tracker, [&] { return cover.AnyTray(); }, {values::Collate::kGroup}, values::Collate::kSort);
    GuardedRule<field::PerfectBindMode>(
        record, tracker, [&] { return cover.EngineTray(); },
        {values::PerfectBindMode::k1In1Portrait, values::PerfectBindMode::k1In1Landscape,
         values::PerfectBindMode::k2In1, values::PerfectBindMode::k3In1},
        values::PerfectBindMode::kNone);
    GuardedRule<field::PerfectBindTray>(
        record, tracker, [&] { return cover.EngineTray() && cover.BlankPerfectBinding(); }, kEngineAndInserterBindTrays,
        values::PerfectBindTray::kPBTray);
    GuardedRule<field::PerfectBindTray>(
        record, tracker, [&] { return cover.LowerEngineTray() && cover.BlankPerfectBinding(); },
        kPaperFeedUnitBindTrays, values::PerfectBindTray::kPBTray);
    GuardedRule<field::PerfectBindTray>(
        record, tracker, [&] { return cover.AnyTray(); }, {values::PerfectBindTray::kRollFeeder},
        values::PerfectBindTray::kPBTray);
    if (cover.AnyTray())
        CheckTrayMediaForFeature(record, tracker, bodyMedia, SetTo<Cover>(values::FrontCoverTray::kNone));
}

}  // namespace

template <>
void Rules<field::FrontCoverTray>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const CoverTray<field::FrontCoverTray> cover(record);
    CoverRulesBeforeTheFold(record, tracker, cover);
    GuardedRule<field::FoldDirection>(
        record, tracker, [&] { return cover.MultiLetterFold(); }, {values::FoldDirection::kInside},
        values::FoldDirection::kOutside);
    CoverRulesAfterTheFold(record, tracker, cover, media_feature::kFrontCoverOn);
}

template <>
void Rules<field::BackCoverTray>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const CoverTray<field::BackCoverTray> cover(record);
    CoverRulesBeforeTheFold(record, tracker, cover);
    GuardedRule<field::Fold>(
        record, tracker, [&] { return cover.AnyTray(); }, {values::Fold::kMultiLetterFold}, values::Fold::kNone);
    CoverRulesAfterTheFold(record, tracker, cover, media_feature::kBackCoverOn);
}

}  // namespace rules
