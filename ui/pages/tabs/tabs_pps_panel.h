// The tab insertion page: which pages of the job carry a tab, whether such
// a page is printed on tab or body paper, the tab sheets inserted before or
// after it, and each tab's set, position and text. The tabs are entries of
// the record's page-specific list, shared with the page-settings page; the
// page keeps them in a working list (TabInsertionModel), shows them as rows
// of its tab list, edits the selected rows and stores the whole list after
// every edit. No control is bound to a field.
#pragma once

#include <wx/button.h>
#include <wx/stattext.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/page_entries/page_entry_selection.h"
#include "rules/page_entries/tab_insertion_model.h"
#include "ui/controls/list/tab_list_box.h"
#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/tabs/tabs_pps_edits.h"

namespace kestrum {

class PdCcChoice;
class PdCcSpinCtrl;
class PdCcTextCtrl;

class TabsPpsPanel : public Base4Panels, public TabListRowSource, public rules::PageEntrySelection {
public:
    TabsPpsPanel() = default;

    const wxString& GetPanelName() const override;
    void CreateControls() override;
    void OnPageLeave() override;
    void OnPageShow(bool firstTime) override;
    void OnSettingsLoaded(bool defaultsLoaded) override;

    // The tab list's rows.
    const settings::PageExceptionList& GetTabEntries() const override { return model_.Entries(); }
    const settings::PageException* GetRowEntry(int row) const override { return model_.GetRowEntry(row); }
    const settings::TabDescriptor* GetRowTab(int row) const override { return model_.GetRowTab(row); }
    wxWindow* GetTabSetLabel(int tabSet) const override;

    // Copies of the selected rows' items for the page-settings page.
    bool GetSelectedEntries(settings::PageExceptionList& out) override;

    // The working list follows the record; rows and sections text with it.
    void ReloadEntries();
    // Stores the working list in the record. When it does not fit, the rows
    // go back to what the record holds and the page beeps; false then.
    bool CommitEntries();
    // The editing controls show and allow what the selected rows have.
    void RefreshControls();
    // The sections, the update button and the list follow whether tabs can
    // be edited at all.
    void UpdateEnabling();
    void DeleteSelectedRows();
    // Selects the rows the page-settings page has selected.
    void SyncSelectionFromTraysPps();

    rules::TabInsertionModel& Model() { return model_; }
    // The selected rows in ascending order; none without the list.
    std::vector<int> SelectedRows() const;

private:
    void FindControls();
    void SetUpCurrentPage();
    void SetUpList();
    void SetUpSections();
    void SetUpButtons();
    void SetUpEditingControls();
    void SetUpPreview();
    void SetUpLabels();
    template <class Control>
    void ConnectChange(Control* control, void (TabsPpsPanel::*handler)(wxEvent&));

    void SetRowCount(unsigned count);
    void SelectRows(const std::vector<int>& rows);
    void ReselectEntries(const std::vector<settings::PageException*>& entries);
    void RewriteSectionsText();
    void RefreshTabPositions(const std::optional<std::uint8_t>& tabSet);
    void ShowCommonValues(const TabRowsSummary& summary);
    void RepaintPreview();
    bool TabImageShiftOn() const;
    // After an edit that may change the rows: store, reselect, show.
    void CommitAndReselect(const std::vector<settings::PageException*>& entries);

    void OnCurrentPageChanged(wxEvent& event);
    void OnPageModeChanged(wxEvent& event);
    void OnInsertChanged(wxEvent& event);
    void OnInsertionsChanged(wxEvent& event);
    void OnTabTypeChanged(wxEvent& event);
    void OnTabPositionChanged(wxEvent& event);
    void OnTabTextChanged(wxEvent& event);
    void OnUpdateClicked(wxCommandEvent& event);
    void OnDeleteClicked(wxCommandEvent& event);
    void OnTreeKeyDown(wxKeyEvent& event);
    void OnTreeSelectionChanged(wxCommandEvent& event);
    void OnTreeDoubleClicked(wxCommandEvent& event);
    void OnPaintPreview(wxPaintEvent& event);

    PdCcSpinCtrl* currentPage_ = nullptr;
    PdCcChoice* pageMode_ = nullptr;
    PdCcChoice* insert_ = nullptr;
    PdCcSpinCtrl* insertions_ = nullptr;
    PdCcChoice* tabType_ = nullptr;
    PdCcChoice* tabPosition_ = nullptr;
    PdCcTextCtrl* tabText_ = nullptr;
    PdCcTextCtrl* sections_ = nullptr;
    PdCcTabListBox* list_ = nullptr;
    wxWindow* preview_ = nullptr;
    wxButton* update_ = nullptr;
    wxButton* delete_ = nullptr;
    wxStaticText* pageHeading_ = nullptr;
    wxStaticText* tab1Heading_ = nullptr;
    wxStaticText* tab2Heading_ = nullptr;
    // Row look-ups walk the list through the model's non-const rows.
    mutable rules::TabInsertionModel model_;

    wxDECLARE_DYNAMIC_CLASS(TabsPpsPanel);
};

}  // namespace kestrum
