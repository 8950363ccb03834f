// The cover media group changes, each one group change over its four fields.
#include "rules/layer/cover_media_group_changes.h"

#include "rules/layer/change_group.h"
#include "settings/record/core_data_fields.h"

using settings::CoreData;
using settings::InstallableOptions;
namespace field = settings::field;

namespace rules {

namespace {

// The fields are template arguments so that both covers share one body. All four parts have the
// same type, so a swapped field order would still compile and would store, say, the weight in the
// colour field.
template <class Type, class Weight, class Color, class Prepunched>
void ChangeCoverMediaGroup(CoreData& record, const CoverMediaGroupValue& value, ChangedFieldList* changes,
                           const InstallableOptions* installed) {
    // One call for the whole group: four separate changes would let the rules of the first field
    // run before the later parts are stored.
    ChangeGroup<Type, Weight, Color, Prepunched>(record, changes, installed, value.type, value.weight, value.color,
                                                 value.prepunched);
}

}  // namespace

void ChangeFrontCoverMediaGroup(CoreData& record, const CoverMediaGroupValue& value, ChangedFieldList* changes,
                                const InstallableOptions* installed) {
    // The order here has to be type, weight, colour, pre-punching, as the template expects it.
    ChangeCoverMediaGroup<field::FrontCoverMediaType, field::FrontCoverMediaWeight, field::FrontCoverMediaColor,
                          field::FrontCoverMediaPrepunched>(record, value, changes, installed);
}

void ChangeBackCoverMediaGroup(CoreData& record, const CoverMediaGroupValue& value, ChangedFieldList* changes,
                               const InstallableOptions* installed) {
    // Same order of parts as for the front cover, over the back cover's own fields.
    ChangeCoverMediaGroup<field::BackCoverMediaType, field::BackCoverMediaWeight, field::BackCoverMediaColor,
                          field::BackCoverMediaPrepunched>(record, value, changes, installed);
}

}  // namespace rules
