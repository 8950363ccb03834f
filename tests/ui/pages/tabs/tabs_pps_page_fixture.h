// Test support: the tab insertion page of the main dialog, with helpers
// that drive its buttons, entries and tab list as the user would.
#pragma once

#include <gtest/gtest.h>
#include <wx/button.h>

#include <initializer_list>
#include <vector>

#include "tests/ui/pages/shown_page_fixture.h"
#include "ui/pages/tabs/tabs_pps_panel.h"

namespace testing_support {

class TabsPpsPageFixture : public ShownPageFixture<kestrum::TabsPpsPanel> {
protected:
    void Open() { ASSERT_NE(ShowPage("TabsPpsPanel"), nullptr); }

    kestrum::PdCcTabListBox& List() const { return Find<kestrum::PdCcTabListBox>("TABSPPS_LIST_TABTREE"); }
    kestrum::PdCcTextCtrl& Entry(const char* name) const { return Find<kestrum::PdCcTextCtrl>(name); }
    kestrum::PdCcSpinCtrl& Spin(const char* name) const { return Find<kestrum::PdCcSpinCtrl>(name); }

    void Click(const char* name) const {
        auto& button = Find<wxButton>(name);
        wxCommandEvent click(wxEVT_BUTTON, button.GetId());
        click.SetEventObject(&button);
        button.GetEventHandler()->ProcessEvent(click);
    }
    // The entry holds the typed text, reported as one change.
    void Type(const char* name, const wxString& typed) const {
        kestrum::PdCcTextCtrl& entry = Entry(name);
        entry.ChangeValue(typed);
        wxCommandEvent changed(wxEVT_TEXT, entry.GetId());
        changed.SetEventObject(&entry);
        changed.SetString(typed);
        entry.GetEventHandler()->ProcessEvent(changed);
    }
    void Sections(const char* text) const {
        Type("TABSPPS_TXT_SECTIONS", text);
        Click("TABSPPS_BTN_UPDATE");
    }
    // The user selects exactly these rows.
    void SelectRows(std::initializer_list<int> rows) const {
        List().DeselectAll();
        for (int row : rows) List().Select(row, true);
        wxCommandEvent selected(wxEVT_LISTBOX, List().GetId());
        selected.SetEventObject(&List());
        List().GetEventHandler()->ProcessEvent(selected);
    }
    void SetSpin(const char* name, std::int32_t value) const { Spin(name).SetValueNotify(value, true); }
    std::vector<int> Selected() const { return page->SelectedRows(); }
};

}  // namespace testing_support
