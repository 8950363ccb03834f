// The rules of the order and face in which the sheets leave the device
// (reverse order, face up) and of collation. Reverse and face-up output go
// with no staple, punch or ring binding and with few folds; a multi letter
// fold keeps to the fold direction that suits the output order and the
// crease; grouped output goes with no divided output, multi-sheet fold,
// ring or perfect binding, covers from the engine's trays or tandem.
#include <initializer_list>

#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
#include "rules/options/crease_side_rules.h"
#include "rules/paper/media_deny_lists.h"
#include "rules/paper/paper_media_steps.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

// The staple positions that reverse output and face-up output both clear. kNone stays out because
// it is the value the rules set in their place.
constexpr std::initializer_list<std::uint8_t> kStaples = {
    values::Staple::k1Staple,        values::Staple::k1StapleLeft,    values::Staple::k1StapleRight,
    values::Staple::k2StaplesNarrow, values::Staple::k2StaplesNormal, values::Staple::k2StaplesWide};
// Stream punching is listed with the hole patterns, so reverse or face-up output gives up both
// kinds of punching.
constexpr std::initializer_list<std::uint8_t> kPunches = {values::Punch::k2Holes, values::Punch::k3Holes,
                                                          values::Punch::k4Holes, values::Punch::kGBCStreampunch};
// Every mode listed here counts as perfect binding, kBlank included. Reverse, face-up and grouped
// output all share this list.
constexpr std::initializer_list<std::uint8_t> kPerfectBindModes = {
    values::PerfectBindMode::kBlank, values::PerfectBindMode::k1In1Portrait, values::PerfectBindMode::k1In1Landscape,
    values::PerfectBindMode::k2In1, values::PerfectBindMode::k3In1};
// The names come from the front cover field, but the reverse-order rules also hold the back cover
// field against this list. The two enumerations must therefore number these five trays alike.
constexpr std::initializer_list<std::uint8_t> kInserterTrays = {
    values::PIFrontCoverTray::kPITray1, values::PIFrontCoverTray::kPITray2, values::PIFrontCoverTray::kPFUTray1,
    values::PIFrontCoverTray::kPFUTray2, values::PIFrontCoverTray::kPFUTray3};
// The folds whose direction face-up output turns.
constexpr std::initializer_list<std::uint8_t> kDirectedFolds = {
    values::Fold::kCenterFold,     values::Fold::kLetterFold, values::Fold::kZigZag,
    values::Fold::kDoubleParallel, values::Fold::kGateFold,   values::Fold::kMultiLetterFold};

// The state of one rule's condition, read from the record when tested.
class OrderState {
public:
    // Keeps a reference and no copy, so a condition tested after an earlier rule has changed the
    // record sees the new value. The record must outlive this object.
    explicit OrderState(const CoreData& record) : record_(record) {}

    // Reads the field anew at each call and caches nothing, which lets one OrderState serve a
    // whole chain of rules.
    template <settings::NumberField F>
    bool Is(typename F::Value value) const {
        return settings::Get<F>(record_) == value;
    }
    bool FoldIs(std::uint8_t fold) const { return Is<field::Fold>(fold); }
    bool DirectionIs(std::uint8_t direction) const { return Is<field::FoldDirection>(direction); }
    bool CreaseIs(std::uint8_t crease) const { return Is<field::Crease>(crease); }

private:
    const CoreData& record_;
};

}  // namespace

