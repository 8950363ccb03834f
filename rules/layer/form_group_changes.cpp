// The form group changes, each one group change over its three fields.
#include "rules/layer/form_group_changes.h"

#include "rules/layer/change_group.h"
#include "settings/record/core_data_fields.h"

using settings::CoreData;
using settings::InstallableOptions;
namespace field = settings::field;

namespace rules {

namespace {

// Shared by the three forms. Id and page count are both 32-bit parts, so exchanging their fields
// would still compile; keep the order form, page count, resolution.
template <class Form, class PageCount, class Resolution>
void ChangeFormGroup(CoreData& record, const FormGroupValue& value, ChangedFieldList* changes,
                     const InstallableOptions* installed) {
    // The parts are handed on with their unset flags, so a value with only the id set gives the
    // group no page count and no resolution to store.
    ChangeGroup<Form, PageCount, Resolution>(record, changes, installed, value.id, value.pageCount, value.resolution);
}

}  // namespace

// The job form itself. The installed units are passed on unchanged, as in the two functions below.
void ChangeJobFormGroup(CoreData& record, const FormGroupValue& value, ChangedFieldList* changes,
                        const InstallableOptions* installed) {
    ChangeFormGroup<field::JobForm, field::JobFormPageCount, field::JobFormResolution>(record, value, changes,
                                                                                       installed);
}

// The form put in front of the job; it has its own page count and resolution fields, separate from
// those of the job form.
void ChangePrependGroup(CoreData& record, const FormGroupValue& value, ChangedFieldList* changes,
                        const InstallableOptions* installed) {
    ChangeFormGroup<field::Prepend, field::PrependPageCount, field::PrependResolution>(record, value, changes,
                                                                                       installed);
}

// The form put behind the job, with the same order of parts.
void ChangeAppendGroup(CoreData& record, const FormGroupValue& value, ChangedFieldList* changes,
                       const InstallableOptions* installed) {
    ChangeFormGroup<field::Append, field::AppendPageCount, field::AppendResolution>(record, value, changes, installed);
}

}  // namespace rules
