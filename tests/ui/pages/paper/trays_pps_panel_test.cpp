// The page-settings page with the running application: entries added,
// edited and deleted through its list with the record following at once,
// the row colours of an edit in progress, the inserted-tab rows, the
// chapter controls, the columns the units leave, and the selection
// exchanged with the tab insertion page.
#include "ui/pages/paper/trays_pps_panel.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/page_entries/page_entry_rules.h"
#include "rules/page_entries/stored_page_entries.h"
#include "settings/lists/pages/page_exception_bytes.h"
#include "settings/lists/pages/page_range_text.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/record/text_rows.h"
#include "tests/rules/page_entries/tab_entry_builders.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/framed_page.h"
#include "tests/ui/pages/settings_page_fixture.h"
#include "ui/controls/list/list_ctrl_editor.h"

namespace {

namespace field = settings::field;
namespace text = settings::text;
using kestrum::DwCcListCellKind;
using kestrum::PpsColumn;
using settings::InstalledUnit;
using settings::PageException;
using settings::PageExceptionList;
using settings::testing::ListOf;
using settings::testing::Pages;
using settings::testing::PageSettingEntry;
using settings::testing::TabEntry;
using testing_support::kMillimetres;
using testing_support::Settle;

// Writes the entries straight into the record's bytes, past the change engine, so there is no
// history entry and no message, and an open page does not notice. The copy does not check its
// length; it relies on the encoder giving no more bytes than the field holds.
void StoreInto(settings::CoreData& record, const PageExceptionList& list) {
    const std::vector<std::uint8_t> bytes = rules::EncodeFittingPageExceptions(list);
    const auto stored = settings::FieldBytes<field::PageSpecificTrays>(record);
    std::copy(bytes.begin(), bytes.end(), stored.begin());
}

// The other page of the selection exchange: answers the entries it was
// given and whether its user changed its selection.
class FakeTabsPage : public kestrum::Base4Panels, public rules::PageEntrySelection {
public:
    // Appends to the caller's list without clearing it and counts the calls, so a test can tell
    // whether the page asked at all. The changed flag stays set after a read, unlike on the real
    // page, where reading uses it up.
    bool GetSelectedEntries(PageExceptionList& out) override {
        out.entries.insert(out.entries.end(), selected.entries.begin(), selected.entries.end());
        ++asked;
        return changed;
    }
    PageExceptionList selected;
    bool changed = false;
    int asked = 0;
};

// Drives the page's list as the user does: choices picked and texts typed
// in its cells, the Delete key, the selection.
struct ListDriver {
    // Turns a column's name into its index in the list, which all the list's calls need. It asks
    // the page each time, so page must be set first.
    int Column(PpsColumn column) const { return page->ColumnIndex(column); }
    wxString Cell(int row, PpsColumn column) const { return wxString(list->GetCellText(row, Column(column))); }
    // Counts every row, including hidden ones and the row for new entries. The expected counts in
    // the tests are therefore at least one above the number of entries, except for read-only
    // settings.
    int Rows() const { return list->GetRowCount(kestrum::DwCcListRowSet::All); }

    // Gives null both when no editor opened, for instance on a read-only cell, and when the cell's
    // editor is not a choice.
    kestrum::PdCcChoice* OpenChoice(int row, PpsColumn column) {
        list->BeginChoiceEdit(row, Column(column));
        kestrum::DwCcListCtrlEditor* editor = list->GetActiveEditor();
        return editor != nullptr ? kestrum::ObjectAs<kestrum::PdCcChoice>(editor->GetEditor()) : nullptr;
    }
    void CloseChoice() {
        // The editor may already be gone after a pick. Then there is nothing to commit, and only
        // the pending work is let through.
        if (kestrum::DwCcListCtrlEditor* editor = list->GetActiveEditor()) editor->Commit();
        Settle();
    }
    // The user picks the item of the key in the cell's choice.
    void Pick(int row, PpsColumn column, kestrum::ChoiceKey key) {
        kestrum::PdCcChoice* choice = OpenChoice(row, column);
        // A fatal assertion in a helper leaves the helper only. The calling test goes on, so its
        // own checks may fail as a consequence.
        ASSERT_NE(choice, nullptr);
        choice->SetSelectionNotify(choice->FindItemByKey(key), true);
        CloseChoice();
    }
    wxTextCtrl* OpenText(int row, PpsColumn column, const wxString& typed) {
        list->BeginTextEdit(row, Column(column));
        kestrum::DwCcListCtrlEditor* editor = list->GetActiveEditor();
        auto* entry = editor != nullptr ? kestrum::ObjectAs<wxTextCtrl>(editor->GetEditor()) : nullptr;
        // ChangeValue replaces the text without raising a text event, so the page does not hear
        // any typing. A test that needs the reaction to typing sends the list's changing event
        // itself.
        if (entry != nullptr) entry->ChangeValue(typed);
        return entry;
    }
    // The user types the text into the cell and leaves it.
    void Type(int row, PpsColumn column, const wxString& typed) {
        ASSERT_NE(OpenText(row, column, typed), nullptr);
        list->GetActiveEditor()->Commit();
        Settle();
    }
    void PressDelete() {
        // The key event is built by hand and handed to the list's own handler, so it takes the
        // path of a real key press without the list needing the keyboard focus.
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = WXK_DELETE;
        key.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(key);
        Settle();
    }
    void SelectOnly(std::initializer_list<int> rows) {
        // Row -1 with true clears the selection, and the rows are then added with false, which
        // keeps those already selected. SelectOnly({}) thus leaves nothing selected.
        list->SelectRow(-1, kestrum::kSelectRow, true);
        for (int row : rows) list->SelectRow(row, kestrum::kSelectRow, false);
        Settle();
    }

