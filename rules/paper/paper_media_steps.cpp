/*
 * Offers two repairs for a feature that is being set. The paper repair runs up to four steps, from
 * the feed direction to a new target paper, and each step measures the record's paper again, so
 * later steps do nothing once an earlier one has helped. The media repair either applies the
 * caller's fallback or moves the job to the Auto tray and clears the Auto media components that
 * the feature refuses.
 */
#include "rules/paper/paper_media_steps.h"

#include <array>

#include "rules/engine/rule_setters.h"
#include "rules/paper/binding_trials.h"
#include "rules/paper/media_rules.h"
#include "rules/paper/option_off_trials.h"
#include "rules/paper/paper_rules.h"
#include "settings/paper/binding_suggestion.h"
#include "settings/paper/output_paper.h"
#include "settings/paper/tray_media.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::Get;
using settings::PaperFeature;
using settings::TrayMedia;
namespace field = settings::field;
namespace values = settings::values;

namespace rules {

namespace {

// The effective paper is worked out anew on each call, which is how a step sees what the steps
// before it changed.
bool PaperRefused(const CoreData& record, const ChangeTracker& tracker, PaperFeature feature) {
    return !AllowedForFeature(settings::GetOutputPaper(record), feature, tracker.Installed());
}

void LeaveFeedDirToDevice(CoreData& record, ChangeTracker& tracker, PaperFeature feature) {
    if (tracker.IsInProgress<field::FeedDir>() || Get<field::FeedDir>(record) == values::FeedDir::kAuto) return;
    if (PaperRefused(record, tracker, feature) && TryFeedDirAuto(record, tracker, feature))
        SetFeedDir(record, values::FeedDir::kAuto, tracker);
}

void UseOtherBindingEdge(CoreData& record, ChangeTracker& tracker, PaperFeature feature) {
    // This step builds on the one before it: unless the feed direction is automatic by now, the
    // binding edge is left alone.
    if (tracker.IsInProgress<field::Binding>() || Get<field::FeedDir>(record) != values::FeedDir::kAuto) return;
    if (!PaperRefused(record, tracker, feature)) return;
    const auto binding = static_cast<std::uint8_t>(settings::AlternateBinding(
        Get<field::Binding>(record), Get<field::Staple>(record), Get<field::NUpCount>(record)));
    if (TryBinding(record, binding, tracker, feature)) SetBinding(record, binding, tracker);
}

struct SwitchableOption {
    OptionSetting off;
    bool (*offChangesPaper)(const CoreData&, ChangeTracker&);
};

const SwitchableOption* Switchable(PaperSwitchOff which) {
    // The entries are static because the function hands out pointers to them.
    static constexpr SwitchableOption kStaple{SetTo<field::Staple>(values::Staple::kNone), &StapleOffChangesPaper};
    static constexpr SwitchableOption kCrease{SetTo<field::Crease>(values::Crease::kOff), &CreaseOffChangesPaper};
    static constexpr SwitchableOption kFold{SetTo<field::Fold>(values::Fold::kNone), &FoldOffChangesPaper};
    static constexpr SwitchableOption kStitch{SetTo<field::Stitch>(values::Stitch::kNone), &StitchOffChangesPaper};
    switch (which) {
    case PaperSwitchOff::Staple: return &kStaple;
    case PaperSwitchOff::Crease: return &kCrease;
    case PaperSwitchOff::Fold: return &kFold;
    case PaperSwitchOff::Stitch: return &kStitch;
    // Any other value means that there is no option to switch off, and the caller skips the step.
    default: return nullptr;
    }
}

void SwitchOtherOptionOff(CoreData& record, ChangeTracker& tracker, PaperFeature feature, PaperSwitchOff which) {
    const SwitchableOption* option = Switchable(which);
    if (option == nullptr) return;
    // An option that is already off is left out before the trial, as switching it off could not
    // help.
    if (option->off.InProgress(record, tracker) || option->off.option.Read(record) == option->off.value) return;
    if (!PaperRefused(record, tracker, feature)) return;
    // An option whose removal would change the sheet stays.
    if (!option->offChangesPaper(record, tracker)) option->off.Apply(record, tracker);
}

void ChooseTargetPaper(CoreData& record, ChangeTracker& tracker, PaperFeature feature, TargetPaperKind kind) {
    // A target paper or page size in progress must not be overridden by a target chosen here.
    if (tracker.IsInProgress<field::TargetPaperSize>() || PaperSizeInProgress(record, tracker)) return;
    if (!PaperRefused(record, tracker, feature)) return;
    const std::int32_t target = FindTargetPaperForFeature(record, tracker, kind, feature);
    SetTargetPaperSize(record, static_cast<std::uint8_t>(target), tracker);
}

// The reset of each component of the Auto tray's media, in the order the
// components are tested.
struct AutoTrayComponent {
    // A pointer to member lets one loop both read the tray's value and fill the same component of
    // the probe.
    std::int32_t TrayMedia::*component;
    OptionSetting reset;
};

constexpr std::array<AutoTrayComponent, 4> kAutoTrayComponents{{
    {&TrayMedia::mediaType, SetTo<field::MediaTypeAuto>(values::MediaTypeAuto::kNoSet)},
    {&TrayMedia::mediaWeight, SetTo<field::MediaWeightAuto>(values::MediaWeightAuto::kNoSet)},
    {&TrayMedia::mediaColor, SetTo<field::MediaColorAuto>(values::MediaColorAuto::kNoSet)},
    {&TrayMedia::mediaPrepunched, SetTo<field::MediaPrepunchedAuto>(values::MediaPrepunchedAuto::kFalse)},
}};

// `autoMedia` is the Auto tray's media as it was before the job moved there.
void ResetRefusedAutoTrayMedia(CoreData& record, ChangeTracker& tracker, MediaFeature feature,
                               const TrayMedia& autoMedia) {
    for (const AutoTrayComponent& part : kAutoTrayComponents) {
        const std::int32_t value = autoMedia.*part.component;
        if (value == 0) continue;
        // The probe carries a single component, so a refusal can be pinned on it. If the type is
        // refused and the weight accepted, MediaTypeAuto is reset and MediaWeightAuto stays.
        // Judging components singly is enough, because a deny row refuses each value it names by
        // itself.
        TrayMedia alone = kMediaNotGiven;
        alone.*part.component = value;
        if (!MediaAllowedForFeature(alone, feature, tracker.Installed())) part.reset.Apply(record, tracker);
    }
}

}  // namespace

void ResolvePaperForFeature(CoreData& record, ChangeTracker& tracker, PaperFeature feature, TargetPaperKind kind,
                            PaperSwitchOff switchOff, const std::function<bool()>& when) {
    // An empty condition counts as true. It is asked again before each step, since a step may have
    // changed what it depends on.
    const auto holds = [&] { return !when || when(); };
    if (holds()) LeaveFeedDirToDevice(record, tracker, feature);
    if (holds()) UseOtherBindingEdge(record, tracker, feature);
    if (holds()) SwitchOtherOptionOff(record, tracker, feature, switchOff);
    if (holds()) ChooseTargetPaper(record, tracker, feature, kind);
}

void CheckTrayMediaForFeature(CoreData& record, ChangeTracker& tracker, MediaFeature feature,
                              const OptionSetting& fallback) {
    const settings::InstallableOptions* installed = tracker.Installed();
    if (MediaAllowedForFeature(settings::GetTrayMedia(Get<field::InputSlot>(record), record), feature, installed))
        return;
    // While the slot or its media is in progress, the job cannot be moved to another tray, so the
    // caller's fallback takes over.
    if (tracker.IsInProgress<field::InputSlot>() || tracker.InProgress().ContainsInputSlotMedia(record)) {
        fallback.Apply(record, tracker);
        return;
    }
    // The Auto media is read and judged before SetInputSlot runs, so changes made by that setter
    // do not enter the verdict.
    const TrayMedia autoMedia = settings::GetTrayMedia(values::InputSlot::kAuto, record);
    const bool autoAccepted = MediaAllowedForFeature(autoMedia, feature, installed);
    // If the job already uses the Auto tray, there is no move; the media refused above is then the
    // Auto media itself, and the reset below deals with it.
    if (Get<field::InputSlot>(record) != values::InputSlot::kAuto)
        SetInputSlot(record, values::InputSlot::kAuto, tracker);
    if (!autoAccepted) ResetRefusedAutoTrayMedia(record, tracker, feature, autoMedia);
}

}  // namespace rules
