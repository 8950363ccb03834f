// The option layer called by field name, for tables of cases: the entry
// point Change<F> and the wrapper Apply<F> of the named field, with its
// value written as FieldValue writes it (an enumeration by value name or
// "#n", a number in decimal, a text as it is, a block as its leading bytes;
// no value for a null text or block).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/engine/changed_field_list.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"
#include "tests/rules/rules_harness.h"

namespace settings::testing {

enum class Holder { kSet, kUnset };

// The entry point of a field that has one; an unset holder carries no value.
void ChangeNamed(CoreData& record, const FieldValue& value, rules::ChangedFieldList* changes,
                 const InstallableOptions* installed, Holder holder = Holder::kSet);
void ApplyNamed(CoreData& record, const FieldValue& value, rules::ChangedFieldList* changes,
                const InstallableOptions* installed);

// The fields with an entry point of their own, in record order.
const std::vector<std::string_view>& FieldsWithChange();

// One call of the layer on `record` with a list of its own.
Outcome ChangeOutcome(CoreData& record, const FieldValue& value, const InstallableOptions* installed,
                      Holder holder = Holder::kSet);
Outcome ApplyOutcome(CoreData& record, const FieldValue& value, const InstallableOptions* installed);

// The entries of `names` that `kept` holds, in their order.
Names OnlyThese(const Names& names, const Names& kept);

}  // namespace settings::testing