    // Neither pointer is owned. Both are null until the fixture or the test has opened the page
    // and set them, and nearly every helper above uses them unchecked.
    kestrum::TraysPpsPanel* page = nullptr;
    kestrum::PdCcListCtrl* list = nullptr;
};

// Reads the entries as the rules do, which reduces tab entries while tab images are shifted.
// FullyStoredIn below reads the same bytes without that reduction.
PageExceptionList StoredIn(const settings::CoreData& record) {
    PageExceptionList list;
    rules::DecodeStoredPageExceptions(record, list);
    return list;
}

// The framed page and the list driver each have a member named page. The using declaration makes
// the plain name mean the framed one, so the driver's pointer has to be set separately.
class TraysPpsPage : public testing_support::FramedPage<kestrum::TraysPpsPanel>, protected ListDriver {
protected:
    using FramedPage::page;
    // The page over the entries, with the units installed first.
    void OpenWith(const PageExceptionList& entries, std::vector<InstalledUnit> units = {},
                  const std::function<void(settings::CoreData&)>& prepare = {}) {
        // The callback fills the record in a fixed order: units, then entries, then prepare. As
        // prepare comes last, it can set document fields such as stapling on top of everything
        // else.
        Open("TraysPpsPanel", kMillimetres, [&](settings::CoreData& record) {
            for (InstalledUnit unit : units) app->Changes().Installed().Set(unit, 1);
            StoreInto(record, entries);
            if (prepare) prepare(record);
        });
        // The driver's helpers read their own pointer, so without this line they would work on
        // null although the fixture has its page.
        ListDriver::page = page;
        list = page->List();
        ASSERT_NE(list, nullptr);
    }

