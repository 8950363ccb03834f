// The page-settings page: the entries of the page-specific list as rows of
// one list (a row per entry and per inserted tab of a tab entry), edited
// in place and stored into the record at every edit, with the chapter mode
// and chapter start pages above it. A last row without entry takes new
// entries. The row selection is mirrored with the tab insertion page.
#pragma once

#include <wx/button.h>
#include <wx/event.h>

#include <array>
#include <cstdint>
#include <vector>

#include "rules/page_entries/page_entry_conflicts.h"
#include "rules/page_entries/page_entry_rules.h"
#include "rules/page_entries/page_entry_selection.h"
#include "ui/controls/bound/bound_list_ctrl.h"
#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/framework/page_callbacks.h"
#include "ui/pages/paper/trays_pps_rows.h"

namespace kestrum {

class DwCcChoice;
class DwCcListCtrlEvent;

class TraysPpsPanel : public Base4Panels, public rules::PageEntrySelection {
public:
    TraysPpsPanel();
    ~TraysPpsPanel() override;

    const wxString& GetPanelName() const override;
    // Feature 141 (ChapterMode).
    void ListFeatures(FeatureList& features, unsigned flags) override;
    // The chapter check box and the chapter pages text beside it.
    FeatureControls CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList* features) override;
    void CreateControls() override;
    void OnPageShow(bool firstTime) override;
    void OnSettingsLoaded(bool defaultsLoaded) override;
    void OnApply() override;
    void OnPageCreated() override;

    bool GetSelectedEntries(settings::PageExceptionList& out) override;

    PdCcListCtrl* List() const { return list_; }
    // The list's column of a page column; -1 while it is not created.
    int ColumnIndex(PpsColumn column) const { return static_cast<int>(columns_[static_cast<int>(column)]); }
    // The row's own data; null for the new-entry row.
    const PpsRow* RowAt(int row) const;
    // The row that takes new entries; -1 when there is none (read-only).
    int NewEntryRow() const;

    // Reads the record's entries; stores a list as one user change.
    void LoadEntries(settings::PageExceptionList& list) const;
    void StoreEntries(const settings::PageExceptionList& list);
    // Brings the stored entries in line with the document and the units.
    void ReconcileAllEntries();
    void FillList(const settings::PageExceptionList& list);
    settings::PageExceptionList CollectEntries();
    void ClearRows();
    int DeleteSelectedRows();
    void RefreshColumns();
    void RefreshRow(int row);
    void UpdateButtons();
    // The row colours; with an edited entry of `row`, what its edit would do.
    void UpdateRowStatus(int row, const settings::PageException* edited);

private:
    void PrepareList();
    void ConnectList();
    void ConnectButtons();
    rules::PageEntryRules Rules() const;
    bool ReadOnly() const;
    PpsRow* MutableRow(int row) const;
    std::vector<const PpsRow*> ListRows() const;
    // The entries of the rows that carry one, the list row of each, and
    // the index among them of list row `row` (-1 when it carries none).
    struct ListEntryRows {
        rules::EntryRows rows;
        std::vector<int> listRows;
        int edited = -1;
    };
    ListEntryRows EntryRowsOfList(int row) const;
    std::vector<int> SelectedRows() const;
    PpsColumn ColumnAt(int listColumn, bool& known) const;
    int AppendListRow(PpsRow row);
    void AppendNewEntryRow();
    std::vector<PpsRow> RowsAtIndices(const std::vector<int>& rows) const;
    void RestoreRows(std::vector<PpsRow> selected, const std::vector<PpsRow>& current,
                     const std::vector<PpsRow>& anchor);
    void DeleteListRow(int row);
    void SetColumnShown(PpsColumn column, bool shown);
    void SetColumnKinds();
    wxString CellText(const PpsRow& data, PpsColumn column) const;
    void CommitEntryEdit(int row, rules::EntryAttribute attribute, bool isNew);
    void ResolveConflictsOf(int row);
    void ReloadIfCurrent(int allowedNesting);
    void ImportTabsPageSelection();

    void CreateChapterControls(wxWindow* parent, FeatureControls& controls);
    void OnChapterPagesChanged(wxEvent& event);
    void OnChapterPagesUpdate(int flags, const ObservedValues* values, const ControlSource& source);
    void OnInstalledOptionsUpdate(int flags);
    void OnDocumentSettingsUpdate(int flags);
    void OnLanguageChanged(int flags);

    void OnListKeyDown(wxKeyEvent& event);
    void OnListSelectionChanged(wxCommandEvent& event);
    void OnListTextEdit(DwCcListCtrlEvent& event);
    void OnListChoiceEdit(DwCcListCtrlEvent& event);
    void OnListCellChecked(DwCcListCtrlEvent& event);
    void OnDeleteSelectedClicked(wxCommandEvent& event);
    void OnDeleteAllClicked(wxCommandEvent& event);
    void DeleteSelectedAndStore();
    void ApplyPagesEdit(int row, const wxString& typed);
    void ApplySheetsEdit(int row, const wxString& typed);
    void ApplyChoice(int row, PpsColumn column, DwCcChoice& editor, bool newRow);

    void FillTypeChoice(int row, DwCcChoice& editor);
    void FillTrayChoice(int row, DwCcChoice& editor);
    void FillPaperNameChoice(int row, DwCcChoice& editor);
    void FillPunchChoice(int row, DwCcChoice& editor);
    void FillStapleChoice(int row, DwCcChoice& editor);
    using HiddenValues = void (rules::PageEntryRules::*)(rules::EntryValues&) const;
    void FillFinishingChoice(int row, DwCcChoice& editor, PpsColumn column, HiddenValues hiddenValues);

    PdCcListCtrl* list_ = nullptr;
    int storeNesting_ = 0;
    std::array<std::int64_t, kPpsColumnCount> columns_;
    std::int64_t firstColumn_ = -1;
    wxWindow* deleteSelected_ = nullptr;
    wxWindow* deleteAll_ = nullptr;
    std::vector<int> selectionSnapshot_;
    bool selectionChanged_ = false;

    wxDECLARE_DYNAMIC_CLASS(TraysPpsPanel);
};

}  // namespace kestrum
