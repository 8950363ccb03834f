// The rules of offset output: shifting each copy, or each set of pages
// within the copies, against the one before, with the counts of sheets per
// shift. Offset output goes with no fold of the whole sheet, ring or
// perfect binding, sub tray or external finisher; offsetting pages needs
// offsetting copies; a count other than 1 switches its offset on, and an
// offset switched off sets its count back to 1.
#include <initializer_list>

#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
#include "rules/paper/media_deny_lists.h"
#include "rules/paper/paper_media_steps.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

// The two offsets share their values.
static_assert(std::uint8_t{values::OffsetCopies::kTrue} == std::uint8_t{values::OffsetPages::kTrue} &&
              std::uint8_t{values::OffsetCopies::kFalse} == std::uint8_t{values::OffsetPages::kFalse});

// The rules that both offsets share, up to the forcing of the counts.
template <class Offset>
void WithdrawWhatOffsetExcludes(CoreData& record, ChangeTracker& tracker) {
    // OffsetCopies::kTrue stands for both offsets here; the static_assert above is what makes that
    // valid when Offset is OffsetPages.
    const auto on = Holds<Offset>(record, values::OffsetCopies::kTrue);
    GuardedRule<field::Fold>(record, tracker, on,
                             {values::Fold::kCenterFold, values::Fold::kLetterFold, values::Fold::kZigZag,
                              values::Fold::kDoubleParallel, values::Fold::kGateFold, values::Fold::kMultiLetterFold,
                              values::Fold::kMultiCenterFold},
                             values::Fold::kNone);
    GuardedRule<field::RingBinding>(record, tracker, on, {values::RingBinding::kTrue}, values::RingBinding::kFalse);
    // The external finisher's tray is not in this list, because Rules<OffsetCopies> withdraws it
    // in steps of its own.
    GuardedRule<field::OutputBin>(record, tracker, on,
                                  {values::OutputBin::kStacker1Sub, values::OutputBin::kStacker2Sub,
                                   values::OutputBin::kStacker3Sub, values::OutputBin::kMultiFoldSub,
                                   values::OutputBin::kSaddleSub, values::OutputBin::kBinderSub,
                                   values::OutputBin::kStaplerSub},
                                  values::OutputBin::kAuto);
}

template <class Offset>
void CheckPaperAndPerfectBinding(CoreData& record, ChangeTracker& tracker) {
    const auto on = Holds<Offset>(record, values::OffsetCopies::kTrue);
    // Both offsets pass the same paper feature and target papers, so copies and pages are held to
    // the same paper limits.
    ResolvePaperForFeature(record, tracker, settings::paper_feature::kOffsetOutput, kStandardTargetPapers,
                           PaperSwitchOff::None, on);
    GuardedRule<field::PerfectBindMode>(record, tracker, on,
                                        {values::PerfectBindMode::kBlank, values::PerfectBindMode::k1In1Portrait,
                                         values::PerfectBindMode::k1In1Landscape, values::PerfectBindMode::k2In1,
                                         values::PerfectBindMode::k3In1},
                                        values::PerfectBindMode::kNone);
}

// The media check is handed the action that switches this offset off again, so the offset can read
// kFalse afterwards. A step placed after this call must test the offset anew.
template <class Offset>
void CheckMedia(CoreData& record, ChangeTracker& tracker) {
    if (Get<Offset>(record) == values::OffsetCopies::kTrue)
        CheckTrayMediaForFeature(record, tracker, media_feature::kOffsetOn,
                                 SetTo<Offset>(values::OffsetCopies::kFalse));
}

template <class Offset>
void WithdrawExternalFinisher(CoreData& record, ChangeTracker& tracker) {
    GuardedRule<field::ThirdPartyFinisherMode>(record, tracker, Holds<Offset>(record, values::OffsetCopies::kTrue),
                                               {values::ThirdPartyFinisherMode::kTrue},
                                               values::ThirdPartyFinisherMode::kFalse);
}

}  // namespace

