// The forms page: the forms stored on the device, gathered from it, the
// form for the job with its print pattern, the forms put in front of and
// behind the job, and per page range a form of its own. The page keeps the
// one forms list of the dialog that every form choice fills itself from;
// it previews a form's pages as the device renders them, copies a page to
// the clipboard and deletes a form with the password the user types.
//
// The dialog's creation asks the device for its forms only when the
// settings name one, so that opening the dialog does not contact the
// device for nothing; showing the page, or a form choice on any page,
// fetches the list.
//
// The settings follow the device only where the device said so: a stored
// form that a successful query does not list, or whose resolution is not
// the job's, is cleared; after a failed query every stored form is kept.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/link/form_record.h"
#include "settings/lists/pages/page_forms.h"
#include "ui/controls/bound/form_choice.h"
#include "ui/pages/framework/base4_panels.h"

class wxButton;
class wxScrolledWindow;
class wxStaticText;

namespace kestrum {

class DwCcListCtrlEvent;
class PdCcListCtrl;
class PdCcSlider;
class PdCcSuccessFailurePanel;
class PdCcTextCtrl;

class FormsPanel : public Base4Panels, public FormListOwner {
public:
    FormsPanel() = default;

    const wxString& GetPanelName() const override;
    void ListFeatures(FeatureList& features, unsigned flags) override;
    FeatureControls CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList* features) override;
    void CreateControls() override;
    void OnPageShow(bool firstTime) override;
    void OnSettingsLoaded(bool defaultsLoaded) override;
    void OnPageCreated() override;

    // FormListOwner: the device's forms sorted by id.
    const std::vector<device::FormRecord>& Forms() const override { return forms_; }
    bool FormsQuerySucceeded() const override { return querySucceeded_; }
    // A choice that finds the list empty: the device is asked only when
    // nobody asked it yet, and not while the page creates its own controls,
    // since the showing that follows asks.
    void Gather() override { Gather(!deviceAsked_ && !creatingControls_); }
    void ShowFormPreview(const device::FormRecord* form, PdCcFormChoice& choice) override;
    TextsApp* FormTextsApp() const override;

    // Asks the device first when `askDevice`; then the form choices refill
    // and the per-page list is rebuilt from the stored assignments.
    void Gather(bool askDevice);
    // Shows the form (none for no form) as the preview of the source.
    void ShowFormPreview(const device::FormRecord* form, wxWindow* source);
    void ShowInitialPreview();
    // Fetches and shows the page of the previewed form the slider points at.
    void ShowPage();
    virtual void FitPreviewImage();
    void UpdateDeleteButton();

    // The per-page list's assignments as one user change.
    void StoreAssignments(const std::vector<settings::PageFormAssignment>& assignments);
    // One assignment per row with a form, in row order.
    void BuildAssignmentsFromList(std::vector<settings::PageFormAssignment>& assignments) const;
    void CommitPerPageList();
    // Red rows when the assignments cannot be handed to the device.
    void ColourPerPageRows();
    const device::FormRecord* LastValidPerPageForm() const;

    void OnGatherButton(wxCommandEvent& event);
    void OnCopyToClipboard(wxCommandEvent& event);
    void OnDeleteForm(wxCommandEvent& event);
    void OnPasswordText(wxCommandEvent& event);
    void OnFormChoiceFocus(wxFocusEvent& event);
    void OnPerPageTextEdit(DwCcListCtrlEvent& event);
    void OnPerPageChoiceEdit(DwCcListCtrlEvent& event);
    void OnPerPageClick(wxMouseEvent& event);
    void OnResolutionChanged(int flags);

