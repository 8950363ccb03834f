// The forms page: the gather from the device, the form choices, the
// per-page list with its editing, the preview of a form's pages, the
// clipboard copy and the delete of a form.
#include "ui/pages/forms/forms_panel.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <array>
#include <string>

#include "rules/paper/page_form_count.h"
#include "settings/lists/pages/page_form_commands.h"
#include "settings/lists/pages/page_range_text.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"
#include "settings/util/secret_cipher.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_list_ctrl.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/bound/owned_callback.h"
#include "ui/controls/leaf/label_layout.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/controls/model/page_range_compare.h"
#include "ui/controls/text/text_validators.h"
#include "ui/pages/forms/forms_features.h"
#include "ui/pages/forms/forms_page_ranges.h"
#include "ui/pages/framework/main_dialog.h"
#include "ui/pages/framework/page_callbacks.h"
#include "ui/pages/framework/page_decorations.h"

namespace kestrum {

// Runs the forms page: it asks the device for its stored forms, lets the user assign them to the
// job or to pages of it, and previews one of them. Gather refills forms_, announces the new value
// list, rebuilds the per-page rows and then previews again. An applied edit in the list is turned
// back into assignments and stored in the PageSpecificForms field through the change engine. Rows
// own copies of their forms in rowForms_, so they outlast a refill of forms_. While busy_ is above
// zero, ShowFormPreview does nothing, which keeps a gather from disturbing the shared preview
// state.
wxIMPLEMENT_DYNAMIC_CLASS(FormsPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;

constexpr int kPasswordLength = 64;
constexpr int kPagesTextLength = 2549;
// The two states QueryDevice gives the result panel.
constexpr std::int32_t kQuerySucceeded = 1;
constexpr std::int32_t kQueryFailed = 2;
// The row value that marks the row below the assignments.
constexpr std::int64_t kNewEntryRowValue = 1;
constexpr int kPreviewGridStep = 20;

// Row backgrounds while pages are being typed. Red also covers the whole list when the stored
// assignments cannot be turned into commands.
const wxColour kPartlyTakenColour(255, 128, 0);
const wxColour kTakenColour(255, 0, 0);

// Asked at each use instead of being stored, so a change of the system colours is picked up.
wxColour WindowColour() { return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW); }

constexpr WindowLabel kCaptions[] = {
    {"FORMS_LBL_CURRENTPAGENUMBER", text::L10N_FORMS_LBL_CURRENTPAGENUMBER},
    {"FORMS_GRP_FORMS", text::L10N_FORMS_GRP_FORMS},
    {"FORMS_GRP_PREVIEW", text::L10N_FORMS_GRP_PREVIEW},
    {"FORMS_LBL_CURRENTPAGESIZE", text::L10N_FORMS_LBL_CURRENTPAGESIZE},
    {"FORMS_LBL_CURRENTRESOLUTION", text::L10N_FORMS_LBL_CURRENTRESOLUTION},
    {"FORMS_LBL_PASSWORD", text::L10N_FORMS_LBL_PASSWORD},
    {"FORMS_GRP_FORMSPERPAGESETTINGS", text::L10N_FORMS_GRP_FORMSPERPAGESETTINGS},
    {"FORMS_BTN_GATHER", text::L10N_FORMS_BTN_GATHER},
    {"FORMS_BTN_COPYTOCLIPBOARD", text::L10N_FORMS_BTN_COPYTOCLIPBOARD},
    {"FORMS_BTN_DELETEFORM", text::L10N_FORMS_BTN_DELETEFORM},
};

template <class Control>
Control* FindControl(wxWindow& page, const char* name) {
    // The result can be null when the page lacks the control, which is why the code below tests
    // these pointers before using them.
    return ObjectAs<Control>(page.FindWindow(name));
}

std::string Utf8(const wxString& text) { return text.utf8_string(); }

wxString PageCounterText(int page, int last) { return wxString::Format("%d / %d", page, last); }

// The order of a column: the row below the assignments stays last in
// either direction; the pages column compares its ranges, the form
// column its names.
class PerPageOrder final : public DwCcListCompareFunction {
public:
    explicit PerPageOrder(bool pages) : pages_(pages) {}
    bool operator()(const DwCcListSortItem& a, const DwCcListSortItem& b, bool descending) override {
        // Rows with a form carry its record as data, while AppendNewEntryRow passes null; that is
        // how the two are told apart here.
        const bool aEntry = a.data == nullptr;
        const bool bEntry = b.data == nullptr;
        // The entry row compares as the greatest when ascending and as the smallest when
        // descending, so it still ends up last once the order is turned round. Two entry rows give
        // false both ways, as a strict ordering requires.
        if (aEntry || bEntry) return descending ? aEntry && !bEntry : bEntry && !aEntry;
        if (pages_) return pageOrder_(a, b, descending);
        // The direction is not looked at here; turning the order round is left to the caller.
        return a.text < b.text;
    }

private:
    bool pages_;
    PageRangeColumnCompare pageOrder_;
};

// Whether the record names a form of the device for the job, in front of
// it, behind it or for some of its pages.
bool HoldsStoredForms(const settings::CoreData& record) {
    // The three choice fields are compared as unsigned values, so the constant is cast to match
    // them.
    constexpr auto kNone = static_cast<std::uint32_t>(settings::kNoForm);
    return settings::Get<field::JobForm>(record) != kNone || settings::Get<field::Prepend>(record) != kNone ||
           settings::Get<field::Append>(record) != kNone || rules::HasPageForms(record);
}

}  // namespace

FormsPanel* FindFormsPage(const Base4Panels& page) {
    // A forms page answers for itself, even without an owner. Another page goes through its
    // dialog's entry table, and the result is null when there is no dialog, no entry, or no
    // FormsPanel behind the entry.
    if (auto* forms = dynamic_cast<FormsPanel*>(const_cast<Base4Panels*>(&page))) return forms;
    MainDialog* dialog = page.Owner();
    if (dialog == nullptr) return nullptr;
    const PageEntry* row = dialog->FindPageEntry("FormsPanel");
    return row != nullptr ? dynamic_cast<FormsPanel*>(row->page) : nullptr;
}

const wxString& FormsPanel::GetPanelName() const {
    static const wxString key = "FORMS";
    return key;
}

void FormsPanel::ListFeatures(FeatureList& features, unsigned flags) {
    ListPageFeatures(*this, kFormsFeatures, features, flags);
}

