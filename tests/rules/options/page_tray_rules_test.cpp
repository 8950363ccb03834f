// The page exceptions held against the job's finishing: each stored entry
// in list order, which entries take part, and what a page's tray, punching,
// stapling and kind take from the job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "settings/lists/pages/page_exception.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/installable_options.h"
#include "tests/rules/rule_cases.h"
#include "tests/rules/rules_harness.h"

namespace settings {
namespace {

using testing::Diff;
using testing::FieldValue;
using testing::Names;

// Builds page exceptions from a few plain values, stores them through the PageSpecificTrays setter
// and checks what they do to the rest of the job. BlockOf turns these values into the encoded
// block, and ExpectPageCases applies that block to a prepared record and compares the differences
// and the changed names. A default entry is a two-sided page with nothing else asked for, so a
// case names only the values it is about. Entries act in list order, and a later one sees what an
// earlier one did.
struct PageEntryValues {
    std::uint8_t kind = 4;  // printed two-sided with its own settings
    // The cases use 1 to 5 for the paper trays of the same number and 13 for the first tray of the
    // post inserter.
    std::uint8_t tray = 0;
    std::uint8_t punch = 0;
    std::uint8_t staple = 0;
    // 1 marks a page that ends a set, which is enough to staple an unstapled job.
    std::uint8_t setEnd = 0;
};

// Encodes the entries in the given order into a block of exactly the field's size, ready to be
// passed as the new value of PageSpecificTrays.
std::string BlockOf(const std::vector<PageEntryValues>& entries) {
    PageExceptionList list;
    for (const PageEntryValues& values : entries) {
        PageException entry;
        entry.kind = values.kind;
        entry.tray = values.tray;
        entry.punch = values.punch;
        entry.staple = values.staple;
        entry.setEnd = values.setEnd;
        // Each entry covers page 1 alone, so entries of one case differ only in their settings,
        // not in the pages they touch.
        entry.pages.ranges = {{1, 1}};
        list.entries.push_back(entry);
    }
    // The block must have the full size of the field, however few entries there are, since it is
    // stored whole.
    std::string block(field::PageSpecificTrays::kSize, '\0');
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // A failed encoding is reported and the block is returned all the same.
    EXPECT_TRUE(list.Encode(reinterpret_cast<std::uint8_t*>(block.data()), block.size()));
    return block;
}

// A change of the page exceptions: the block is stored whole, so its own
// entry in the difference is left out of the rows.
struct PageCase {
    std::string name;
    std::vector<FieldValue> start;
    // In list order, which matters when two entries pull the same option in opposite directions.
    std::vector<PageEntryValues> entries;
    Diff diff;
    // The names that follow PageSpecificTrays, in order of change. A name appears twice when the
    // option was set twice.
    Names changed;
};

// Runs each case on a fresh record, so no case sees the result of another. Leaving installed out
// passes null, which stands for a job whose units are unknown.
void ExpectPageCases(const std::vector<PageCase>& cases, const InstallableOptions* installed = nullptr) {
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        CoreData record = testing::RecordWith(c.start);
        const testing::Outcome outcome = testing::Change(record, {"PageSpecificTrays", BlockOf(c.entries)}, installed);
        // The block's own difference is dropped here, but its name is still required as the first
        // of the changed names below.
        Diff others;
        for (const testing::FieldDiff& d : outcome.diff)
            if (d.field != "PageSpecificTrays") others.push_back(d);
        EXPECT_EQ(others, c.diff);
        Names expected{"PageSpecificTrays"};
        expected.insert(expected.end(), c.changed.begin(), c.changed.end());
        EXPECT_EQ(outcome.changed, expected);
    }
}

// The first four constants are values of kind, the next two of punch and the last of staple. Equal
// numbers in different groups are unrelated: 3 is a one-sided page as a kind and three holes as a
// punch.
constexpr std::uint8_t kBlankBeforeFirstPage = 1;
constexpr std::uint8_t kBlankSheet = 2;
constexpr std::uint8_t kSingleSided = 3;
constexpr std::uint8_t kTab = 5;
constexpr std::uint8_t kPage3Holes = 3;
constexpr std::uint8_t kPageStreamPunch = 5;
constexpr std::uint8_t kPage2StaplesNormal = 6;

TEST(SetPageSpecificTrays, APageTrayCannotAlsoFeedThePerfectBindingCover) {
    // Tray1 is the cover's fallback unless the page itself feeds from Tray1, in which case the
    // cover goes to Tray2. A page from Tray2 does not clash with a cover in Tray5, so nothing
    // moves.
    ExpectPageCases({
        {"a page from Tray5 moves the cover to Tray1",
         {{"PerfectBindTray", "Tray5"}},
         {{.tray = 5}},
         {{"PerfectBindTray", "Tray5", "Tray1"}},
         {"PerfectBindTray"}},
        {"a page from Tray1 moves the cover to Tray2",
         {{"PerfectBindTray", "Tray1"}},
         {{.tray = 1}},
         {{"PerfectBindTray", "Tray1", "Tray2"}},
         {"PerfectBindTray"}},
        {"a page from another tray keeps the cover", {{"PerfectBindTray", "Tray5"}}, {{.tray = 2}}, {}, {}},
    });
}

TEST(SetPageSpecificTrays, EveryEntrySortsTheJobAndEndsTheFoldsThatFoldItAsAWhole) {
    // The inner braces in the first case make one entry with default values, not an empty list,
    // and that alone is enough to sort the job and end the letter fold. For punched pages the hole
    // type decides: three holes spare a Z-fold, stream punching does not.
    ExpectPageCases({
        {"a two-sided page sorts the job and ends a letter fold",
         {{"Collate", "Group"}, {"Fold", "LetterFold"}},
         {{}},
         {{"Collate", "Group", "Sort"}, {"Fold", "LetterFold", "None"}},
         {"Fold", "Collate"}},
        {"a Z-fold stays for a page with three holes", {{"Fold", "ZFold1"}}, {{.punch = kPage3Holes}}, {}, {}},
        {"other folds end for a page with three holes",
         {{"Fold", "MultiLetterFold"}},
         {{.punch = kPage3Holes}},
         {{"Fold", "MultiLetterFold", "None"}},
         {"Fold"}},
        {"stream punching a page ends every fold",
         {{"Fold", "ZFold2"}},
         {{.punch = kPageStreamPunch}},
         {{"Fold", "ZFold2", "None"}},
         {"Fold"}},
    });
}

TEST(SetPageSpecificTrays, UnderABoundLayoutOnlyBlankSheetsTakePartAndTabsNeedRoomForTabs) {
    // Under the booklet, Collate is the probe: an entry that takes part turns Group into Sort, so
    // an unchanged Group means the printed page was passed over. The last two cases share the tab
    // entry and the cover in Tray3 and differ only in collation, so the cover moving to Tray1
    // depends on the job being sorted.
    ExpectPageCases({
        {"a printed page under a booklet takes no part",
         {{"Layout", "Booklet"}, {"Collate", "Group"}},
         {{.kind = kSingleSided}},
         {},
         {}},
        {"a blank sheet under a booklet takes part",
         {{"Layout", "Booklet"}, {"Collate", "Group"}},
         {{.kind = kBlankSheet}},
         {{"Collate", "Group", "Sort"}},
         {"Collate"}},
        {"a tab sheet in an N-up job, which has no room for tabs, takes no part",
         {{"NUpCount", "2"}, {"Collate", "Group"}},
         {{.kind = kTab}},
         {},
         {}},
        {"a tab sheet in a stitched job, which has no room for tabs, takes no part",
         {{"Stitch", "4Positions"}, {"Collate", "Group"}},
         {{.kind = kTab}},
         {},
         {}},
        {"a tab sheet in a sorted job with room for tabs takes part",
         {{"PerfectBindTray", "Tray3"}},
         {{.kind = kTab, .tray = 3}},
         {{"PerfectBindTray", "Tray3", "Tray1"}},
         {"PerfectBindTray"}},
        {"a tab sheet in a grouped job, whose pages have no settings of their own, takes no part",
         {{"PerfectBindTray", "Tray3"}, {"Collate", "Group"}},
         {{.kind = kTab, .tray = 3}},
         {},
         {}},
    });
}

TEST(SetPageSpecificTrays, ThePagesOwnPunchingAndStaplingTakeOverTheJobs) {
    // In the third case the first entry staples the job and the second removes the staple, so
    // Staple is named twice but shows no difference. A page's holes replace the job's punching
    // only where there is some: 4Holes becomes 3Holes, while an unpunched job stays unpunched. The
    // one-sided page ends the stitching and leaves MultiCenterFold alone.
    ExpectPageCases({
        {"three holes on a page while the job punches four: the job punches three",
         {{"Punch", "4Holes"}},
         {{.punch = kPage3Holes}},
         {{"Punch", "4Holes", "3Holes"}},
         {"Punch"}},
        {"three holes on a page of an unpunched job leave it unpunched", {}, {{.punch = kPage3Holes}}, {}, {}},
        {"a page that ends a set staples an unstapled job, and a stream-punched page unstaples it again",
         {},
         {{.setEnd = 1}, {.punch = kPageStreamPunch}},
         {},
         {"Staple", "Staple"}},
        {"a stapled page ends perfect binding and a ring binding",
         {{"PerfectBindMode", "2In1"}, {"RingBinding", "True"}},
         {{.staple = kPage2StaplesNormal}},
         {{"RingBinding", "True", "False"}, {"PerfectBindMode", "2In1", "None"}},
         {"PerfectBindMode", "RingBinding"}},
        {"a one-sided page ends stitching",
         {{"Stitch", "2Positions"}, {"Fold", "MultiCenterFold"}},
         {{.kind = kSingleSided}},
         {{"Stitch", "2Positions", "None"}},
         {"Stitch"}},
        {"a blank sheet before the first page ends the front cover",
         {{"FrontCoverTray", "Tray3"}},
         {{.kind = kBlankBeforeFirstPage}},
         {{"FrontCoverTray", "Tray3", "None"}},
         {"FrontCoverTray"}},
    });
}

TEST(SetPageSpecificTrays, PagesFromThePostInserterCountOnlyWhenItIsInstalled) {
    // Same start and same entry as the case without the inserter below, so the two results differ
    // only through the installed unit.
    const std::vector<PageCase> inserterPage = {
        {"a page from the inserter's first tray ends perfect binding, N-to-1 and the stacker bin",
         {{"PerfectBindMode", "Blank"}, {"NTo1", "True"}, {"OutputBin", "Stacker2Main"}},
         {{.tray = 13}},
         {{"OutputBin", "Stacker2Main", "Auto"}, {"NTo1", "True", "False"}, {"PerfectBindMode", "Blank", "None"}},
         {"PerfectBindMode", "OutputBin", "NTo1"}},
    };
    const InstallableOptions inserter = testing::UnitsWith({{InstalledUnit::PostInserter, 1}});
    ExpectPageCases(inserterPage, &inserter);

    // No units are passed here. The page from tray 13 then leaves perfect binding and the stacker
    // bin as they were, and only NTo1 is reset.
    ExpectPageCases({
        {"without the installed inserter the page still ends N-to-1, and only that",
         {{"PerfectBindMode", "Blank"}, {"NTo1", "True"}, {"OutputBin", "Stacker2Main"}},
         {{.tray = 13}},
         {{"NTo1", "True", "False"}},
         {"NTo1"}},
    });
}

TEST(SetPageSpecificTrays, ANullSourceClearsTheBlockAndNoEntryIsLeftToRunARule) {
    // The stored entry would sort a grouped job if it were run again, so Collate starts as Group
    // to reveal that.
    CoreData record = testing::RecordWith({{"PageSpecificTrays", BlockOf({{.setEnd = 1}})}, {"Collate", "Group"}});
    const testing::Outcome outcome = testing::Change(record, {"PageSpecificTrays", std::nullopt});
    const auto block = FieldBytes<field::PageSpecificTrays>(record);
    // The count of zero bytes must equal the block's size, so not one byte of the old entry may
    // remain. The cast matches the signed type that std::count returns.
    EXPECT_EQ(std::count(block.begin(), block.end(), 0), static_cast<std::ptrdiff_t>(block.size()));
    EXPECT_EQ(outcome.changed, Names{"PageSpecificTrays"});
    EXPECT_EQ(testing::FieldText(record, testing::FieldNamed("Collate")), "Group");
}

}  // namespace
}  // namespace settings
