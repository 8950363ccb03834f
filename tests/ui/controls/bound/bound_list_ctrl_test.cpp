// The pages' list control: its in-place editors are the option family's,
// and its page columns sort by page ranges.
#include "ui/controls/bound/bound_list_ctrl.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/ui/app/resources/resource_test_support.h"
#include "tests/ui/controls/screenshot_support.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/list/list_ctrl_editor.h"
#include "ui/controls/model/page_range_compare.h"

namespace {

using kestrum::DwCcListCellKind;

// Opens a list of five page texts in a shown dialog and checks two things: which editor each cell
// kind brings up, and how the page column is ordered. SetUp fills the rows, and each test then
// drives the list directly and reads it back through PageColumn or Editor. Editor gives null once
// no edit is running, which is how a test sees that an edit has ended. The dialog owns the list,
// so deleting the dialog ends both.
class BoundList : public testing_support::ResourcesLoaded {
protected:
    static constexpr int kPages = 0;
    static constexpr int kTray = 1;

    void SetUp() override {
        dialog = new wxDialog(nullptr, wxID_ANY, "pages", wxDefaultPosition, wxSize(360, 240));
        list = new kestrum::PdCcListCtrl;
        ASSERT_TRUE(list->Create(dialog, wxID_ANY, wxPoint(10, 10), wxSize(330, 200), 0, "LIST"));
        list->AppendColumn("Pages");
        list->AppendColumn("Tray");
        // The guard lives until SetUp returns, so filling, fitting and showing all happen while it
        // is held.
        kestrum::DwCcListCtrlUpdateGuard guard(list);
        for (const char* pages : {"10", "1-3,5", "2", "5-2", "1-3"}) {
            // The count before the append is the index of the row about to be added: 0 on the
            // first pass, 4 on the last.
            const int row = list->GetRowCount(kestrum::DwCcListRowSet::All);
            list->AppendRow(nullptr);
            list->SetCellKind(row, kPages, DwCcListCellKind::ListEditedText);
            list->SetCellText(row, kPages, pages);
            list->SetCellKind(row, kTray, DwCcListCellKind::Choice);
            list->SetCellText(row, kTray, "Tray 1");
        }
        list->FitAllColumns();
        dialog->Show();
        testing_support::Settle();
    }
    void TearDown() override { delete dialog; }

    std::vector<std::string> PageColumn() const {
        std::vector<std::string> texts;
        for (int row = 0; row < list->GetRowCount(kestrum::DwCcListRowSet::All); ++row)
            texts.push_back(wxString(list->GetCellText(row, kPages)).utf8_string());
        return texts;
    }
    wxWindow* Editor() const {
        return list->GetActiveEditor() != nullptr ? list->GetActiveEditor()->GetEditor() : nullptr;
    }

    wxDialog* dialog = nullptr;
    kestrum::PdCcListCtrl* list = nullptr;
};

TEST_F(BoundList, ItsEditorsAreTheOptionFamilysTextControlAndChoice) {
    list->BeginTextEdit(1, kPages);
    ASSERT_NE(kestrum::ObjectAs<kestrum::PdCcTextCtrl>(Editor()), nullptr);
    // The first edit is closed before the second starts, so the next Editor() can only be the
    // choice.
    list->GetActiveEditor()->Commit();
    list->BeginChoiceEdit(2, kTray);
    auto* choice = kestrum::ObjectAs<kestrum::PdCcChoice>(Editor());
    ASSERT_NE(choice, nullptr);
    // Closing its open list ends the edit.
    choice->Dismiss();
    EXPECT_EQ(list->GetActiveEditor(), nullptr);
}

// Ascending and descending by the pages' ranges: "5-2" is read as 2-5,
// after the single page 2.
TEST_F(BoundList, APageColumnSortsByItsRanges) {
    list->SetColumnCompareMode(kPages, kestrum::DwCcListCompareMode::Custom);
    list->SetColumnCompareFunction(kPages, std::make_unique<kestrum::PageRangeColumnCompare>());
    list->SortByColumn(kPages, false, nullptr);
    // "1-3" and "1-3,5" begin alike and the shorter comes first; 10 comes last by number, where a
    // plain text order would put "10" before "2".
    EXPECT_EQ(PageColumn(), (std::vector<std::string>{"1-3", "1-3,5", "2", "5-2", "10"}));
    list->SortByColumn(kPages, true, nullptr);
    EXPECT_EQ(PageColumn(), (std::vector<std::string>{"10", "5-2", "2", "1-3,5", "1-3"}));
    testing_support::Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(dialog, "bound_list.png"));
}

}  // namespace