FeatureControls FormsPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    return CreatePageFeature(*this, kFormsFeatures, featureId, parent);
}

TextsApp* FormsPanel::FormTextsApp() const {
    PageApp* app = App();
    return app != nullptr ? &app->texts : nullptr;
}

bool FormsPanel::ReadOnly() const {
    PageApp* app = App();
    // Without an application the page counts as read-only.
    return app == nullptr || app->identity.ReadOnly() != 0;
}

// Controls and hooks.

void FormsPanel::CreateControls() {
    // The flag is set and cleared out here because CreatePageControls can return early; this way
    // it is cleared on that path too.
    creatingControls_ = true;
    CreatePageControls();
    creatingControls_ = false;
}

void FormsPanel::CreatePageControls() {
    Base4Panels::CreateControls();
    if (App() == nullptr) return;
    // The pointers have to be found first: the steps below test them and skip a control that is
    // still null.
    FindControls();
    BindButtons();
    BindPasswordText();
    BindPreview();
    SetWindowLabels(*this, kCaptions);
    SetUpPerPageList();
    ShowFormPreview(nullptr, static_cast<wxWindow*>(nullptr));
}

void FormsPanel::FindControls() {
    gatherButton_ = FindWindow("FORMS_BTN_GATHER");
    resultPanel_ = FindControl<PdCcSuccessFailurePanel>(*this, "FORMS_PNL_RESULT");
    jobFormChoice_ = FindControl<PdCcFormChoice>(*this, "FORMS_CH_JOBFORM");
    prependChoice_ = FindControl<PdCcFormChoice>(*this, "FORMS_CH_PREPEND");
    appendChoice_ = FindControl<PdCcFormChoice>(*this, "FORMS_CH_APPEND");
    previewScroller_ = FindControl<wxScrolledWindow>(*this, "FORMS_SCROLL_PREVIEW");
    previewImage_ = FindWindow("FORMS_IMG_PREVIEW");
    pageSlider_ = FindControl<PdCcSlider>(*this, "FORMS_SLID_CURRENTPAGE");
    formNameLabel_ = FindControl<wxStaticText>(*this, "FORMS_LBL_CURRENTFORMNAME");
    pageNumberLabel_ = FindControl<wxStaticText>(*this, "FORMS_LBL_CURRENTPAGENUMBERVALUE");
    pageSizeLabel_ = FindControl<wxStaticText>(*this, "FORMS_LBL_CURRENTPAGESIZEVALUE");
    resolutionLabel_ = FindControl<wxStaticText>(*this, "FORMS_LBL_CURRENTRESOLUTIONVALUE");
    copyButton_ = FindControl<wxButton>(*this, "FORMS_BTN_COPYTOCLIPBOARD");
    deleteButton_ = FindControl<wxButton>(*this, "FORMS_BTN_DELETEFORM");
    passwordText_ = FindControl<PdCcTextCtrl>(*this, "FORMS_TXT_PASSWORD");
    perPageList_ = FindControl<PdCcListCtrl>(*this, "FORMS_LIST_FORMSPERPAGESETTINGS");
}

void FormsPanel::BindButtons() {
    if (gatherButton_ != nullptr) gatherButton_->Bind(wxEVT_BUTTON, &FormsPanel::OnGatherButton, this);
    if (copyButton_ != nullptr) copyButton_->Bind(wxEVT_BUTTON, &FormsPanel::OnCopyToClipboard, this);
    if (deleteButton_ != nullptr) deleteButton_->Bind(wxEVT_BUTTON, &FormsPanel::OnDeleteForm, this);
    for (PdCcFormChoice* choice : {jobFormChoice_, prependChoice_, appendChoice_}) {
        // The qualified call picks wxEvtHandler's own Bind, even if the control's class has a
        // member of that name.
        if (choice != nullptr) choice->wxEvtHandler::Bind(wxEVT_SET_FOCUS, &FormsPanel::OnFormChoiceFocus, this);
    }
    if (pageSlider_ != nullptr) {
        // This handler leads to ShowPage, which loads the page image. ShowFormPreview relies on it
        // too: it sets the slider with notification instead of loading the page itself.
        pageSlider_->ConnectChangeHandler(std::make_shared<ChangeHandler>([this](wxEvent& event) {
            event.Skip();
            ShowPage();
        }));
    }
}

// The password is typed for one delete and never stored.
void FormsPanel::BindPasswordText() {
    if (passwordText_ == nullptr) return;
    passwordText_->SetMaxLength(kPasswordLength);
    // wxWidgets clones the validator it is given, so one shared object can serve several controls.
    // Without a validator the field just goes unfiltered.
    if (const wxValidator* validator = GetSharedTextValidator(kLettersAndDigitsKind))
        passwordText_->SetValidator(*validator);
    passwordText_->wxEvtHandler::Bind(wxEVT_TEXT, &FormsPanel::OnPasswordText, this);
    passwordText_->wxEvtHandler::Bind(wxEVT_TEXT_ENTER, &FormsPanel::OnPasswordText, this);
}

void FormsPanel::BindPreview() {
    const auto& changes = App()->changes.Changes();
    if (previewScroller_ != nullptr) {
        // One pixel per scroll unit, so the page image can be moved to an exact position.
        previewScroller_->SetScrollRate(1, 1);
        // Leaves the whole background to the paint handler; the system then does not erase it
        // first, which would flicker.
        previewScroller_->SetBackgroundStyle(wxBG_STYLE_PAINT);
        previewScroller_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintPreviewScroller(); });
    }
    if (previewImage_ != nullptr) {
        previewImage_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintPreviewImage(); });
        // Stays hidden until FitPreviewImage has a page to show.
        previewImage_->Hide();
        RefreshWindowOnChange({changes.FieldAddress<field::JobForm>(), changes.FieldAddress<field::Prepend>(),
                               changes.FieldAddress<field::Append>()},
                              previewImage_);
    }
    BindPagePreviewPanel(*this, PagePreview::kForms);
}

void FormsPanel::SetColumnTitle(int column, std::uint64_t row) {
    TextsApp& texts = App()->texts;
    perPageList_->SetColumnLabel(column, texts.GetText(row));
    // The title is set once above and again by this callback, which looks the text up by its row
    // each time instead of keeping a copy.
    texts.BindText(MakeOwnedCallback(
                       *perPageList_,
                       [this, column, row](int) { perPageList_->SetColumnLabel(column, App()->texts.GetText(row)); }),
                   false, row);
}

