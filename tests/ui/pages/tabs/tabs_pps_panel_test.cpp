// The tab insertion page in the main dialog, driven as the user drives it:
// sections, page mode, insertions, tab texts, deleting rows, the keys and
// clicks of the tab list, a commit that does not fit, the enabled states,
// the selection exchange with the page-settings page and the changes the
// host's sheet hears of.
#include "ui/pages/tabs/tabs_pps_panel.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/page_entries/stored_page_entries.h"
#include "settings/lists/finishing_predicates.h"
#include "settings/lists/pages/page_exception_bytes.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"
#include "tests/ui/pages/tabs/tabs_pps_page_fixture.h"
#include "ui/controls/text/refusal_beep.h"

namespace {

namespace field = settings::field;
using kestrum::TabsPpsPanel;

// Stands in for the page-settings page: answers the entries it was given
// and its selection-changed flag once.
class FakeTraysPps : public kestrum::Base4Panels, public rules::PageEntrySelection {
public:
    // Adds to what the caller already has in the list instead of replacing it. The entries are
    // handed out again on each call; only the flag is used up, so a second call answers false
    // until a test sets it again.
    bool GetSelectedEntries(settings::PageExceptionList& out) override {
        out.entries.insert(out.entries.end(), selected.entries.begin(), selected.entries.end());
        const bool changed = selectionChanged;
        selectionChanged = false;
        return changed;
    }

    settings::PageExceptionList selected;
    bool selectionChanged = false;
};

class TabsPpsPage : public testing_support::TabsPpsPageFixture {
protected:
    // The event is built by hand and processed at once by the list's handler, so its effect can be
    // checked as soon as this returns. No focus is needed.
    void PressKey(int code, bool control = false) const {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.SetControlDown(control);
        key.SetEventObject(&List());
        List().GetEventHandler()->ProcessEvent(key);
    }
    // Sends the double click alone, without the single click and selection that come first from a
    // real mouse. A test therefore sets the selection it wants before calling this.
    void DoubleClick(int row) const {
        wxCommandEvent clicked(wxEVT_LISTBOX_DCLICK, List().GetId());
        clicked.SetEventObject(&List());
        clicked.SetInt(row);
        List().GetEventHandler()->ProcessEvent(clicked);
    }
    // Unsigned, so that it compares with literals such as 4u without a signed/unsigned mismatch.
    unsigned Rows() const { return static_cast<unsigned>(List().GetItemCount()); }
    // The record's tab entries, as the page loads them.
    std::vector<settings::PageException> StoredTabs() const {
        // Decodes the live record and not the page's model, so the tests see what a change really
        // committed. Sorting makes front(), at(1) and back() dependable: after page 3 is moved to
        // 12 beside page 7, the order is 7, 12.
        settings::PageExceptionList list;
        rules::DecodeStoredPageExceptions(Live(), list);
        list.Sort();
        std::vector<settings::PageException> tabs;
        for (const auto& entry : list.entries)
            if (settings::IsTabKind(entry.kind)) tabs.push_back(entry);
        return tabs;
    }
    std::vector<std::uint16_t> StoredPages() const {
        std::vector<std::uint16_t> pages;
        for (const auto& entry : StoredTabs()) pages.push_back(rules::EntryPage(&entry));
        return pages;
    }
    // wxWidgets also reports a window as disabled when one of its parents is, so false does not
    // prove that the control itself was switched off.
    bool Enabled(const char* name) const { return Find<wxWindow>(name).IsEnabled(); }

    // The fake stands in for the page-settings page until the test ends.
    void StandInForTraysPps() {
        // Only the pointer in the dialog's page entry is swapped; the real page stays alive behind
        // it. If the entry is not found, trays_ stays null and TearDown has nothing to put back.
        trays_ = dialog->FindPageEntry("TraysPpsPanel");
        ASSERT_NE(trays_, nullptr);
        original_ = trays_->page;
        trays_->page = &fake;
    }
    // The real page goes back first, so the base class tears down with the dialog's own pointer in
    // place and nothing refers to the fake once the fixture is destroyed.
    void TearDown() override {
        if (trays_ != nullptr) trays_->page = original_;
        TabsPpsPageFixture::TearDown();
    }

