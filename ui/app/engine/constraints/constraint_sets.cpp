#include "ui/app/engine/constraints/constraint_sets.h"

#include "ui/app/engine/constraints/constraint_rule.h"
#include "ui/app/engine/constraints/installed_option_constraint_rules.h"
#include "ui/app/engine/constraints/job_constraint_rules.h"
#include "ui/app/engine/constraints/media_constraint_rules.h"
#include "ui/app/engine/constraints/setting_constraint_rules.h"

namespace kestrum {

void BuildConstraintSets(UiConstraints& constraints, const settings::CoreData& record,
                         const settings::InstallableOptions& installed,
                         const settings::DeviceAuthCapability* capability, std::uint8_t capabilityKept) {
    const ConstraintInputs in{
        .record = record, .installed = installed, .capability = capability, .capabilityKept = capabilityKept};
    const ListPair enabling{.on = constraints.Enabled(), .off = constraints.Disabled()};
    const ListPair showing{.on = constraints.Shown(), .off = constraints.Hidden()};
    AddSettingRules(in, enabling);
    AddPresenceRules(in, showing);
    AddMediaRules(record, installed, constraints.Disabled(), constraints.Enabled());
    AddPerfectBindTrayRules(in, enabling);
    AddJobRules(in, enabling);
    AddEnvelopeRules(in, enabling);
    AddInstalledOptionRules(record, installed, constraints.Shown(), constraints.Hidden());
}

}  // namespace kestrum
