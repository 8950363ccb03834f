// The rules of two-sided printing and of the input tray. One-sided printing
// ends the bound layouts, chapters and back-side shifts; two-sided printing
// needs a media that can be printed on both sides. A new tray re-checks
// every active option against its media, keeps envelopes in Tray4 only for
// the trays that feed them, and fits the sheet to the Auto tray or the roll
// feeder.
#include "rules/engine/rule_forms.h"
#include "rules/engine/rule_setters.h"
#include "rules/engine/rule_table.h"
#include "rules/paper/media_deny_lists.h"
#include "rules/paper/media_enforcement.h"
#include "rules/paper/paper_media_steps.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/enum_values.h"

using settings::Get;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

template <>
void Rules<field::Duplex>(settings::CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    const auto oneSided = [&] { return Get<field::Duplex>(record) == values::Duplex::kFalse; };
    GuardedRule<field::Layout>(record, tracker, oneSided, {values::Layout::kBooklet, values::Layout::kAdhBinding},
                               values::Layout::kNone);
    GuardedRule<field::ChapterMode>(record, tracker, oneSided, {values::ChapterMode::kTrue},
                                    values::ChapterMode::kFalse);
    GuardedRule<field::ShiftFrontBack>(record, tracker, oneSided, {values::ShiftFrontBack::kTrue},
                                       values::ShiftFrontBack::kFalse);
    if (Get<field::Duplex>(record) == values::Duplex::kTrue)
        CheckTrayMediaForFeature(record, tracker, media_feature::kDuplexOn,
                                 SetTo<field::Duplex>(values::Duplex::kFalse));
}

namespace {

// Envelopes stay in Tray4 only while Tray4 itself or the roll feeder feeds
// the job.
bool TrayKeepsNoTray4Envelopes(std::uint8_t inputSlot) {
    return inputSlot < values::InputSlot::kRollFeeder && inputSlot != values::InputSlot::kTray4;
}

}  // namespace

template <>
void Rules<field::InputSlot>(settings::CoreData& record, std::uint8_t, ChangeTracker& tracker) {
    EnforceMediaRules(record, tracker);
    GuardedRule<field::MediaTypeTray4>(
        record, tracker, [&] { return TrayKeepsNoTray4Envelopes(Get<field::InputSlot>(record)); },
        {values::MediaTypeTray4::kEnvelope}, values::MediaTypeTray4::kNoSet);
    ResolvePaperForFeature(record, tracker, settings::paper_feature::kAutoTrayFeed, kStandardTargetPapers,
                           PaperSwitchOff::None,
                           [&] { return Get<field::InputSlot>(record) == values::InputSlot::kAuto; });
    ResolvePaperForFeature(record, tracker, settings::paper_feature::kRollFeederFeed, kStandardTargetPapers,
                           PaperSwitchOff::None,
                           [&] { return Get<field::InputSlot>(record) == values::InputSlot::kRollFeeder; });
}

}  // namespace rules