void FormsPanel::SetUpPerPageList() {
    if (perPageList_ == nullptr) return;
    // The columns start without a title because SetColumnTitle needs the index that AppendColumn
    // returns.
    formColumn_ = perPageList_->AppendColumn(wxString());
    pagesColumn_ = perPageList_->AppendColumn(wxString());
    SetColumnTitle(formColumn_, text::L10N_FORMS_LIST_PPSFORMS_FORM);
    SetColumnTitle(pagesColumn_, text::L10N_FORMS_LIST_PPSFORMS_PAGES);
    perPageList_->SetColumnDefaultCellKind(formColumn_, DwCcListCellKind::Choice);
    perPageList_->SetColumnDefaultCellKind(pagesColumn_, DwCcListCellKind::OwnerEditedText);
    for (int column : {formColumn_, pagesColumn_}) {
        // The custom comparison is what holds the new-entry row at the end; a plain text order
        // would sort its hint in among the form names.
        perPageList_->SetColumnCompareMode(column, DwCcListCompareMode::Custom);
        perPageList_->SetColumnCompareFunction(column, std::make_unique<PerPageOrder>(column == pagesColumn_));
    }
    perPageList_->SetSelectionMode(DwCcListSelectionMode::None);
    perPageList_->wxEvtHandler::Bind(wxEVT_LEFT_DOWN, &FormsPanel::OnPerPageClick, this);
    for (const auto& type : {EVT_DWCC_LIST_TEXT_EDIT_BEGIN, EVT_DWCC_LIST_TEXT_EDIT_CHANGING,
                             EVT_DWCC_LIST_TEXT_EDIT_END, EVT_DWCC_LIST_TEXT_EDIT_APPLY})
        perPageList_->wxEvtHandler::Bind(type, &FormsPanel::OnPerPageTextEdit, this);
    for (const auto& type :
         {EVT_DWCC_LIST_CHOICE_EDITOR_REQUEST, EVT_DWCC_LIST_CHOICE_EDIT_BEGIN, EVT_DWCC_LIST_CHOICE_EDIT_APPLY})
        perPageList_->wxEvtHandler::Bind(type, &FormsPanel::OnPerPageChoiceEdit, this);
    App()->texts.BindText(MakeOwnedCallback(*perPageList_, [this](int) { ShowNewEntryHint(); }), false,
                          text::L10N_FORMS_HINT_FORMSPERPAGESETTINGS);
    // Comes after the columns exist, since building the rows writes into both of them.
    RebuildPerPageRows();
}

void FormsPanel::OnPageCreated() {
    PageApp* app = App();
    if (app == nullptr) return;
    // A record that names no stored form needs no query at this point; the device is then asked
    // when the page is shown. An earlier answer in forms_ also makes the query unnecessary.
    if (forms_.empty() && HoldsStoredForms(app->changes.Changes().Live())) Gather(true);
    app->changes.Changes().AddGroupObserver({app->changes.Changes().FieldAddress<field::Resolution>()},
                                            MakeFlagsObserver(this, &FormsPanel::OnResolutionChanged));
}

void FormsPanel::OnResolutionChanged(int flags) {
    // The device is not asked again: its forms are the same, but which of them are allowed depends
    // on the resolution, so the rows are rebuilt from the forms at hand.
    if (flags & change_flags::kValueChanged) Gather(false);
}

void FormsPanel::OnPageShow(bool firstTime) {
    Base4Panels::OnPageShow(firstTime);
    // Done once, on the first show that finds the list, so widths the user sets afterwards are
    // kept.
    if (perPageList_ != nullptr && !columnsSized_) {
        // The pages column as wide as its title and entries need, at most
        // half; the forms column, which shows the hint of the new row,
        // takes the rest.
        const int width = perPageList_->GetClientSize().GetWidth();
        perPageList_->SetColumnWidth(pagesColumn_, -1);
        // With a client width of 400 the pages column gets at most 198. The forms column then gets
        // 200, and 2 pixels stay free.
        const int pages = std::min(perPageList_->GetColumnWidth(pagesColumn_), width / 2 - 2);
        perPageList_->SetColumnWidth(pagesColumn_, pages);
        perPageList_->SetColumnWidth(formColumn_, width - pages - 2);
        columnsSized_ = true;
        // The hint was wrapped for the former column width and has to be wrapped again for the new
        // one.
        ShowNewEntryHint();
    }
    Gather(true);
    if (firstTime) ShowInitialPreview();
    // Has to follow Gather, whose rebuild makes the rows. A read-only page gets no new-entry row,
    // so the loop meets rows with forms.
    if (perPageList_ != nullptr && ReadOnly()) {
        const int rows = perPageList_->GetRowCount(DwCcListRowSet::All);
        for (int row = 0; row < rows; ++row) {
            for (int column : {formColumn_, pagesColumn_})
                perPageList_->SetCellEditable(row, column, DwCcListCellEditable::ReadOnly);
        }
    }
}

void FormsPanel::OnSettingsLoaded(bool defaultsLoaded) {
    Base4Panels::OnSettingsLoaded(defaultsLoaded);
    ShowInitialPreview();
}

// The gather.

void FormsPanel::OnGatherButton(wxCommandEvent& event) {
    if (ReadOnly()) return;
    wxBusyCursor busy;
    // The refresh buttons beside form choices on other pages call this handler too. The button to
    // disable is therefore taken from the event, and the page's own button is the fallback.
    auto* sender = dynamic_cast<wxWindow*>(event.GetEventObject());
    wxWindow* button = sender != nullptr ? sender : gatherButton_;
    // Disabled while the device is asked, so a second press cannot start another query meanwhile.
    if (button != nullptr) button->Disable();
    Gather(true);
    if (button != nullptr) button->Enable();
}

void FormsPanel::Gather(bool askDevice) {
    // The notification and the rebuild below can reach ShowFormPreview through the controls, which
    // returns at once while this count is above zero. A count instead of a flag means that a
    // nested gather does not release the preview too early.
    ++busy_;
    wxWindow* source = previewSource_;
    if (askDevice) QueryDevice();
    if (PageApp* app = App()) {
        ChangeEngine& changes = app->changes.Changes();
        const std::array<const void*, 3> formFields = {changes.FieldAddress<field::JobForm>(),
                                                       changes.FieldAddress<field::Append>(),
                                                       changes.FieldAddress<field::Prepend>()};
        // The record's values stay as they are; the choices are told that the list they pick from
        // is a new one.
        changes.NotifyChanges(formFields, change_flags::kValueListChanged);
        RebuildPerPageRows();
    }
    --busy_;
    // Has to come after the count is lowered, or ShowFormPreview would return without doing
    // anything.
    PreviewAgain(source);
}