    PdCcListCtrl* PerPageList() const { return perPageList_; }
    int FormColumn() const { return formColumn_; }
    int PagesColumn() const { return pagesColumn_; }
    // The row below the assignments that adds one; -1 when there is none.
    int NewEntryRow() const;
    const device::FormRecord* PreviewForm() const { return previewForm_ ? &*previewForm_ : nullptr; }
    const wxImage& PreviewImage() const { return previewBitmap_; }
    PdCcSuccessFailurePanel* ResultPanel() const { return resultPanel_; }
    PdCcFormChoice* JobFormChoice() const { return jobFormChoice_; }
    PdCcTextCtrl* PasswordText() const { return passwordText_; }
    wxButton* DeleteButton() const { return deleteButton_; }
    PdCcSlider* PageSlider() const { return pageSlider_; }
    wxStaticText* PageNumberLabel() const { return pageNumberLabel_; }

private:
    void FindControls();
    void BindButtons();
    void BindPasswordText();
    void BindPreview();
    void SetUpPerPageList();
    void SetColumnTitle(int column, std::uint64_t row);

    void StoreListAssignments();
    void CreatePageControls();
    void QueryDevice();
    void RebuildPerPageRows();
    void PreviewAgain(wxWindow* source);
    bool HasPreviewPages() const { return previewForm_ && previewForm_->pageCount > 0; }
    void ShowPreviewValues();
    void SetPageCounter(int page, int last);
    PdCcFormChoice* PageChoiceFor(PdCcFormChoice& choice) const;
    bool IsPageChoice(const wxWindow* window) const;
    const device::FormRecord* FindForm(std::uint32_t id) const;
    bool ReadOnly() const;

    // The per-page rows; each holds its own copy of its form.
    const device::FormRecord* RowForm(int row) const;
    void SetRowForm(int row, const device::FormRecord& form);
    void ForgetRowForm(const void* record);
    void PrepareRowCells(int row);
    int AppendFormRow(const device::FormRecord& form);
    void DeleteFormRow(int row);
    void RemoveNewEntryRow();
    void AppendNewEntryRow();
    void ShowNewEntryHint();
    wxString RowPages(int row) const;
    void ColourRows(const wxColour& colour, int except);
    void SortRowsAgain(int& trackedRow);

    void BeginChoiceEdit(DwCcListCtrlEvent& event);
    void ApplyChoiceEdit(DwCcListCtrlEvent& event);
    void ShowTypedOverlaps(int edited, const std::string& typed);
    void ApplyTypedPages(int edited, const std::string& typed);
    void PaintPreviewImage();
    void PaintPreviewScroller();

    wxWindow* gatherButton_ = nullptr;
    PdCcSuccessFailurePanel* resultPanel_ = nullptr;
    PdCcFormChoice* jobFormChoice_ = nullptr;
    PdCcFormChoice* prependChoice_ = nullptr;
    PdCcFormChoice* appendChoice_ = nullptr;
    wxScrolledWindow* previewScroller_ = nullptr;
    wxWindow* previewImage_ = nullptr;
    PdCcSlider* pageSlider_ = nullptr;
    wxStaticText* formNameLabel_ = nullptr;
    wxStaticText* pageNumberLabel_ = nullptr;
    wxStaticText* pageSizeLabel_ = nullptr;
    wxStaticText* resolutionLabel_ = nullptr;
    wxButton* copyButton_ = nullptr;
    wxButton* deleteButton_ = nullptr;
    PdCcTextCtrl* passwordText_ = nullptr;
    PdCcListCtrl* perPageList_ = nullptr;
    bool columnsSized_ = false;
    int formColumn_ = -1;
    int pagesColumn_ = -1;

    std::vector<device::FormRecord> forms_;
    bool querySucceeded_ = false;
    bool deviceAsked_ = false;
    bool creatingControls_ = false;
    std::vector<std::unique_ptr<device::FormRecord>> rowForms_;
    wxImage previewBitmap_;
    std::optional<device::FormRecord> previewForm_;
    wxWindow* previewSource_ = nullptr;
    int busy_ = 0;

    wxDECLARE_DYNAMIC_CLASS(FormsPanel);
};

// The dialog's forms page, through which every form choice finds the
// forms list; null when the dialog has none.
FormsPanel* FindFormsPage(const Base4Panels& page);

}  // namespace kestrum
