// The target-paper search: its candidates and their order by the job's unit
// system, the trials that let a candidate pass, and the answer when none
// does. The locale decides only for sheets without a unit system; those
// cases run in processes of their own, one per locale.
#include <gtest/gtest.h>

#include <vector>

#include "rules/paper/paper_media_steps.h"
#include "rules/paper/target_paper_search.h"
#include "settings/platform/locale_defaults.h"
#include "settings/record/enum_values.h"
#include "tests/rules/paper/paper_pass_harness.h"
#include "tests/rules/rules_harness.h"

using rules::ChangeTracker;
using rules::kStandardTargetPapers;
using rules::kWideTargetPapers;

namespace settings {
namespace {

using namespace paper_feature;
using testing::Diff;
using testing::FieldValue;
using testing::Names;
namespace target = values::TargetPaperSize;

struct SearchCase {
    const char* title;
    std::vector<FieldValue> start;
    std::int32_t kind;
    PaperFeature feature;
    std::int32_t expected;
    Names inProgress = {};
};

// The search leaves the record and the tracker's lists as they were.
template <class Search>
std::int32_t RunSearch(const std::vector<FieldValue>& start, const Names& inProgress, Search&& search,
                       const InstallableOptions* installed = nullptr) {
    CoreData record = testing::RecordWith(start);
    std::int32_t found = -1;
    const testing::Outcome outcome = testing::RunPass(
        record, [&](CoreData& r, ChangeTracker& tracker) { found = search(r, tracker); }, inProgress, installed);
    EXPECT_TRUE(outcome.diff.empty());
    EXPECT_TRUE(outcome.changed.empty());
    EXPECT_EQ(outcome.inProgressAfter, inProgress);
    return found;
}

void ExpectSearches(const std::vector<SearchCase>& cases, const InstallableOptions* installed = nullptr) {
    for (const SearchCase& c : cases) {
        const std::int32_t found = RunSearch(
            c.start, c.inProgress,
            [&](CoreData& r, ChangeTracker& tracker) {
                return rules::FindTargetPaperForFeature(r, tracker, c.kind, c.feature);
            },
            installed);
        EXPECT_EQ(found, c.expected) << c.title;
    }
}

TEST(FindTargetPaperForFeature, TriesAutoThenTheStandardPapersInTheOrderOfTheJobsUnits) {
    const std::vector<SearchCase> cases = {
        {"the page size alone passes", {{"PageSize", "A4"}}, kStandardTargetPapers, kMultiLetterFolding, target::kAuto},
        // Multi letter folding takes only A4 and Letter.
        {"inch paper: Letter first",
         {{"PageSize", "Statement"}},
         kStandardTargetPapers,
         kMultiLetterFolding,
         target::kLetter},
        {"metric paper: A4 first", {{"PageSize", "A5"}}, kStandardTargetPapers, kMultiLetterFolding, target::kA4},
        // Four-position stitching takes A3 and Tabloid, not A4 or Letter.
        {"inch paper: Tabloid second",
         {{"PageSize", "Letter"}},
         kStandardTargetPapers,
         kFourPositionStitching,
         target::kTabloid},
        {"metric paper: A3 second", {{"PageSize", "A4"}}, kStandardTargetPapers, kFourPositionStitching, target::kA3},
        // The sheet's own paper decides before the page size.
        {"a metric target over an inch page size",
         {{"PageSize", "Letter"}, {"TargetPaperSize", "A5"}},
         kStandardTargetPapers,
         kFourPositionStitching,
         target::kA3},
        {"inch paper, nothing passes: Letter",
         {{"PageSize", "Letter"}},
         kStandardTargetPapers,
         kOffCenterPrintPosition,
         target::kLetter},
        {"metric paper, nothing passes: A4",
         {{"PageSize", "A4"}},
         kStandardTargetPapers,
         kOffCenterPrintPosition,
         target::kA4},
        {"another kind", {{"PageSize", "A4"}}, 3, kOffCenterPrintPosition, target::kAuto},
        {"kind 0", {{"PageSize", "A4"}}, 0, kOffCenterPrintPosition, target::kAuto},
    };
    ExpectSearches(cases);
}

TEST(FindTargetPaperForFeature, TriesTheWidePaperOfThePageSizeFirst) {
    const std::vector<SearchCase> cases = {
        {"A4 gives TNA4W", {{"PageSize", "A4"}}, kWideTargetPapers, kOffCenterPrintPosition, target::kTNA4W},
        {"Letter gives TNLetterW",
         {{"PageSize", "Letter"}},
         kWideTargetPapers,
         kOffCenterPrintPosition,
         target::kTNLetterW},
        {"B5 gives TNB5W", {{"PageSize", "B5"}}, kWideTargetPapers, kOffCenterPrintPosition, target::kTNB5W},
        // Four-position stitching with a slit takes TNA3W, TNTabloidW and
        // TNTabloidExtraW of the wide papers.
        {"metric: TNA4W twice, then TNA3W",
         {{"PageSize", "A4"}},
         kWideTargetPapers,
         kFourPositionStitchingSlit,
         target::kTNA3W},
        {"inch: TNLetterW twice, then TNTabloidW",
         {{"PageSize", "Letter"}},
         kWideTargetPapers,
         kFourPositionStitchingSlit,
         target::kTNTabloidW},
        {"nothing passes: the first candidate",
         {{"PageSize", "TNA5W"}},
         kWideTargetPapers,
         kRollFeederFeed,
         target::kTNA5W},
    };
    ExpectSearches(cases);
}

// Three-hole punching (with a punch unit) refuses A4 fed short edge first
// and A3 fed long edge first; A5 not at all.
TEST(FindTargetPaperForFeature, ACandidatePassesByTheFeedDirectionOrTheBindingEdgeUnlessTheyAreInProgress) {
    const InstallableOptions punchUnit = testing::UnitsWith({{InstalledUnit::PunchUnit, 2}});
    const std::vector<FieldValue> shortEdge = {{"PageSize", "A5"}, {"FeedDir", "ShortEdge"}};
    // Landscape with a side binding feeds short edge first; the top edge
    // turns it.
    const std::vector<FieldValue> landscape = {{"PageSize", "A5"}, {"Orientation", "Land"}, {"Binding", "Left"}};
    const std::vector<SearchCase> cases = {
        {"A4 with the feed direction left to the device", shortEdge, kStandardTargetPapers, kThreeHolePunch,
         target::kA4},
        {"feed direction in progress: A3", shortEdge, kStandardTargetPapers, kThreeHolePunch, target::kA3, {"FeedDir"}},
        {"A4 with the top binding edge", landscape, kStandardTargetPapers, kThreeHolePunch, target::kA4},
        {"binding in progress: A3", landscape, kStandardTargetPapers, kThreeHolePunch, target::kA3, {"Binding"}},
    };
    ExpectSearches(cases, &punchUnit);
}

TEST(FindWideTargetPaper, TriesAutoTheGivenCandidatesThenTheOtherWidePapersButTabloidExtraW) {
    struct Case {
        const char* title;
        PaperFeature feature;
        std::int32_t expected;
    };
    // Given candidates that the features refuse: only Auto (A4) and the
    // fixed tail can pass.
    const Case cases[] = {
        {"off-centre print position: TNA5W first of the tail", kOffCenterPrintPosition, target::kTNA5W},
        {"multi-sheet centre fold refuses TNA5W: TNB4W", kMultiCenterFolding, target::kTNB4W},
        // Takes A4, but not as Auto: the page size passes first.
        {"two staples: Auto", kTwoStaples, target::kAuto},
        // Takes TNTabloidExtraW and refuses the tail: none passes.
        {"four stitches with a slit: the first candidate", kFourPositionStitchingSlit, target::k9x11},
    };
    for (const Case& c : cases) {
        const std::int32_t found = RunSearch({{"PageSize", "A5"}}, {}, [&](CoreData& r, ChangeTracker& tracker) {
            return rules::FindWideTargetPaper(r, tracker, c.feature, target::k9x11, target::kStatement,
                                              target::kPostcard, target::kTNA4Tab1, target::kTNLetterTab);
        });
        EXPECT_EQ(found, c.expected) << c.title;
    }
}

TEST(FindStandardTargetPaper, TriesAutoThenTheCandidatesInArgumentOrder) {
    // Multi letter folding takes A4 and Letter, refuses A5 and A3.
    const auto search = [](std::int32_t c1, std::int32_t c2, std::int32_t c3, std::int32_t c4) {
        return RunSearch({{"PageSize", "A5"}}, {}, [&](CoreData& r, ChangeTracker& tracker) {
            return rules::FindStandardTargetPaper(r, tracker, kMultiLetterFolding, c1, c2, c3, c4);
        });
    };
    EXPECT_EQ(search(target::kA3, target::kLetter, target::kA4, target::kA5), target::kLetter);
    EXPECT_EQ(search(target::kA3, target::kA5, target::kA4, target::kLetter), target::kA4);
    EXPECT_EQ(search(target::kA5, target::kA3, target::kB4, target::kTabloid), target::kA5);
}

// A postcard has no unit system, so the locale's paper orders the search.
struct LocaleCase {
    std::int32_t kind;
    PaperFeature feature;
    std::int32_t inches;
    std::int32_t metric;
};

const LocaleCase kLocaleCases[] = {
    // Nothing of the standard papers is wide: the first candidate is stored.
    {kStandardTargetPapers, kOffCenterPrintPosition, target::kLetter, target::kA4},
    {kWideTargetPapers, kOffCenterPrintPosition, target::kTNLetterW, target::kTNA4W},
    {kWideTargetPapers, kFourPositionStitchingSlit, target::kTNTabloidW, target::kTNA3W},
    {kStandardTargetPapers, kMultiLetterFolding, target::kLetter, target::kA4},
};

void ExpectLocaleOrder(bool inches) {
    for (const LocaleCase& c : kLocaleCases) {
        const std::int32_t expected = inches ? c.inches : c.metric;
        CoreData record = testing::RecordWith({{"PageSize", "Postcard"}});
        const testing::Outcome outcome = testing::RunPass(record, [&](CoreData& r, ChangeTracker& tracker) {
            rules::ResolvePaperForFeature(r, tracker, c.feature, static_cast<rules::TargetPaperKind>(c.kind));
        });
        const std::string name = kCoreDataFields[field::TargetPaperSize::kIndex].values->entries[expected].valueName;
        ASSERT_FALSE(outcome.diff.empty()) << c.feature;
        EXPECT_EQ(outcome.diff.front(), (testing::FieldDiff{"TargetPaperSize", "Auto", name})) << c.feature;
        EXPECT_EQ(outcome.changed.front(), "TargetPaperSize") << c.feature;
    }
    // A custom page size without a target takes the locale's order too.
    CoreData custom = testing::RecordWith({{"PageSize", "#36"},
                                           {"PageSizeType", "BuiltInCustomSize"},
                                           {"CustomPageSizeWidth", "1234567"},
                                           {"CustomPageSizeHeight", "2345678"}});
    rules::ChangedFieldList changes;
    ChangeTracker tracker(changes, nullptr, custom);
    EXPECT_EQ(rules::FindTargetPaperForFeature(custom, tracker, kStandardTargetPapers, kMultiLetterFolding),
              inches ? target::kLetter : target::kA4);
}

TEST(DISABLED_InchLocaleTargetPaper, OrdersTheSearchByLetterAndStoresLetterWhenNonePasses) {
    ASSERT_EQ(LocaleDefaultPageSize(), values::PageSize::kLetter);
    ExpectLocaleOrder(true);
}

TEST(DISABLED_MetricLocaleTargetPaper, OrdersTheSearchByA4AndStoresA4WhenNonePasses) {
    ASSERT_EQ(LocaleDefaultPageSize(), values::PageSize::kA4);
    ExpectLocaleOrder(false);
}

}  // namespace
}  // namespace settings