void FormsPanel::QueryDevice() {
    // An open cell edit is ended before the forms are replaced and the rows rebuilt underneath it.
    if (perPageList_ != nullptr) FinishListCtrlEditing(perPageList_);
    PageApp* app = App();
    // Once set it stays set: it tells that a query was tried, whatever came of it.
    deviceAsked_ = deviceAsked_ || app != nullptr;
    // Without an application the query counts as failed. The result also matters later:
    // StoreListAssignments uses it to decide whether assignments of unlisted forms are kept.
    querySucceeded_ = app != nullptr && app->device.Device().QueryArchiveJobs(&forms_);
    if (resultPanel_ != nullptr) resultPanel_->SetState(querySucceeded_ ? kQuerySucceeded : kQueryFailed);
}

// The pointer leads into forms_ and holds only until the next query refills that list, so a caller
// that keeps a form has to copy it.
const device::FormRecord* FormsPanel::FindForm(std::uint32_t id) const {
    const auto found = std::find_if(forms_.begin(), forms_.end(), [id](const auto& form) { return form.jobId == id; });
    return found != forms_.end() ? &*found : nullptr;
}

// One row per stored assignment whose form the device lists and the job's
// resolution allows; assignments of unlisted forms get no row.
void FormsPanel::RebuildPerPageRows() {
    if (perPageList_ == nullptr) return;
    const settings::CoreData& live = App()->changes.Changes().Live();
    std::vector<settings::PageFormAssignment> assignments;
    const auto block = settings::FieldBytes<field::PageSpecificForms>(live);
    settings::DecodePageForms(block.data(), block.size(), assignments);
    const std::uint8_t resolution = settings::Get<field::Resolution>(live);

    perPageList_->BeginUpdate();
    // Taken out first, so that the row indexes below run over rows with forms.
    RemoveNewEntryRow();
    bool changed = false;
    int row = 0;
    for (auto assignment = assignments.begin(); assignment != assignments.end();) {
        const device::FormRecord* form = assignment->formId == settings::kNoForm
                                             ? nullptr
                                             : FindForm(static_cast<std::uint32_t>(assignment->formId));
        // An unlisted form gets no row, but its assignment stays in the vector and is written back
        // if the vector is stored below. The row index does not advance, so with the first
        // assignment unlisted the second one becomes row 0.
        if (form == nullptr) {
            ++assignment;
            continue;
        }
        // A form the resolution rules out is dropped from the record as well, not just from the
        // list.
        if (!IsFormAllowed(form, resolution)) {
            assignment = assignments.erase(assignment);
            changed = true;
            continue;
        }
        if (row < perPageList_->GetRowCount(DwCcListRowSet::All)) {
            // Rows are reused, and a row gets a new record only when the form's data has changed.
            if (RowForm(row) == nullptr || RowForm(row)->Differs(*form)) SetRowForm(row, *form);
        } else {
            AppendFormRow(*form);
        }
        perPageList_->SetCellText(row, formColumn_, FromUtf16(form->name));
        perPageList_->SetCellText(row, pagesColumn_, wxString::FromUTF8(settings::FormatPageRanges(assignment->pages)));
        ++row;
        ++assignment;
    }
    // Surplus rows go from the end, so the indexes of those that stay do not shift.
    while (perPageList_->GetRowCount(DwCcListRowSet::All) > row)
        DeleteFormRow(perPageList_->GetRowCount(DwCcListRowSet::All) - 1);
    if (!ReadOnly()) AppendNewEntryRow();
    // The field is written just when an assignment was dropped; an ordinary rebuild therefore
    // makes no user change.
    if (changed) {
        StoreAssignments(assignments);
    } else {
        ColourPerPageRows();
    }
    // There is no row to follow here, but SortRowsAgain takes its argument by reference and needs
    // a variable.
    int noRow = -1;
    SortRowsAgain(noRow);
    perPageList_->EndUpdate();
}

void FormsPanel::PreviewAgain(wxWindow* source) {
    if (IsPageChoice(source)) {
        // The cast depends on the test above: IsPageChoice is true for nothing but the page's
        // three PdCcFormChoice members.
        ShowFormPreview(static_cast<PdCcFormChoice*>(source)->GetSelectedForm(), source);
    } else if (source != nullptr && source == perPageList_) {
        ShowFormPreview(LastValidPerPageForm(), source);
    } else {
        // A source that is neither one of the page's choices nor the list, such as an unmatched
        // choice on another page, clears the preview.
        ShowFormPreview(nullptr, static_cast<wxWindow*>(nullptr));
    }
}

// The per-page assignments.

void FormsPanel::StoreAssignments(const std::vector<settings::PageFormAssignment>& assignments) {
    PageApp* app = App();
    if (app == nullptr) return;
    // The block has the full size of the field and starts zeroed, so bytes the encoder does not
    // write still have a defined value.
    std::array<std::uint8_t, settings::kPageSpecificFormsSize> block{};
    settings::EncodePageForms(assignments, block.data());
    // Goes through the change engine as a user's change instead of writing into the record
    // directly.
    app->changes.Changes().UserSet<field::PageSpecificForms>(reinterpret_cast<const char*>(block.data()));
}

void FormsPanel::BuildAssignmentsFromList(std::vector<settings::PageFormAssignment>& assignments) const {
    assignments.clear();
    if (perPageList_ == nullptr) return;
    const int rows = perPageList_->GetRowCount(DwCcListRowSet::All);
    for (int row = 0; row < rows; ++row) {
        const device::FormRecord* form = RowForm(row);
        // The new-entry row has no record and is no assignment.
        if (form == nullptr) continue;
        settings::PageFormAssignment assignment;
        assignment.formId = static_cast<std::int32_t>(form->jobId);
        // The pages are read back from the cell's text, which is where the list keeps them. A row
        // just added has an empty cell and so gives an assignment without pages.
        settings::ParsePageRanges(Utf8(RowPages(row)), &assignment.pages, settings::kNoPageLimit);
        assignments.push_back(std::move(assignment));
    }
}

void FormsPanel::CommitPerPageList() {
    // Ends an open edit first, so that what was typed can still reach the rows before they are
    // stored.
    if (perPageList_ != nullptr) FinishListCtrlEditing(perPageList_);
    StoreListAssignments();
}

