// One row of a setter's table of cases: the fields that differ from the
// default record at the start, the change (its field and value, and fields
// held in progress beside it for the whole change, as a setter further up
// the cascade holds them), and what it must leave: the fields that changed,
// in record order, and the changed-field list, in call order. A case "from
// a rule" calls the setter as another setter's rule does, under an
// in-progress list of the other fields only.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "rules/installable_options.h"
#include "rules_harness.h"
#include "settings/record/core_data.h"

namespace settings::testing {

struct SetterCase {
    std::string name;
    std::vector<FieldValue> start;
    FieldValue change;
    Names alsoInProgress;
    Diff diff;
    Names changed;
    bool fromRule = false;
};

inline void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

inline CoreData StartRecord(const std::vector<FieldValue>& start) {
    CoreData record = RecordWith({});
    for (const FieldValue& value : start) SetRaw(record, value);
    return record;
}

inline void ExpectSetterCase(const SetterCase& c, const InstallableOptions* installed = nullptr) {
    SCOPED_TRACE(c.name);
    CoreData record = StartRecord(c.start);
    const Outcome outcome = c.fromRule ? CallSetter(record, c.change, c.alsoInProgress, installed)
                                       : Change(record, c.change, installed, c.alsoInProgress);
    EXPECT_EQ(outcome.diff, c.diff);
    EXPECT_EQ(outcome.changed, c.changed);
    Names inProgress = c.fromRule ? Names{} : Names{c.change.field};
    inProgress.insert(inProgress.end(), c.alsoInProgress.begin(), c.alsoInProgress.end());
    EXPECT_EQ(outcome.inProgressAfter, inProgress);
}

inline void ExpectSetterCases(std::initializer_list<SetterCase> cases, const InstallableOptions* installed = nullptr) {
    for (const SetterCase& c : cases) ExpectSetterCase(c, installed);
}

}  // namespace settings::testing
