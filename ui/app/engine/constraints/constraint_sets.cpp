/*
 * Works out which settings are enabled, disabled, shown and hidden by running two groups of rules,
 * one per pair of lists, over the same inputs. When all four lists start empty, each group writes
 * into field states held per thread, which are then copied out; otherwise the rules write straight
 * into the lists. The enabling pair is worked out anew on each such build, while the showing pair
 * is replayed as long as its inputs compare equal. Both ways call the same two helpers, which
 * keeps their rule order identical.
 */
#include "ui/app/engine/constraints/constraint_sets.h"

#include <optional>

#include "ui/app/engine/constraints/constraint_rule.h"
#include "ui/app/engine/constraints/field_states.h"
#include "ui/app/engine/constraints/installed_option_constraint_rules.h"
#include "ui/app/engine/constraints/job_constraint_rules.h"
#include "ui/app/engine/constraints/media_constraint_rules.h"
#include "ui/app/engine/constraints/setting_constraint_rules.h"

namespace kestrum {

namespace {

bool AllEmpty(const UiConstraints& constraints) noexcept {
    return constraints.Enabled().empty() && constraints.Disabled().empty() && constraints.Shown().empty() &&
           constraints.Hidden().empty();
}

void AddEnablingRules(const ConstraintInputs& in, ListPair enabling) {
    AddSettingRules(in, enabling);
    AddMediaRules(in, enabling);
    AddPerfectBindTrayRules(in, enabling);
    AddJobRules(in, enabling);
    AddEnvelopeRules(in, enabling);
}

void AddShowingRules(const ConstraintInputs& in, ListPair showing) {
    AddPresenceRules(in, showing);
    AddInstalledOptionRules(in, showing);
}

// All that the rules of the shown/hidden pair read.
struct ShowingInputs {
    settings::InstallableOptions installed;
    PresenceInputs presence;

    // A rule of this pair that starts to read another input needs it as a member here, or a change
    // of that input would leave the old entries in force.
    friend bool operator==(const ShowingInputs&, const ShowingInputs&) = default;
};

// The entries of the shown/hidden pair, kept with the inputs they were
// worked out from: a change of an option rarely touches those inputs.
struct ShowingEntries {
    FieldStates states;
    std::optional<ShowingInputs> from;
};

}  // namespace

void BuildConstraintSets(UiConstraints& constraints, const settings::CoreData& record,
                         const settings::InstallableOptions& installed,
                         const settings::DeviceAuthCapability* capability, std::uint8_t capabilityKept) {
    // One filled list is enough to take the direct way: FieldStates knows nothing of entries it
    // did not make and would append a second one for the same field.
    if (!AllEmpty(constraints)) {
        BuildConstraintSetsEntryByEntry(constraints, record, installed, capability, capabilityKept);
        return;
    }
    // Kept from build to build, so that their value buffers are reused.
    thread_local FieldStates enabling;
    thread_local ShowingEntries showing;
    const ConstraintInputs in{
        .record = record, .installed = installed, .capability = capability, .capabilityKept = capabilityKept};
    AddEnablingRules(in, {.on = constraints.Enabled(), .off = constraints.Disabled(), .states = &enabling});
    enabling.CopyInto(record, constraints.Enabled(), constraints.Disabled());
    enabling.Forget();

    const ShowingInputs showingInputs{.installed = installed, .presence = PresenceInputsOf(record)};
    // `from` is empty on a thread's first build and so compares unequal, which makes the rules
    // run.
    if (showing.from != showingInputs) {
        showing.states.Forget();
        AddShowingRules(in, {.on = constraints.Shown(), .off = constraints.Hidden(), .states = &showing.states});
        showing.from = showingInputs;
    }
    // The states name fields by index, so kept entries get their addresses from this build's
    // record even when it is another object.
    showing.states.CopyInto(record, constraints.Shown(), constraints.Hidden());
}

void BuildConstraintSetsEntryByEntry(UiConstraints& constraints, const settings::CoreData& record,
                                     const settings::InstallableOptions& installed,
                                     const settings::DeviceAuthCapability* capability, std::uint8_t capabilityKept) {
    const ConstraintInputs in{
        .record = record, .installed = installed, .capability = capability, .capabilityKept = capabilityKept};
    AddEnablingRules(in, {.on = constraints.Enabled(), .off = constraints.Disabled()});
    AddShowingRules(in, {.on = constraints.Shown(), .off = constraints.Hidden()});
}

}  // namespace kestrum
