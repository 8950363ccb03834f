// The rules of the covers inserted from the post inserter's trays or the
// paper feed unit's trays in front of or behind the body of a job. They
// switch off the folds, finishing, output trays and perfect-binding modes
// that do not go with an inserted cover, and send a blank perfect-binding
// cover to the binder's own tray. The front and back setters are twins that
// differ in the multi letter fold and in the order of three rules.
#include <initializer_list>

#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "rules/units/unit_conditions.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

// The trays of both cover options share their numbering.
static_assert(std::uint8_t{values::PIFrontCoverTray::kPITray1} == std::uint8_t{values::PIBackCoverTray::kPITray1} &&
              std::uint8_t{values::PIFrontCoverTray::kPFUTray3} == std::uint8_t{values::PIBackCoverTray::kPFUTray3});

namespace tray = values::PIFrontCoverTray;

// What the rules read of one run: the cover's tray as stored and the
// installed units that the tracker knows, each read when a rule tests it.
template <class Cover>
class InserterCover {
public:
    InserterCover(const CoreData& record, const ChangeTracker& tracker) : record_(record), tracker_(tracker) {}

    bool AnyTray() const { return Tray() >= tray::kPITray1 && Tray() <= tray::kPFUTray3; }
    bool PostInserterTray() const { return Tray() == tray::kPITray1 || Tray() == tray::kPITray2; }
    bool PaperFeedUnitTray() const { return Tray() >= tray::kPFUTray1 && Tray() <= tray::kPFUTray3; }
    // A post-inserter tray with a post inserter known to be installed.
    bool KnownPostInserterTray() const { return PostInserterTray() && PostInserterInstalled(tracker_.Installed()); }
    bool SaddleStitcherKnown() const { return SaddleStitcherInstalled(tracker_.Installed()); }
    template <settings::NumberField F>
    bool Holds(typename F::Value value) const {
        return settings::Get<F>(record_) == value;
    }

private:
    std::uint8_t Tray() const { return settings::Get<Cover>(record_); }

    const CoreData& record_;
    const ChangeTracker& tracker_;
};

template <class Cover>
void ExcludedFolds(CoreData& record, ChangeTracker& tracker, const InserterCover<Cover>& cover) {
    GuardedRule<field::Fold>(
        record, tracker, [&] { return cover.AnyTray(); },
        {values::Fold::kCenterFold, values::Fold::kLetterFold, values::Fold::kZigZag, values::Fold::kDoubleParallel,
         values::Fold::kGateFold},
        values::Fold::kNone);
}

template <class Cover>
void ThirdPartyFinisher(CoreData& record, ChangeTracker& tracker, const InserterCover<Cover>& cover) {
    GuardedRule<field::ThirdPartyFinisherMode>(
        record, tracker, [&] { return cover.PostInserterTray(); }, {values::ThirdPartyFinisherMode::kTrue},
        values::ThirdPartyFinisherMode::kFalse);
}

template <class Cover>
void OutwardMultiLetterFoldBesideASaddleStitcher(CoreData& record, ChangeTracker& tracker,
                                                 const InserterCover<Cover>& cover) {
    GuardedRule<field::Fold>(
        record, tracker,
        [&] {
            return cover.SaddleStitcherKnown() && cover.KnownPostInserterTray() &&
                   cover.template Holds<field::FoldDirection>(values::FoldDirection::kOutside);
        },
        {values::Fold::kMultiLetterFold}, values::Fold::kNone);
}

template <class Cover>
void MultiCenterFoldBesideASaddleStitcher(CoreData& record, ChangeTracker& tracker, const InserterCover<Cover>& cover) {
    GuardedRule<field::Fold>(
        record, tracker, [&] { return cover.SaddleStitcherKnown() && cover.KnownPostInserterTray(); },
        {values::Fold::kMultiCenterFold}, values::Fold::kNone);
}

template <class Cover>
void PostInserterFinishing(CoreData& record, ChangeTracker& tracker, const InserterCover<Cover>& cover) {
    const auto known = [&] { return cover.KnownPostInserterTray(); };
    GuardedRule<field::SquareFold>(record, tracker, known, {values::SquareFold::kTrue}, values::SquareFold::kFalse);
    GuardedRule<field::Slit>(record, tracker, known, {values::Slit::kFirstOnly, values::Slit::kAll},
                             values::Slit::kOff);
    GuardedRule<field::Crease>(
        record, tracker, known,
        {values::Crease::k1Piece, values::Crease::k2Pieces, values::Crease::k3Pieces, values::Crease::k4Pieces},
        values::Crease::kOff);
}