// Settles the job after a change of output order. The byte parameter is unused: the order is read
// from the record, which must already hold the value to be judged. The steps build on each other:
// first the finishing that reverse order excludes, then face-up against the fold direction, and
// last the multi letter fold against the face just settled.
template <>
void Rules<field::NTo1>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    // Runs ahead of the rules below, so that they judge the record as the crease rules leave it.
    EnforceCreaseSideRules(record, tracker);
    const OrderState state(record);
    // A lambda and not a stored bool: the order is looked up each time a rule asks.
    const auto reverse = [&] { return state.Is<field::NTo1>(values::NTo1::kTrue); };
    const auto forward = [&] { return state.Is<field::NTo1>(values::NTo1::kFalse); };
    GuardedRule<field::Staple>(record, tracker, reverse, kStaples, values::Staple::kNone);
    GuardedRule<field::Punch>(record, tracker, reverse, kPunches, values::Punch::kNone);
    // This rule and the next are a pair: a multi letter fold goes outwards in forward order and
    // inwards in reverse. For example, forward order with the direction kInside ends at kOutside,
    // while the same fold in reverse order keeps kInside.
    GuardedRule<field::FoldDirection>(
        record, tracker, [&] { return forward() && state.FoldIs(values::Fold::kMultiLetterFold); },
        {values::FoldDirection::kInside}, values::FoldDirection::kOutside);
    GuardedRule<field::FoldDirection>(
        record, tracker, [&] { return reverse() && state.FoldIs(values::Fold::kMultiLetterFold); },
        {values::FoldDirection::kOutside}, values::FoldDirection::kInside);
    // kMultiLetterFold is missing from this list on purpose of the pair above: reverse order turns
    // that fold inwards and keeps it, while the folds listed here are dropped.
    GuardedRule<field::Fold>(record, tracker, reverse,
                             {values::Fold::kMultiCenterFold, values::Fold::kCenterFold, values::Fold::kLetterFold,
                              values::Fold::kZigZag, values::Fold::kDoubleParallel, values::Fold::kGateFold,
                              values::Fold::kZFold1, values::Fold::kZFold2},
                             values::Fold::kNone);
    GuardedRule<field::RingBinding>(record, tracker, reverse, {values::RingBinding::kTrue},
                                    values::RingBinding::kFalse);
    // Both cover fields are tested against the one tray list, but each falls back to its own
    // kNone.
    GuardedRule<field::PIFrontCoverTray>(record, tracker, reverse, kInserterTrays, values::PIFrontCoverTray::kNone);
    GuardedRule<field::PIBackCoverTray>(record, tracker, reverse, kInserterTrays, values::PIBackCoverTray::kNone);
    GuardedRule<field::PerfectBindMode>(record, tracker, reverse, kPerfectBindModes, values::PerfectBindMode::kNone);
    // Face-up output and an outward multi-sheet fold, unless the crease
    // allows them together.
    struct FoldAndCrease {
        std::uint8_t fold;
        std::uint8_t crease;
    };
    // Each pair names a crease that does not go with face-up output for that fold. A multi center
    // fold with k2Pieces, or a multi letter fold with k1Piece, matches no pair and may stay face
    // up. For example, an outward multi letter fold with the crease off matches the third pair,
    // and FaceUp goes from kTrue to kFalse. The lambda refers to the loop variable, so it is valid
    // only within its own pass.
    for (const FoldAndCrease pair : {FoldAndCrease{values::Fold::kMultiCenterFold, values::Crease::kOff},
                                     FoldAndCrease{values::Fold::kMultiCenterFold, values::Crease::k1Piece},
                                     FoldAndCrease{values::Fold::kMultiLetterFold, values::Crease::kOff},
                                     FoldAndCrease{values::Fold::kMultiLetterFold, values::Crease::k2Pieces}})
        GuardedRule<field::FaceUp>(
            record, tracker,
            [&] {
                // All three must hold at once. The direction is read after the rules above have
                // had their chance to turn it.
                return state.DirectionIs(values::FoldDirection::kOutside) && state.FoldIs(pair.fold) &&
                       state.CreaseIs(pair.crease);
            },
            {values::FaceUp::kTrue}, values::FaceUp::kFalse);
    // In forward order a multi letter fold without a crease, or with two
    // creases, folds outwards face down and is given up face up.
    for (const std::uint8_t crease : {values::Crease::kOff, values::Crease::k2Pieces}) {
        GuardedRule<field::FoldDirection>(
            record, tracker,
            [&] {
                // FaceUp is read after the loop above, so output that was just turned face down is
                // covered here as well.
                return forward() && state.FoldIs(values::Fold::kMultiLetterFold) && state.CreaseIs(crease) &&
                       state.Is<field::FaceUp>(values::FaceUp::kFalse);
            },
            {values::FoldDirection::kInside}, values::FoldDirection::kOutside);
        GuardedRule<field::Fold>(
            record, tracker,
            [&] {
                // The fold direction must still be kInside at this point, so the fold is given up
                // only where the turns to kOutside further up did not take hold.
                return forward() && state.DirectionIs(values::FoldDirection::kInside) && state.CreaseIs(crease) &&
                       state.Is<field::FaceUp>(values::FaceUp::kTrue);
            },
            {values::Fold::kMultiLetterFold}, values::Fold::kNone);
    }
}

