// The tab insertion page's edits of the selected rows, what it allows and
// shows for a selection, and the limits of its texts, without windows.
#include "ui/pages/tabs/tabs_pps_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rules/page_entries/tab_entry_builders.h"

namespace {

using kestrum::TabControlStates;
using rules::TabInsertionModel;
using settings::PageException;
using settings::testing::TabEntry;

// A model whose working list holds the entries, in page order.
TabInsertionModel ModelOf(std::vector<PageException> entries) {
    TabInsertionModel model;
    for (PageException& entry : entries) model.Entries().entries.push_back(std::move(entry));
    // The callers below address rows by index, and those indices follow the page order, whatever
    // order the entries are passed in.
    model.Entries().Sort();
    return model;
}

// Carriage returns, alone or before a line feed, become one line feed. The third line feed would
// open a fourth line, so "1\n2\n3\n" loses it, while "1\n\n" stays whole with two empty lines. The
// length is counted in code points: 1001 two-byte characters are cut to 1000, which is 2000 bytes,
// and never in the middle of one.
TEST(TabsPpsEdits, TheTabTextKeepsThreeLinesWithLineFeedsAndAThousandCodePoints) {
    const std::string longText(1200, 'x');
    const std::string umlauts = [] {
        std::string text;
        for (int i = 0; i < 1001; ++i) text += "\xC3\xA4";
        return text;
    }();
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"one", "one"},
        {"a\r\nb", "a\nb"},
        {"a\rb\r\n", "a\nb\n"},
        {"1\n2\n3\n4\n5", "1\n2\n3"},
        {"1\n2\n3\n", "1\n2\n3"},
        {"1\n\n", "1\n\n"},
        {longText, std::string(1000, 'x')},
        {umlauts, umlauts.substr(0, 2000)},
    };
    for (const auto& c : cases) EXPECT_EQ(kestrum::LimitTabText(c.typed), c.stored) << c.typed;
}

// An empty spin counts as one sheet, like zero and negative values; anything above the range is
// brought down to 100.
TEST(TabsPpsEdits, TheInsertionsSpinGivesOneToAHundredSheets) {
    EXPECT_EQ(kestrum::SheetCountOf(std::nullopt), 1u);
    EXPECT_EQ(kestrum::SheetCountOf(0), 1u);
    EXPECT_EQ(kestrum::SheetCountOf(-4), 1u);
    EXPECT_EQ(kestrum::SheetCountOf(7), 7u);
    EXPECT_EQ(kestrum::SheetCountOf(250), 100u);
}

// Pages run from 1 to 9999, and both ends are usable. Pages 3 and 7 are refused because each
// already has an entry, and a page holds one entry at most.
TEST(TabsPpsEdits, AnEntryMovesOnlyToAFreePageWithinTheRange) {
    const TabInsertionModel model = ModelOf({TabEntry(3), TabEntry(7)});
    EXPECT_TRUE(kestrum::IsFreeTabPage(model, 1));
    EXPECT_TRUE(kestrum::IsFreeTabPage(model, 9999));
    EXPECT_FALSE(kestrum::IsFreeTabPage(model, 0));
    EXPECT_FALSE(kestrum::IsFreeTabPage(model, 10000));
    EXPECT_FALSE(kestrum::IsFreeTabPage(model, 3));
    EXPECT_FALSE(kestrum::IsFreeTabPage(model, 7));
}

TEST(TabsPpsEdits, PrintingAPageOnBodyPaperInsertsOneSheetWithThePagesTabSetBeforeIt) {
    PageException page2 = TabEntry(2);
    page2.tab.tabSet = 1;
    TabInsertionModel model = ModelOf({TabEntry(1), page2});
    // Without inserted sheets each entry is one row, so row 1 is page 2.
    const std::vector<int> rows = {1};
    const auto visited = kestrum::SetPageMode(model, rows, rules::kPrintOnBody);
    ASSERT_EQ(visited.size(), 1u);
    const PageException& entry = *visited.front();
    EXPECT_EQ(entry.tab.kind, rules::kPrintOnBody);
    EXPECT_EQ(entry.tab.flag, rules::kInsertBefore);
    // The tab set moves rather than being copied: the new sheet takes set 1, and the page, now on
    // body paper, falls back to 0.
    EXPECT_EQ(entry.tab.tabSet, 0);
    ASSERT_EQ(entry.tabs.size(), 1u);
    EXPECT_EQ(entry.tabs.front().tab.tabSet, 1);
    // The sheet row comes before the page row of page 2.
    EXPECT_EQ(model.RowCount(), 3u);
    EXPECT_FALSE(model.Row(1).IsPageRow());
    EXPECT_EQ(model.PageRowIndex(2), 2);
    // Choosing it again with the sheet row selected as well changes nothing.
    const std::vector<int> both = {1, 2};
    // The new sheet has pushed the page from row 1 to row 2, so the old selection would now point
    // at the sheet. Setting the mode again must neither add a second sheet nor trip over the sheet
    // row in the selection.
    kestrum::SetPageMode(model, both, rules::kPrintOnBody);
    EXPECT_EQ(model.RowCount(), 3u);
}