template <>
void Rules<field::OffsetCopies>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    using Offset = field::OffsetCopies;
    // One half of a pair that keeps the page offset from standing alone: copies going off take
    // pages with them here, and Rules<OffsetPages> switches copies on when pages go on.
    GuardedRule<field::OffsetPages>(record, tracker, Holds<Offset>(record, values::OffsetCopies::kFalse),
                                    {values::OffsetPages::kTrue}, values::OffsetPages::kFalse);
    WithdrawWhatOffsetExcludes<Offset>(record, tracker);
    // Forced and not guarded, so that the count returns to 1 even while its own setter is running
    // further up.
    if (Get<Offset>(record) == values::OffsetCopies::kFalse) ForcingRule<field::OffsetCopiesCount>(record, tracker, 1);
    CheckPaperAndPerfectBinding<Offset>(record, tracker);
    GuardedRule<field::OutputBin>(record, tracker, Holds<Offset>(record, values::OffsetCopies::kTrue),
                                  {values::OutputBin::kThirdPartyFinisherTray}, values::OutputBin::kAuto);
    // The page offset is tested here as well because Rules<OffsetPages> has no step of its own for
    // this tray.
    GuardedRule<field::OutputBin>(record, tracker, Holds<field::OffsetPages>(record, values::OffsetPages::kTrue),
                                  {values::OutputBin::kThirdPartyFinisherTray}, values::OutputBin::kAuto);
    // Placed before the media check, so the finisher mode is already withdrawn if that check sets
    // the offset back. Rules<OffsetPages> has the opposite order, and there the mode can stay.
    WithdrawExternalFinisher<Offset>(record, tracker);
    CheckMedia<Offset>(record, tracker);
}

// The external finisher is withdrawn last, also after the media check has
// set the offset back.
template <>
void Rules<field::OffsetPages>(CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    using Offset = field::OffsetPages;
    GuardedRule<field::OffsetCopies>(record, tracker, Holds<Offset>(record, values::OffsetPages::kTrue),
                                     {values::OffsetCopies::kFalse}, values::OffsetCopies::kTrue);
    WithdrawWhatOffsetExcludes<Offset>(record, tracker);
    // The page offset and a copies count other than 1 exclude each other, and the later setting
    // wins. With a count of 3, switching pages on resets the count to 1 here; setting the count to
    // 3 switches pages off in Rules<OffsetCopiesCount>.
    if (Get<Offset>(record) == values::OffsetPages::kTrue) ForcingRule<field::OffsetCopiesCount>(record, tracker, 1);
    if (Get<Offset>(record) == values::OffsetPages::kFalse) ForcingRule<field::OffsetPagesCount>(record, tracker, 1);
    CheckPaperAndPerfectBinding<Offset>(record, tracker);
    CheckMedia<Offset>(record, tracker);
    WithdrawExternalFinisher<Offset>(record, tracker);
}

template <>
void Rules<field::OffsetCopiesCount>(CoreData& record, std::uint16_t value, ChangeTracker& tracker) {
    // A count of 0 also differs from 1 and switches the offset on.
    if (value != 1) ForcingRule<field::OffsetCopies>(record, tracker, values::OffsetCopies::kTrue);
    // The count is read from the record again, because switching copies on can lead to the media
    // check switching them off, and their rules then set the count back to 1. In that case the
    // page offset is left alone. A count of 3 that still stands switches pages off.
    if (Get<field::OffsetCopiesCount>(record) != 1)
        ForcingRule<field::OffsetPages>(record, tracker, values::OffsetPages::kFalse);
}

template <>
void Rules<field::OffsetPagesCount>(CoreData& record, std::uint16_t value, ChangeTracker& tracker) {
    // Setting the count to 5 switches pages on, and their rules in turn switch copies on and set
    // the copies count to 1.
    if (value != 1) ForcingRule<field::OffsetPages>(record, tracker, values::OffsetPages::kTrue);
    // Tests the stored count and not the value passed in: if the media check has switched pages
    // off, their rules have put this count back to 1 and nothing is forced here.
    if (Get<field::OffsetPagesCount>(record) != 1) ForcingRule<field::OffsetCopiesCount>(record, tracker, 1);
}

}  // namespace rules