// Settles the job after a change of output face. Directions are turned first, because a turned
// fold can be kept. The later rules then drop the folds whose direction still does not fit, and
// only after that are the output order and the tray's media brought into line.
template <>
void Rules<field::FaceUp>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    // Comes first for the same reason as in the output order rules: the conditions below read what
    // it leaves in the record.
    EnforceCreaseSideRules(record, tracker);
    const OrderState state(record);
    const auto faceUp = [&] { return state.Is<field::FaceUp>(values::FaceUp::kTrue); };
    const auto faceDown = [&] { return state.Is<field::FaceUp>(values::FaceUp::kFalse); };
    GuardedRule<field::Staple>(record, tracker, faceUp, kStaples, values::Staple::kNone);
    GuardedRule<field::Punch>(record, tracker, faceUp, kPunches, values::Punch::kNone);
    // Face up folds inwards, face down outwards.
    for (const std::uint8_t fold : kDirectedFolds)
        GuardedRule<field::FoldDirection>(
            record, tracker, [&] { return faceUp() && state.FoldIs(fold); }, {values::FoldDirection::kOutside},
            values::FoldDirection::kInside);
    // The multi center fold is not among kDirectedFolds, so no turn inwards can keep it. Face-up
    // output drops it whatever its direction.
    GuardedRule<field::Fold>(record, tracker, faceUp, {values::Fold::kMultiCenterFold}, values::Fold::kNone);
    for (const std::uint8_t fold : kDirectedFolds)
        GuardedRule<field::FoldDirection>(
            record, tracker, [&] { return faceDown() && state.FoldIs(fold); }, {values::FoldDirection::kInside},
            values::FoldDirection::kOutside);
    // The Z-folds are not among the directed folds either, so they are dropped and not turned.
    GuardedRule<field::Fold>(record, tracker, faceUp, {values::Fold::kZFold1, values::Fold::kZFold2},
                             values::Fold::kNone);
    GuardedRule<field::RingBinding>(record, tracker, faceUp, {values::RingBinding::kTrue}, values::RingBinding::kFalse);
    GuardedRule<field::PerfectBindMode>(record, tracker, faceUp, kPerfectBindModes, values::PerfectBindMode::kNone);
    // A multi letter fold has already been turned inwards above. It meets this condition only if
    // its direction is still kOutside, and then the fold itself has to go.
    GuardedRule<field::Fold>(
        record, tracker,
        [&] {
            return faceUp() && state.DirectionIs(values::FoldDirection::kOutside) &&
                   state.CreaseIs(values::Crease::kOff);
        },
        {values::Fold::kMultiCenterFold, values::Fold::kMultiLetterFold}, values::Fold::kNone);
    // With two creases the output order decides: in forward order an outward multi letter fold is
    // dropped here, while in reverse order the next rule turns it inwards and keeps it.
    GuardedRule<field::Fold>(
        record, tracker,
        [&] {
            return faceUp() && state.DirectionIs(values::FoldDirection::kOutside) &&
                   state.CreaseIs(values::Crease::k2Pieces) && state.Is<field::NTo1>(values::NTo1::kFalse);
        },
        {values::Fold::kMultiLetterFold}, values::Fold::kNone);
    GuardedRule<field::FoldDirection>(
        record, tracker,
        [&] {
            return faceUp() && state.FoldIs(values::Fold::kMultiLetterFold) &&
                   state.CreaseIs(values::Crease::k2Pieces) && state.Is<field::NTo1>(values::NTo1::kTrue);
        },
        {values::FoldDirection::kOutside}, values::FoldDirection::kInside);
    // An inward multi letter fold without a crease, or with two, is
    // delivered in reverse order.
    for (const std::uint8_t crease : {values::Crease::kOff, values::Crease::k2Pieces})
        GuardedRule<field::NTo1>(
            record, tracker,
            [&] {
                // The output face is not part of the condition. For example, take forward, face-up
                // output with an outward multi letter fold and no crease: the first loop turns the
                // fold to kInside, this test then matches on the kOff pass, and NTo1 goes from
                // kFalse to kTrue.
                return state.FoldIs(values::Fold::kMultiLetterFold) &&
                       state.DirectionIs(values::FoldDirection::kInside) && state.CreaseIs(crease);
            },
            {values::NTo1::kFalse}, values::NTo1::kTrue);
    // Tested last, on the face that the rules above have left. The check is handed the setter for
    // face-up output, so it has no place when the output is face up already.
    if (faceDown())
        CheckTrayMediaForFeature(record, tracker, media_feature::kFaceDown,
                                 SetTo<field::FaceUp>(values::FaceUp::kTrue));
}

