// The page-settings list without windows: the rows a list of entries
// makes and the list they give back, the selection matched with the tab
// insertion page's, the cell values, and the parsing of the number of
// sheets and the chapter start pages.
#include "ui/pages/paper/trays_pps_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"
#include "tests/rules/page_entries/tab_entry_builders.h"

namespace {

using kestrum::PpsColumn;
using kestrum::PpsRow;
using settings::PageException;
using settings::testing::ListOf;
using settings::testing::Pages;
using settings::testing::PageSettingEntry;
using settings::testing::TabEntry;
namespace text = settings::text;

// The pointers refer to elements of the caller's vector, so that vector must outlive the result
// and must not grow or be reassigned while the pointers are in use. Callers keep the rows in a
// named local for this reason.
std::vector<const PpsRow*> Pointers(const std::vector<PpsRow>& rows) {
    std::vector<const PpsRow*> pointers;
    for (const PpsRow& row : rows) pointers.push_back(&row);
    return pointers;
}

std::vector<int> Kinds(const std::vector<PpsRow>& rows) {
    std::vector<int> kinds;
    for (const PpsRow& row : rows) kinds.push_back(row.entry.kind);
    return kinds;
}

// Kind 5 is the entry's own row. The inserted tabs become separate rows, of kind 7 after it or
// kind 6 before it. A page mode of 1 hides the own row but still produces it, so three rows come
// back either way.
TEST(TraysPpsRows, ATabEntryShowsItsInsertedTabsAroundItsOwnRow) {
    const struct {
        const char* what;
        std::uint8_t pageMode;
        std::uint8_t insertion;
        std::vector<int> kinds;
        std::vector<int> subIndices;
        std::vector<bool> hidden;
    } cases[] = {
        {"no insertion", 0, 0, {5}, {0}, {false}},
        {"after the page", 0, 2, {5, 7, 7}, {0, 0, 1}, {false, false, false}},
        {"after a page on body paper", 1, 2, {5, 7, 7}, {0, 0, 1}, {true, false, false}},
        {"before the page", 0, 1, {6, 6, 5}, {0, 1, 0}, {false, false, false}},
    };
    for (const auto& c : cases) {
        const auto rows = kestrum::RowsOfEntries(ListOf({TabEntry(7, c.pageMode, c.insertion, 2)}));
        EXPECT_EQ(Kinds(rows), c.kinds) << c.what;
        std::vector<int> subIndices;
        std::vector<bool> hidden;
        for (const PpsRow& row : rows) {
            // The sub-index counts the inserted tabs from 0, and the own row holds 0 as well, so
            // the index alone does not tell the own row from the first inserted one; the kind
            // does.
            subIndices.push_back(row.subIndex);
            hidden.push_back(row.hidden);
            // An inserted row takes over the pages of its entry, here page 7, but not the entry's
            // list of tabs. Only the row of kind 5 holds that list.
            EXPECT_TRUE(row.entry.pages.Equals(Pages({{7, 7}}))) << c.what;
            if (row.entry.kind != 5) {
                EXPECT_TRUE(row.entry.tabs.empty()) << c.what;
            }
        }
        EXPECT_EQ(subIndices, c.subIndices) << c.what;
        EXPECT_EQ(hidden, c.hidden) << c.what;
    }
}

// The three entries become 1 + 3 + 2 = 6 rows. The last entry inserts before its page, so its
// inserted row comes ahead of the own row and has to be joined to the entry that follows it, not
// to the one before.
TEST(TraysPpsRows, TheRowsGiveBackTheListTheyWereMadeOf) {
    PageException single = PageSettingEntry(3, Pages({{1, 10}}));
    single.punch = 2;
    const auto list = ListOf({single, TabEntry(7, 1, 2, 2), TabEntry(9, 0, 1, 1)});
    const auto rows = kestrum::RowsOfEntries(list);
    EXPECT_EQ(kestrum::EntriesOfRows(Pointers(rows)).entries, list.entries);
}

// The inserted-tab rows carry their finishing back; a deleted one is
// dropped, the rest numbered again, and without any the entry no longer
// inserts tabs.
TEST(TraysPpsRows, DeletedInsertedTabRowsLeaveTheirEntry) {
    const auto list = ListOf({TabEntry(7, 1, 2, 2)});
    auto rows = kestrum::RowsOfEntries(list);
    ASSERT_EQ(rows.size(), 3u);
    // The edits go to the second inserted tab, in row 2, so that after the first one is removed
    // the values must have moved along with the surviving row.
    rows[2].entry.staple = 4;
    rows[2].entry.setEnd = 1;

    auto withoutFirst = Pointers(rows);
    // Index 0 is the entry's own row, hidden here, so index 1 is the first inserted tab.
    withoutFirst.erase(withoutFirst.begin() + 1);
    const auto kept = kestrum::EntriesOfRows(withoutFirst);
    ASSERT_EQ(kept.entries.size(), 1u);
    const PageException& entry = kept.entries.front();
    ASSERT_EQ(entry.tabs.size(), 1u);
    // The text shows which tab survived, the second one, while the number in extra has moved down
    // from 1 to 0 to close the gap.
    EXPECT_EQ(entry.tabs[0].tab.text, "sheet 1");
    EXPECT_EQ(entry.tabs[0].extra, 0);
    EXPECT_EQ(entry.tabs[0].staple, 4);
    EXPECT_EQ(entry.tabs[0].setEnd, 1);
    EXPECT_EQ(entry.tab.kind, 1);
    EXPECT_EQ(entry.tab.flag, 2);

    // A hidden row on its own still makes an entry. With no inserted rows beside it, both tab.kind
    // and tab.flag fall back to 0 from the 1 and 2 they keep above.
    const auto none = kestrum::EntriesOfRows({&rows[0]});
    ASSERT_EQ(none.entries.size(), 1u);
    EXPECT_TRUE(none.entries.front().tabs.empty());
    EXPECT_EQ(none.entries.front().tab.kind, 0);
    EXPECT_EQ(none.entries.front().tab.flag, 0);
}

TEST(TraysPpsRows, SelectedTabRowsAnswerAsTabEntries) {
    // This makes three rows of kinds 3, 5 and 7. The inserted row's 7 is reported as 5 in the
    // selection, while the kind 3 row passes through as it is.
    const auto rows = kestrum::RowsOfEntries(ListOf({PageSettingEntry(3, Pages({{2, 2}})), TabEntry(7, 0, 2, 1)}));
    settings::PageExceptionList out;
    kestrum::AppendSelectedEntries(Pointers(rows), out);
    std::vector<int> kinds;
    for (const PageException& entry : out.entries) kinds.push_back(entry.kind);
    EXPECT_EQ(kinds, (std::vector<int>{3, 5, 5}));
}

// Each entry the other page names selects one row equal to it in values
// and pages.
TEST(TraysPpsRows, TheTabPagesEntriesSelectTheRowsTheyEqual) {
    // Rows 0 and 4 are equal, row 1 is the tab entry's own row, and rows 2 and 3 are its inserted
    // tabs. Those two share page 7 yet differ in value, so asking for row 2 leaves row 3
    // unmatched. A wanted entry uses up one row: asking once for the repeated entry marks row 0,
    // asking twice marks rows 0 and 4.
    const auto rows = kestrum::RowsOfEntries(
        ListOf({PageSettingEntry(3, Pages({{2, 2}})), TabEntry(7, 0, 2, 2), PageSettingEntry(3, Pages({{2, 2}}))}));
    ASSERT_EQ(rows.size(), 5u);
    const struct {
        const char* what;
        std::vector<PageException> wanted;
        std::vector<bool> matched;
    } cases[] = {
        {"nothing", {}, {false, false, false, false, false}},
        {"the first inserted tab", {rows[2].entry}, {false, false, true, false, false}},
        {"one of two equal rows", {rows[0].entry}, {true, false, false, false, false}},
        {"both equal rows", {rows[0].entry, rows[0].entry}, {true, false, false, false, true}},
        {"other pages", {PageSettingEntry(3, Pages({{3, 3}}))}, {false, false, false, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kestrum::RowsMatchingEntries(Pointers(rows), ListOf(c.wanted)), c.matched) << c.what;
}

// The limit must apply before the value is narrowed to 16 bits: 65537 would otherwise wrap to 1.
// The longest input does not fit in 64 bits either and still has to give 40. Empty text and text
// without a number give 0.
TEST(TraysPpsRows, TheNumberOfSheetsSaturatesAtForty) {
    const struct {
        const char* typed;
        std::uint16_t sheets;
    } cases[] = {{"", 0},       {"abc", 0},    {"0", 0},
                 {"7", 7},      {"40", 40},    {"50", 40},
                 {"65535", 40}, {"65537", 40}, {"99999999999999999999", 40}};
    for (const auto& c : cases) EXPECT_EQ(kestrum::SheetCountFromText(c.typed), c.sheets) << c.typed;
}

TEST(TraysPpsRows, TheChapterPagesKeepTheLastThirty) {
    std::string oneToForty;
    // Forty single pages are typed as "1,2,...,40". Keeping the last thirty drops 1 to 10, and the
    // consecutive rest reads back as the range "11-40".
    for (int page = 1; page <= 40; ++page) oneToForty += (page > 1 ? "," : "") + std::to_string(page);
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {{"", ""}, {"3-5", "3-5"}, {"9,2 4", "2,4,9"}, {oneToForty, "11-40"}, {"1-100", "71-100"}};
    for (const auto& c : cases) {
        // A new record for each case keeps the pages of one case from showing up in the next.
        settings::CoreData record;
        const auto bytes = kestrum::ChapterPagesFromText(c.typed);
        const auto field = settings::FieldBytes<settings::field::ChapterPages>(record);
        // The field is a view into the record, so this copy is what stores the pages that
        // ChapterPagesText then reads. std::copy checks no bounds, so the parsed bytes must not
        // outnumber those of the field.
        std::copy(bytes.begin(), bytes.end(), field.begin());
        EXPECT_EQ(kestrum::ChapterPagesText(record), c.stored) << c.typed;
    }
}

TEST(TraysPpsRows, ATabRowKeepsOnlyTheLastPageTyped) {
    PageException tab = TabEntry(7);
    // The same text goes to both kinds of entry: the tab entry reduces "3-5,9" to page 9, while
    // the page-setting entry keeps both ranges.
    kestrum::ParseRowPages("3-5,9", tab);
    EXPECT_TRUE(tab.pages.Equals(Pages({{9, 9}})));
    PageException page = PageSettingEntry(3, {});
    kestrum::ParseRowPages("3-5,9", page);
    EXPECT_TRUE(page.pages.Equals(Pages({{3, 5}, {9, 9}})));
}

// The expected value is a row number in the text table, not the text itself. For punch and staple
// the pairs sit right at the edge: punch 5 has its own text and 6 falls back, staple 7 has its own
// and 8 falls back. The pages column has no value texts and answers -1, which is why the row type
// is signed.
TEST(TraysPpsRows, AValuePastItsTableShowsTheFallbackText) {
    const struct {
        PpsColumn column;
        int value;
        std::int64_t row;
    } cases[] = {
        {PpsColumn::Type, 3, text::L10N_OPT_PPSPRINTTYPE_PRINTSINGLESIDED},
        {PpsColumn::Type, 8, text::L10N_OPT_PPSPRINTTYPE_SAMEASBODY},
        {PpsColumn::Tray, 13, text::L10N_OPT_PPSSOURCE_PITRAY1},
        {PpsColumn::Tray, 18, text::L10N_OPT_PPSSOURCE_AUTO},
        {PpsColumn::Punch, 5, text::L10N_OPT_PPSPUNCH_GBCSTREAMPUNCH},
        {PpsColumn::Punch, 6, text::L10N_OPT_PPSPUNCH_SAMEASBODY},
        {PpsColumn::Staple, 7, text::L10N_OPT_PPSSTAPLE_2STAPLESNARROW},
        {PpsColumn::Staple, 8, text::L10N_OPT_PPSSTAPLE_SAMEASBODY},
        {PpsColumn::FinishStapling, 0, text::L10N_OPT_PPSFINISHSTAPLING_OFF},
        {PpsColumn::FinishStapling, 1, text::L10N_OPT_PPSFINISHSTAPLING_ON},
        {PpsColumn::Pages, 1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kestrum::ValueTextRow(c.column, c.value), c.row) << static_cast<int>(c.column) << " " << c.value;
}

}  // namespace