    FakeTraysPps fake;

private:
    kestrum::PageEntry* trays_ = nullptr;
    kestrum::Base4Panels* original_ = nullptr;
};

TEST_F(TabsPpsPage, SectionsMakeOnePageRowEachAndReadBackNormalised) {
    Open();
    const std::size_t sent = Sent();
    // Given out of order, with a semicolon and a blank: the range gives pages 1, 2 and 3, and 10
    // sorts behind them. The four new entries still count as one change, and the text reads back
    // as "1-3,10".
    Sections("10; 1-3");
    EXPECT_EQ(Sent(), sent + 1);
    EXPECT_EQ(Rows(), 4u);
    EXPECT_EQ(StoredPages(), (std::vector<std::uint16_t>{1, 2, 3, 10}));
    EXPECT_EQ(Entry("TABSPPS_TXT_SECTIONS").GetValue(), "1-3,10");
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(page->Model().Row(row).IsPageRow());
    EXPECT_EQ(page->Model().PageRowIndex(10), 3);
}

TEST_F(TabsPpsPage, EveryUserChangeSendsOneChangeToTheSheet) {
    Open();
    Sections("2,5");
    SelectRows({0});
    // The steps build on each other and their order matters. Row 0 is page 2 and stays selected;
    // the insertion comes before its count, and moving the page to 3 keeps it ahead of page 5. The
    // delete at the end then removes that entry, which leaves only page 5.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"insert", [&] { Pick("TABSPPS_CH_INSERT", rules::kInsertAfter); }},
        {"insertions", [&] { SetSpin("TABSPPS_SPIN_INSERTIONS", 2); }},
        {"tab type", [&] { Pick("TABSPPS_CH_TABTYPE", 1); }},
        {"tab position", [&] { Pick("TABSPPS_CH_TABPOSITION", 0); }},
        {"tab text", [&] { Type("TABSPPS_TXT_TABTEXT", "Intro"); }},
        {"current page", [&] { SetSpin("TABSPPS_SPIN_CURRENTPAGE", 3); }},
        {"delete", [&] { PressKey(WXK_DELETE); }},
    };
    for (const auto& c : changes) {
        // Counted afresh for each step, so a step that sends two messages or none is reported
        // under its own name.
        const std::size_t sent = Sent();
        c.change();
        EXPECT_EQ(Sent(), sent + 1) << c.what;
    }
    EXPECT_EQ(StoredPages(), (std::vector<std::uint16_t>{5}));
}

TEST_F(TabsPpsPage, PrintingAPageOnBodyPaperPutsATabSheetBeforeIt) {
    Open();
    Sections("1-3,10");
    // Row 1 is page 2. Tab type 1 is picked before the page mode so that the test can follow where
    // the choice goes.
    SelectRows({1});
    Pick("TABSPPS_CH_TABTYPE", 1);
    Pick("TABSPPS_CH_PAGEMODE", rules::kPrintOnBody);
    EXPECT_EQ(Rows(), 5u);
    // The new sheet takes row 1 and pushes page 2 down to row 2; the selection follows the page
    // and does not stay at the old index.
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
    // Entry 1 is page 2. The chosen tab set has moved to the inserted sheet, and the page's own
    // entry is back at set 0.
    const settings::PageException stored = StoredTabs().at(1);
    EXPECT_EQ(stored.tab.kind, rules::kPrintOnBody);
    EXPECT_EQ(stored.tab.flag, rules::kInsertBefore);
    EXPECT_EQ(stored.tab.tabSet, 0);
    ASSERT_EQ(stored.tabs.size(), 1u);
    EXPECT_EQ(stored.tabs.front().tab.tabSet, 1);
    EXPECT_EQ(Shown("TABSPPS_CH_INSERT"), rules::kInsertBefore);
    // A page on body paper has no tab of its own to edit.
    EXPECT_FALSE(Enabled("TABSPPS_CH_TABTYPE"));
    EXPECT_FALSE(Enabled("TABSPPS_TXT_TABTEXT"));
    EXPECT_TRUE(Enabled("TABSPPS_SPIN_INSERTIONS"));
}

