// The harness of the rules tests: records built from the default record by
// schema names, installed units by name, setters and changes called by field
// name, and their outcome as a field-by-field difference and the changed
// fields by name, so that each case is one table row.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/engine/change_tracker.h"
#include "rules/engine/changed_field_list.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/installable_options.h"

namespace settings::testing {

// A field and its value as text: an enumeration by value name (or "#n" for
// an index), a number in decimal, a text as it is, a block as its leading
// bytes; no value stands for a null source.
struct FieldValue {
    std::string field;
    std::optional<std::string> value;
};

struct FieldDiff {
    std::string field;
    std::string before;
    std::string after;
    friend bool operator==(const FieldDiff&, const FieldDiff&) = default;
};

inline void PrintTo(const FieldDiff& d, std::ostream* os) { *os << d.field << ": " << d.before << " -> " << d.after; }

using Diff = std::vector<FieldDiff>;
using Names = std::vector<std::string>;

const FieldInfo& FieldNamed(std::string_view name);
rules::FieldRef RefNamed(const CoreData& record, std::string_view name);

// The default record with the given fields set, raw and without rules.
CoreData RecordWith(const std::vector<FieldValue>& fields);
void SetRaw(CoreData& record, const FieldValue& value);
// The value of one field as text, as FieldValue and FieldDiff write it.
std::string FieldText(const CoreData& record, const FieldInfo& info);

InstallableOptions UnitsWith(std::initializer_list<std::pair<InstalledUnit, std::uint8_t>> units);

// The fields that differ, in record order; the header is not compared.
Diff DiffRecords(const CoreData& before, const CoreData& after);
// The entries of a list by field name; an entry of another record is
// named "foreign:" and the field.
Names NamesOf(const rules::ChangedFieldList& list, const CoreData& record);

// Setters by field name, from the setter list.
enum class SetterShape { Rules, WithoutRules, TrackedWriter };
struct SetterEntry {
    std::string_view field;
    SetterShape shape;
    void (*call)(CoreData& record, const std::optional<std::string>& value, rules::ChangeTracker& tracker);
};
const std::vector<SetterEntry>& AllSetters();
const SetterEntry& SetterNamed(std::string_view field);

struct Outcome {
    Diff diff;
    Names changed;
    Names inProgressAfter;
};

// Calls the field's setter under a tracker of `record` whose in-progress
// list holds `inProgress` (a change in the middle of its cascade).
Outcome CallSetter(CoreData& record, const FieldValue& value, const Names& inProgress = {},
                   const InstallableOptions* installed = nullptr);

// One change as an entry point makes it: the value stored, its field the
// root for the whole change, then its setter. `alsoInProgress` are further
// fields guarded for the whole change, as a group change guards its parts.
Outcome Change(CoreData& record, const FieldValue& value, const InstallableOptions* installed = nullptr,
               const Names& alsoInProgress = {});

// Any operation on the record with a caller's list, such as a change entry
// point.
Outcome Run(CoreData& record, const std::function<void(CoreData&, rules::ChangedFieldList&)>& operation);

}  // namespace settings::testing
