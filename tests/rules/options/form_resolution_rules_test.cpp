// A form printed with a job brings the job to the form's resolution, when
// that resolution is known.
#include <gtest/gtest.h>

#include <string>

#include "tests/rules/rules_harness.h"

namespace settings {
namespace {

using testing::Diff;
using testing::Names;

// From either side, the form's setter or its resolution's: the job takes a
// known resolution of the chosen form once, and a resolution outside the two
// of Resolution leaves the job's alone on every call.
TEST(FormResolutionSetters, AFormOfAKnownResolutionSetsResolutionOnceFromEitherSide) {
    struct Case {
        const char* form;
        const char* formResolution;
        const char* resolution;
        const char* resolutionAfter;
    };
    const Case cases[] = {
        {"#4294967295", "#1", "600dpi", "600dpi"},  // no form chosen
        {"#7", "#0", "600dpi", "600dpi"},           // the form's resolution already
        {"#7", "#1", "1200dpi", "1200dpi"},        {"#0", "#0", "600dpi", "600dpi"},
        {"#7", "#1", "600dpi", "1200dpi"},         {"#7", "#0", "1200dpi", "600dpi"},
        {"#0", "#1", "600dpi", "1200dpi"},         {"#7", "#2", "600dpi", "600dpi"},
        {"#7", "#2", "1200dpi", "1200dpi"},        {"#7", "#255", "600dpi", "600dpi"},
    };
    for (const char* form : {"JobForm", "Prepend", "Append"}) {
        const std::string formResolution = std::string(form) + "Resolution";
        for (const Case& c : cases) {
            for (const testing::FieldValue& change :
                 {testing::FieldValue{form, c.form}, testing::FieldValue{formResolution, c.formResolution}}) {
                CoreData record = testing::RecordWith(
                    {{form, c.form}, {formResolution, c.formResolution}, {"Resolution", c.resolution}});
                for (int call = 0; call < 2; ++call) {
                    const testing::Outcome outcome = testing::Change(record, change);
                    const std::string what = change.field + " " + c.form + " " + c.formResolution + " " + c.resolution +
                                             " call " + std::to_string(call);
                    const bool switches = call == 0 && std::string(c.resolution) != c.resolutionAfter;
                    EXPECT_EQ(testing::FieldText(record, testing::FieldNamed("Resolution")), c.resolutionAfter) << what;
                    EXPECT_EQ(outcome.changed, (switches ? Names{change.field, "Resolution"} : Names{change.field}))
                        << what;
                }
            }
        }
    }
}

TEST(FormResolutionSetters, ResolutionInProgressIsLeftAlone) {
    CoreData record = testing::RecordWith({{"JobForm", "#7"}, {"Resolution", "600dpi"}, {"JobFormResolution", "#0"}});
    const testing::Outcome outcome = testing::Change(record, {"JobFormResolution", "#1"}, nullptr, {"Resolution"});
    EXPECT_EQ(outcome.diff, (Diff{{"JobFormResolution", "#0", "#1"}}));
    EXPECT_EQ(outcome.changed, Names{"JobFormResolution"});
}

}  // namespace
}  // namespace settings