// The rows' assignments; while the device's list is not a fresh answer,
// the stored assignments of forms it does not hold stay as they are.
void FormsPanel::StoreListAssignments() {
    PageApp* app = App();
    if (app == nullptr) return;
    std::vector<settings::PageFormAssignment> assignments;
    BuildAssignmentsFromList(assignments);
    // Say the rows hold forms 3 and 5 and the record also holds 9, which is missing from forms_.
    // After a failed query 9 is added again here; after a successful one the rows alone are stored
    // and 9 goes.
    if (!querySucceeded_) {
        std::vector<settings::PageFormAssignment> stored;
        const auto block = settings::FieldBytes<field::PageSpecificForms>(app->changes.Changes().Live());
        settings::DecodePageForms(block.data(), block.size(), stored);
        for (settings::PageFormAssignment& assignment : stored) {
            const bool unlisted = assignment.formId != settings::kNoForm &&
                                  FindForm(static_cast<std::uint32_t>(assignment.formId)) == nullptr;
            if (unlisted) assignments.push_back(std::move(assignment));
        }
    }
    StoreAssignments(assignments);
    // Comes after the store, because the colouring reads the live record and not the rows.
    ColourPerPageRows();
}

void FormsPanel::ColourPerPageRows() {
    PageApp* app = App();
    if (perPageList_ == nullptr || app == nullptr) return;
    std::vector<settings::PageFormAssignment> assignments;
    std::vector<std::string> commands;
    // The two vectors are output the call needs; what counts here is whether the conversion
    // succeeds. If it does not, all rows turn red, since no single row is to blame.
    const bool fits = settings::PageFormsToCommandTexts(app->changes.Changes().Live(), assignments, commands);
    ColourRows(fits ? WindowColour() : kTakenColour, -1);
}

const device::FormRecord* FormsPanel::LastValidPerPageForm() const {
    if (perPageList_ == nullptr) return nullptr;
    // Searches from the bottom, so the lowest matching row wins. The new-entry row and rows whose
    // first range is missing or not printable are passed over.
    for (int row = perPageList_->GetRowCount(DwCcListRowSet::All) - 1; row >= 0; --row) {
        const device::FormRecord* form = RowForm(row);
        if (form != nullptr && StartsWithPrintablePages(Utf8(RowPages(row)))) return form;
    }
    return nullptr;
}

// The rows of the per-page list.

const device::FormRecord* FormsPanel::RowForm(int row) const {
    // An index out of range, -1 included, gives null just like the new-entry row, so callers need
    // one test for "no form here".
    if (perPageList_ == nullptr || row < 0 || row >= perPageList_->GetRowCount(DwCcListRowSet::All)) return nullptr;
    return static_cast<const device::FormRecord*>(perPageList_->GetRowData(row));
}

void FormsPanel::ForgetRowForm(const void* record) {
    // Compares addresses, not contents, since two rows may hold equal records for a moment. A null
    // pointer removes nothing, because rowForms_ holds real objects.
    std::erase_if(rowForms_, [record](const auto& kept) { return kept.get() == record; });
}

void FormsPanel::SetRowForm(int row, const device::FormRecord& form) {
    const void* old = perPageList_->GetRowData(row);
    // The record is a heap copy, so its address stays the same when the vector grows, and the row
    // can keep a plain pointer to it.
    rowForms_.push_back(std::make_unique<device::FormRecord>(form));
    perPageList_->SetRowData(row, rowForms_.back().get());
    // Freed only after the row has its new record, so the row does not point to freed memory in
    // between.
    ForgetRowForm(old);
}

void FormsPanel::PrepareRowCells(int row) {
    perPageList_->SetCellKind(row, formColumn_, DwCcListCellKind::Choice);
    perPageList_->SetCellKind(row, pagesColumn_, DwCcListCellKind::OwnerEditedText);
}

int FormsPanel::AppendFormRow(const device::FormRecord& form) {
    rowForms_.push_back(std::make_unique<device::FormRecord>(form));
    const int row = perPageList_->AppendRow(rowForms_.back().get());
    PrepareRowCells(row);
    return row;
}

void FormsPanel::DeleteFormRow(int row) {
    // The pointer is read while the row still exists, and the record is freed once the row is
    // gone.
    const void* record = perPageList_->GetRowData(row);
    perPageList_->DeleteRow(row);
    ForgetRowForm(record);
}

int FormsPanel::NewEntryRow() const {
    if (perPageList_ == nullptr) return -1;
    const int last = perPageList_->GetRowCount(DwCcListRowSet::All) - 1;
    // Known by its value and by being last; -1 when the list is empty or ends with a form.
    return last >= 0 && perPageList_->GetRowValue(last) == kNewEntryRowValue ? last : -1;
}

void FormsPanel::RemoveNewEntryRow() {
    const int row = NewEntryRow();
    // Deleted directly, not through DeleteFormRow, because this row owns no record.
    if (row >= 0) perPageList_->DeleteRow(row);
}

void FormsPanel::AppendNewEntryRow() {
    const int row = perPageList_->AppendRow(nullptr);
    perPageList_->SetRowValue(row, kNewEntryRowValue);
    PrepareRowCells(row);
    // Pages can be typed once the row has a form; until then there is nothing to assign them to.
    perPageList_->SetCellEditable(row, pagesColumn_, DwCcListCellEditable::ReadOnly);
    ShowNewEntryHint();
}

// The hint of the new-entry row on as many lines as the forms column
// needs for it, so that it shows whole.
void FormsPanel::ShowNewEntryHint() {
    const int row = NewEntryRow();
    if (row < 0) return;
    const wxString hint = App()->texts.GetText(text::L10N_FORMS_HINT_FORMSPERPAGESETTINGS);
    // Without a usable width, for instance before the columns are laid out, the hint goes in
    // unwrapped; OnPageShow calls this again after sizing.
    const int width = perPageList_->GetCellTextWidth(row, formColumn_);
    perPageList_->SetCellText(row, formColumn_, width > 0 ? WrapWindowLabel(perPageList_, hint, width) : hint);
}

wxString FormsPanel::RowPages(int row) const { return wxString(perPageList_->GetCellText(row, pagesColumn_)); }

void FormsPanel::ColourRows(const wxColour& colour, int except) {
    const int rows = perPageList_->GetRowCount(DwCcListRowSet::All);
    for (int row = 0; row < rows; ++row) {
        // Passing -1 for the exception colours the whole list, as no row has that index.
        if (row != except) perPageList_->SetRowBackgroundColour(row, colour);
    }
}

