/*
 * Runs a print job for each golden case through an InjectedDevice and compares what is written at
 * every injection point with a stored fixture. The job environment is fixed first, then the device
 * is built from the record, and its recorded calls are matched with the fixture one by one: the
 * point, the answer, the number of pieces and the text of each piece. TearDown puts the system
 * environment back for later tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/defaults/validation.h"
#include "tests/plugin-render/golden_records.h"
#include "tests/plugin-render/injection_run.h"
#include "tests/plugin-render/render_test_support.h"
#include "tests/plugin-render/stream_fixture.h"
#include "winapi/spooler.h"

namespace {

// An empty userName is not the same as null: it reaches the environment as a name without
// characters, and the tab entries case uses it.
struct GoldenCase {
    const char* fixture;
    settings::CoreData (*record)();
    const char16_t* documentName;
    const char16_t* userName;  // null: the name cannot be had
};

constexpr char16_t kUser[] = u"M\u00E4rta Lindqvist";

const GoldenCase kCases[] = {
    {"default.stream", render_test::DefaultRecordOnA4, u"", nullptr},
    {"finishing.stream", render_test::FinishingRecord, u"Quarterly report Q3", kUser},
    {"slit_first_only.stream", render_test::SlitFirstOnlyRecord, u"", nullptr},
    {"perfect_binding.stream", render_test::PerfectBindingRecord, u"Report1", kUser},
    {"repeat_layout.stream", render_test::RepeatLayoutRecord, u"Budget \"2025\"/draft", kUser},
    {"tab_entries.stream", render_test::TabEntriesRecord, u"", u""},
};

void PrintTo(const GoldenCase& golden, std::ostream* out) { *out << golden.fixture; }

// Equal, or the first line (CR LF ended) where the texts part.
testing::AssertionResult SameLines(const std::string& actual, const std::string& expected) {
    if (actual == expected) return testing::AssertionSuccess();
    std::size_t line = 1;
    std::size_t at = 0;
    // One offset serves both texts, since all lines before it were equal and so of equal length.
    for (;;) {
        const std::size_t actualEnd = actual.find("\r\n", at);
        const std::size_t expectedEnd = expected.find("\r\n", at);
        const std::string actualLine =
            actual.substr(at, actualEnd == std::string::npos ? std::string::npos : actualEnd - at);
        const std::string expectedLine =
            expected.substr(at, expectedEnd == std::string::npos ? std::string::npos : expectedEnd - at);
        // Missing line ends stop the loop too. If one text ends in "B" and the other in "B" with
        // CR LF, the lines are equal but the texts are not, and the failure names that line.
        if (actualLine != expectedLine || actualEnd == std::string::npos || expectedEnd == std::string::npos) {
            return testing::AssertionFailure()
                   << "line " << line << "\n  written:  " << testing::PrintToString(actualLine)
                   << "\n  expected: " << testing::PrintToString(expectedLine);
        }
        at = actualEnd + 2;
        ++line;
    }
}

// Gives the expected answer for a point: zero when true, ERROR_NOT_SUPPORTED when false. Points
// not listed count as served, so another refused point must be added here.
bool Served(DWORD point) {
    switch (point) {
    case PSINJECT_BEGINPROLOG:
    case PSINJECT_ENDPROLOG:
    case PSINJECT_PAGENUMBER:
    case PSINJECT_ENDPAGESETUP:
    case PSINJECT_EOF: return false;
    default: return true;
    }
}

class GoldenStreams : public render_test::PrinterRoot, public testing::WithParamInterface<GoldenCase> {
protected:
    // GoogleTest calls this after a failed ASSERT as well, so the fixed environment does not leak
    // into the next test.
    void TearDown() override { render_test::UseSystemJobEnvironment(); }
};

TEST_P(GoldenStreams, EveryInjectionPointWritesTheExpectedBytes) {
    const GoldenCase& golden = GetParam();
    const settings::CoreData record = golden.record();
    // Validation may change its argument, so it gets a copy and the device below receives the
    // record untouched.
    settings::CoreData validated = record;
    ASSERT_TRUE(settings::ValidateCoreData(validated)) << "the record would not reach the writers as it is";
    render_test::UseFixedJobEnvironment(golden.userName ? std::optional<std::u16string>(golden.userName)
                                                        : std::nullopt);
    render_test::InjectedDevice device(record, golden.documentName, printer.Handle());

    const std::vector<render_test::RecordedCall> calls = device.RunJob(2);
    const std::vector<render_test::FixtureCall> expected =
        render_test::ReadStreamFixture(render_test::FixturePath(golden.fixture));
    // The loop indexes both lists with one counter, so a difference in length has to end the test
    // here. The same holds for the pieces of a call.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string point = render_test::InjectionPointName(calls[i].point);
        EXPECT_EQ(expected[i].point, point) << "call " << i;
        EXPECT_EQ(calls[i].answer, Served(calls[i].point) ? 0u : ERROR_NOT_SUPPORTED) << point;
        ASSERT_EQ(calls[i].pieces.size(), expected[i].pieces.size()) << point;
        for (std::size_t piece = 0; piece < calls[i].pieces.size(); ++piece) {
            // Pieces are compared singly, so the same text divided at another place fails.
            EXPECT_TRUE(SameLines(calls[i].pieces[piece], expected[i].pieces[piece])) << point << " piece " << piece;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Records, GoldenStreams, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             // GoogleTest allows no dot in a test name and advises against
                             // underscores, so "slit_first_only.stream" becomes "slitfirstonly".
                             // Two fixtures must not shorten to the same name.
                             std::string name = info.param.fixture;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

}  // namespace
