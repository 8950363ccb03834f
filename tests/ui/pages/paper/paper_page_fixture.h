// Test support: the main dialog's Paper page, shown, with its tray list's
// rows and cells and the user's edits of them.
#pragma once

#include <gtest/gtest.h>
#include <wx/vlbox.h>

#include <cstdint>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "tests/ui/pages/shown_page_fixture.h"
#include "ui/controls/bound/bound_list_ctrl.h"
#include "ui/controls/list/list_ctrl_editor.h"
#include "ui/pages/paper/paper_panel.h"

namespace testing_support {

class PaperPageFixture : public ShownPageFixture<kestrum::PaperPanel> {
protected:
    kestrum::PaperPanel* ShowPaper() {
        paper = ShowPage("PaperPanel");
        return paper;
    }
    kestrum::PdCcListCtrl& List() const { return *paper->TrayList(); }
    int Column(kestrum::TrayColumn column) const { return static_cast<int>(paper->TrayColumnIndex(column)); }
    kestrum::ChangeEngine& Engine() const { return app->Changes(); }

    // The trays of the rows, top to bottom.
    std::vector<std::int64_t> RowTrays() const {
        std::vector<std::int64_t> trays;
        for (int row = 0; row < List().GetRowCount(kestrum::DwCcListRowSet::All); ++row)
            trays.push_back(List().GetRowValue(row));
        return trays;
    }
    int RowOf(std::int64_t tray) const {
        for (int row = 0; row < List().GetRowCount(kestrum::DwCcListRowSet::All); ++row)
            if (List().GetRowValue(row) == tray) return row;
        ADD_FAILURE() << "no row for tray " << tray;
        return -1;
    }
    wxString Cell(std::int64_t tray, kestrum::TrayColumn column) const {
        return wxString(List().GetCellText(RowOf(tray), Column(column)));
    }

    // The choice editor the list opens on the cell.
    kestrum::PdCcChoice* OpenChoice(std::int64_t tray, kestrum::TrayColumn column) const {
        List().BeginChoiceEdit(RowOf(tray), Column(column));
        kestrum::DwCcListCtrlEditor* edit = List().GetActiveEditor();
        if (edit == nullptr) return nullptr;
        return kestrum::ObjectAs<kestrum::PdCcChoice>(edit->GetEditor());
    }
    // The user clicks the item of the key in the editor's open drop-down.
    static void ClickItem(kestrum::PdCcChoice& choice, kestrum::ChoiceKey key) {
        auto* items = kestrum::ObjectAs<wxVListBox>(choice.GetPopupControl()->GetControl());
        ASSERT_NE(items, nullptr);
        const wxRect item = items->GetItemRect(static_cast<std::size_t>(choice.FindItemByKey(key)));
        for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent event(type);
            event.SetEventObject(items);
            event.SetPosition(item.GetPosition() + wxPoint(4, item.GetHeight() / 2));
            items->GetEventHandler()->ProcessEvent(event);
        }
    }
    std::size_t HistorySize() const { return Engine().History().Snapshots().size(); }

    kestrum::PaperPanel* paper = nullptr;
};

}  // namespace testing_support