TEST_F(TabsPpsPage, InsertionsFollowTheSpinAndOffTurnsABodyPageBackToTab) {
    Open();
    Sections("1-3,10");
    // Row 3 is page 10, the last one, so its sheets are appended from row 4 on. With three
    // insertions there are 4 + 3 = 7 rows, and rows 4 to 6 are sheets.
    SelectRows({3});
    Pick("TABSPPS_CH_INSERT", rules::kInsertAfter);
    EXPECT_EQ(Rows(), 5u);
    SetSpin("TABSPPS_SPIN_INSERTIONS", 3);
    EXPECT_EQ(Rows(), 7u);
    EXPECT_TRUE(page->Model().Row(3).IsPageRow());
    for (int row = 4; row < 7; ++row) EXPECT_FALSE(page->Model().Row(row).IsPageRow()) << row;
    SetSpin("TABSPPS_SPIN_INSERTIONS", 1);
    EXPECT_EQ(Rows(), 5u);
    EXPECT_EQ(StoredTabs().back().tabs.size(), 1u);

    // A page on body paper goes together with an inserted sheet, so turning the insertion off also
    // puts the page back on a tab and leaves four plain page rows.
    Pick("TABSPPS_CH_PAGEMODE", rules::kPrintOnBody);
    Pick("TABSPPS_CH_INSERT", rules::kInsertOff);
    EXPECT_EQ(Rows(), 4u);
    EXPECT_EQ(StoredTabs().back().tab.kind, rules::kPrintOnTab);
    EXPECT_TRUE(StoredTabs().back().tabs.empty());
}

TEST_F(TabsPpsPage, DeletingTheOnlySheetRemovesABodyPageAndStopsATabPagesInsertions) {
    Open();
    Sections("4,8");
    // After both picks the rows are: sheet, page 4, sheet, page 8. Page 4 is on body paper, page 8
    // is still printed on a tab.
    SelectRows({0});
    Pick("TABSPPS_CH_PAGEMODE", rules::kPrintOnBody);
    SelectRows({2});
    Pick("TABSPPS_CH_INSERT", rules::kInsertBefore);
    ASSERT_EQ(Rows(), 4u);

    // Row 2 is the sheet before page 8. Page 8 has a tab of its own, so it survives with its
    // insertion off, moves up to row 2 and becomes the selected row.
    SelectRows({2});
    PressKey(WXK_DELETE);
    EXPECT_EQ(StoredPages(), (std::vector<std::uint16_t>{4, 8}));
    EXPECT_EQ(StoredTabs().back().tab.flag, rules::kInsertOff);
    EXPECT_EQ(Rows(), 3u);
    EXPECT_EQ(Selected(), (std::vector<int>{2}));

    // Row 0 is the only sheet of page 4, which is on body paper. Without that sheet nothing is
    // left of the entry, so the whole page goes and the sections text shrinks to "8".
    SelectRows({0});
    Click("TABSPPS_BTN_DELETE");
    EXPECT_EQ(StoredPages(), (std::vector<std::uint16_t>{8}));
    EXPECT_EQ(Entry("TABSPPS_TXT_SECTIONS").GetValue(), "8");
    EXPECT_EQ(Selected(), (std::vector<int>{0}));
}

TEST_F(TabsPpsPage, APageRowWithOneOfItsSheetsLeavesOnlyTheTabTypeToChoose) {
    Open();
    Sections("5");
    SelectRows({0});
    Pick("TABSPPS_CH_INSERT", rules::kInsertAfter);
    // Row 0 is page 5 and row 1 the sheet inserted after it. Both have a tab type and both can be
    // deleted, but the other settings checked here are closed for such a mixed selection.
    SelectRows({0, 1});
    EXPECT_FALSE(Enabled("TABSPPS_CH_PAGEMODE"));
    EXPECT_FALSE(Enabled("TABSPPS_CH_INSERT"));
    EXPECT_FALSE(Enabled("TABSPPS_SPIN_CURRENTPAGE"));
    EXPECT_TRUE(Enabled("TABSPPS_CH_TABTYPE"));
    EXPECT_TRUE(Enabled("TABSPPS_BTN_DELETE"));
}

