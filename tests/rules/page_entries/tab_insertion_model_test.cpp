// The tab insertion page's working list: loading, committing into the
// shared page-specific list, rows, deleting rows, and the row selection.
#include "rules/page_entries/tab_insertion_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "settings/lists/pages/page_exception_bytes.h"
#include "settings/lists/pages/page_range_text.h"
#include "settings/record/enum_values.h"
#include "tests/rules/page_entries/tab_entry_builders.h"

using rules::PageSpecificTraysBytes;
using rules::SetSheetCount;
using rules::TabInsertionModel;

namespace settings::testing {
namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// decode the test goes on with whatever list came out.
PageExceptionList Decoded(PageSpecificTraysBytes bytes) {
    PageExceptionList list;
    EXPECT_TRUE(DecodePageExceptions(bytes.data(), bytes.size(), list, false, false));
    return list;
}

// Commits and answers what was stored; fails the test when nothing was.
PageExceptionList CommitAndRead(TabInsertionModel& model, const CoreData& record) {
    PageExceptionList stored;
    int stores = 0;
    // The model hands the encoded list to the callback, and the const record stays as it was. The
    // bytes are decoded inside the callback, so nothing depends on them once the commit has
    // returned.
    EXPECT_TRUE(model.CommitEntries(record, [&](PageSpecificTraysBytes bytes) {
        stored = Decoded(bytes);
        ++stores;
    }));
    // A commit has to store once. A second call would overwrite the first list without any other
    // check noticing.
    EXPECT_EQ(stores, 1);
    return stored;
}

// With tab images shifted the working list holds the tab entries reduced;
// a commit keeps what the edit did not touch of the stored ones.
TEST(TabInsertionModelShifted, ACommitKeepsTheStoredTabsTheEditDidNotTouch) {
    CoreData record;
    PageException chapter = TabEntry(4, 0, 1, 1, "Chapter A");
    chapter.tab.number = 2;
    StoreList(record, ListOf({chapter, TabEntry(6, 1, 0, 0, "On body")}));
    Set<field::TabImageShift>(record, values::TabImageShift::kTrue);
    TabInsertionModel model;
    model.ReloadEntries(record);
    // Two entries are stored but one is shown, because the entry on page 6 is printed on body
    // paper.
    ASSERT_EQ(model.Entries().entries.size(), 1u);
    // The edit touches an option that has nothing to do with the tab. The commit has to store it
    // and still bring back the text, number and sheet that the working copy does not have.
    model.Entries().entries.front().staple = 2;

    const PageExceptionList stored = CommitAndRead(model, record);
    ASSERT_EQ(stored.entries.size(), 2u);
    EXPECT_EQ(stored.entries.front().staple, 2);
    EXPECT_EQ(stored.entries.front().tab.text, "Chapter A");
    EXPECT_EQ(stored.entries.front().tab.number, 2);
    EXPECT_EQ(stored.entries.front().tabs.size(), 1u);
    EXPECT_EQ(stored.entries.back().tab.text, "On body");
}

// Finds an entry whose pages are exactly this one page, so a range such as 1-10 does not count for
// page 4. The pointer goes into the list, which is why callers keep the stored list in a variable.
const PageException* EntryOn(const PageExceptionList& list, std::uint16_t page) {
    for (const PageException& entry : list.entries)
        if (entry.pages == Pages({{page, page}})) return &entry;
    return nullptr;
}

// An edit the page allows with tab images shifted (tab type, page, deleting,
// sections) is stored as made, the reduced parts of an entry read from the
// record follow it wherever it moves, and an entry made anew takes nothing
// of one that was deleted.
TEST(TabInsertionModelShifted, AnEditIsStoredAsMadeAndTheEntryKeepsItsStoredTabs) {
    PageException chapter = TabEntry(2, 0, 1, 1, "Chapter A");
    chapter.tab.number = 2;
    // Page 2 is the entry the edits work on. Page 5 is an untouched neighbour and page 7 is hidden
    // by the shift, and both have to come through each edit with their texts.
    const PageExceptionList storedList =
        ListOf({chapter, TabEntry(5, 0, 0, 0, "Five"), TabEntry(7, 1, 1, 1, "On body")});
    // The page is where the edited entry is expected after the commit, and the members after it
    // are its expected tab values. The insertion is compared with tab.flag.
    const struct {
        const char* what;
        std::function<void(TabInsertionModel&)> edit;
        std::uint16_t page;
        std::uint8_t tabSet;
        std::string text;
        std::uint8_t number;
        std::uint8_t insertion;
        std::size_t sheets;
    } cases[] = {
        {"untouched", [](TabInsertionModel&) {}, 2, 0, "Chapter A", 2, 1, 1},
        {"tab type Tab2", [](TabInsertionModel& model) { model.GetRowTab(model.PageRowIndex(2))->tabSet = 1; }, 2, 1,
         "Chapter A", 2, 1, 1},
        {"moved to page 3",
         [](TabInsertionModel& model) {
             // The entry pointer comes from the row of page 2 and goes straight into the move.
             // Sorting comes after that, so no pointer or row number from before the sort is used
             // again.
             model.MoveEntryToPage(model.GetRowEntry(model.PageRowIndex(2)), 3);
             model.Entries().Sort();
         },
         3, 0, "Chapter A", 2, 1, 1},
        {"sections moving it",
         [](TabInsertionModel& model) {
             // Page 2 is missing from the new sections and page 4 is new, while page 5 stays. The
             // entry of page 2 is moved to page 4 instead of being replaced, so Chapter A and its
             // sheet go along.
             model.ApplySections(Pages({{4, 4}, {5, 5}}));
         },
         4, 0, "Chapter A", 2, 1, 1},
        {"deleted and made anew",
         [](TabInsertionModel& model) {
             const int row = model.PageRowIndex(2);
             // Deleting the page row removes the entry. The sections then ask for page 2 again,
             // and the new entry must stay empty although the record still holds Chapter A on that
             // page.
             model.DeleteRows(std::span<const int>(&row, 1));
             model.ApplySections(Pages({{2, 2}, {5, 5}}));
         },
         2, 0, "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Every case gets its own record and model, so what one edit did cannot reach the next.
        CoreData record;
        StoreList(record, storedList);
        Set<field::TabImageShift>(record, values::TabImageShift::kTrue);
        TabInsertionModel model;
        model.ReloadEntries(record);
        c.edit(model);

        const PageExceptionList stored = CommitAndRead(model, record);
        const PageException* edited = EntryOn(stored, c.page);
        // The lines below follow this pointer, so a missing entry has to end the test here. The
        // cases after it are then not run.
        ASSERT_NE(edited, nullptr) << c.what;
        EXPECT_EQ(edited->tab.tabSet, c.tabSet) << c.what;
        EXPECT_EQ(edited->tab.text, c.text) << c.what;
        EXPECT_EQ(edited->tab.number, c.number) << c.what;
        EXPECT_EQ(edited->tab.flag, c.insertion) << c.what;
        EXPECT_EQ(edited->tabs.size(), c.sheets) << c.what;
        const PageException* five = EntryOn(stored, 5);
        const PageException* onBody = EntryOn(stored, 7);
        ASSERT_NE(five, nullptr) << c.what;
        ASSERT_NE(onBody, nullptr) << c.what;
        EXPECT_EQ(five->tab.text, "Five") << c.what;
        EXPECT_EQ(onBody->tab.text, "On body") << c.what;
        EXPECT_EQ(onBody->tabs.size(), 1u) << c.what;
    }
}

// A page the user gives a tab entry is its own, also when an entry printed
// on body paper, which the reduced list does not show, had it.
TEST(TabInsertionModelShifted, AnEntryMovedOntoAHiddenEntrysPageTakesIt) {
    CoreData record;
    StoreList(record, ListOf({TabEntry(2, 0, 1, 1, "Chapter A"), TabEntry(7, 1, 1, 1, "On body")}));
    Set<field::TabImageShift>(record, values::TabImageShift::kTrue);
    TabInsertionModel model;
    model.ReloadEntries(record);
    // Page 7 belongs to an entry the user cannot see in the reduced list. The moved entry wins, so
    // the commit must not bring the hidden one back beside it.
    model.MoveEntryToPage(model.GetRowEntry(model.PageRowIndex(2)), 7);

    const PageExceptionList stored = CommitAndRead(model, record);
    // One entry is left of two, as On body gave up its page. Chapter A is found on page 7 with its
    // own sheet.
    ASSERT_EQ(stored.entries.size(), 1u);
    EXPECT_EQ(stored.entries.front().pages, Pages({{7, 7}}));
    EXPECT_EQ(stored.entries.front().tab.text, "Chapter A");
    EXPECT_EQ(stored.entries.front().tabs.size(), 1u);
}

// The kept pages are those the stored page setting for 1-10 has left after a tab entry on page 4
// is committed.
struct CommitCase {
    const char* title;
    std::uint8_t tabPageMode;
    PageRangeList keptPages;
};

class TabCommit : public ::testing::TestWithParam<CommitCase> {};

TEST_P(TabCommit, TakesTabPagesFromThePageSettings) {
    CoreData record;
    StoreList(record, ListOf({PageSettingEntry(3, Pages({{1, 10}})), TabEntry(8, 0, 0, 0, "stored")}));
    TabInsertionModel model;
    // Filled directly and not from the record, so the stored tab on page 8 is unknown to the
    // working list. The case on body paper also gets an insertion with one sheet, the case on tab
    // paper neither.
    model.Entries() = ListOf({TabEntry(4, GetParam().tabPageMode, GetParam().tabPageMode == 1 ? 1 : 0,
                                       GetParam().tabPageMode == 1 ? 1 : 0, "working")});

    const PageExceptionList stored = CommitAndRead(model, record);

    // The two entries are the page setting and the working tab; the stored tab on page 8 is gone.
    // On tab paper page 4 is cut out of 1-10, leaving 1-3 and 5-10. On body paper the range stays
    // whole, and page 8 is not cut in either case.
    ASSERT_EQ(stored.entries.size(), 2u);
    EXPECT_EQ(stored.entries.front().kind, 3);
    EXPECT_EQ(stored.entries.front().pages, GetParam().keptPages);
    // The stored tab entries are replaced by the working list.
    EXPECT_EQ(stored.entries.back().tab.text, "working");
    EXPECT_EQ(stored.entries.back().pages, Pages({{4, 4}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, TabCommit,
                         ::testing::Values(CommitCase{"printed on tab paper", 0, Pages({{1, 3}, {5, 10}})},
                                           CommitCase{"printed on body paper", 1, Pages({{1, 10}})}));

TEST(TabCommit, AnEntryLeftWithoutPagesStays) {
    CoreData record;
    // The setting covers page 4 alone, and the tab entry takes that page. The setting is stored
    // with an empty page list instead of being removed, so code that reads a stored list has to
    // expect entries without pages.
    StoreList(record, ListOf({PageSettingEntry(4, Pages({{4, 4}}))}));
    TabInsertionModel model;
    model.Entries() = ListOf({TabEntry(4)});
    const PageExceptionList stored = CommitAndRead(model, record);
    ASSERT_EQ(stored.entries.size(), 2u);
    EXPECT_EQ(stored.entries.front().kind, 4);
    EXPECT_TRUE(stored.entries.front().pages.Empty());
}

TEST(TabCommit, AnEmptyWorkingListKeepsTheBlankSheetsAndDropsStoredTabs) {
    CoreData record;
    StoreList(record, ListOf({PageSettingEntry(1, Pages({})), TabEntry(3), PageSettingEntry(2, Pages({{3, 3}}))}));
    TabInsertionModel model;
    // The model was not loaded, so its empty list counts as the full set of tabs and the stored
    // tab on page 3 goes. The blank sheets of kind 1 and 2 stay, and the one at page 3 keeps its
    // page.
    const PageExceptionList stored = CommitAndRead(model, record);
    ASSERT_EQ(stored.entries.size(), 2u);
    EXPECT_EQ(stored.entries.front().kind, 1);
    EXPECT_EQ(stored.entries.back().kind, 2);
    EXPECT_EQ(stored.entries.back().pages, Pages({{3, 3}}));
}

TEST(TabCommit, AListThatDoesNotFitStoresNothingAndShowsTheRecordAgain) {
    CoreData record;
    StoreList(record, ListOf({TabEntry(2, 0, 0, 0, "kept")}));
    TabInsertionModel model;
    model.ReloadEntries(record);
    // Adds 37 entries of 1000 characters. The stored-list test above shows that fewer than 30 of
    // them fit.
    for (std::uint16_t page = 3; page < 40; ++page)
        model.Entries().entries.push_back(TabEntry(page, 0, 0, 0, std::string(1000, 'x')));

    bool stored = false;
    // Unlike EncodeFittingPageExceptions, a commit does not store the part that fits. It answers
    // false without calling the callback.
    EXPECT_FALSE(model.CommitEntries(record, [&](PageSpecificTraysBytes) { stored = true; }));

    EXPECT_FALSE(stored);
    // The failed commit has also thrown away the unsaved entries: the working list is read from
    // the record again and holds just page 2.
    ASSERT_EQ(model.Entries().entries.size(), 1u);
    EXPECT_EQ(model.Entries().entries.front().tab.text, "kept");
}

TEST(TabReload, KeepsOnlyTabEntriesSorted) {
    CoreData record;
    // Stored out of order on purpose, with page 9 ahead of page 4 and a page setting between them.
    // Without the shift the entry on body paper stays visible and keeps its two sheets.
    StoreList(record, ListOf({TabEntry(9), PageSettingEntry(3, Pages({{1, 2}})), TabEntry(4, 1, 1, 2, "t")}));
    TabInsertionModel model;
    model.ReloadEntries(record);
    EXPECT_EQ(FirstPages(model.Entries()), (std::vector<std::uint16_t>{4, 9}));
    EXPECT_EQ(model.Entries().entries.front().tabs.size(), 2u);
}

TEST(TabReload, TabImageShiftKeepsOnlyPagesOnTabPaperWithoutInsertions) {
    CoreData record;
    // Carries everything the shift strips: insertion 2, two sheets, a text and, set below, a
    // number. The entry on page 5 is on body paper and has to vanish as a whole.
    PageException numbered = TabEntry(3, 0, 2, 2, "text");
    numbered.tab.number = 4;
    StoreList(record, ListOf({numbered, TabEntry(5, 1, 1, 1, "body")}));
    Set<field::TabImageShift>(record, values::TabImageShift::kTrue);
    TabInsertionModel model;
    model.ReloadEntries(record);
    ASSERT_EQ(model.Entries().entries.size(), 1u);
    const PageException& entry = model.Entries().entries.front();
    EXPECT_EQ(entry.pages, Pages({{3, 3}}));
    EXPECT_EQ(entry.tab.flag, 0);
    EXPECT_EQ(entry.tab.number, 0);
    EXPECT_TRUE(entry.tab.text.empty());
    EXPECT_TRUE(entry.tabs.empty());
}

// Rows of: page 2 with two sheets before it, page 5 alone, page 7 with one
// sheet after it.
PageExceptionList RowSample() { return ListOf({TabEntry(2, 1, 1, 2), TabEntry(5), TabEntry(7, 0, 2, 1)}); }

TEST(TabRows, FollowTheEntriesWithSheetsBeforeAndAfterTheirPageRows) {
    TabInsertionModel model;
    model.Entries() = RowSample();
    // Page 2 takes rows 0 to 2 with its two sheets first, page 5 takes row 3, and page 7 takes row
    // 4 with its sheet on row 5. The tests below count rows in this layout.
    ASSERT_EQ(model.RowCount(), 6u);
    struct Expected {
        int row;
        std::uint16_t page;
        bool pageRow;
        int sheet;  // index of the sheet shown; -1 for a page row
    };
    for (const Expected& e : {Expected{0, 2, false, 0}, Expected{1, 2, false, 1}, Expected{2, 2, true, -1},
                              Expected{3, 5, true, -1}, Expected{4, 7, true, -1}, Expected{5, 7, false, 0}}) {
        const rules::TabRow row = model.Row(e.row);
        ASSERT_TRUE(row.Exists()) << e.row;
        EXPECT_EQ(rules::EntryPage(row.entry), e.page) << e.row;
        EXPECT_EQ(row.IsPageRow(), e.pageRow) << e.row;
        // Compares addresses, not values. GetRowTab points into the working list, so a change made
        // through it changes the entry.
        EXPECT_EQ(model.GetRowTab(e.row), e.pageRow ? &row.entry->tab : &row.entry->tabs[e.sheet].tab) << e.row;
    }
    // Rows run from 0 to 5, so these are the nearest numbers outside on either side. Both getters
    // answer null there.
    for (int outside : {-1, 6}) {
        EXPECT_EQ(model.GetRowEntry(outside), nullptr) << outside;
        EXPECT_EQ(model.GetRowTab(outside), nullptr) << outside;
    }
}

// Gives the row of the page itself, not of its first sheet, so page 2 is on row 2 behind its two
// sheets. Page 3 has no entry and gives -1, and so does page 0.
TEST(TabRows, PageRowIndexFindsSingleTabPagesOnly) {
    TabInsertionModel model;
    model.Entries() = RowSample();
    EXPECT_EQ(model.PageRowIndex(2), 2);
    EXPECT_EQ(model.PageRowIndex(5), 3);
    EXPECT_EQ(model.PageRowIndex(7), 4);
    EXPECT_EQ(model.PageRowIndex(3), -1);
    EXPECT_EQ(model.PageRowIndex(0), -1);
    EXPECT_EQ(rules::PageRowIndex(model.Entries(), 7, 4), -1);  // beyond a shorter list's rows
}

TEST(TabRows, ForEachRowStopsWhenTheVisitorSaysSo) {
    TabInsertionModel model;
    model.Entries() = RowSample();
    std::vector<int> visited;
    // The visitor returns true to go on. It returns false on row 3, which has been visited by
    // then, so four rows are seen and the call answers true for having been stopped. A walk to the
    // end answers false.
    EXPECT_TRUE(model.ForEachRow([&](PageSetting&, PageException&, int row) {
        visited.push_back(row);
        return row < 3;
    }));
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(model.ForEachRow([](PageSetting&, PageException&, int) { return true; }));
}

TEST(TabRows, SectionsListTheSinglePageEntries) {
    TabInsertionModel model;
    model.Entries() = RowSample();
    model.Entries().entries.push_back(TabEntry(9));
    // An entry with a range of two pages is no section. Page 9 must be missing from both the list
    // and the text.
    model.Entries().entries.back().pages = Pages({{9, 10}});
    // Starts with a page that no entry has, to show that the call replaces the list and does not
    // add to it.
    PageRangeList sections = Pages({{1, 1}});
    model.CollectSectionPages(sections);
    EXPECT_EQ(sections, Pages({{2, 2}, {5, 5}, {7, 7}}));
    // Each page is followed by a comma, the last one too.
    EXPECT_EQ(model.SectionsText(), "2,5,7,");
}

TEST(TabRows, SectionsFromTextGiveOnePageRowEachAndTheSameTextBack) {
    TabInsertionModel model;
    PageRangeList sections;
    ParsePageRanges("1-3,10", &sections, 100);
    // The range 1-3 becomes three entries of one page each, which with page 10 makes four rows.
    model.ApplySections(sections);
    EXPECT_EQ(model.RowCount(), 4u);
    for (const auto& [page, row] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 2}, std::pair{10, 3}})
        EXPECT_EQ(model.PageRowIndex(static_cast<std::uint16_t>(page)), row) << page;
    // The text lists single pages, and the parser joins neighbours again, so 1, 2 and 3 come back
    // as 1-3.
    EXPECT_EQ(ParsePageRanges(model.SectionsText(), nullptr, kNoPageLimit), "1-3,10");
}

TEST(TabRows, MoveEntryToPageMovesOnlyThatEntryOfTheList) {
    TabInsertionModel model;
    model.Entries() = RowSample();
    // Equal in value to the list's own entry on page 5, but a separate object. The list must stay
    // as it is, so an entry is recognised by its address and not by its content.
    const PageException outsider = TabEntry(5);
    model.MoveEntryToPage(&outsider, 8);
    model.MoveEntryToPage(&model.Entries().entries.back(), 8);
    EXPECT_EQ(FirstPages(model.Entries()), (std::vector<std::uint16_t>{2, 5, 8}));
}

TEST(TabSheets, SetSheetCountAddsSheetsLikeTheLastAndRemovesFromTheEnd) {
    PageException entry = TabEntry(3);
    // The entry has no sheets yet, so the first new one has to take its tab set from the entry's
    // own tab.
    entry.tab.tabSet = 1;
    SetSheetCount(&entry, 2);
    ASSERT_EQ(entry.tabs.size(), 2u);
    for (std::uint16_t i = 0; i < 2; ++i) {
        EXPECT_EQ(entry.tabs[i].kind, kTabSheetKind);
        EXPECT_EQ(entry.tabs[i].extra, i);
        EXPECT_EQ(entry.tabs[i].tab, (TabDescriptor{0, 1, 0, 0, {}}));
    }
    // Now the last sheet differs from the entry's tab. The third sheet has to follow the last
    // sheet with tab set 0, not the entry with 1.
    entry.tabs[1].tab.tabSet = 0;
    entry.tabs[1].tab.text = "second";
    SetSheetCount(&entry, 3);
    EXPECT_EQ(entry.tabs[2].tab.tabSet, 0);
    // Going from three sheets to one removes from the end, so the sheet left is the first, still
    // with tab set 1.
    SetSheetCount(&entry, 1);
    ASSERT_EQ(entry.tabs.size(), 1u);
    EXPECT_EQ(entry.tabs[0].tab.tabSet, 1);
    // A null entry is accepted and nothing happens.
    SetSheetCount(nullptr, 4);
}

TEST(TabEntryComparison, IgnoresPagesOnly) {
    // Two sheets are needed by the changes below: one removes the last sheet and another edits the
    // sheet at index 1.
    const PageException base = TabEntry(4, 0, 2, 2, "text");
    struct Change {
        const char* title;
        void (*apply)(PageException&);
        bool differs;
    };
    const Change changes[] = {
        {"pages",
         [](PageException& e) {
             e.pages = Pages({{1, 9}});
         },
         false},
        {"kind", [](PageException& e) { e.kind = 6; }, true},
        {"tray", [](PageException& e) { e.tray = 3; }, true},
        {"paper name", [](PageException& e) { e.paperName = "Plain"; }, true},
        {"an option byte", [](PageException& e) { e.setEnd = 1; }, true},
        {"the field after the option bytes", [](PageException& e) { e.extra = 7; }, true},
        {"tab number", [](PageException& e) { e.tab.number = 2; }, true},
        {"tab text", [](PageException& e) { e.tab.text = "other"; }, true},
        {"sheet count", [](PageException& e) { e.tabs.pop_back(); }, true},
        {"a sheet's tab set", [](PageException& e) { e.tabs[1].tab.tabSet = 1; }, true},
    };
    for (const Change& change : changes) {
        PageException other = base;
        change.apply(other);
        // Compared both ways round, so a difference counts whichever side has it, for example the
        // sheet that is missing from the changed copy.
        EXPECT_EQ(rules::Differs(base, other), change.differs) << change.title;
        EXPECT_EQ(rules::Differs(other, base), change.differs) << change.title;
    }
}

struct DeleteCase {
    const char* title;
    PageExceptionList entries;
    // Row numbers as the page shows them, not indexes of entries, so a sheet and its page are
    // selected separately.
    std::vector<int> selected;
    std::vector<std::uint16_t> pagesLeft;
    // The insertion of each entry left, in list order, where 0 means that insertion is off.
    std::vector<std::uint8_t> insertModesLeft;
    // Empty when no row is left or when nothing was selected.
    std::optional<int> rowToSelect;
};

class TabRowDeletion : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(TabRowDeletion, RemovesTheSelectedItems) {
    const DeleteCase& c = GetParam();
    TabInsertionModel model;
    model.Entries() = c.entries;
    EXPECT_EQ(model.DeleteRows(c.selected), c.rowToSelect);
    EXPECT_EQ(FirstPages(model.Entries()), c.pagesLeft);
    std::vector<std::uint8_t> modes;
    for (const PageException& entry : model.Entries().entries) modes.push_back(entry.tab.flag);
    EXPECT_EQ(modes, c.insertModesLeft);
}

// On body paper the sheet of page 2 is row 0. Removing it leaves nothing on tab paper for that
// entry, so the entry goes and page 5 moves up to row 0. On tab paper the sheet is row 1, and the
// entry stays with insertion 0. The row to select is the first deleted row, or the new last row
// when the list has become shorter: deleting row 2 of three selects row 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabRowDeletion,
    ::testing::Values(
        DeleteCase{"the only sheet of a page on body paper takes the entry with it",
                   ListOf({TabEntry(2, 1, 1, 1), TabEntry(5)}),
                   {0},
                   {5},
                   {0},
                   0},
        DeleteCase{"the only sheet of a page on tab paper turns insertion off",
                   ListOf({TabEntry(2, 0, 2, 1), TabEntry(5)}),
                   {1},
                   {2, 5},
                   {0, 0},
                   1},
        DeleteCase{"one of two sheets leaves the insertion", ListOf({TabEntry(2, 1, 1, 2)}), {0}, {2}, {1}, 0},
        DeleteCase{"a page row takes its sheets", ListOf({TabEntry(2, 0, 2, 2), TabEntry(5)}), {0}, {5}, {0}, 0},
        DeleteCase{"the last rows select the new last row",
                   ListOf({TabEntry(2), TabEntry(5), TabEntry(7)}),
                   {2},
                   {2, 5},
                   {0, 0},
                   1},
        DeleteCase{"every row leaves nothing to select", ListOf({TabEntry(2, 0, 2, 1)}), {0, 1}, {}, {}, std::nullopt},
        DeleteCase{"no selection changes nothing", ListOf({TabEntry(2)}), {}, {2}, {0}, std::nullopt}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return "case" + std::to_string(info.index); });

TEST(TabSelection, RemembersPagesAndOffsetsAndFindsThemAgain) {
    TabInsertionModel model;
    model.Entries() = RowSample();
    // A row is remembered by its page and its distance from the page row. Row 1 is the sheet just
    // before page 2 on row 2, which gives {2, -1}; row 3 is page 5 itself with 0; row 5 is one
    // behind page 7 on row 4.
    model.RememberSelection(std::vector<int>{1, 3, 5});
    EXPECT_EQ(model.RememberedSelection(), (std::vector<rules::RememberedRow>{{2, -1}, {5, 0}, {7, 1}}));

    // Page 2 loses a sheet and page 5 goes: the sheet just before page 2
    // and the sheet after page 7 are found again, the missing pair is not.
    model.Entries().entries.front().tabs.pop_back();
    model.Entries().entries.erase(std::next(model.Entries().entries.begin()));
    // The rows are now the sheet, page 2, page 7 and its sheet. The distance -1 from page 2 on row
    // 1 gives row 0, and +1 from page 7 on row 2 gives row 3. The pair of page 5 is left out
    // without an error.
    EXPECT_EQ(model.RowsOf(model.RememberedSelection()), (std::vector<int>{0, 3}));
}

TEST(TabSelection, PageRowsOfEntries) {
    TabInsertionModel model;
    model.Entries() = RowSample();
    // The last entry comes first on purpose. The rows are given in the order of the entries, 4
    // before 2, and are not sorted.
    std::vector<PageException*> entries{&model.Entries().entries.back(), &model.Entries().entries.front()};
    EXPECT_EQ(model.PageRowsOf(entries), (std::vector<int>{4, 2}));
}

TEST(TabSelectionExchange, GivesCopiesOfTheSelectedRowsAndTheFlagOnce) {
    TabInsertionModel model;
    model.Entries() = RowSample();
    EXPECT_FALSE(model.SelectionChanged());
    model.NoteSelectionChanged();
    EXPECT_TRUE(model.SelectionChanged());
    PageExceptionList selected;
    // Row 0 is a sheet of page 2, row 4 is page 7 and row 5 is its sheet. Fetching the entries
    // also takes the changed flag down, so a second look reports no change.
    EXPECT_TRUE(model.GetSelectedEntries(std::vector<int>{0, 4, 5}, selected));
    EXPECT_FALSE(model.SelectionChanged());
    ASSERT_EQ(selected.entries.size(), 3u);
    auto copy = selected.entries.begin();
    EXPECT_EQ(copy->kind, 6);  // a sheet before its page
    // A sheet has no pages of its own, so its copy gets those of the entry it belongs to.
    EXPECT_EQ(copy->pages, Pages({{2, 2}}));
    EXPECT_EQ(copy->tab.text, "sheet 0");
    ++copy;
    EXPECT_EQ(*copy, model.Entries().entries.back());  // the page row: the whole entry
    ++copy;
    EXPECT_EQ(copy->kind, 7);  // a sheet after its page
    EXPECT_EQ(copy->pages, Pages({{7, 7}}));

    PageExceptionList again;
    // Asked with no rows while the flag is already down, the call answers false and leaves the
    // list empty.
    EXPECT_FALSE(model.GetSelectedEntries(std::vector<int>{}, again));
    EXPECT_TRUE(again.entries.empty());
}

TEST(TabSelectionExchange, SelectsTheRowsThatMatchTheOtherPagesEntries) {
    TabInsertionModel model;
    model.Entries() = RowSample();
    PageException pageRow = model.Entries().entries.back();
    PageException sheetRow;
    // Copies just the PageSetting part of the sheet, since a sheet has no pages or sheets of its
    // own. The pages set below tie it to page 2.
    static_cast<PageSetting&>(sheetRow) = model.Entries().entries.front().tabs[1];
    sheetRow.pages = Pages({{2, 2}});
    // Has the tab values and the sheet of page 7 but names page 5. Page 5 is in the list with
    // other values, so matching by page alone would wrongly select row 3.
    PageException otherPages = pageRow;
    otherPages.pages = Pages({{5, 5}});
    PageException notTab = pageRow;
    notTab.kind = 3;
    const PageExceptionList candidates = ListOf({notTab, pageRow, sheetRow, otherPages});
    // The entry of kind 3 is passed over although the rest of it equals page 7. The rows come back
    // in ascending order, 1 before 4, although the candidate for row 4 stands first.
    EXPECT_EQ(model.RowsMatching(candidates), (std::vector<int>{1, 4}));
    EXPECT_TRUE(model.RowsMatching(PageExceptionList{}).empty());
}

}  // namespace
}  // namespace settings::testing