void FormsPanel::SortRowsAgain(int& trackedRow) {
    const int column = perPageList_->GetSortColumn();
    if (column < 0) return;
    // The list updates the tracked index as it sorts: if row 4 moves to row 1, trackedRow comes
    // back as 1. In an unsorted list the early return leaves it unchanged.
    std::vector<int> tracked{trackedRow};
    perPageList_->SortByColumn(column, perPageList_->IsSortDescending(), &tracked);
    trackedRow = tracked.front();
}

// Editing the per-page list.

void FormsPanel::OnPerPageChoiceEdit(DwCcListCtrlEvent& event) {
    event.Skip();
    if (perPageList_ == nullptr || event.GetEventObject() != perPageList_) return;
    const wxEventType type = event.GetEventType();
    if (type == EVT_DWCC_LIST_CHOICE_EDITOR_REQUEST) {
        // An editor that another handler has already supplied is kept.
        if (event.GetChoiceEditor() == nullptr) event.SetChoiceEditor(new PdCcFormChoice());
    } else if (type == EVT_DWCC_LIST_CHOICE_EDIT_BEGIN) {
        BeginChoiceEdit(event);
    } else if (type == EVT_DWCC_LIST_CHOICE_EDIT_APPLY) {
        ApplyChoiceEdit(event);
    }
}

// The editor offers every form the job's resolution allows, less those
// that other rows hold.
void FormsPanel::BeginChoiceEdit(DwCcListCtrlEvent& event) {
    auto* editor = ObjectAs<PdCcFormChoice>(event.GetChoiceEditor());
    const int row = static_cast<int>(event.GetRow());
    if (editor == nullptr || event.GetColumn() != formColumn_) return;
    PageApp* app = App();
    editor->SetNoneTextRow(text::L10N_OPT_JOBFORM_NOFORM);
    editor->AttachToOwner(*this, app->changes, app->texts);
    const device::FormRecord* own = RowForm(row);
    // The new-entry row has no form of its own, so its editor starts at "no form".
    editor->RefreshFromFormList(forms_, own != nullptr ? own->jobId : static_cast<std::uint32_t>(settings::kNoForm));
    std::vector<settings::PageFormAssignment> used;
    BuildAssignmentsFromList(used);
    for (const settings::PageFormAssignment& assignment : used) {
        const auto id = static_cast<std::uint32_t>(assignment.formId);
        // With forms 3 and 5 in the list, editing the row of form 3 disables 5 and leaves 3
        // available. A form missing from forms_ was not offered to the editor, so there is no item
        // to disable.
        if ((own == nullptr || own->jobId != id) && FindForm(id) != nullptr) editor->DisableItem(id);
    }
}

void FormsPanel::ApplyChoiceEdit(DwCcListCtrlEvent& event) {
    auto* editor = ObjectAs<PdCcFormChoice>(event.GetChoiceEditor());
    if (editor == nullptr || event.GetColumn() != formColumn_) return;
    const device::FormRecord* picked = editor->GetSelectedForm();
    int row = static_cast<int>(event.GetRow());
    bool added = false;
    if (row == NewEntryRow()) {
        // Choosing "no form" in the new-entry row changes nothing; in a row that has a form it
        // deletes the row, further below.
        if (picked == nullptr) return;
        // The new-entry row is removed and appended again so that the added form lands in front of
        // it.
        RemoveNewEntryRow();
        row = AppendFormRow(*picked);
        perPageList_->SetCellText(row, formColumn_, FromUtf16(picked->name));
        AppendNewEntryRow();
        added = true;
    } else if (picked == nullptr) {
        DeleteFormRow(row);
        // Marks the row as gone: the sorting and scrolling below are skipped, and the preview is
        // cleared.
        row = -1;
    } else if (RowForm(row) == nullptr || RowForm(row)->Differs(*picked)) {
        SetRowForm(row, *picked);
        perPageList_->SetCellText(row, formColumn_, FromUtf16(picked->name));
    }
    StoreListAssignments();
    if (row >= 0) {
        // Sorting can move the row. The index is updated through the reference, so the steps below
        // still mean the same form.
        SortRowsAgain(row);
        perPageList_->EnsureRowVisible(row);
        // Opens the pages cell of the added row once the current event is finished, since this
        // code still runs inside the end of another edit. The index is captured after sorting.
        if (added) CallAfter([this, row] { perPageList_->ClickCell(row, pagesColumn_); });
    }
    ShowFormPreview(row >= 0 ? RowForm(row) : nullptr, perPageList_);
}

void FormsPanel::OnPerPageTextEdit(DwCcListCtrlEvent& event) {
    event.Skip();
    if (perPageList_ == nullptr || event.GetEventObject() != perPageList_) return;
    auto* editor = ObjectAs<wxTextCtrl>(event.GetTextEditor());
    const int row = static_cast<int>(event.GetRow());
    // The new-entry row has no form and therefore no pages to edit.
    if (editor == nullptr || event.GetColumn() != pagesColumn_ || RowForm(row) == nullptr) return;
    const wxEventType type = event.GetEventType();
    if (type == EVT_DWCC_LIST_TEXT_EDIT_BEGIN) {
        if (const wxValidator* validator = GetSharedTextValidator(kPageListKind)) editor->SetValidator(*validator);
        editor->SetMaxLength(kPagesTextLength);
    } else if (type == EVT_DWCC_LIST_TEXT_EDIT_CHANGING) {
        ShowTypedOverlaps(row, Utf8(editor->GetValue()));
    } else if (type == EVT_DWCC_LIST_TEXT_EDIT_END) {
        // Removes the colours that ShowTypedOverlaps gave the other rows; the edited row is left
        // out there as well.
        ColourRows(WindowColour(), row);
    } else if (type == EVT_DWCC_LIST_TEXT_EDIT_APPLY) {
        ApplyTypedPages(row, Utf8(editor->GetValue()));
    }
}

