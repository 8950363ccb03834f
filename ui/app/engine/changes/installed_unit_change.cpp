// The change of one installed unit: the other units follow into a valid
// configuration, the options the absent hardware cannot give are reset in
// the live record and, for a user's change, in every snapshot, and every
// option is re-validated.
#include <optional>
#include <vector>

#include "rules/engine/change_sequence.h"
#include "rules/engine/record_copy.h"
#include "rules/layer/fit_installable_options.h"
#include "rules/layer/reset_unavailable_options.h"
#include "ui/app/engine/changes/change_engine.h"
#include "ui/app/engine/changes/option_reapply.h"

namespace kestrum {

namespace {

void AppendAddresses(ChangedFields& fields, const rules::ChangedFieldList& changes) {
    for (const rules::FieldRef& ref : changes) fields.push_back(ref.Address());
}

// The reset of the options the units cannot give depends on the units and
// the record alone: a snapshot that holds the record the fit started from
// takes the fit's outcome, the fields the fit's changes wrote in `fitting`
// with its `reset` entries, instead of running the same reset again; the
// change's own snapshot always holds it.
void ResetSnapshot(settings::CoreData& snapshot, rules::ChangedFieldList& changes,
                   const settings::InstallableOptions& installed, const settings::CoreData& beforeFit,
                   const rules::ChangeSequence& fitting, const rules::ChangedFieldList& reset) {
    if (&snapshot != &beforeFit && snapshot != beforeFit) {
        rules::ResetUnavailableOptions(installed, snapshot, &changes);
        return;
    }
    fitting.CopyWrittenInto(snapshot);
    for (const rules::FieldRef& ref : reset) changes.Append(rules::FieldRef(&snapshot, ref.Index()));
}

}  // namespace

void ChangeEngine::SetInstalled(settings::InstalledUnit unit, std::uint8_t value, ChangeScope scope) {
    ChangedFields fields;
    rules::ChangedFieldList restored;
    const settings::CoreData* ownSnapshot = nullptr;
    if (scope != ChangeScope::Programmatic) ownSnapshot = BeginChange(scope, UnitAddress(unit), restored);
    AppendAddresses(fields, restored);
    fields.push_back(UnitAddress(unit));
    // The record the fit starts from, for the snapshots: the change's own
    // snapshot holds it. The history visits its snapshots oldest first, so
    // that one, the newest, takes the fit's outcome after every other was
    // compared with it.
    std::optional<rules::RecordCopy> beforeFitCopy;
    const settings::CoreData* beforeFit = ownSnapshot;
    if (scope == ChangeScope::User && beforeFit == nullptr) beforeFit = &beforeFitCopy.emplace(live_).Get();
    installed_.Set(unit, value);
    {
        // The resets of the fit and the re-apply of every option are changes
        // of the live record one after the other: they share one before-copy.
        const rules::ChangeSequence sequence(live_);
        rules::ChangedFieldList reset;
        std::vector<settings::InstalledUnit> fitted;
        rules::FitInstallableOptions(live_, installed_, unit, &reset, &fitted);
        for (settings::InstalledUnit other : fitted) fields.push_back(UnitAddress(other));
        AppendAddresses(fields, reset);

        if (scope != ChangeScope::Programmatic) EndChange(scope, fields.size());
        if (scope == ChangeScope::User) {
            history_.ApplyToEverySnapshot([&](settings::CoreData& record, rules::ChangedFieldList& changes) {
                ResetSnapshot(record, changes, installed_, *beforeFit, sequence, reset);
            });
        }
        installed_.Set(settings::InstalledUnit::Known, 1);
        host_.ForgetBinList();
        ReapplyAllOptions(constraints_, live_, installed_, fields);
    }
    NotifyRevalidated(fields);
}

}  // namespace kestrum