// The rules from ring binding on, the same for both covers.
template <class Cover>
void OutputAndPerfectBinding(CoreData& record, ChangeTracker& tracker, const InserterCover<Cover>& cover) {
    const auto anyTray = [&] { return cover.AnyTray(); };
    const auto known = [&] { return cover.KnownPostInserterTray(); };
    GuardedRule<field::RingBinding>(
        record, tracker, [&] { return cover.PostInserterTray(); }, {values::RingBinding::kTrue},
        values::RingBinding::kFalse);
    GuardedRule<field::NTo1>(record, tracker, anyTray, {values::NTo1::kTrue}, values::NTo1::kFalse);
    GuardedRule<field::PerfectBindMode>(record, tracker, known, {values::PerfectBindMode::kBlank},
                                        values::PerfectBindMode::kNone);
    GuardedRule<field::PerfectBindMode>(
        record, tracker, [&] { return cover.KnownPostInserterTray() || cover.PaperFeedUnitTray(); },
        {values::PerfectBindMode::k1In1Portrait, values::PerfectBindMode::k1In1Landscape,
         values::PerfectBindMode::k2In1, values::PerfectBindMode::k3In1},
        values::PerfectBindMode::kNone);
    GuardedRule<field::PerfectBindTray>(
        record, tracker,
        [&] {
            return cover.AnyTray() && cover.template Holds<field::PerfectBindMode>(values::PerfectBindMode::kBlank);
        },
        {values::PerfectBindTray::kTray1, values::PerfectBindTray::kTray2, values::PerfectBindTray::kTray3,
         values::PerfectBindTray::kTray4, values::PerfectBindTray::kTray5, values::PerfectBindTray::kTray6,
         values::PerfectBindTray::kTray7, values::PerfectBindTray::kTray8, values::PerfectBindTray::kTray9,
         values::PerfectBindTray::kTray10, values::PerfectBindTray::kTray11, values::PerfectBindTray::kPITray1,
         values::PerfectBindTray::kPITray2, values::PerfectBindTray::kPFUTray1, values::PerfectBindTray::kPFUTray2,
         values::PerfectBindTray::kPFUTray3},
        values::PerfectBindTray::kPBTray);
    GuardedRule<field::OutputBin>(
        record, tracker, known,
        {values::OutputBin::kStackerAuto, values::OutputBin::kStacker1Main, values::OutputBin::kStacker2Main,
         values::OutputBin::kStacker3Main, values::OutputBin::kStacker1Sub, values::OutputBin::kStacker2Sub,
         values::OutputBin::kStacker3Sub, values::OutputBin::kSaddleSub, values::OutputBin::kBinderSub},
        values::OutputBin::kAuto);
    GuardedRule<field::PerfectBindTray>(record, tracker, anyTray, {values::PerfectBindTray::kRollFeeder},
                                        values::PerfectBindTray::kPBTray);
}

}  // namespace

// A front cover keeps a multi letter fold by folding it outwards where it
// can.
template <>
void Rules<field::PIFrontCoverTray>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const InserterCover<field::PIFrontCoverTray> cover(record, tracker);
    ExcludedFolds(record, tracker, cover);
    ThirdPartyFinisher(record, tracker, cover);
    OutwardMultiLetterFoldBesideASaddleStitcher(record, tracker, cover);
    MultiCenterFoldBesideASaddleStitcher(record, tracker, cover);
    GuardedRule<field::Fold>(
        record, tracker,
        [&] { return cover.PostInserterTray() && cover.Holds<field::FoldDirection>(values::FoldDirection::kInside); },
        {values::Fold::kMultiLetterFold}, values::Fold::kNone);
    PostInserterFinishing(record, tracker, cover);
    GuardedRule<field::FoldDirection>(
        record, tracker,
        [&] { return cover.PaperFeedUnitTray() && cover.Holds<field::Fold>(values::Fold::kMultiLetterFold); },
        {values::FoldDirection::kInside}, values::FoldDirection::kOutside);
    OutputAndPerfectBinding(record, tracker, cover);
}

// A back cover gives a multi letter fold up in either direction, and leaves
// the external finisher to the end.
template <>
void Rules<field::PIBackCoverTray>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const InserterCover<field::PIBackCoverTray> cover(record, tracker);
    ExcludedFolds(record, tracker, cover);
    GuardedRule<field::Fold>(
        record, tracker, [&] { return cover.PostInserterTray(); }, {values::Fold::kMultiLetterFold},
        values::Fold::kNone);
    MultiCenterFoldBesideASaddleStitcher(record, tracker, cover);
    PostInserterFinishing(record, tracker, cover);
    GuardedRule<field::Fold>(
        record, tracker, [&] { return cover.PaperFeedUnitTray(); }, {values::Fold::kMultiLetterFold},
        values::Fold::kNone);
    OutputAndPerfectBinding(record, tracker, cover);
    ThirdPartyFinisher(record, tracker, cover);
}

}  // namespace rules