    PageExceptionList Stored() const { return StoredIn(Live()); }
    std::vector<int> StoredKinds() const {
        std::vector<int> kinds;
        // Stored() returns a temporary list. The loop binds to its entries member, which keeps the
        // whole temporary alive until the loop ends.
        for (const PageException& entry : Stored().entries) kinds.push_back(entry.kind);
        return kinds;
    }
    wxButton& Button(const char* name) const { return Find<wxButton>(name); }
    kestrum::ListColour Colour(int row) const { return list->GetRowBackgroundColour(row); }
};

bool IsColour(const kestrum::ListColour& colour, int red, int green, int blue) {
    return colour.red == red && colour.green == green && colour.blue == blue;
}

TEST_F(TraysPpsPage, AnEmptyListShowsOnlyTheRowForNewEntriesWithItsHint) {
    OpenWith({});
    ASSERT_EQ(Rows(), 1);
    // The row for new entries has no stored entry behind it, so RowAt gives null for it, while
    // NewEntryRow tells where it is.
    EXPECT_EQ(page->RowAt(0), nullptr);
    EXPECT_EQ(page->NewEntryRow(), 0);
    EXPECT_EQ(Cell(0, PpsColumn::Type), Text(text::L10N_TRAYSPPS_HINT_TRAYSPERPAGESETTINGS));
    EXPECT_FALSE(Button("TRAYSPPS_BTN_DELETESELECTEDPPS").IsEnabled());
    EXPECT_FALSE(Button("TRAYSPPS_BTN_DELETEALLPPS").IsEnabled());
    EXPECT_EQ(Button("TRAYSPPS_BTN_DELETEALLPPS").GetLabel(), Text(text::L10N_TRAYSPPS_BTN_DELETEALLPPS));
}

// Whatever cell of the new row the user edits offers the print types; the
// blank sheet before the first page is stored at once, with one sheet from
// a tray, and cannot be picked for a second row.
TEST_F(TraysPpsPage, ANewEntryIsStoredAtOnceAndTheFirstPageBlankIsOfferedOnce) {
    OpenWith({});
    const std::size_t sent = Sent();
    Pick(0, PpsColumn::PaperName, rules::print_type::kBlankBeforeFirstPage);
    EXPECT_EQ(Sent(), sent + 1);
    ASSERT_EQ(StoredKinds(), std::vector<int>{1});
    // This has to be a copy. Stored() returns a temporary, and a reference to its first entry
    // would dangle after this statement.
    const PageException stored = Stored().entries.front();
    EXPECT_EQ(stored.insertCount, 1);
    EXPECT_EQ(stored.tray, rules::entry_tray::kTray1);
    // The edited row became the stored entry, and a fresh row for new entries was added below it.
    ASSERT_EQ(Rows(), 2);
    EXPECT_NE(page->RowAt(0), nullptr);
    EXPECT_EQ(Cell(0, PpsColumn::Type), Text(text::L10N_OPT_PPSPRINTTYPE_INSERTBLANKBEFOREFSTPAGE));
    EXPECT_TRUE(Button("TRAYSPPS_BTN_DELETEALLPPS").IsEnabled());

    kestrum::PdCcChoice* choice = OpenChoice(page->NewEntryRow(), PpsColumn::Type);
    ASSERT_NE(choice, nullptr);
    // The blank sheet before the first page stays in the choice but is disabled, whereas the tab
    // type further down is missing altogether.
    EXPECT_TRUE(choice->IsItemDisabled(rules::print_type::kBlankBeforeFirstPage));
    EXPECT_FALSE(choice->IsItemDisabled(rules::print_type::kBlankAfterPage));
    EXPECT_EQ(choice->FindItemByKey(rules::print_type::kTab), wxNOT_FOUND);
    // Selects the disabled item from code, past what the control would let a user do. The record
    // must still hold a single entry, so the refusal cannot rest on the look of the item alone.
    choice->SetSelectionNotify(choice->FindItemByKey(rules::print_type::kBlankBeforeFirstPage), true);
    CloseChoice();
    EXPECT_EQ(StoredKinds(), std::vector<int>{1});
}

// Each edit is one change of the record, heard once by the host's sheet.
TEST_F(TraysPpsPage, EachEditOfARowIsOneChangeOfTheRecord) {
    PageException blank = PageSettingEntry(2, Pages({{4, 4}}));
    blank.tray = rules::entry_tray::kPITray1;
    blank.insertCount = 1;
    OpenWith(ListOf({PageSettingEntry(3, Pages({{1, 10}})), blank}),
             {InstalledUnit::PostInserter, InstalledUnit::Stapler, InstalledUnit::PunchUnit},
             [](settings::CoreData& record) { settings::Set<field::Staple>(record, 1); });
    // The cases run in order on one page, and each starts from what the previous one left. The
    // case with 65537 sheets relies on the 40 stored by the case before it.
    const struct {
        const char* what;
        std::function<void()> edit;
        std::function<bool(const PageExceptionList&)> stored;
    } cases[] = {
        {"pages", [&] { Type(0, PpsColumn::Pages, "2-3,5"); },
         [](const PageExceptionList& l) {
             // A single page is stored as a range with equal ends, so the typed 2-3,5 becomes the
             // ranges 2 to 3 and 5 to 5.
             return l.entries.front().pages.Equals(Pages({{2, 3}, {5, 5}}));
         }},
        {"sheets", [&] { Type(1, PpsColumn::Sheets, "7"); },
         [](const PageExceptionList& l) { return l.entries.back().insertCount == 7; }},
        {"fifty sheets", [&] { Type(1, PpsColumn::Sheets, "50"); },
         [](const PageExceptionList& l) { return l.entries.back().insertCount == 40; }},
        {"65537 sheets", [&] { Type(1, PpsColumn::Sheets, "65537"); },
         [&](const PageExceptionList& l) {
             // Cut to 16 bits, 65537 would become 1. The result has to be the limit of 40 instead,
             // so the number is limited before it is narrowed. The cell must show the limited
             // number and not the typed one.
             return l.entries.back().insertCount == 40 && Cell(1, PpsColumn::Sheets) == "40";
         }},
        {"tray", [&] { Pick(1, PpsColumn::Tray, rules::entry_tray::kTray1); },
         [](const PageExceptionList& l) { return l.entries.back().tray == rules::entry_tray::kTray1; }},
        {"staple", [&] { Pick(0, PpsColumn::Staple, 4); },
         [](const PageExceptionList& l) { return l.entries.front().staple == 4; }},
        {"punch", [&] { Pick(0, PpsColumn::Punch, 1); },
         [](const PageExceptionList& l) { return l.entries.front().punch == 1; }},
        {"finish stapling",
         [&] {
             SelectOnly({});
             list->ToggleCheckCell(0, Column(PpsColumn::FinishStapling));
             Settle();
         },
         [](const PageExceptionList& l) { return l.entries.front().setEnd == 1; }},
    };
    for (const auto& c : cases) {
        // The count is read anew for each case, so a surplus message fails the case that caused it
        // and not the ones after it.
        const std::size_t sent = Sent();
        c.edit();
        EXPECT_EQ(Sent(), sent + 1) << c.what;
        EXPECT_TRUE(c.stored(Stored())) << c.what;
    }
    EXPECT_EQ(Cell(0, PpsColumn::Pages), "2-3,5");
    EXPECT_TRUE(list->IsCellChecked(0, Column(PpsColumn::FinishStapling)));
}

// While the user types, the row whose pages the edit would take turns
// orange; applying leaves it the rest.
TEST_F(TraysPpsPage, TypedPagesColourTheRowTheyTakeFromBeforeTheyApply) {
    OpenWith(ListOf({PageSettingEntry(3, Pages({{1, 10}})), PageSettingEntry(3, Pages({{20, 20}}))}));
    EXPECT_FALSE(IsColour(Colour(0), 255, 128, 0));
    wxTextCtrl* editor = OpenText(1, PpsColumn::Pages, "3-5");
    ASSERT_NE(editor, nullptr);
    // The text was put in without an event, so the notice that the user is typing is sent by hand.
    // The page answers it with the colour preview.
    list->SendEditEvent(kestrum::EVT_DWCC_LIST_TEXT_EDIT_CHANGING, 1, Column(PpsColumn::Pages), editor);
    EXPECT_TRUE(IsColour(Colour(0), 255, 128, 0));
    // The preview touches only the colour. The record keeps pages 1 to 10 until the edit is
    // committed.
    EXPECT_TRUE(Stored().entries.front().pages.Equals(Pages({{1, 10}})));
    list->GetActiveEditor()->Commit();
    Settle();
    // Pages 1 to 10 without the taken 3 to 5 leave 1-2 and 6-10. The second row's former page 20
    // is replaced, not added to.
    EXPECT_EQ(Cell(0, PpsColumn::Pages), "1-2,6-10");
    EXPECT_EQ(Cell(1, PpsColumn::Pages), "3-5");
    EXPECT_TRUE(Stored().entries.front().pages.Equals(Pages({{1, 2}, {6, 10}})));
    EXPECT_FALSE(IsColour(Colour(0), 255, 128, 0));

    // Taking all its pages removes the other row.
    Type(1, PpsColumn::Pages, "1-10");
    EXPECT_EQ(Stored().entries.size(), 1u);
    // The other row had only 1-2 and 6-10 left, all within 1-10, so its entry goes. What stays is
    // one entry and the row for new entries.
    EXPECT_EQ(Rows(), 2);
}

TEST_F(TraysPpsPage, ARowWithoutPagesIsOrange) {
    OpenWith(ListOf({PageSettingEntry(3, {}), PageSettingEntry(3, Pages({{2, 2}}))}));
    EXPECT_TRUE(IsColour(Colour(0), 255, 128, 0));
    EXPECT_FALSE(IsColour(Colour(1), 255, 128, 0));
}

// A tab entry printed on body paper with two tabs after page 7 shows the
// two inserted tabs only; deleting both shows the tab entry again, which
// no longer inserts tabs.
TEST_F(TraysPpsPage, DeletingTheInsertedTabRowsLeavesTheTabEntry) {
    OpenWith(ListOf({TabEntry(7, 1, 2, 2)}));
    // The four rows are the tab entry, its two inserted tabs and the row for new entries. The tab
    // entry is hidden but still counted, so the inserted tabs stand at rows 1 and 2.
    ASSERT_EQ(Rows(), 4);
    EXPECT_FALSE(list->IsRowShown(0));
    for (int row : {1, 2}) {
        EXPECT_TRUE(list->IsRowShown(row));
        EXPECT_EQ(Cell(row, PpsColumn::Type), Text(text::L10N_OPT_PPSPRINTTYPE_INSERTTABAFTER)) << row;
        EXPECT_EQ(Cell(row, PpsColumn::Pages), "7") << row;
    }
    SelectOnly({1, 2});
    EXPECT_TRUE(Button("TRAYSPPS_BTN_DELETESELECTEDPPS").IsEnabled());
    const std::size_t sent = Sent();
    PressDelete();
    // Two rows are deleted, but the record changes once and the host gets one message.
    EXPECT_EQ(Sent(), sent + 1);
    const PageExceptionList stored = Stored();
    // The entry itself must survive, since the deleted rows were only its inserted tabs. Its tab
    // kind and flag drop to 0 along with them, and the hidden row comes back.
    ASSERT_EQ(stored.entries.size(), 1u);
    EXPECT_TRUE(stored.entries.front().tabs.empty());
    EXPECT_EQ(stored.entries.front().tab.kind, 0);
    EXPECT_EQ(stored.entries.front().tab.flag, 0);
    ASSERT_EQ(Rows(), 2);
    EXPECT_TRUE(list->IsRowShown(0));
    EXPECT_EQ(Cell(0, PpsColumn::Type), Text(text::L10N_OPT_PPSPRINTTYPE_TAB));
}

TEST_F(TraysPpsPage, ANewPageOfATabRowMovesItsInsertedTabs) {
    OpenWith(ListOf({TabEntry(7, 0, 2, 2)}));
    ASSERT_EQ(Rows(), 4);
    Type(0, PpsColumn::Pages, "9");
    // The inserted tabs have no page of their own and show that of their tab entry. All three rows
    // move from 7 to 9 together, while the record still holds one entry with two tabs.
    for (int row : {0, 1, 2}) EXPECT_EQ(Cell(row, PpsColumn::Pages), "9") << row;
    const PageExceptionList stored = Stored();
    ASSERT_EQ(stored.entries.size(), 1u);
    EXPECT_TRUE(stored.entries.front().pages.Equals(Pages({{9, 9}})));
    EXPECT_EQ(stored.entries.front().tabs.size(), 2u);
}

TEST_F(TraysPpsPage, DeleteAndClearAllStoreWhatIsLeft) {
    OpenWith(ListOf({PageSettingEntry(3, Pages({{1, 1}})), PageSettingEntry(3, Pages({{3, 3}})),
                     PageSettingEntry(4, Pages({{5, 5}})), PageSettingEntry(4, Pages({{7, 7}}))}));
    // The selection has a gap on purpose. Only page 5 may remain, which would fail if the row
    // numbers shifted while the rows were being removed one after another.
    SelectOnly({0, 1, 3});
    PressDelete();
    ASSERT_EQ(Stored().entries.size(), 1u);
    EXPECT_TRUE(Stored().entries.front().pages.Equals(Pages({{5, 5}})));
    EXPECT_EQ(Rows(), 2);

    wxCommandEvent click(wxEVT_BUTTON, Button("TRAYSPPS_BTN_DELETEALLPPS").GetId());
    click.SetEventObject(&Button("TRAYSPPS_BTN_DELETEALLPPS"));
    // The click goes through the button's own handler, as a real one would, and no rows need to be
    // selected for this button.
    Button("TRAYSPPS_BTN_DELETEALLPPS").GetEventHandler()->ProcessEvent(click);
    Settle();
    EXPECT_TRUE(Stored().entries.empty());
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(Button("TRAYSPPS_BTN_DELETEALLPPS").IsEnabled());
}

TEST_F(TraysPpsPage, TheChapterPagesStoreTheLastThirtyTyped) {
    OpenWith({});
    auto& pages = Find<kestrum::PdCcTextCtrl>("TRAYSPPS_TXT_CHAPTERPAGES");
    EXPECT_EQ(Find<kestrum::PdCcCheckBox>("TRAYSPPS_CHK_CHAPTERMODE").GetLabel(), Text(text::L10N_LBL_CHAPTER));
    std::string oneToForty;
    for (int page = 1; page <= 40; ++page) oneToForty += (page > 1 ? "," : "") + std::to_string(page);
    const std::size_t sent = Sent();
    // Unlike ChangeValue, SetValue raises a text event, so this counts as typing and the page
    // stores the text at once.
    pages.SetValue(oneToForty);
    Settle();
    EXPECT_EQ(Sent(), sent + 1);
    // Of the forty pages typed, the last thirty are kept: 11 to 40, written as one range.
    EXPECT_EQ(kestrum::ChapterPagesText(Live()), "11-40");

    // A change from elsewhere shows in the text.
    const auto bytes = kestrum::ChapterPagesFromText("2,4");
    app->Changes().UserSet<field::ChapterPages>(reinterpret_cast<const char*>(bytes.data()));
    Settle();
    EXPECT_EQ(pages.GetValue(), "2,4");
}

// The page hears the installed units from its creation on.
// A list sorted by the user stays sorted when it is rebuilt, with the
// selection on the same entries and the row for new entries last.
TEST_F(TraysPpsPage, ARebuiltListKeepsItsSortAndSelection) {
    OpenWith(ListOf({PageSettingEntry(3, Pages({{5, 5}})), PageSettingEntry(3, Pages({{1, 1}})),
                     PageSettingEntry(4, Pages({{3, 3}}))}));
    // False sorts in ascending order, so the entries for pages 5, 1 and 3 are shown as 1, 3, 5.
    list->SortByColumn(Column(PpsColumn::Pages), false, nullptr);
    int five = 0;
    while (five < Rows() && Cell(five, PpsColumn::Pages) != "5") ++five;
    // The sort has moved the entry for page 5, so its row is searched by its text. A search that
    // ran to the end means the entry is missing, and the test must stop before selecting it.
    ASSERT_LT(five, Rows());
    SelectOnly({five});
    // Showing the page again rebuilds its rows, which is where the sort order and the selection
    // could get lost.
    page->OnPageShow(false);
    Settle();
    std::vector<wxString> pages;
    for (int row = 0; row < 3; ++row) pages.push_back(Cell(row, PpsColumn::Pages));
    EXPECT_EQ(pages, (std::vector<wxString>{"1", "3", "5"}));
    EXPECT_EQ(page->NewEntryRow(), 3);
    std::vector<int> selected;
    list->GetSelectedRows(selected);
    // Page 5 stands in row 2 of the sorted list. The selection has to follow the entry there and
    // not the row number it had when the list was built.
    EXPECT_EQ(selected, std::vector<int>{2});
}

// A language switch titles the columns and writes the rows anew.
TEST_F(TraysPpsPage, ALanguageSwitchShowsTheListInTheNewLanguage) {
    OpenWith(ListOf({PageSettingEntry(3, Pages({{1, 2}}))}));
    app->SetLanguage(2);
    Settle();
    const kestrum::DwCcListColumn* type = list->GetColumn(Column(PpsColumn::Type));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(wxString(type->label), Text(text::L10N_TRAYSPPS_LIST_PPSTRAYS_PPSPRINTTYPE));
    EXPECT_EQ(Cell(0, PpsColumn::Type), Text(text::L10N_OPT_PPSPRINTTYPE_PRINTSINGLESIDED));
    EXPECT_EQ(Cell(1, PpsColumn::Type), Text(text::L10N_TRAYSPPS_HINT_TRAYSPERPAGESETTINGS));
    // The checks above compare the cells with the application's texts, which would also match if
    // the language had not changed at all. The English literal shows that it did, and language 0
    // brings it back below.
    EXPECT_NE(Cell(0, PpsColumn::Type), "Print (1-Sided)");
    app->SetLanguage(0);
    Settle();
    EXPECT_EQ(Cell(0, PpsColumn::Type), "Print (1-Sided)");
}

// From its creation on, the page keeps the stored entries in line with
// the document: a front cover takes the blank sheet before the first page.
TEST_F(TraysPpsPage, ADocumentChangeRemovesTheEntriesItLeavesNoRoomFor) {
    PageException blank;
    blank.kind = rules::print_type::kBlankBeforeFirstPage;
    blank.tray = rules::entry_tray::kTray1;
    blank.insertCount = 1;
    OpenWith(ListOf({blank, PageSettingEntry(3, Pages({{2, 2}}))}));
    // The page starts to hear document changes with its creation notice, so the test sends that
    // before changing the document.
    page->OnPageCreated();
    const std::size_t sent = Sent();
    app->Changes().UserSet<field::FrontCoverTray>(settings::values::FrontCoverTray::kTray1);
    Settle();
    EXPECT_EQ(StoredKinds(), std::vector<int>{3});
    // Storing the aligned entries is a change of its own.
    EXPECT_EQ(Sent(), sent + 2);
}

// Created in another page's window, the chapter pages text is the
// feature's control with the check box as its label.
TEST_F(TraysPpsPage, TheChapterFeatureElsewhereShowsTheCheckBoxAsTheTextsLabel) {
    OpenWith({});
    // The panel is a child of the frame and goes with it, so neither it nor the controls created
    // in it are deleted here.
    auto* parent = new wxPanel(frame);
    const kestrum::FeatureControls controls = page->CreateFeatureControls(141, parent, nullptr);
    auto* pages = kestrum::ObjectAs<kestrum::PdCcTextCtrl>(controls.control);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->GetParent(), parent);
    EXPECT_FALSE(pages->IsShown());
    EXPECT_NE(kestrum::ObjectAs<kestrum::PdCcCheckBox>(controls.label), nullptr);
    EXPECT_EQ(controls.proportion, 1);
    EXPECT_EQ(controls.flags, 192);
    pages->SetValue("5,3");
    Settle();
    // The pages typed as 5,3 come back as 3,5, so they are stored in ascending order. The control
    // works on the record although it stands outside the page.
    EXPECT_EQ(kestrum::ChapterPagesText(Live()), "3,5");
    // The id next to the page's own feature is not one of its features, so the page answers with a
    // null control.
    EXPECT_EQ(page->CreateFeatureControls(140, parent, nullptr).control, nullptr);
}

