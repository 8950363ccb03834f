// Entries sharing pages on the page-settings page: which may stay beside an
// edited entry, what the edit takes from the others, and the row statuses.
#include "rules/page_entries/page_entry_conflicts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/page_entries/page_entry_status.h"
#include "tests/rules/page_entries/tab_entry_builders.h"
#include "tests/rules/rules_harness.h"

using rules::EntryRows;
using rules::FindTabEntryByPages;
using rules::PageEntryRules;
using rules::RowStatus;

namespace settings::testing {
namespace {

using Unit = InstalledUnit;

// The insert count follows from the type: insertions get one sheet and printed pages none, so the
// cases need to state just type, tray and pages.
PageException Entry(std::uint8_t type, std::uint8_t tray, PageRangeList pages) {
    PageException entry = PageSettingEntry(type, std::move(pages));
    entry.tray = tray;
    entry.insertCount = rules::IsInsertionType(type) ? 1 : 0;
    return entry;
}

// The rest is what the other entry keeps after the edit. For a compatible pair that is its full
// page list, even where both entries name the same page.
struct CompatibilityCase {
    const char* title;
    PageException edited;
    PageException other;
    bool compatible;
    PageRangeList rest;
};

class EntryCompatibility : public ::testing::TestWithParam<CompatibilityCase> {};

// Stored: a tab entry on page 4 printed on body paper, one on page 6 on tab paper.
PageExceptionList StoredTabs() { return ListOf({TabEntry(4, 1, 1, 1), TabEntry(6)}); }

// The rest starts as page 9999, a value no case expects, so a call that leaves it unwritten is
// caught for compatible pairs and for an empty rest too. The second call shows that the rest is
// optional and that leaving it out does not alter the verdict. The stored tabs are passed along
// because a tab entry's effect depends on the paper it is printed on.
TEST_P(EntryCompatibility, TellsWhatTheOtherEntryKeeps) {
    const CompatibilityCase& c = GetParam();
    PageRangeList rest = Pages({{9999, 9999}});
    EXPECT_EQ(rules::EntriesCompatible(c.edited, c.other, &rest, StoredTabs()), c.compatible);
    EXPECT_EQ(rest, c.rest);
    EXPECT_EQ(rules::EntriesCompatible(c.edited, c.other, nullptr, StoredTabs()), c.compatible);
}

// Sharing a page is not a conflict in itself. Sheets after page 4 from trays 2 and 13 may coexist,
// but two from tray 2 may not. A tab on body paper leaves room for a printed page, whereas a tab
// on tab paper takes it: an edit on page 6 cuts 5-7 down to 5 and 7. Where pages are taken from
// the middle, the remainder splits, so 1-10 without 3-5 becomes 1-2 and 6-10.
INSTANTIATE_TEST_SUITE_P(
    Pairs, EntryCompatibility,
    ::testing::Values(CompatibilityCase{"part of the pages", Entry(3, 0, Pages({{3, 5}})),
                                        Entry(3, 0, Pages({{1, 10}})), false, Pages({{1, 2}, {6, 10}})},
                      CompatibilityCase{"all of the pages", Entry(3, 0, Pages({{1, 10}})), Entry(4, 0, Pages({{3, 5}})),
                                        false, Pages({})},
                      CompatibilityCase{"no common page", Entry(3, 0, Pages({{1, 2}})), Entry(4, 0, Pages({{3, 5}})),
                                        true, Pages({{3, 5}})},
                      CompatibilityCase{"sheets from tray 2 and from PI tray 1 after one page",
                                        Entry(2, 2, Pages({{4, 4}})), Entry(2, 13, Pages({{4, 4}})), true,
                                        Pages({{4, 4}})},
                      CompatibilityCase{"two sheets from tray 2 after one page", Entry(2, 2, Pages({{4, 4}})),
                                        Entry(2, 2, Pages({{4, 4}})), false, Pages({})},
                      CompatibilityCase{"a printed page beside a sheet from the inserter",
                                        Entry(2, 14, Pages({{4, 4}})), Entry(3, 1, Pages({{4, 4}})), true,
                                        Pages({{4, 4}})},
                      CompatibilityCase{"a page on body paper beside a printed page", Entry(3, 0, Pages({{4, 4}})),
                                        TabEntry(4, 1, 1, 1), true, Pages({{4, 4}})},
                      CompatibilityCase{"a page on tab paper takes the page", TabEntry(6), Entry(3, 0, Pages({{5, 7}})),
                                        false, Pages({{5, 5}, {7, 7}})},
                      CompatibilityCase{"an inserted tab beside a tab entry", Entry(6, 0, Pages({{6, 6}})), TabEntry(6),
                                        true, Pages({{6, 6}})}),
    [](const ::testing::TestParamInfo<CompatibilityCase>& info) { return "case" + std::to_string(info.index); });

// All three entries are on page 4. The first is passed over because it is not a tab entry, and of
// the two tabs the earlier one, with text "a", is returned. Pages without a tab entry give null,
// so callers must check before reading the text.
TEST(EntryCompatibility, FindTabEntryByPagesTakesTheFirstTabEntry) {
    const PageExceptionList list =
        ListOf({Entry(3, 0, Pages({{4, 4}})), TabEntry(4, 0, 0, 0, "a"), TabEntry(4, 0, 0, 0, "b")});
    ASSERT_NE(FindTabEntryByPages(list, Pages({{4, 4}})), nullptr);
    EXPECT_EQ(FindTabEntryByPages(list, Pages({{4, 4}}))->tab.text, "a");
    EXPECT_EQ(FindTabEntryByPages(list, Pages({{5, 5}})), nullptr);
}

// The edited row is the last one, on pages 3-5. Row 0 keeps 1-2 and 6-10, and row 2 loses its
// whole range and is removed. The removal shifts the edited row from index 3 to 2, so a caller
// must go on with the returned index and not its own.
TEST(ConflictResolution, TakesPagesAndRemovesEmptiedRows) {
    const CoreData record = RecordWith({});
    const PageEntryRules rules(record, {});
    // Row 1 has no entry to begin with. It must remain, since removal applies to rows that the
    // edit empties and not to rows that were already blank.
    EntryRows rows{Entry(3, 0, Pages({{1, 10}})), std::nullopt, Entry(4, 0, Pages({{3, 5}})),
                   Entry(3, 0, Pages({{3, 5}}))};
    const rules::ResolvedConflicts resolved = rules::ResolveConflicts(rows, 3, rules, {});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->pages, Pages({{1, 2}, {6, 10}}));
    EXPECT_FALSE(rows[1].has_value());
    EXPECT_EQ(resolved.editedRow, 2);
    EXPECT_EQ(rows[2]->pages, Pages({{3, 5}}));
    // The changed rows name the shortened row and leave out both the removed row and the edited
    // one.
    EXPECT_EQ(resolved.changedRows, (std::vector<int>{0}));
}

// The three rows are on different pages, so no pages are taken, and what changes here comes from
// the punch alone. The explicit punch 3 becomes the edited 5 and that row's setEnd is cleared,
// while the row with punch 0 goes on following the document and is not reported as changed.
TEST(ConflictResolution, AnExplicitPunchFollowsTheEditAndAMultiPunchEndsFinishStapling) {
    const CoreData record = RecordWith({});
    const PageEntryRules rules(record, {});
    PageException edited = Entry(3, 0, Pages({{1, 1}}));
    edited.punch = 5;
    PageException explicitPunch = Entry(3, 0, Pages({{2, 2}}));
    explicitPunch.punch = 3;
    explicitPunch.setEnd = 1;
    PageException documentPunch = Entry(3, 0, Pages({{3, 3}}));
    EntryRows rows{edited, explicitPunch, documentPunch};
    const rules::ResolvedConflicts resolved = rules::ResolveConflicts(rows, 0, rules, {});
    EXPECT_EQ(rows[1]->punch, 5);
    EXPECT_EQ(rows[1]->setEnd, 0);
    EXPECT_EQ(rows[2]->punch, 0);
    EXPECT_EQ(resolved.changedRows, (std::vector<int>{1}));
}

// An absent edit means that the rows are judged as they stand. A present one takes the place of
// row 0 while the statuses are worked out.
struct StatusCase {
    const char* title;
    std::vector<FieldValue> record;
    EntryRows rows;
    std::optional<PageException> edited;  // for row 0
    std::vector<RowStatus> statuses;
};

class RowStatuses : public ::testing::TestWithParam<StatusCase> {};

// The edit is passed as a pointer, null when there is none, although row 0 is named as the edited
// row in both situations. The local copy gives that pointer an object that is not const, unlike
// the case itself.
TEST_P(RowStatuses, MarkWhatTheJobWouldNotReceive) {
    const StatusCase& c = GetParam();
    const CoreData record = RecordWith(c.record);
    const PageEntryRules rules(record, UnitsWith({{Unit::PostInserter, 1}}));
    std::optional<PageException> edited = c.edited;
    EXPECT_EQ(rules::RowStatuses(c.rows, 0, edited ? &*edited : nullptr, rules, {}), c.statuses);
}

using S = RowStatus;

// In the first list the edit on 3-5 leaves part of 1-10, so that row loses pages, but it covers
// page 4 entirely, so that row disappears. An empty page list is valid for type 1 and gives
// NoPages for type 3, while a row without an entry cannot apply. The booklet and stitching cases
// mark single rows, which shows that the status is decided by the kind of entry and not for the
// list as a whole.
INSTANTIATE_TEST_SUITE_P(Lists, RowStatuses,
                         ::testing::Values(StatusCase{"an edit taking part of a row's pages, and all of another's",
                                                      {},
                                                      {Entry(3, 0, Pages({{3, 5}})), Entry(3, 0, Pages({{1, 10}})),
                                                       Entry(4, 0, Pages({{4, 4}}))},
                                                      Entry(3, 0, Pages({{3, 5}})),
                                                      {S::Applies, S::LosesPages, S::Disappears}},
                                           StatusCase{"rows without pages or entry",
                                                      {},
                                                      {Entry(1, 13, Pages({})), Entry(3, 0, Pages({})), std::nullopt},
                                                      std::nullopt,
                                                      {S::Applies, S::NoPages, S::CannotApply}},
                                           StatusCase{"a booklet admits only insertions",
                                                      {{"Layout", "Booklet"}},
                                                      {Entry(2, 13, Pages({{2, 2}})), Entry(3, 0, Pages({{3, 3}}))},
                                                      std::nullopt,
                                                      {S::Applies, S::CannotApply}},
                                           StatusCase{"tab entries when tabs cannot be inserted",
                                                      {{"Stitch", "2Positions"}},
                                                      {TabEntry(2), Entry(3, 0, Pages({{3, 3}}))},
                                                      std::nullopt,
                                                      {S::CannotApply, S::Applies}},
                                           StatusCase{"no page settings under a whole-job fold",
                                                      {{"Fold", "CenterFold"}},
                                                      {Entry(3, 0, Pages({{3, 3}}))},
                                                      std::nullopt,
                                                      {S::CannotApply}}),
                         [](const ::testing::TestParamInfo<StatusCase>& info) {
                             // GoogleTest accepts no spaces in parameter names, so the index is
                             // used in place of the title.
                             return "case" + std::to_string(info.index);
                         });

// Thirty tabs of 1000 characters exceed what the stored list can hold. The test requires the
// marked rows to form one unbroken tail that starts after index 15, without fixing the exact row,
// so small changes to the size of an entry do not break it.
TEST(RowStatusesOfLargeLists, TheLastRowsThatDoNotFitAreMarked) {
    const CoreData record = RecordWith({});
    const PageEntryRules rules(record, {});
    EntryRows rows;
    for (std::uint16_t page = 1; page <= 30; ++page) {
        PageException entry = TabEntry(page, 0, 0, 0, std::string(1000, 'x'));
        rows.push_back(entry);
    }
    const std::vector<RowStatus> statuses = rules::RowStatuses(rows, -1, nullptr, rules, {});
    const auto firstMarked = std::find(statuses.begin(), statuses.end(), S::DoesNotFit);
    // Without a marked row the last check would run over an empty range and pass, so the test has
    // to stop here.
    ASSERT_NE(firstMarked, statuses.end());
    EXPECT_GT(firstMarked - statuses.begin(), 15);
    EXPECT_TRUE(std::all_of(statuses.begin(), firstMarked, [](S s) { return s == S::Applies; }));
    EXPECT_TRUE(std::all_of(firstMarked, statuses.end(), [](S s) { return s == S::DoesNotFit; }));
}

// The limit counts texts over the whole list. With 198 ranges the first row needs 99 texts, and
// the second row brings the total to 100, which is still allowed. One more range makes it 101, and
// then both rows are marked, including the one that needs a single text.
TEST(RowStatusesOfLargeLists, MoreThanAHundredPageTextsMarkEveryValidRow) {
    const CoreData record = RecordWith({});
    const PageEntryRules rules(record, {});
    // Ranges of nine characters ("1000-1001"), two to a page text, beside
    // a row of one text.
    auto rowsOf = [](std::uint16_t ranges) {
        PageRangeList pages;
        for (std::uint16_t i = 0; i < ranges; ++i) {
            // The step of three leaves a page free between ranges, so neighbours cannot merge into
            // one. Up to 199 ranges the numbers stay at four digits, the last being 1594-1595,
            // which keeps the length at nine characters.
            const std::uint16_t first = static_cast<std::uint16_t>(1000 + 3 * i);
            pages.ranges.push_back({first, static_cast<std::uint16_t>(first + 1)});
        }
        return EntryRows{Entry(3, 1, pages), Entry(4, 2, Pages({{5, 5}}))};
    };
    EXPECT_EQ(rules::RowStatuses(rowsOf(198), -1, nullptr, rules, {}),
              (std::vector<RowStatus>{S::Applies, S::Applies}));
    EXPECT_EQ(rules::RowStatuses(rowsOf(199), -1, nullptr, rules, {}),
              (std::vector<RowStatus>{S::TooManyTexts, S::TooManyTexts}));
}

// Two of these ranges take 19 characters with their comma, so the third needs a text of its own.
TEST(PageTexts, PackRangesIntoTextsOfTwentyCharacters) {
    // "1000-2000,3000-4000," would be 20 with the separator of a third range.
    PageExceptionList list =
        ListOf({Entry(3, 0, Pages({{1000, 2000}, {3000, 4000}, {5000, 6000}})), Entry(1, 13, Pages({}))});
    // The first entry needs two texts, and the entry without pages still counts as one, which
    // makes three.
    EXPECT_EQ(rules::CountPageTexts(list, 101), 3u);
    // The second argument caps the count: with 2 the result is 2 although the list needs three. To
    // detect more than a hundred texts, a caller has to pass at least 101.
    EXPECT_EQ(rules::CountPageTexts(list, 2), 2u);
}

}  // namespace
}  // namespace settings::testing