// Grouped output is the only state that triggers anything here; with any other collation the
// record stays as it is.
template <>
void Rules<field::Collate>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const auto grouped = [&record] { return settings::Get<field::Collate>(record) == values::Collate::kGroup; };
    GuardedRule<field::DivideOutput>(record, tracker, grouped, {values::DivideOutput::kTrue},
                                     values::DivideOutput::kFalse);
    // Only the two folds that take several sheets together are given up; folds of single sheets
    // stay.
    GuardedRule<field::Fold>(record, tracker, grouped, {values::Fold::kMultiLetterFold, values::Fold::kMultiCenterFold},
                             values::Fold::kNone);
    GuardedRule<field::RingBinding>(record, tracker, grouped, {values::RingBinding::kTrue},
                                    values::RingBinding::kFalse);
    // Covers from the engine's trays and the roll feeder are dropped. The inserter cover fields,
    // PIFrontCoverTray and PIBackCoverTray, are left alone.
    GuardedRule<field::FrontCoverTray>(
        record, tracker, grouped,
        {values::FrontCoverTray::kTray1, values::FrontCoverTray::kTray2, values::FrontCoverTray::kTray3,
         values::FrontCoverTray::kTray4, values::FrontCoverTray::kTray5, values::FrontCoverTray::kTray6,
         values::FrontCoverTray::kTray7, values::FrontCoverTray::kTray8, values::FrontCoverTray::kTray9,
         values::FrontCoverTray::kTray10, values::FrontCoverTray::kTray11, values::FrontCoverTray::kRollFeeder},
        values::FrontCoverTray::kNone);
    // The roll feeder is missing here, unlike in the front cover list, because it has a rule of
    // its own after the perfect binding.
    GuardedRule<field::BackCoverTray>(
        record, tracker, grouped,
        {values::BackCoverTray::kTray1, values::BackCoverTray::kTray2, values::BackCoverTray::kTray3,
         values::BackCoverTray::kTray4, values::BackCoverTray::kTray5, values::BackCoverTray::kTray6,
         values::BackCoverTray::kTray7, values::BackCoverTray::kTray8, values::BackCoverTray::kTray9,
         values::BackCoverTray::kTray10, values::BackCoverTray::kTray11},
        values::BackCoverTray::kNone);
    GuardedRule<field::PerfectBindMode>(record, tracker, grouped, kPerfectBindModes, values::PerfectBindMode::kNone);
    // Completes the back cover list above. A back cover that the earlier rule has set to kNone no
    // longer matches, so at most one of the two changes the field.
    GuardedRule<field::BackCoverTray>(record, tracker, grouped, {values::BackCoverTray::kRollFeeder},
                                      values::BackCoverTray::kNone);
    GuardedRule<field::Tandem>(record, tracker, grouped, {values::Tandem::kTrue}, values::Tandem::kFalse);
}

}  // namespace rules