TEST(TabsPpsEdits, InsertingAfterGrowsAndShrinksTheSheetsAndOffTurnsABodyPageBack) {
    TabInsertionModel model = ModelOf({TabEntry(10)});
    // Sheets inserted after the page leave it at row 0, so this selection stays valid through all
    // the edits below.
    const std::vector<int> page = {0};
    kestrum::SetInsertMode(model, page, rules::kInsertAfter, 3);
    // The page row and its three sheets; going down to one sheet leaves two rows.
    EXPECT_EQ(model.RowCount(), 4u);
    EXPECT_TRUE(model.Row(0).IsPageRow());
    kestrum::SetInsertions(model, page, 1);
    EXPECT_EQ(model.RowCount(), 2u);
    // Set directly on the entry, to have a body page whose insertion is then turned off. A body
    // page has no tab of its own, so without its sheets it has to go back to tab paper. The count
    // of 1 passed with the off mode inserts nothing.
    model.Entries().entries.front().tab.kind = rules::kPrintOnBody;
    kestrum::SetInsertMode(model, page, rules::kInsertOff, 1);
    const PageException& entry = model.Entries().entries.front();
    EXPECT_TRUE(entry.tabs.empty());
    EXPECT_EQ(entry.tab.flag, rules::kInsertOff);
    EXPECT_EQ(entry.tab.kind, rules::kPrintOnTab);
}

TEST(TabsPpsEdits, TabSetNumberAndTextGoToEachSelectedRowsOwnTab) {
    TabInsertionModel model = ModelOf({TabEntry(4, 0, rules::kInsertBefore, 2)});
    // The two sheets before page 4 are rows 0 and 1 and the page itself is row 2. The selection
    // takes in the second sheet and the page, and leaves out the first sheet.
    const std::vector<int> rows = {1, 2};
    // No row is added or moved, so the rows come back as they were given and serve for the next
    // two edits as well.
    EXPECT_EQ(kestrum::SetTabSet(model, rows, 1), rows);
    kestrum::SetTabNumber(model, rows, 3);
    kestrum::SetTabText(model, rows, "Intro");
    const PageException& entry = model.Entries().entries.front();
    // The sheet that wasn't selected keeps its set and its text, though it belongs to the same
    // entry.
    EXPECT_EQ(entry.tabs[0].tab.tabSet, 0);
    EXPECT_EQ(entry.tabs[0].tab.text, "sheet 0");
    for (const settings::TabDescriptor* tab : {&entry.tabs[1].tab, &entry.tab}) {
        EXPECT_EQ(tab->tabSet, 1);
        EXPECT_EQ(tab->number, 3);
        EXPECT_EQ(tab->text, "Intro");
    }
}

TEST(TabsPpsEdits, TheSummaryKeepsCommonValuesAndTellsMixedOnes) {
    PageException page5 = TabEntry(5);
    page5.tab.tabSet = 1;
    page5.tab.number = 2;
    TabInsertionModel model = ModelOf({TabEntry(3, 0, 0, 0, "Same"), page5});
    const std::vector<int> both = {0, 1};
    const kestrum::TabRowsSummary summary = kestrum::SummariseRows(model, both);
    EXPECT_EQ(summary.selected, 2u);
    // Common() gives an optional, empty when the rows differ. This asks whether there is a common
    // value, not whether that value is zero.
    EXPECT_FALSE(summary.tabSet.Common());
    EXPECT_FALSE(summary.tabNumber.Common());
    EXPECT_FALSE(summary.page.Common());
    EXPECT_FALSE(summary.text.Common());
    // Zero is a real common value here, so the test compares with a filled optional; a plain truth
    // check couldn't tell the value from its presence.
    EXPECT_EQ(summary.pageMode.Common(), std::optional<std::uint8_t>(0));
    EXPECT_TRUE(summary.allPageRows);
    EXPECT_TRUE(summary.noBodyPageRows);
    const std::vector<int> one = {1};
    EXPECT_EQ(kestrum::SummariseRows(model, one).page.Common(), std::optional<std::uint16_t>(5));
}

TEST(TabsPpsEdits, TheSelectionDecidesWhichControlsCanBeUsed) {
    // Page 2 on body paper with one sheet before it, page 6 on tab paper.
    TabInsertionModel model = ModelOf({TabEntry(2, rules::kPrintOnBody, rules::kInsertBefore, 1), TabEntry(6)});
    // The rows are 0 for the sheet before page 2, 1 for page 2 and 2 for page 6. The insertions
    // control needs a selection that inserts sheets, so it is on for row 1 and off for row 2. The
    // tab controls go off as soon as a body page is selected, since it has no tab to describe, and
    // the current page needs a single page row. With the image shift on, row 2 keeps only its
    // page, tab type and delete.
    const struct {
        std::vector<int> rows;
        bool tabImageShift;
        TabControlStates states;
    } cases[] = {
        // current page, page mode, insert, insertions, tab type, position, text, delete
        {{}, false, {false, false, false, false, false, false, false, false}},
        {{2}, false, {true, true, true, false, true, true, true, true}},
        {{1}, false, {true, true, true, true, false, false, false, true}},
        {{0}, false, {false, false, false, false, true, true, true, true}},
        {{0, 1}, false, {false, false, false, false, false, false, false, true}},
        {{1, 2}, false, {false, true, true, false, false, false, false, true}},
        {{2}, true, {true, false, false, false, true, false, false, true}},
    };
    for (const auto& c : cases) {
        const TabControlStates states =
            kestrum::ControlStatesFor(kestrum::SummariseRows(model, c.rows), c.tabImageShift);
        // front() must not be called on an empty selection, so the first case reports -1 instead.
        EXPECT_EQ(states, c.states) << c.rows.size() << " rows from " << (c.rows.empty() ? -1 : c.rows.front());
    }
}

}  // namespace
