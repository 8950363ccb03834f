/*
 * Walks a fixed table of options and brings the record into line with the media of its selected
 * tray. A row names an option, the values that need checking, an optional second condition, the
 * media feature they imply and a setting that withdraws the option. When the tray's media does not
 * suit the feature, the automatic tray is tried first, and the option is given up only if that
 * does not help. Record and tracker are shared by all rows, so a change made by one row is seen by
 * those after it.
 */
#include "rules/paper/media_enforcement.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
#include "rules/paper/media_rules.h"
#include "settings/paper/tray_media.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

using namespace media_feature;
namespace fold = values::Fold;
namespace crease = values::Crease;
namespace stitch = values::Stitch;

// The values of one option that a row tests, one rule per value in order,
// with the set of them beside, so that a row whose option holds none of its
// values is passed over at once.
class ValueList {
public:
    // There is room for 13 values. The lists in the rule table are built at compile time, so a
    // longer one there fails to compile instead of overrunning the array.
    constexpr ValueList(std::initializer_list<std::uint8_t> values) {
        for (const std::uint8_t value : values) Add(value);
    }
    static constexpr ValueList Range(std::uint8_t first, std::uint8_t last) {
        ValueList list{};
        // The counter is wider than the values, so a range ending at 255 still ends.
        for (unsigned value = first; value <= last; ++value) list.Add(static_cast<std::uint8_t>(value));
        return list;
    }

    // Four words of 64 bits cover all 256 values of a byte, so no bounds check is needed. Value 70
    // is bit 6 of word 1. The shift binds tighter than the `&`.
    constexpr bool Contains(std::uint8_t value) const { return (set_[value / 64] >> (value % 64) & 1) != 0; }
    constexpr const std::uint8_t* begin() const { return values_.data(); }
    constexpr const std::uint8_t* end() const { return values_.data() + count_; }

private:
    constexpr void Add(std::uint8_t value) {
        values_[count_++] = value;
        set_[value / 64] |= std::uint64_t{1} << (value % 64);
    }

    std::array<std::uint8_t, 13> values_{};
    std::size_t count_ = 0;
    std::array<std::uint64_t, 4> set_{};
};

// While the option holds one of the values (and the second condition, if
// any, holds), the selected tray's media must suit the feature; the off
// action, guarded by the field it sets, withdraws an option.
struct MediaRule {
    RuleTarget option;
    ValueList values;
    OptionHolds andWhen;
    MediaFeature feature;
    // Withdrawing does not always mean a none or false value: FaceUp is checked while it is false,
    // and its off action sets it to true.
    OptionSetting off;

    // Whether the rule for `value` holds, `current` being the option's value.
    bool Holds(const CoreData& record, std::uint8_t current, std::uint8_t value) const {
        // Compares with the value passed in, not with a fresh read, so the caller must refresh
        // `current` after anything that may change the option. The second condition is read from
        // the record each time.
        return current == value && andWhen.Holds(record);
    }
};

template <class F>
constexpr MediaRule Rule(ValueList values, MediaFeature feature, OptionSetting off) {
    // The empty braces stand for no second condition; the overload below takes one.
    return {kRuleTarget<F>, values, {}, feature, off};
}

template <class F>
constexpr MediaRule Rule(ValueList values, OptionHolds andWhen, MediaFeature feature, OptionSetting off) {
    return {kRuleTarget<F>, values, andWhen, feature, off};
}

// Any number of crease pieces counts as creased. The rows using this list differ in their second
// condition and feature, and all of them give up the crease, not the fold or stitch.
constexpr ValueList kCreased = ValueList::Range(crease::k1Piece, crease::k4Pieces);
constexpr OptionSetting kFoldOff = SetTo<field::Fold>(fold::kNone);
constexpr OptionSetting kCreaseOff = SetTo<field::Crease>(crease::kOff);
constexpr OptionSetting kStitchOff = SetTo<field::Stitch>(stitch::kNone);
constexpr OptionSetting kPunchOff = SetTo<field::Punch>(values::Punch::kNone);
constexpr OptionSetting kOutputBinAuto = SetTo<field::OutputBin>(values::OutputBin::kAuto);