TEST_F(TraysPpsPage, TheColumnsFollowTheInstalledUnits) {
    OpenWith({});
    page->OnPageCreated();
    // Post inserter, multi folder, large post inserter, stapler.
    const struct {
        const char* what;
        std::uint8_t units[4];
        bool sheets;
        bool staple;
    } cases[] = {
        {"none", {0, 0, 0, 0}, false, false},        {"post inserter", {1, 0, 0, 0}, true, false},
        {"multi folder", {0, 1, 0, 0}, true, false}, {"large post inserter and stapler", {0, 0, 1, 1}, true, true},
        {"stapler", {0, 0, 0, 1}, false, true},
    };
    const InstalledUnit units[] = {InstalledUnit::PostInserter, InstalledUnit::MultiFolder,
                                   InstalledUnit::LargePostInserter, InstalledUnit::Stapler};
    // The cases share one page, so columns must also disappear again: the sheets column is shown
    // for three cases in a row and has to be gone in the last one.
    for (const auto& c : cases) {
        // The units as given, whether or not the device offers them so.
        kestrum::ChangeEngine& engine = app->Changes();
        std::vector<const void*> changed;
        for (std::size_t i = 0; i < std::size(units); ++i) {
            // Setting a unit tells nobody, so the addresses are collected and reported together
            // after the loop. The page then reacts to the finished combination and not to each
            // unit in turn.
            engine.Installed().Set(units[i], c.units[i]);
            changed.push_back(engine.UnitAddress(units[i]));
        }
        engine.NotifyChanges(changed);
        Settle();
        // Any of the first three units brings the sheets column, while the two stapling columns
        // depend on the stapler alone. The pages column stays in every case.
        EXPECT_EQ(list->IsColumnShown(Column(PpsColumn::Sheets)), c.sheets) << c.what;
        EXPECT_EQ(list->IsColumnShown(Column(PpsColumn::Staple)), c.staple) << c.what;
        EXPECT_EQ(list->IsColumnShown(Column(PpsColumn::FinishStapling)), c.staple) << c.what;
        EXPECT_TRUE(list->IsColumnShown(Column(PpsColumn::Pages))) << c.what;
    }
}