TEST_F(TabsPpsPage, TabImageShiftAndLayoutLimitWhatCanBeEdited) {
    Open();
    Sections("5");
    app->Changes().UserSet<field::TabImageShift>(1);
    // Called by hand so that the page takes up the new shift value before the row is selected.
    page->OnSettingsLoaded(false);
    SelectRows({0});
    EXPECT_TRUE(Enabled("TABSPPS_SPIN_CURRENTPAGE"));
    EXPECT_TRUE(Enabled("TABSPPS_CH_TABTYPE"));
    EXPECT_TRUE(Enabled("TABSPPS_BTN_DELETE"));
    for (const char* name : {"TABSPPS_CH_PAGEMODE", "TABSPPS_CH_INSERT", "TABSPPS_SPIN_INSERTIONS",
                             "TABSPPS_CH_TABPOSITION", "TABSPPS_TXT_TABTEXT"})
        EXPECT_FALSE(Enabled(name)) << name;

    // Checked before the layout changes, to show that the shift alone leaves the sections usable
    // and that the layout is what closes them below.
    EXPECT_TRUE(Enabled("TABSPPS_BTN_UPDATE"));
    // This writes the field straight into the live record, so the enabled states are refreshed by
    // the explicit call that follows.
    settings::Set<field::Layout>(app->Changes().Live(), 1);
    page->UpdateEnabling();
    for (const char* name : {"TABSPPS_BTN_UPDATE", "TABSPPS_TXT_SECTIONS", "TABSPPS_LIST_TABTREE"})
        EXPECT_FALSE(Enabled(name)) << name;
}

// With tab images shifted, the tab type and the page the page still offers
// are stored as chosen, and the entry keeps its text and inserted sheet.
TEST_F(TabsPpsPage, WithShiftedTabImagesTheTypeAndPageChosenAreStoredWithTheEntrysTabs) {
    Open();
    Sections("2");
    SelectRows({0});
    Type("TABSPPS_TXT_TABTEXT", "Chapter A");
    Pick("TABSPPS_CH_INSERT", rules::kInsertBefore);
    app->Changes().UserSet<field::TabImageShift>(1);
    page->OnSettingsLoaded(false);
    // The entry still has its inserted sheet, but with the shift on the list shows the page row
    // alone.
    ASSERT_EQ(Rows(), 1u);
    SelectRows({0});
    Pick("TABSPPS_CH_TABTYPE", 1);
    SelectRows({0});
    SetSpin("TABSPPS_SPIN_CURRENTPAGE", 3);

    // Decoded from the field's own bytes and not through StoredTabs, to see the entry as it is
    // stored, with the text and the sheet that the shifted page offers no control for.
    const auto bytes = settings::FieldBytes<field::PageSpecificTrays>(Live());
    settings::PageExceptionList stored;
    settings::DecodePageExceptions(bytes.data(), bytes.size(), stored, false, false);
    ASSERT_EQ(stored.entries.size(), 1u);
    const settings::PageException& entry = stored.entries.front();
    EXPECT_EQ(rules::EntryPage(&entry), 3);
    EXPECT_EQ(entry.tab.tabSet, 1);
    EXPECT_EQ(entry.tab.text, "Chapter A");
    EXPECT_EQ(entry.tab.flag, rules::kInsertBefore);
    EXPECT_EQ(entry.tabs.size(), 1u);
}