// The rules in the order they run.
constexpr std::array kMediaRules{
    Rule<field::Fold>({fold::kZFold1, fold::kZFold2}, kFoldZ, kFoldOff),
    Rule<field::Fold>({fold::kCenterFold}, kFoldCenter, kFoldOff),
    Rule<field::Fold>({fold::kLetterFold}, kFoldLetter, kFoldOff),
    Rule<field::Fold>({fold::kZigZag}, kFoldZigZag, kFoldOff),
    Rule<field::Fold>({fold::kDoubleParallel}, kFoldDoubleParallel, kFoldOff),
    Rule<field::Fold>({fold::kGateFold}, kFoldGate, kFoldOff),
    // A creased multi-sheet fold gives up the crease and keeps the fold.
    Rule<field::Crease>(kCreased, Is<field::Fold>(fold::kMultiLetterFold), kFoldMultiLetterCreased, kCreaseOff),
    Rule<field::Crease>(kCreased, Is<field::Fold>(fold::kMultiCenterFold), kFoldMultiCenterCreased, kCreaseOff),
    Rule<field::Fold>({fold::kMultiCenterFold}, Is<field::Crease>(crease::kOff), kFoldMultiCenter, kFoldOff),
    Rule<field::Fold>({fold::kMultiLetterFold}, Is<field::Crease>(crease::kOff), kFoldMultiLetter, kFoldOff),
    Rule<field::Stitch>({stitch::k2Positions}, kStitchOn, kStitchOff),
    Rule<field::Crease>(kCreased, Is<field::Stitch>(stitch::k2Positions), kStitch2PositionsCreased, kCreaseOff),
    Rule<field::Stitch>({stitch::k4Positions}, kStitchOn, kStitchOff),
    Rule<field::Crease>(kCreased, Is<field::Stitch>(stitch::k4Positions), kStitch4PositionsCreased, kCreaseOff),
    Rule<field::Slit>({values::Slit::kFirstOnly, values::Slit::kAll}, kSlitOn, SetTo<field::Slit>(values::Slit::kOff)),
    Rule<field::Crease>(kCreased, kCreaseOn, kCreaseOff),
    Rule<field::SquareFold>({values::SquareFold::kTrue}, kSquareFoldOn,
                            SetTo<field::SquareFold>(values::SquareFold::kFalse)),
    Rule<field::Trim>({values::Trim::kTrue}, kTrimOn, SetTo<field::Trim>(values::Trim::kFalse)),
    Rule<field::Duplex>({values::Duplex::kTrue}, kDuplexOn, SetTo<field::Duplex>(values::Duplex::kFalse)),
    Rule<field::Staple>({values::Staple::k1Staple, values::Staple::k1StapleLeft, values::Staple::k1StapleRight,
                         values::Staple::k2StaplesNarrow, values::Staple::k2StaplesNormal,
                         values::Staple::k2StaplesWide},
                        kStapleAny, SetTo<field::Staple>(values::Staple::kNone)),
    Rule<field::Punch>({values::Punch::k2Holes}, kPunch2Holes, kPunchOff),
    Rule<field::Punch>({values::Punch::k3Holes}, kPunch3Holes, kPunchOff),
    Rule<field::Punch>({values::Punch::k4Holes}, kPunch4Holes, kPunchOff),
    Rule<field::Punch>({values::Punch::kGBCStreampunch}, kPunchGBCStreampunch, kPunchOff),
    Rule<field::RingBinding>({values::RingBinding::kTrue}, kRingBindingOn,
                             SetTo<field::RingBinding>(values::RingBinding::kFalse)),
    Rule<field::FaceUp>({values::FaceUp::kFalse}, kFaceDown, SetTo<field::FaceUp>(values::FaceUp::kTrue)),
    Rule<field::OffsetCopies>({values::OffsetCopies::kTrue}, kOffsetOn,
                              SetTo<field::OffsetCopies>(values::OffsetCopies::kFalse)),
    Rule<field::OffsetPages>({values::OffsetPages::kTrue}, kOffsetOn,
                             SetTo<field::OffsetPages>(values::OffsetPages::kFalse)),
    Rule<field::PerfectBindMode>(ValueList::Range(values::PerfectBindMode::kBlank, values::PerfectBindMode::k3In1),
                                 kPerfectBindBody, SetTo<field::PerfectBindMode>(values::PerfectBindMode::kNone)),
    Rule<field::OutputBin>(
        {values::OutputBin::kStacker1Main, values::OutputBin::kStacker2Main, values::OutputBin::kStacker3Main},
        kOutputStackerMain, kOutputBinAuto),
    Rule<field::OutputBin>({values::OutputBin::kMultiFoldMain, values::OutputBin::kMultiFoldSub}, kOutputMultiFold,
                           kOutputBinAuto),
    Rule<field::HeaderPage>(ValueList::Range(values::HeaderPage::kAuto, values::HeaderPage::kRollFeeder), kHeaderPageOn,
                            SetTo<field::HeaderPage>(values::HeaderPage::kOff)),
    Rule<field::FrontCoverTray>(ValueList::Range(values::FrontCoverTray::kTray1, values::FrontCoverTray::kRollFeeder),
                                kFrontCoverOn, SetTo<field::FrontCoverTray>(values::FrontCoverTray::kNone)),
    Rule<field::BackCoverTray>(ValueList::Range(values::BackCoverTray::kTray1, values::BackCoverTray::kRollFeeder),
                               kBackCoverOn, SetTo<field::BackCoverTray>(values::BackCoverTray::kNone)),
};