// While the user types, each visible row shows what the typed pages would
// leave of it: orange for some, red for none.
void FormsPanel::ShowTypedOverlaps(int edited, const std::string& typed) {
    // Restricted to the visible rows because this runs while the user types; both ends are also
    // held within the existing rows.
    const int last = std::min(perPageList_->GetLastVisibleRow(), perPageList_->GetRowCount(DwCcListRowSet::All) - 1);
    for (int row = std::max(perPageList_->GetFirstVisibleRow(), 0); row <= last; ++row) {
        if (row == edited || RowForm(row) == nullptr) continue;
        // Nothing is changed in the row yet: the remainder is ignored here, and ApplyTypedPages
        // works it out again.
        const TypedPagesEffect effect = EffectOfTypedPages(Utf8(RowPages(row)), typed);
        const wxColour colour = effect.overlap == TypedPagesOverlap::None      ? WindowColour()
                                : effect.overlap == TypedPagesOverlap::Partial ? kPartlyTakenColour
                                                                               : kTakenColour;
        perPageList_->SetRowBackgroundColour(row, colour);
    }
}

// The last assignment typed wins: its pages are taken from every other
// row, and a row left without pages goes.
void FormsPanel::ApplyTypedPages(int edited, const std::string& typed) {
    perPageList_->BeginUpdate();
    // The cell gets the repaired text, so "5, 1-3" is shown and later stored as "1-3,5".
    perPageList_->SetCellText(edited, pagesColumn_, wxString::FromUTF8(RepairedPagesText(typed)));
    // Runs from the bottom up, so deleting a row does not shift those still to be visited.
    for (int row = perPageList_->GetRowCount(DwCcListRowSet::All) - 1; row >= 0; --row) {
        if (row == edited || RowForm(row) == nullptr) continue;
        const TypedPagesEffect effect = EffectOfTypedPages(Utf8(RowPages(row)), typed);
        if (effect.overlap == TypedPagesOverlap::Complete) {
            DeleteFormRow(row);
            // Keeps the index on the same row: when row 2 goes, an edited row 4 becomes row 3.
            if (row < edited) --edited;
        } else if (effect.overlap == TypedPagesOverlap::Partial) {
            perPageList_->SetCellText(row, pagesColumn_, wxString::FromUTF8(effect.remainder));
        }
    }
    ColourRows(WindowColour(), -1);
    // The new page texts may no longer fit the sorted order, so the sorting is given up and the
    // rows stay where they are.
    perPageList_->ClearSort();
    perPageList_->EndUpdate();
    perPageList_->Refresh();
    StoreListAssignments();
}

void FormsPanel::OnPerPageClick(wxMouseEvent& event) {
    event.Skip();
    int row = -1;
    int column = -1;
    perPageList_->HitTest(event.GetX(), event.GetY(), row, column);
    // A click on the new-entry row leaves the preview as it is instead of clearing it.
    if (row >= 0 && column >= 0 && row != NewEntryRow()) ShowFormPreview(RowForm(row), perPageList_);
}

// The preview.

PdCcFormChoice* FormsPanel::PageChoiceFor(PdCcFormChoice& choice) const {
    if (IsPageChoice(&choice)) return &choice;
    // A choice created on another page is matched to one of this page's own by the text row of its
    // "none" entry. If nothing matches, the choice itself is returned and serves as the source.
    for (PdCcFormChoice* own : {jobFormChoice_, prependChoice_, appendChoice_}) {
        if (own != nullptr && own->NoneTextRow() == choice.NoneTextRow()) return own;
    }
    return &choice;
}

bool FormsPanel::IsPageChoice(const wxWindow* window) const {
    return window != nullptr && (window == jobFormChoice_ || window == prependChoice_ || window == appendChoice_);
}

void FormsPanel::ShowFormPreview(const device::FormRecord* form, PdCcFormChoice& choice) {
    // Records the page's own choice as the source where there is one, so that PreviewAgain
    // recognises it after a gather.
    ShowFormPreview(form, static_cast<wxWindow*>(PageChoiceFor(choice)));
}

void FormsPanel::ShowFormPreview(const device::FormRecord* form, wxWindow* source) {
    if (busy_ > 0) return;
    ColourPerPageRows();
    // ShowPreviewValues uses this label without a test, so nothing further happens without it.
    if (formNameLabel_ == nullptr) return;
    // The same form from the same source leaves everything in place, including the page the user
    // has turned to.
    if (HasPreviewPages() && form != nullptr && form->jobId == previewForm_->jobId && source == previewSource_) return;
    previewSource_ = source;
    // When another source shows the same form, its record and image are kept, and the slider goes
    // back to the first page.
    if (!previewForm_ || form == nullptr || form->jobId != previewForm_->jobId) {
        previewForm_.reset();
        previewBitmap_ = wxImage();
        // Held as a copy, so the preview does not depend on forms_ or on a row's record.
        if (form != nullptr) previewForm_ = *form;
    }
    ShowPreviewValues();
    // Comes after ShowPreviewValues, which sets the slider's range. The notification is what leads
    // to ShowPage and so loads the image.
    if (pageSlider_ != nullptr) pageSlider_->SetValueNotify(1, true);
    UpdateDeleteButton();
}

void FormsPanel::ShowPreviewValues() {
    const bool pages = HasPreviewPages();
    formNameLabel_->SetLabel(pages ? FromUtf16(previewForm_->name) : wxString());
    if (copyButton_ != nullptr) copyButton_->Enable(pages);
    const int count = pages ? static_cast<int>(previewForm_->pageCount) : 1;
    if (pageSlider_ != nullptr) {
        pageSlider_->SetRange(1, count);
        // A tenth of the form per step, but at least one page: 35 pages give 3, and 8 pages give
        // 1.
        pageSlider_->SetPageSize(std::max(count / 10, 1));
        pageSlider_->Enable(count > 1);
    }
    if (pageSizeLabel_ != nullptr) pageSizeLabel_->SetLabel(pages ? FromUtf16(previewForm_->pageSize) : wxString());
    if (resolutionLabel_ != nullptr) {
        TextsApp* texts = FormTextsApp();
        resolutionLabel_->SetLabel(pages && texts != nullptr ? FormResolutionText(previewForm_->highResolution, *texts)
                                                             : wxString());
    }
}

void FormsPanel::ShowPage() {
    const int page = pageSlider_ != nullptr ? pageSlider_->GetValue() : 1;
    PageApp* app = App();
    if (HasPreviewPages() && app != nullptr) {
        // A failed load empties the image, so that FitPreviewImage hides it and the former page
        // does not stay under the new number.
        if (!app->device.Device().GetArchivePageBitmap(previewForm_->jobId, static_cast<std::uint32_t>(page), false,
                                                       &previewBitmap_))
            previewBitmap_ = wxImage();
    }
    // The window takes the new image's size before it is repainted.
    FitPreviewImage();
    if (previewImage_ != nullptr) {
        previewImage_->Refresh();
        // Paints at once instead of waiting for the event loop, so the picture keeps up with the
        // slider.
        previewImage_->Update();
    }
    SetPageCounter(page, HasPreviewPages() ? static_cast<int>(previewForm_->pageCount) : 1);
}