TEST_F(TabsPpsPage, TwoRowsOfDifferentTabSetsShowNoTabTypeAndKeepThePositions) {
    Open();
    app->Changes().UserSet<field::Tab1NumOfTabs>(4);
    app->Changes().UserSet<field::Tab2NumOfTabs>(2);
    Sections("1,2");
    SelectRows({1});
    Pick("TABSPPS_CH_TABTYPE", 1);
    // The position list holds one item for the previous page plus one per tab of the set: 2 tabs
    // give 3 items ending in "2 / 2", 4 tabs give 5.
    EXPECT_EQ(Choice("TABSPPS_CH_TABPOSITION").GetCount(), 3u);
    EXPECT_EQ(Choice("TABSPPS_CH_TABPOSITION").GetString(2), "2 / 2");
    // Row 0 uses the set of 4 tabs and row 1 the set of 2. With no common type to show, the list
    // keeps the 3 items it had for row 1 and does not switch to 5.
    SelectRows({0, 1});
    EXPECT_EQ(Choice("TABSPPS_CH_TABTYPE").GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(Choice("TABSPPS_CH_TABPOSITION").GetCount(), 3u);
    EXPECT_EQ(Shown("TABSPPS_CH_TABPOSITION"), 0u);
    SelectRows({0});
    EXPECT_EQ(Choice("TABSPPS_CH_TABPOSITION").GetCount(), 5u);
    EXPECT_EQ(Choice("TABSPPS_CH_TABPOSITION").GetString(1), "1 / 4");
}

TEST_F(TabsPpsPage, ATabTextIsStoredWithThreeLinesAtMost) {
    Open();
    Sections("3");
    SelectRows({0});
    // Five lines with mixed line ends: the carriage return is dropped and so are lines four and
    // five, both in the record and in the entry the user sees.
    Type("TABSPPS_TXT_TABTEXT", "one\r\ntwo\nthree\nfour\nfive");
    EXPECT_EQ(StoredTabs().front().tab.text, "one\ntwo\nthree");
    EXPECT_EQ(Entry("TABSPPS_TXT_TABTEXT").GetValue(), "one\ntwo\nthree");
}

TEST_F(TabsPpsPage, ACommitThatDoesNotFitShowsTheStoredRowsAgainAndBeeps) {
    Open();
    Sections("1-25");
    // Kept for a comparison of whole entries, since a refused commit must leave no part of the 25
    // changes behind.
    const std::vector<settings::PageException> before = StoredTabs();
    PressKey('A', true);
    ASSERT_EQ(Selected().size(), 25u);
    // The beep counter keeps running, so the test compares the difference and not the absolute
    // count.
    const std::uint64_t beeps = kestrum::RefusalBeepCount();
    const std::size_t sent = Sent();
    // 25 texts of 1000 characters do not fit the page-specific list.
    Type("TABSPPS_TXT_TABTEXT", wxString(1000, 'x'));
    EXPECT_EQ(kestrum::RefusalBeepCount(), beeps + 1);
    EXPECT_EQ(Sent(), sent);
    EXPECT_EQ(StoredTabs(), before);
    // The page's model has to be rolled back as well as the record, or the next commit would carry
    // the refused texts along.
    for (const auto& entry : page->Model().Entries().entries) EXPECT_EQ(entry.tab.text, "");
    EXPECT_EQ(Entry("TABSPPS_TXT_TABTEXT").GetValue(), "");
    EXPECT_EQ(Rows(), 25u);
}

TEST_F(TabsPpsPage, CtrlASelectsEveryRowAndADoubleClickOnASheetRowChangesNothing) {
    Open();
    Sections("2,6");
    SelectRows({1});
    Pick("TABSPPS_CH_INSERT", rules::kInsertAfter);
    settings::PageExceptionList fetched;
    // Uses up the changed flag that the earlier selection raised, so the true answer further down
    // can only come from Ctrl+A.
    page->GetSelectedEntries(fetched);
    PressKey('A', true);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2}));
    fetched.entries.clear();
    EXPECT_TRUE(page->GetSelectedEntries(fetched));
    EXPECT_FALSE(page->GetSelectedEntries(fetched));
    // The list is not cleared between the two fetches above, so the count covers both: three
    // selected rows, taken twice.
    ASSERT_EQ(fetched.entries.size(), 6u);
    EXPECT_EQ(fetched.entries.back().kind, 7);
    EXPECT_EQ(rules::FirstPage(fetched.entries.back()), 6);

    // Row 2 is the sheet after page 6, where a double click leaves the selection as it is. On page
    // row 1 it selects both page rows and drops the sheet.
    SelectRows({2});
    DoubleClick(2);
    EXPECT_EQ(Selected(), (std::vector<int>{2}));
    DoubleClick(1);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
}

TEST_F(TabsPpsPage, ShowingThePageSelectsTheRowsThePageSettingsPageHasSelected) {
    Open();
    Sections("3,7,9");
    StandInForTraysPps();
    settings::PageExceptionList list;
    rules::DecodeStoredPageExceptions(Live(), list);
    list.Sort();
    for (const auto& entry : list.entries)
        if (rules::EntryPage(&entry) == 7 || rules::EntryPage(&entry) == 9) fake.selected.entries.push_back(entry);
    // Changes the copy of page 9 only, so it no longer equals the stored entry and cannot be
    // matched; page 7 still can.
    fake.selected.entries.back().tab.text = "differs";
    fake.selectionChanged = true;
    SelectRows({0});
    // Fetching marks the page's own selection of row 0 as delivered. Without this call it would
    // still be pending and would stand, as the next test shows.
    page->GetSelectedEntries(list);

    page->OnPageLeave();
    page->OnPageShow(false);
    // The page's own selection gave way to the other page's; the entry
    // that differs is not selected.
    EXPECT_EQ(Selected(), (std::vector<int>{1}));
}