// Reads the slot anew on each call, so once a row has switched to the automatic tray, later rows
// test that tray's media.
bool SelectedTrayAccepted(const CoreData& record, const ChangeTracker& tracker, MediaFeature feature) {
    return MediaAllowedForFeature(settings::GetTrayMedia(settings::Get<field::InputSlot>(record), record), feature,
                                  tracker.Installed());
}

bool AutoTrayAccepted(const CoreData& record, const ChangeTracker& tracker, MediaFeature feature) {
    return MediaAllowedForFeature(settings::GetTrayMedia(values::InputSlot::kAuto, record), feature,
                                  tracker.Installed());
}

// Tries the mildest remedy first: a tray change keeps the option, so the off action is the last
// resort. With the slot already on auto both tests look at the same media, and a refusal leads
// straight to the off action.
void CheckSelectedTray(CoreData& record, ChangeTracker& tracker, const MediaRule& rule) {
    if (SelectedTrayAccepted(record, tracker, rule.feature)) return;
    // A slot that is being set at this moment is left alone, so a tray just chosen is not replaced
    // from within its own change; the option has to give way instead.
    if (!tracker.IsInProgress<field::InputSlot>() && AutoTrayAccepted(record, tracker, rule.feature)) {
        SetInputSlot(record, values::InputSlot::kAuto, tracker);
        return;
    }
    // If the option's own field is in progress too, neither is touched and this check leaves the
    // record as it is.
    if (!rule.off.InProgress(record, tracker)) rule.off.Apply(record, tracker);
}

}  // namespace

// The option is read once per row and again only after a check of the
// tray, the one step that may change it.
void EnforceMediaRules(CoreData& record, ChangeTracker& tracker) {
    // Row order matters, as the loop never goes back. A creased multi-letter fold is tested first
    // as creased; if the crease is turned off there, the later row for the uncreased fold tests
    // the fold by itself in the same pass.
    for (const MediaRule& rule : kMediaRules) {
        std::uint8_t current = rule.option.Read(record);
        if (!rule.values.Contains(current)) continue;
        // Since the option is read again after a check, a change to a value further down the list
        // is checked in the same row. If ZFold1 is withdrawn to none, ZFold2 no longer matches and
        // the row is done.
        for (const std::uint8_t value : rule.values) {
            if (!rule.Holds(record, current, value)) continue;
            CheckSelectedTray(record, tracker, rule);
            current = rule.option.Read(record);
        }
    }
}

}  // namespace rules