// The counter is as wide as its widest text, so that it does not jump
// while the user pages.
void FormsPanel::SetPageCounter(int page, int last) {
    if (pageNumberLabel_ == nullptr) return;
    const wxString counter = PageCounterText(page, last);
    if (pageNumberLabel_->GetLabel() != counter) pageNumberLabel_->SetLabel(counter);
    // On page 3 of 12 the label is already as wide as "12 / 12" needs. The parent is laid out
    // again only when that width changes.
    const wxSize widest = pageNumberLabel_->GetTextExtent(PageCounterText(last, last));
    if (pageNumberLabel_->GetMinSize() != widest) {
        pageNumberLabel_->SetMinSize(widest);
        if (wxWindow* parent = pageNumberLabel_->GetParent()) parent->Layout();
    }
}

void FormsPanel::FitPreviewImage() {
    if (previewImage_ == nullptr || previewScroller_ == nullptr) return;
    if (HasPreviewPages() && previewBitmap_.IsOk()) {
        const wxSize size(previewBitmap_.GetWidth(), previewBitmap_.GetHeight());
        previewImage_->SetMinSize(size);
        previewImage_->SetSize(size);
        previewImage_->Show();
    } else {
        previewImage_->Hide();
        // Hiding the image is paired with a zero size, so that no scroll area is left over from
        // the last page.
        previewImage_->SetMinSize(wxSize(0, 0));
        previewImage_->SetSize(wxSize(0, 0));
    }
    // Takes the scroll area from the contents, and so has to follow the change of the image's
    // minimum size.
    previewScroller_->FitInside();
    previewScroller_->Layout();
}

void FormsPanel::PaintPreviewImage() {
    // A paint handler has to create a wxPaintDC even if it draws nothing; on Windows the area
    // would otherwise stay invalid and be painted again and again.
    wxPaintDC dc(previewImage_);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (previewBitmap_.IsOk()) dc.DrawBitmap(wxBitmap(previewBitmap_), 0, 0, true);
}

// White with light-grey lines every 20 pixels, the page image over it.
void FormsPanel::PaintPreviewScroller() {
    wxPaintDC dc(previewScroller_);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // The client size is used without a scroll offset, so the grid stands still while the page
    // image moves over it. The first lines are at 20, not at the edge.
    const wxSize size = previewScroller_->GetClientSize();
    dc.SetPen(wxPen(*wxLIGHT_GREY));
    for (int x = kPreviewGridStep; x < size.GetWidth(); x += kPreviewGridStep) dc.DrawLine(x, 0, x, size.GetHeight());
    for (int y = kPreviewGridStep; y < size.GetHeight(); y += kPreviewGridStep) dc.DrawLine(0, y, size.GetWidth(), y);
}

void FormsPanel::ShowInitialPreview() {
    // Cleared before the search, so that ShowFormPreview cannot take the form for one already
    // shown and return early.
    previewBitmap_ = wxImage();
    previewForm_.reset();
    previewSource_ = nullptr;
    const device::FormRecord* form = nullptr;
    wxWindow* source = nullptr;
    const auto take = [&](const device::FormRecord* candidate, wxWindow* window) {
        // The first candidate with a form wins. The calls below thus set the order: the job's
        // form, the per-page list, the form in front, the form behind.
        if (form != nullptr || candidate == nullptr) return;
        form = candidate;
        source = window;
    };
    if (jobFormChoice_ != nullptr) take(jobFormChoice_->GetSelectedForm(), jobFormChoice_);
    take(LastValidPerPageForm(), perPageList_);
    if (prependChoice_ != nullptr) take(prependChoice_->GetSelectedForm(), prependChoice_);
    if (appendChoice_ != nullptr) take(appendChoice_->GetSelectedForm(), appendChoice_);
    if (form != nullptr) ShowFormPreview(form, source);
}

void FormsPanel::OnFormChoiceFocus(wxFocusEvent& event) {
    event.Skip();
    // Moving the focus to a choice is enough to preview its form; its value need not change. A
    // choice without a form clears the preview.
    if (auto* choice = ObjectAs<PdCcFormChoice>(event.GetEventObject()))
        ShowFormPreview(choice->GetSelectedForm(), static_cast<wxWindow*>(choice));
}

// Clipboard and delete.

void FormsPanel::OnCopyToClipboard(wxCommandEvent&) {
    PageApp* app = App();
    if (!HasPreviewPages() || app == nullptr) return;
    const int page = pageSlider_ != nullptr ? pageSlider_->GetValue() : 1;
    wxImage image;
    // The page is fetched anew into an image of its own, so the preview is not touched, and a
    // failed fetch leaves the clipboard as it was.
    if (app->device.Device().GetArchivePageBitmap(previewForm_->jobId, static_cast<std::uint32_t>(page), true, &image))
        CopyBitmapToClipboard(wxBitmap(image));
}

void FormsPanel::OnDeleteForm(wxCommandEvent&) {
    PageApp* app = App();
    if (!HasPreviewPages() || passwordText_ == nullptr || app == nullptr) return;
    const wxString password = passwordText_->GetValue();
    // UpdateDeleteButton disables the button in this case, and the handler checks it once more for
    // itself.
    if (password.empty()) return;
    const std::string enciphered = settings::EncryptPasswordToHex(Utf8(password));
    // Widening character by character suits hex digits, which are ASCII; it would garble other
    // UTF-8 text.
    app->device.Device().DeleteArchiveJob(previewForm_->jobId, std::u16string(enciphered.begin(), enciphered.end()));
    // Asks the device again instead of striking the form from forms_, so the page shows what the
    // device now holds. The choices, the rows and the preview are refreshed along the way.
    Gather(true);
}

void FormsPanel::OnPasswordText(wxCommandEvent& event) {
    event.Skip();
    UpdateDeleteButton();
}

void FormsPanel::UpdateDeleteButton() {
    if (deleteButton_ == nullptr) return;
    const bool enable = HasPreviewPages() && passwordText_ != nullptr && !passwordText_->GetValue().empty();
    // Runs for each change of the password text, so the button is touched only when its state
    // really changes.
    if (deleteButton_->IsEnabled() != enable) deleteButton_->Enable(enable);
}

}  // namespace kestrum