TEST_F(TabsPpsPage, ItsOwnSelectionStandsUntilThePageSettingsPageFetchedIt) {
    Open();
    Sections("3,7");
    StandInForTraysPps();
    // Stops the test here if tab insertion is not possible, so the selection below is checked
    // under the condition meant.
    ASSERT_TRUE(settings::TabInsertionPossible(Live()));
    SelectRows({0});
    page->OnPageLeave();
    page->OnPageShow(false);
    EXPECT_EQ(Selected(), (std::vector<int>{0}));
}

TEST_F(TabsPpsPage, TheCurrentPageMovesAnEntryOnlyToAFreePage) {
    Open();
    Sections("3,7");
    SelectRows({0});
    // Page 7 already has an entry, so the move is refused and both pages stay. Page 12 is free:
    // the entry moves, sorts behind page 7, and the selection goes with it to row 1.
    SetSpin("TABSPPS_SPIN_CURRENTPAGE", 7);
    EXPECT_EQ(StoredPages(), (std::vector<std::uint16_t>{3, 7}));
    SetSpin("TABSPPS_SPIN_CURRENTPAGE", 12);
    EXPECT_EQ(StoredPages(), (std::vector<std::uint16_t>{7, 12}));
    EXPECT_EQ(Selected(), (std::vector<int>{1}));
    EXPECT_EQ(Entry("TABSPPS_TXT_SECTIONS").GetValue(), "7,12");
}

// The number of pixels that are not white after the list drew the row on
// a white picture.
int DrawnPixels(const kestrum::PdCcTabListBox& list, std::size_t row) {
    // A new bitmap has undefined contents, so it is cleared to white before the row is drawn. The
    // inner block ends the memory DC, which releases the bitmap; it should not be converted while
    // still selected into a DC.
    wxBitmap picture(200, 33);
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        list.OnDrawItem(dc, wxRect(0, 0, 200, 33), row);
    }
    const wxImage image = picture.ConvertToImage();
    int drawn = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 || image.GetBlue(x, y) != 255) ++drawn;
    return drawn;
}

TEST_F(TabsPpsPage, TheListInsideThePagesGroupBoxDrawsThePagesRows) {
    Open();
    Sections("4");
    // The list sits in a group box and is no direct child of the page, so it cannot rely on its
    // parent to reach the rows it draws. Row 0 leaves pixels; row 1, past the end, must draw
    // nothing.
    EXPECT_NE(List().GetParent(), page);
    EXPECT_GT(DrawnPixels(List(), 0), 0);
    EXPECT_EQ(DrawnPixels(List(), 1), 0);
}

TEST_F(TabsPpsPage, ThePageShowsItsLabelsAndControls) {
    Open();
    Sections("1-3,10");
    // Compared with the application's own text table and not with literals, so the test holds
    // whatever the wording is.
    EXPECT_EQ(Find<wxWindow>("TABSPPS_LBL_SECTIONS").GetLabel(),
              app->GetText(settings::text::L10N_TABSPPS_LBL_SECTIONS));
    EXPECT_EQ(Find<wxWindow>("TABSPPS_BTN_DELETE").GetLabel(), app->GetText(settings::text::L10N_TABSPPS_BTN_DELETE));
    EXPECT_EQ(Choice("TABSPPS_CH_PAGEMODE").GetString(1), app->GetText(settings::text::L10N_OPT_PAGEMODE_NOTAB));
    EXPECT_EQ(Choice("TABSPPS_CH_TABPOSITION").GetString(0),
              app->GetText(settings::text::L10N_OPT_TABPOSITION_PREVIOUSPAGE));
    EXPECT_TRUE(SavePageScreenshot("TabsPpsPanel", wxSize(760, 460), "tabs_pps_panel.png"));
}

}  // namespace