TEST_F(TraysPpsPage, FinishStaplingIsEditableOnlyWhenTheDocumentStaples) {
    OpenWith(ListOf({PageSettingEntry(3, Pages({{1, 1}}))}), {InstalledUnit::Stapler});
    for (std::uint8_t staple : {1, 0}) {
        // The field is written straight into the live record, past the engine, so the page hears
        // nothing. RefreshColumns has to be called for the column to follow.
        settings::Set<field::Staple>(app->Changes().Live(), staple);
        page->RefreshColumns();
        EXPECT_EQ(list->IsColumnEditable(Column(PpsColumn::FinishStapling)), staple != 0) << int{staple};
    }
}

TEST_F(TraysPpsPage, ItListsTheChapterModeFeature) {
    OpenWith({});
    const struct {
        unsigned flags;
        std::vector<int> ids;
    } cases[] = {{0, {}}, {1, {141}}, {2, {141}}, {5, {141}}};
    for (const auto& c : cases) EXPECT_EQ(Listed(c.flags), c.ids) << c.flags;
    HideField(Live().Bytes() + field::ChapterMode::kOffset);
    // Hiding the field removes the feature for flags 5 but not for flags 1. The two differ by the
    // bit 4, so that bit is what leaves hidden fields out.
    EXPECT_EQ(Listed(5), std::vector<int>{});
    EXPECT_EQ(Listed(1), std::vector<int>{141});
}

