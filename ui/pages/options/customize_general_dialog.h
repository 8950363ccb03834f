// The dialog in which the user chooses and orders the features of other
// pages that the general page shows. It lists the features every page
// offers, grouped by page, with a check column; while the user edits, the
// general page shows the choice at once and the dialog marks red what did
// not fit. OK keeps the choice (the general page stores it), Cancel and
// the close box bring back the one saved before.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/pages/framework/feature_controls.h"
#include "ui/pages/framework/page_app.h"

namespace kestrum {

class Base4Panels;
class DwCcListCtrlEvent;
class MainDialog;
class PdCcListCtrl;
struct PageEntry;

// What the customize dialog needs of the general page.
class CustomizableGeneralPage {
public:
    // The chosen features the page has saved; empty when none are.
    virtual FeatureList SavedFeatures() const = 0;
    // The features the page shows when none are chosen.
    virtual FeatureList DefaultFeatures() = 0;
    // Builds the chosen controls. Unless it is a preview, the candidate
    // (the defaults when it is empty) becomes the saved list and is stored
    // first; a preview shows the candidate as it is, stores nothing and
    // beeps when features do not fit. The features the page had no room
    // for go into `leftOut` when one is given.
    virtual void RebuildChosenFeatures(const FeatureList& candidate, bool preview, FeatureList* leftOut) = 0;
    // Builds the chosen controls from the saved list again.
    virtual void RebuildSavedFeatures() = 0;

protected:
    ~CustomizableGeneralPage() = default;
};

// What each feature row of the list holds.
struct FeatureRowData {
    wxString panel;
    int featureId = 0;
    // The order among the chosen features.
    std::uint64_t position = 0;
    // The same feature is chosen in an earlier row; the row follows that
    // one and is not collected.
    bool duplicate = false;
};

// How ApplyToGeneralPage hands the choice over.
enum CustomizeApplyMode : int {
    kApplyAtCreation = 0,
    kApplyPreview = 1,
    kApplyOk = 2,
    kApplyCancel = 3,
};

// Shows the dialog beside the general page of the application's main
// dialog; wxID_OK or wxID_CANCEL (also when no dialog could be shown or one
// is open already).
int ShowCustomizeGeneralPanelDialog(PageApp* app);

class CustomizeGeneralPanelDialog : public wxDialog {
public:
    CustomizeGeneralPanelDialog() = default;
    CustomizeGeneralPanelDialog(wxWindow* parent, const PageApp& app);

    // Builds the dialog from "CustomizeGeneralPanelDialog" and lists the
    // features; false when a control or the general page is missing.
    bool Create(wxWindow* parent);
    bool IsCreated() const { return created_; }
    void ApplyToGeneralPage(int mode);

    PdCcListCtrl* List() const { return list_; }
    wxButton* UpButton() const { return upButton_; }
    wxButton* DownButton() const { return downButton_; }
    wxButton* ClearButton() const { return clearButton_; }
    wxButton* OkButton() const { return okButton_; }
    wxButton* CancelButton() const { return cancelButton_; }
    int GroupColumn() const { return groupColumn_; }
    int ShowColumn() const { return showColumn_; }
    int NameColumn() const { return nameColumn_; }
    // The row's data; null for a group row.
    FeatureRowData* RowData(int row) const;

private:
    bool FindControls(wxWindow* panel);
    void SetUpList();
    bool FindGeneralPage();
    void FillList();
    void AppendPageGroup(PageEntry& row, const FeatureList& current, std::uint64_t& next);
    void SizeAndPlace();

    FeatureRowData* FindPrimaryRow(FeatureRowData* data) const;
    FeatureRowData* FindPreviousChosen(const FeatureRowData* data) const;
    FeatureRowData* FindNextChosen(const FeatureRowData* data) const;
    FeatureRowData* FindNearestChosen(const FeatureRowData* data, bool after) const;
    void MoveSelected(bool down);
    FeatureRowData* SelectedPrimary(int* selectedRow) const;
    bool IsChosen(int row) const;
    void UpdateUpDownButtons();
    void FinishEdit();

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnUp(wxCommandEvent& event);
    void OnDown(wxCommandEvent& event);
    void OnClearAll(wxCommandEvent& event);
    void OnSelectionChanged(wxCommandEvent& event);
    void OnCheckToggled(DwCcListCtrlEvent& event);
    void OnFeatureToggled(int row);
    void OnGroupToggled(int row, int column);
    void End(int result, int mode);

    std::optional<PageApp> app_;
    wxButton* okButton_ = nullptr;
    wxButton* cancelButton_ = nullptr;
    wxButton* upButton_ = nullptr;
    wxButton* downButton_ = nullptr;
    wxButton* clearButton_ = nullptr;
    PdCcListCtrl* list_ = nullptr;
    int groupColumn_ = -1;
    int showColumn_ = -1;
    int nameColumn_ = -1;
    MainDialog* mainDialog_ = nullptr;
    CustomizableGeneralPage* generalPage_ = nullptr;
    Base4Panels* generalWindow_ = nullptr;
    std::vector<std::unique_ptr<FeatureRowData>> rowData_;
    bool created_ = false;

    wxDECLARE_DYNAMIC_CLASS(CustomizeGeneralPanelDialog);
};

}  // namespace kestrum
