// Every option of the live record run again through its change with its
// current value, after the installed units changed.
#include <array>
#include <optional>

#include "rules/engine/change_sequence.h"
#include "rules/layer/apply_option.h"
#include "settings/record/core_data_fields.h"
#include "ui/app/engine/changes/change_engine.h"
#include "ui/app/engine/changes/option_reapply.h"

namespace kestrum {

namespace {

// Enumerated options go again when their current value is usable, the
// others when the field as a whole is; the constraints are those of the
// latest notification, from before the units changed.
template <class F, bool kHasValues>
bool MayReapply(const UiConstraints& constraints, const settings::CoreData& record) {
    const void* field = settings::FieldBytes<F>(record).data();
    if constexpr (F::kIsNumber && kHasValues) {
        const auto value = static_cast<std::uint64_t>(settings::Get<F>(record));
        return constraints.IsValueEnabled(field, value) && constraints.IsValueVisible(field, value);
    } else {
        return constraints.IsFieldEnabled(field) && constraints.IsFieldVisible(field);
    }
}

// An option whose change only stores its value stores, with the value it
// holds, the bytes it holds and lists no field beyond its own: its re-apply
// changes nothing, and is left out.
template <class F, bool kHasValues>
void Reapply(const UiConstraints& constraints, settings::CoreData& record,
             const settings::InstallableOptions& installed, rules::ChangedFieldList& step) {
    if constexpr (!rules::kApplyOnlyStores<F>) {
        if (MayReapply<F, kHasValues>(constraints, record))
            rules::Apply<F>(record, rules::HeldValue<F>(record), &step, &installed);
    }
}

using ReapplyStep = void (*)(const UiConstraints&, settings::CoreData&, const settings::InstallableOptions&,
                             rules::ChangedFieldList&);

constexpr std::array<ReapplyStep, settings::kCoreDataFieldCount> kReapplySteps = {
#define CORE_DATA_FIELD_WITH_VALUES(name) &Reapply<settings::field::name, true>,
#define CORE_DATA_FIELD_NO_VALUES(name) &Reapply<settings::field::name, false>,
#include "settings/record/core_data_fields.def"
};

}  // namespace

void ReapplyAllOptions(const UiConstraints& constraints, settings::CoreData& record,
                       const settings::InstallableOptions& installed, std::vector<const void*>& changes) {
    std::optional<rules::ChangeSequence> sequence;
    if (rules::ChangeSequence::OpenFor(record) == nullptr) sequence.emplace(record);
    rules::ChangedFieldList step;
    for (const ReapplyStep reapply : kReapplySteps) {
        reapply(constraints, record, installed, step);
        if (step.Size() > 1)
            for (const rules::FieldRef& ref : step) changes.push_back(ref.Address());
        step.TruncateTo(0);
    }
}

void ChangeEngine::RevalidateAllOptions(ChangedFields& changes) {
    ReapplyAllOptions(constraints_, live_, installed_, changes);
    NotifyRevalidated(changes);
}

void ChangeEngine::NotifyRevalidated(ChangedFields& changes) {
    host_.StoreInstalledOptions();
    NotifyChanges(changes, change_flags::kAllReloaded);
}

}  // namespace kestrum