// The selection exchange with the tab insertion page, here a fake one in
// its row of the dialog.
class TraysPpsSelection : public TraysPpsPage {
protected:
    void SetUp() override {
        OpenWith(ListOf({PageSettingEntry(3, Pages({{2, 2}})), TabEntry(7, 0, 2, 2)}));
        // The exchange partner is looked up through the dialog's entry for the tab insertion page.
        // Putting the fake into that entry is enough for the page under test to find it.
        tabsRow = dialog->FindPageEntry("TabsPpsPanel");
        ASSERT_NE(tabsRow, nullptr);
        previous = tabsRow->page;
        // Created as a child of the frame, the fake is deleted with it. The pointer kept here does
        // not own it.
        tabs = new FakeTabsPage();
        tabs->Create(frame);
        tabsRow->page = tabs;
    }
    void TearDown() override {
        // The original page is put back before the base class takes the dialog down, so the entry
        // no longer points to the fake. The check for null is needed because TearDown also runs
        // after SetUp has stopped at a failed assertion.
        if (tabsRow != nullptr) tabsRow->page = previous;
        TraysPpsPage::TearDown();
    }
    std::vector<int> Selected() const {
        std::vector<int> rows;
        list->GetSelectedRows(rows);
        // Sorted so that the comparisons do not depend on the order in which the list reports its
        // rows.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    kestrum::PageEntry* tabsRow = nullptr;
    kestrum::Base4Panels* previous = nullptr;
    FakeTabsPage* tabs = nullptr;
};

TEST_F(TraysPpsSelection, ShowingThePageTakesOverTheTabPagesSelection) {
    ASSERT_EQ(Rows(), 5);
    // Row 0 is the page setting, row 1 the tab entry, rows 2 and 3 its inserted tabs and row 4 the
    // one for new entries. The fake thus selects the second inserted tab.
    tabs->selected = ListOf({page->RowAt(3)->entry});
    SelectOnly({0});
    PageExceptionList read;
    // Reading the selection marks the user's change as passed on. Without this call the page would
    // keep its own selection and never ask the fake.
    page->GetSelectedEntries(read);  // the tab page read the user's change
    page->OnPageShow(false);
    Settle();
    // The fake reports no change by its user, so its selection is added and row 0 stays selected.
    EXPECT_EQ(Selected(), (std::vector<int>{0, 3}));

    // The user changed the selection there: this page's other rows go.
    tabs->changed = true;
    page->OnPageShow(false);
    Settle();
    EXPECT_EQ(Selected(), (std::vector<int>{3}));
}

TEST_F(TraysPpsSelection, AChangeByTheUserHereIsKeptUntilTheTabPageReadsIt) {
    // Shows the page once before the count is taken, so that only a question asked after the
    // user's selection can raise it.
    page->OnPageShow(true);
    Settle();
    const int asked = tabs->asked;
    SelectOnly({1, 2});
    tabs->selected = ListOf({page->RowAt(0)->entry});
    page->OnPageShow(false);
    Settle();
    // The page has an unread change of its own, so it does not even ask the other page, and the
    // entry that page offers at row 0 is ignored.
    EXPECT_EQ(tabs->asked, asked);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));

    PageExceptionList out;
    EXPECT_TRUE(page->GetSelectedEntries(out));
    std::vector<int> kinds;
    for (const PageException& entry : out.entries) kinds.push_back(entry.kind);
    // The tab entry in row 1 and its inserted tab in row 2 are each handed over as an entry of
    // kind 5.
    EXPECT_EQ(kinds, (std::vector<int>{5, 5}));
    PageExceptionList again;
    // The first read has used up the change, so the same selection now counts as unchanged.
    EXPECT_FALSE(page->GetSelectedEntries(again));
}

