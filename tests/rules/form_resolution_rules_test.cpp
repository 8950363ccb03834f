// A form printed with a job brings the job to the form's resolution.
#include <gtest/gtest.h>

#include "rules_harness.h"

namespace settings {
namespace {

using testing::Diff;
using testing::Names;

TEST(FormResolutionSetters, AFormOfTheOtherResolutionSwitchesResolution) {
    struct Case {
        const char* form;
        const char* formResolution;
        const char* resolution;
        const char* resolutionAfter;
    };
    // In these rows form resolution #0 goes with 600dpi and #1 with 1200dpi. The first row would
    // switch if a form were chosen; the last shows that form #0 counts as a chosen form.
    const Case cases[] = {
        {"#4294967295", "#1", "600dpi", "600dpi"},  // no form chosen
        {"#7", "#0", "600dpi", "600dpi"},           // the form's resolution already
        {"#7", "#1", "600dpi", "1200dpi"},
        {"#7", "#0", "1200dpi", "600dpi"},
        {"#0", "#1", "600dpi", "1200dpi"},
    };
    for (const char* field : {"JobForm", "Prepend", "Append"}) {
        const std::string resolutionField = std::string(field) + "Resolution";
        for (const Case& c : cases) {
            // The form is already in the record when its resolution changes, because the rule
            // looks at both.
            CoreData record = testing::RecordWith({{field, c.form}, {"Resolution", c.resolution}});
            const testing::Outcome outcome = testing::Change(record, {resolutionField, c.formResolution});
            const bool switches = std::string(c.resolution) != c.resolutionAfter;
            EXPECT_EQ(testing::FieldText(record, testing::FieldNamed("Resolution")), c.resolutionAfter)
                << field << " " << c.form << " " << c.formResolution << " " << c.resolution;
            // The form's resolution field is listed even when Resolution stays, and it comes first
            // because it is stored before the rule runs.
            const Names changed = switches ? Names{resolutionField, "Resolution"} : Names{resolutionField};
            EXPECT_EQ(outcome.changed, changed);
        }
    }
}

// This is the table's #7, #1, 600dpi row, which would switch to 1200dpi, but with Resolution
// marked as being set. The form's resolution is still stored.
TEST(FormResolutionSetters, ResolutionInProgressIsLeftAlone) {
    CoreData record = testing::RecordWith({{"JobForm", "#7"}, {"Resolution", "600dpi"}, {"JobFormResolution", "#0"}});
    const testing::Outcome outcome = testing::Change(record, {"JobFormResolution", "#1"}, nullptr, {"Resolution"});
    EXPECT_EQ(outcome.diff, (Diff{{"JobFormResolution", "#0", "#1"}}));
    EXPECT_EQ(outcome.changed, Names{"JobFormResolution"});
}

}  // namespace
}  // namespace settings