TEST_F(TraysPpsPage, SavesAScreenshot) {
    PageException blank = PageSettingEntry(2, Pages({{4, 4}}));
    blank.tray = 13;
    blank.insertCount = 2;
    OpenWith(
        ListOf({PageSettingEntry(3, Pages({{1, 3}, {6, 6}})), blank, TabEntry(7, 1, 2, 1), PageSettingEntry(4, {})}),
        {InstalledUnit::PostInserter, InstalledUnit::Stapler, InstalledUnit::PunchUnit});
    frame->SetSize(wxSize(1180, 420));
    // The page is given the frame's new client area and laid out by hand, so the picture shows it
    // at full size and does not depend on a size event arriving in time.
    page->SetSize(frame->GetClientSize());
    page->Layout();
    Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "trays_pps_panel.png"));
}

// In the main dialog, each user change on the page reaches the host's
// sheet once, also when the page's observers hear what the store changed.
class TraysPpsInDialog : public testing_support::SettingsPageFixture, protected ListDriver {};

TEST_F(TraysPpsInDialog, EachUserChangeSendsOneChangeMessage) {
    ListDriver::page = ShowPage<kestrum::TraysPpsPanel>("TraysPpsPanel");
    ASSERT_NE(ListDriver::page, nullptr);
    list = ListDriver::page->List();
    ASSERT_NE(list, nullptr);
    auto* chapters = Find<kestrum::PdCcCheckBox>(ListDriver::page, "TRAYSPPS_CHK_CHAPTERMODE");
    ASSERT_NE(chapters, nullptr);
    // The cases build on each other in order, and the last column is the number of entries left
    // after each: 1, 1, 2, 2 and 1. Ticking the chapter mode leaves the entries alone.
    const struct {
        const char* what;
        std::function<void()> change;
        std::size_t entries;
    } cases[] = {
        {"a new entry",
         [&] { Pick(ListDriver::page->NewEntryRow(), PpsColumn::Type, rules::print_type::kSingleSided); }, 1},
        {"its pages", [&] { Type(0, PpsColumn::Pages, "2-4"); }, 1},
        {"a second entry",
         [&] { Pick(ListDriver::page->NewEntryRow(), PpsColumn::Type, rules::print_type::kDoubleSided); }, 2},
        {"the chapter mode", [&] { chapters->SetValueNotify(!chapters->GetValue(), true); }, 2},
        {"a deletion",
         [&] {
             SelectOnly({0});
             PressDelete();
         },
         1},
    };
    for (const auto& c : cases) {
        const std::size_t sent = Sent();
        c.change();
        Settle();
        EXPECT_EQ(Sent(), sent + 1) << c.what;
        EXPECT_EQ(StoredIn(Live()).entries.size(), c.entries) << c.what;
        // The row for new entries is always there on top of the stored ones, also after a
        // deletion.
        EXPECT_EQ(Rows(), static_cast<int>(c.entries) + 1) << c.what;
    }
    // The box was switched once, to the opposite of its state. Ending at 1 shows that it began
    // unticked and that the later deletion did not disturb it.
    EXPECT_EQ(settings::Get<field::ChapterMode>(Live()), 1);
}

// Settings opened read-only: no row for new entries, no deleting, every
// cell read-only once the page is shown.
class TraysPpsReadOnly : public testing_support::RunningApp, protected ListDriver {
protected:
    void SetUp() override {
        testing_support::AddTestPrinter(u"Office");
        host.emplace();
        app = &Start();
        app->SetPrinterAndSettings(nullptr, nullptr, u"Office");
        ASSERT_TRUE(app->CreateMainDialog(host->Page(), 1));
        // The entries go into the record after the dialog exists but before the page is selected.
        // The page is never told of them and has to find them when it is shown.
        StoreInto(app->Changes().Live(),
                  ListOf({PageSettingEntry(3, Pages({{1, 1}})), PageSettingEntry(4, Pages({{3, 3}}))}));
        auto* dialog = kestrum::ObjectAs<kestrum::MainDialog>(app->MainDialog());
        ASSERT_NE(dialog, nullptr);
        kestrum::PageEntry* row = dialog->FindPageEntry("TraysPpsPanel");
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(dialog->SelectPage(*row));
        page = kestrum::ObjectAs<kestrum::TraysPpsPanel>(row->page);
        ASSERT_NE(page, nullptr);
        list = page->List();
        ASSERT_NE(list, nullptr);
    }
    kestrum::PrinterDriverApp* app = nullptr;
};

TEST_F(TraysPpsReadOnly, NothingCanBeAddedEditedOrDeleted) {
    ASSERT_EQ(Rows(), 2);
    // With read-only settings there is no row for new entries, and -1 says so. The two rows
    // counted above are the two stored entries.
    EXPECT_EQ(page->NewEntryRow(), -1);
    for (int row = 0; row < Rows(); ++row)
        for (int column = 0; column < list->GetColumnCount(); ++column)
            EXPECT_FALSE(list->IsCellEditable(row, column)) << row << " " << column;
    // A row is selected first, so the key has something to delete and the delete button has a
    // reason to be enabled. Both must still do nothing.
    SelectOnly({0});
    PressDelete();
    EXPECT_EQ(StoredIn(app->LiveSettings()).entries.size(), 2u);
    EXPECT_EQ(Rows(), 2);
    for (const char* name : {"TRAYSPPS_BTN_DELETESELECTEDPPS", "TRAYSPPS_BTN_DELETEALLPPS"}) {
        auto* button = kestrum::ObjectAs<wxButton>(page->FindWindow(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->IsEnabled()) << name;
    }
}

// The rows are a view of the record: gone after the end of the embedding,
// rebuilt from a loaded record.
TEST_F(TraysPpsPage, TheRowsFollowALoadedRecordAndGoAtTheEnd) {
    OpenWith(ListOf({PageSettingEntry(3, Pages({{1, 1}}))}));
    ASSERT_EQ(Rows(), 2);
    // The record is replaced underneath the page, as loading settings does. The page learns of it
    // only through the call that follows.
    StoreInto(app->Changes().Live(),
              ListOf({PageSettingEntry(3, Pages({{1, 1}})), PageSettingEntry(4, Pages({{5, 6}}))}));
    page->OnSettingsLoaded(false);
    ASSERT_EQ(Rows(), 3);
    EXPECT_EQ(Cell(1, PpsColumn::Pages), "5-6");
    page->OnApply();
    // Even the row for new entries is gone, since the view has ended. The record keeps both
    // entries, so emptying the list must not be taken for a deletion by the user.
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Stored().entries.size(), 2u);
}

}  // namespace

namespace {

// Decodes the field's bytes directly with both options off, not through the rules' reader. That
// reader reduces tab entries while tab images are shifted, so a check through it could not tell
// whether a text or a number was lost from the record.
PageExceptionList FullyStoredIn(const settings::CoreData& record) {
    PageExceptionList list;
    const auto bytes = settings::FieldBytes<field::PageSpecificTrays>(record);
    settings::DecodePageExceptions(bytes.data(), bytes.size(), list, false, false);
    return list;
}

// While tab images are shifted the page reads the tab entries reduced; a
// document change that reconciles the entries stores only what it changed:
// the tab entry printed on body paper and a chapter's text, number and
// inserted tab stay.
TEST_F(TraysPpsPage, AReconcileWhileTabImagesAreShiftedKeepsTheTabEntries) {
    PageException stapled = PageSettingEntry(3, Pages({{1, 2}}));
    // The staple value 3 is the one part of the list that the document change below affects. The
    // rules reset it to follow the document, which forces the whole list to be stored again.
    stapled.staple = 3;
    PageException chapter = TabEntry(4, 0, 1, 1, "Chapter A");
    chapter.tab.number = 2;
    const PageException onBody = TabEntry(6, 1, 0, 0, "On body");
    OpenWith(ListOf({stapled, chapter, onBody}), {InstalledUnit::Stapler}, [](settings::CoreData& record) {
        settings::Set<field::TabImageShift>(record, settings::values::TabImageShift::kTrue);
        settings::Set<field::Staple>(record, 1);
    });
    app->Changes().UserSet<field::Rotate180>(settings::values::Rotate180::kTrue);

    // Nothing is settled between the change and this read, so the reconciled entries must be
    // stored by the time UserSet returns.
    const PageExceptionList stored = FullyStoredIn(Live());
    ASSERT_EQ(stored.entries.size(), 3u);
    auto entry = stored.entries.begin();
    EXPECT_EQ(entry->staple, rules::kAsDocument) << "the change itself is kept";
    ++entry;
    // The page worked from reduced tab entries, so writing back its own view would drop this text.
    // Number, flag and inserted tab are checked for the same reason.
    EXPECT_EQ(entry->tab.text, "Chapter A");
    EXPECT_EQ(entry->tab.number, 2);
    EXPECT_EQ(entry->tab.flag, 1);
    EXPECT_EQ(entry->tabs.size(), 1u);
    ++entry;
    EXPECT_EQ(entry->tab.kind, 1);
    EXPECT_EQ(entry->tab.text, "On body");
}

}  // namespace
