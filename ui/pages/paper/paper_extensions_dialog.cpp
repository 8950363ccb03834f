// The custom size dialog and its two tabs.
#include "ui/pages/paper/paper_extensions_dialog.h"

#include <wx/sizer.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "driver-shared/printer/custom_paper_forms.h"
#include "driver-shared/printer/paper_entry.h"
#include "settings/paper/paper_size_table.h"
#include "settings/platform/locale_defaults.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/text_rows.h"
#include "ui/app/bindings/control_events.h"
#include "ui/app/bindings/window_layout.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/page_size_model.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/controls/text/refusal_beep.h"
#include "ui/pages/framework/host_modal_dialog.h"

namespace kestrum {

namespace {

namespace text = settings::text;

constexpr int kDialogHeight = 250;
// The value of the measure-unit preference that makes inches the tabs' first unit; other values
// give millimetres.
constexpr std::uint32_t kMeasureUnitInches = 1;
constexpr std::uint32_t kPaperNameCharacters = 31;

// The units and the add tab's size live as long as the library.
struct CustomSizeState {
    // "None" marks a unit not chosen yet; Init replaces it with the default, and from then on the
    // last choice is kept for the next dialog.
    std::int32_t addUnit = kCustomUnitNone;
    std::int32_t postScriptUnit = kCustomUnitNone;
    std::optional<CustomSize> addSize;
};

// A local static, so the state is created at its first use and shared by all tab objects.
CustomSizeState& State() {
    static CustomSizeState state;
    return state;
}

// The size of the locale's default paper, taken once.
const CustomSize& RememberedAddSize() {
    // The optional is empty until the first request; later AddCustomSizePanel::Apply overwrites it
    // with the size the user confirmed.
    CustomSizeState& state = State();
    if (!state.addSize) state.addSize = StandardPaperSize(settings::LocaleDefaultPageSize());
    return *state.addSize;
}

// Gives null both for a missing window and for one of another class, so callers need a single
// test.
template <class Window>
Window* FindNamed(wxWindow* parent, const wxString& name) {
    return ObjectAs<Window>(FindWindowByNameAndClass(parent, name, wxCLASSINFO(Window)));
}

// The first paper of the list with the PostScript custom page size's code.
const settings::PaperEntry* PostScriptCustomPaper(const PaperList& papers) {
    const auto found = std::find_if(papers.begin(), papers.end(), [](const settings::PaperEntry& paper) {
        return paper.paperCode == summary::kPostScriptCustomPaperCode;
    });
    // The pointer leads into the list and is valid until the list is rebuilt; callers that go on
    // to select the paper copy it first.
    return found != papers.end() ? &*found : nullptr;
}

// In a mode that is neither page size nor output paper, such as kStoreCustomSize, nothing is
// selected.
void SelectByMode(PageApp& app, int mode, const settings::PaperEntry* paper) {
    if (paper == nullptr) return;
    if (mode == kCustomSizeAsPageSize) app.papers.SelectPaper(paper);
    if (mode == kCustomSizeAsTargetPaper) app.papers.SelectTargetPaper(TargetIndexOfPaper(*paper), paper);
}

// The window's own handlers, not those of the option binding.
wxEvtHandler& Events(wxWindow* window) { return *window; }

// One flag for the whole process, which ShowPaperExtensionsDialog uses to keep a second dialog
// from opening over the first.
DialogOpenFlag& PaperExtensionsOpenFlag() {
    static DialogOpenFlag flag;
    return flag;
}

}  // namespace

void ShowPaperExtensionsDialog(PageApp* app, int mode) {
    if (app == nullptr) return;
    // The scope object must live until the end of the function, as ShowModal runs an event loop in
    // which another click could arrive.
    const DialogOpenScope open(PaperExtensionsOpenFlag());
    if (!open.Entered()) return;
    wxWindow* parent = app->embedding.MainDialog();
    // Created on the heap and released by Destroy() below, which is reached whether or not Create
    // succeeded.
    auto* dialog = new PaperExtensionsDialog(*app);
    if (dialog->Create(parent, mode)) {
        OwnDialogByHost(*dialog, parent);
        dialog->ShowModal();
    }
    dialog->Destroy();
}

// Reads the stored custom papers, appends the new one and writes the whole list back. False means
// that one of these steps failed.
bool StoreCustomPaper(PageApp& app, const settings::PaperEntry& paper) {
    settings::PrinterHandle printer;
    const std::u16string name = ToUtf16(app.identity.PrinterName());
    printer.Open(name.c_str(), settings::kPrinterFullThenUseAccess);
    if (!printer.IsUsable()) return false;
    std::vector<settings::PaperEntry> papers;
    // Stops before writing when the read fails; otherwise the stored list would be replaced by one
    // with just the new paper.
    if (!driver_shared::ReadLastCustomPapers(&printer, papers)) return false;
    papers.push_back(paper);
    return driver_shared::StoreLastCustomPapers(&printer, papers);
}

// The tab.

void CustomSizePanel::SetActive(bool active) {
    // The flag is set before the refresh, because RefreshTab lets just the active tab enable or
    // disable the shared OK button.
    active_ = active;
    RefreshTab(false);
}

// Order matters: the application pointer and the unit come first, since the current size of the
// PostScript tab reads the one and the spin set-up the other. Then the controls are found, given
// their values and bound.
void CustomSizePanel::Init(PageApp* app, wxButton* okButton, std::int32_t defaultUnit, int mode) {
    app_ = app;
    // A unit kept from an earlier dialog wins over the default.
    if (GetUnit() == kCustomUnitNone) SetUnit(defaultUnit);
    okButton_ = okButton;
    mode_ = mode;
    FindControls();
    if (!HasSpins()) return;
    if (paperName_ != nullptr) paperName_->SetMaxLength(kPaperNameCharacters);
    const CustomSize minimum = GetMinimumSize();
    const CustomSize maximum = GetMaximumSize();
    SetUpSpin(*widthSpin_, minimum.width, maximum.width, GetCurrentWidth());
    SetUpSpin(*heightSpin_, minimum.height, maximum.height, GetCurrentHeight());
    // Bound after range, scale and value are set, so the set-up itself does not run through
    // OnValueChanged.
    Events(widthSpin_).Bind(EVT_DWCC_SPIN_VALUE_CHANGED, &CustomSizePanel::OnValueChanged, this);
    Events(heightSpin_).Bind(EVT_DWCC_SPIN_VALUE_CHANGED, &CustomSizePanel::OnValueChanged, this);
    if (paperName_ != nullptr) Events(paperName_).Bind(wxEVT_TEXT, &CustomSizePanel::OnValueChanged, this);
    for (const CustomSizeUnit& unit : CustomSizeUnits()) {
        PdCcRadioButton* radio = UnitRadio(unit.id);
        if (radio == nullptr) continue;
        radio->SetValue(unit.id == GetUnit());
        Events(radio).Bind(wxEVT_RADIOBUTTON, &CustomSizePanel::OnValueChanged, this);
    }
}

// Control names are the panel's key plus a suffix, so both tabs share this code. A control that is
// not found stays null, and its users test for that.
void CustomSizePanel::FindControls() {
    const wxString key = GetPanelName();
    widthUnit_ = FindNamed<wxStaticText>(this, key + "_LBL_WIDTHUNIT");
    heightUnit_ = FindNamed<wxStaticText>(this, key + "_LBL_HEIGHTUNIT");
    for (std::size_t i = 0; i < CustomSizeUnits().size(); ++i) {
        const CustomSizeUnit& unit = CustomSizeUnits()[i];
        // Stored by table position but read by UnitRadio and SizeLabel at `unit - 1`, so the unit
        // with id n must stand at position n - 1 in the table.
        radios_[i] = FindNamed<PdCcRadioButton>(this, key + unit.radioSuffix);
        sizeLabels_[i] = FindNamed<wxStaticText>(this, key + unit.sizeLabelSuffix);
    }
    widthSpin_ = FindNamed<PdCcSpinCtrl>(this, key + "_SPIN_WIDTH");
    heightSpin_ = FindNamed<PdCcSpinCtrl>(this, key + "_SPIN_HEIGHT");
    paperName_ = FindNamed<PdCcTextCtrl>(this, key + "_TXT_PAPERNAME");
}

void CustomSizePanel::SetUpSpin(PdCcSpinCtrl& spin, std::int32_t minimum, std::int32_t maximum, std::int32_t value) {
    const CustomSizeUnit& unit = CustomSizeUnitOf(GetUnit());
    // Values, minimum and maximum are in dialog units, whose number per millimetre is given here;
    // the chosen unit affects how they are shown, through its scale, step and decimals.
    spin.SetValueScale(static_cast<std::uint32_t>(kDialogUnitsPerMillimetre));
    spin.SetRange(minimum, maximum);
    spin.SetScaleAndValue({static_cast<std::uint64_t>(unit.dialogUnits), 0, unit.stepDivisor, unit.stepDivisor,
                           unit.minimumDecimals, unit.maximumDecimals, 0});
    spin.ChangeValue(value);
}

// Ids outside the range, kCustomUnitNone among them, give null instead of an index outside the
// array.
PdCcRadioButton* CustomSizePanel::UnitRadio(std::int32_t unit) const {
    return unit >= kCustomUnitMillimetres && unit <= kCustomUnitPoints ? radios_[static_cast<std::size_t>(unit - 1)]
                                                                       : nullptr;
}

wxStaticText* CustomSizePanel::SizeLabel(std::int32_t unit) const {
    return unit >= kCustomUnitMillimetres && unit <= kCustomUnitPoints ? sizeLabels_[static_cast<std::size_t>(unit - 1)]
                                                                       : nullptr;
}

CustomSize CustomSizePanel::SpinSize() const {
    // Without the spins the size is 0 by 0; both Apply methods test for the spins first, so this
    // value is not stored.
    if (!HasSpins()) return {0, 0};
    return {widthSpin_->GetValue(), heightSpin_->GetValue()};
}

void CustomSizePanel::OnValueChanged(wxCommandEvent& event) {
    event.Skip();
    // Taken before SetUnit overwrites the shared state, so that the unit-dependent controls are
    // rebuilt just when the unit really changed.
    const std::int32_t before = GetUnit();
    if (event.GetEventType() == wxEVT_RADIOBUTTON) {
        // Millimetres remain when the event comes from none of the unit buttons.
        std::int32_t chosen = kCustomUnitMillimetres;
        for (const CustomSizeUnit& unit : CustomSizeUnits()) {
            if (event.GetEventObject() == UnitRadio(unit.id)) chosen = unit.id;
        }
        // The unit is kept at once and survives Cancel, whereas the size is kept by Apply.
        SetUnit(chosen);
    }
    RefreshTab(GetUnit() != before);
}

// With a changed unit, the radio buttons, range labels and spin scales are brought in line first.
// The OK button and the size labels are refreshed on every call, as they depend on the name and
// the values too.
void CustomSizePanel::RefreshTab(bool unitChanged) {
    const CustomSizeUnit& shown = CustomSizeUnitOf(GetUnit());
    if (unitChanged) {
        for (const CustomSizeUnit& unit : CustomSizeUnits()) {
            PdCcRadioButton* radio = UnitRadio(unit.id);
            // Set just when it differs, so a button that is already right is not touched.
            if (radio != nullptr && radio->GetValue() != (unit.id == shown.id)) radio->SetValue(unit.id == shown.id);
        }
        UpdateUnitLabels();
        for (PdCcSpinCtrl* spin : {widthSpin_, heightSpin_}) {
            if (spin == nullptr) continue;
            spin->SetScaleValueAndUnit(static_cast<std::uint64_t>(shown.dialogUnits), shown.stepDivisor,
                                       shown.minimumDecimals, shown.maximumDecimals, nullptr, 0);
        }
    }
    // The button is shared by both tabs, so an inactive tab leaves it alone. The PostScript tab
    // needs no name and keeps it enabled; the add tab needs an acceptable one.
    if (active_ && okButton_ != nullptr) EnableWindowIfChanged(okButton_, IsPostScript() || PaperNameAllowed());
    const CustomSize size = SpinSize();
    // The entered size is shown in each unit at once, beside that unit's radio button.
    for (const CustomSizeUnit& unit : CustomSizeUnits())
        SetLabelIfChanged(SizeLabel(unit.id), wxString::FromUTF8(FormatCustomSizePair(size, unit)));
}

bool CustomSizePanel::PaperNameAllowed() const {
    if (paperName_ == nullptr || app_ == nullptr) return false;
    const wxString name = paperName_->GetValue();
    if (name.empty()) return false;
    for (const settings::PaperEntry& paper : app_->papers.GetPaperList()) {
        // Device custom papers and the custom paper entry are passed over, so their names may be
        // used again.
        if (paper.kind == settings::kPaperKindDeviceCustom || paper.paperId == settings::kCustomPaperId) continue;
        // Case is ignored: "a4" is refused when the list has a paper named "A4".
        if (wxString::FromUTF8(paper.name).IsSameAs(name, false)) return false;
    }
    return true;
}

// Writes the allowed range in the current unit beside each spin. The text's length changes with
// the unit, so each label is laid out again.
void CustomSizePanel::UpdateUnitLabels() {
    if (app_ == nullptr) return;
    const CustomSizeUnit& unit = CustomSizeUnitOf(GetUnit());
    const std::u16string unitText = ToUtf16(app_->texts.GetText(static_cast<std::uint64_t>(unit.unitTextRow)));
    const CustomSize minimum = GetMinimumSize();
    const CustomSize maximum = GetMaximumSize();
    if (widthUnit_ != nullptr) {
        widthUnit_->SetLabel(FromUtf16(FormatUnitRange(unitText, minimum.width, maximum.width, unit)));
        RelayoutWindow(widthUnit_);
    }
    if (heightUnit_ != nullptr) {
        heightUnit_->SetLabel(FromUtf16(FormatUnitRange(unitText, minimum.height, maximum.height, unit)));
        RelayoutWindow(heightUnit_);
    }
}

// The tab is as wide as its widest unit row beside the lengths, so that
// the unit labels, whose texts change with the unit, do not decide it; it
// never gets narrower than its content, which would cut the lengths.
wxSize CustomSizePanel::DoGetBestSize() const {
    wxSize best = wxPanel::DoGetBestSize();
    int unitLabels = 0;
    for (const wxStaticText* label : {widthUnit_, heightUnit_}) {
        if (label != nullptr) unitLabels = std::max(unitLabels, label->GetBestSize().GetWidth());
    }
    int unitRow = 0;
    for (std::size_t i = 0; i < radios_.size(); ++i) {
        const int radio = radios_[i] != nullptr ? radios_[i]->GetBestSize().GetWidth() : 0;
        const int label = sizeLabels_[i] != nullptr ? sizeLabels_[i]->GetBestSize().GetWidth() : 0;
        unitRow = std::max(unitRow, radio + label);
    }
    // For example, a best width of 300 with unit labels of 120 and a unit row of 150 gives 330.
    // With a unit row of 80 the sum is 260, and the width stays 300.
    best.SetWidth(std::max(best.GetWidth(), best.GetWidth() - unitLabels + unitRow));
    return best;
}

// The add tab.

wxIMPLEMENT_DYNAMIC_CLASS(AddCustomSizePanel, wxPanel);

// The current size comes from the shared state, so the tab reopens with the size last confirmed.
std::int32_t AddCustomSizePanel::GetCurrentWidth() { return RememberedAddSize().width; }

std::int32_t AddCustomSizePanel::GetCurrentHeight() { return RememberedAddSize().height; }

std::int32_t AddCustomSizePanel::GetUnit() const { return State().addUnit; }

void AddCustomSizePanel::SetUnit(std::int32_t unit) { State().addUnit = unit; }

bool AddCustomSizePanel::Apply() {
    // Nothing can be stored without the spins, but true lets OK close the dialog all the same.
    if (!HasSpins()) return true;
    const CustomSize size = SpinSize();
    // On the inactive tab, OK remembers the size without storing a paper, as the user confirmed
    // the other tab.
    if (!active_ || paperName_ == nullptr || app_ == nullptr) {
        State().addSize = size;
        return true;
    }
    const settings::PaperEntry paper = MakeCustomPaper(paperName_->GetValue().utf8_string(), size);
    // A refused store keeps the dialog open; its Cancel keeps the old size.
    if (!StoreCustomPaper(*app_, paper)) return false;
    // Reached after a successful store, so a refused size does not replace the remembered one.
    State().addSize = size;
    SelectStoredPaper(paper.name);
    return true;
}

// The paper list is refreshed first, because the paper was just stored at the printer and is
// looked for by its exact name. If it does not turn up, the selection stays as it was and Apply
// still succeeds.
void AddCustomSizePanel::SelectStoredPaper(const std::string& name) {
    app_->papers.RefreshPaperList(0);
    const PaperList& papers = app_->papers.GetPaperList();
    const auto found = std::find_if(papers.begin(), papers.end(),
                                    [&name](const settings::PaperEntry& paper) { return paper.name == name; });
    if (found == papers.end()) return;
    // The selection may rebuild the list the paper is in.
    const settings::PaperEntry chosen = *found;
    SelectByMode(*app_, mode_, &chosen);
}

// The PostScript tab.

wxIMPLEMENT_DYNAMIC_CLASS(PostScriptPanel, wxPanel);

// The live settings hold the size in tenths, so it is converted to the dialog units the spins work
// with. Without an application it is 0, which is why Init sets the pointer first.
std::int32_t PostScriptPanel::GetCurrentWidth() {
    return app_ != nullptr ? TenthsToDialogUnits(app_->live.Summary().CustomWidth()) : 0;
}

std::int32_t PostScriptPanel::GetCurrentHeight() {
    return app_ != nullptr ? TenthsToDialogUnits(app_->live.Summary().CustomHeight()) : 0;
}

std::int32_t PostScriptPanel::GetUnit() const { return State().postScriptUnit; }

void PostScriptPanel::SetUnit(std::int32_t unit) { State().postScriptUnit = unit; }

// The title is the printer's own name for its PostScript custom size, empty when the list has no
// such paper.
wxString PostScriptPanel::GetTabTitle() const {
    if (app_ == nullptr) return wxString();
    const settings::PaperEntry* paper = PostScriptCustomPaper(app_->papers.GetPaperList());
    return paper != nullptr ? wxString::FromUTF8(paper->name) : wxString();
}

void PostScriptPanel::Apply() {
    if (!active_ || app_ == nullptr || !HasSpins()) return;
    // Works on a copy of the summary and loads it back as a whole, so the other settings are
    // carried along unchanged.
    summary::DevModeSummary changed = app_->live.Summary();
    const CustomSize size = SpinSize();
    // The size is in dialog units; the units per millimetre go with it so that SetCustomSize can
    // convert.
    changed.SetCustomSize(static_cast<std::uint32_t>(size.width), static_cast<std::uint32_t>(size.height),
                          static_cast<std::uint32_t>(kDialogUnitsPerMillimetre));
    app_->embedding.LoadSettings(&changed, nullptr);
    // Looked up after the settings are loaded, so the paper comes from the list as it is then. It
    // is copied for the same reason as in SelectStoredPaper.
    const settings::PaperEntry* paper = PostScriptCustomPaper(app_->papers.GetPaperList());
    if (paper == nullptr) return;
    const settings::PaperEntry chosen = *paper;
    SelectByMode(*app_, mode_, &chosen);
}

// The dialog.

bool PaperExtensionsDialog::Create(wxWindow* parent, int mode) {
    wxPanel* panel = CreateDialogWithPanel(*this, parent, "PaperExtensionsDialog");
    // On false the dialog is only partly built; the caller must not show it and destroys it
    // instead.
    if (panel == nullptr || !FindControls(panel)) return false;
    notebook_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &PaperExtensionsDialog::OnPageChanged, this);
    SetTexts();
    const std::int32_t defaultUnit =
        app_.preferences.MeasureUnit() == kMeasureUnitInches ? kCustomUnitInches : kCustomUnitMillimetres;
    InitTab(*postScript_, defaultUnit, mode);
    InitTab(*addCustomSize_, defaultUnit, mode);
    // May remove the PostScript page, so it has to run before the current page is activated and
    // the pages are counted.
    LabelPages(mode);
    okButton_->Bind(wxEVT_BUTTON, &PaperExtensionsDialog::OnOk, this);
    cancelButton_->Bind(wxEVT_BUTTON, &PaperExtensionsDialog::OnCancel, this);
    Bind(wxEVT_CLOSE_WINDOW, &PaperExtensionsDialog::OnClose, this);
    // Init does not write the unit range labels, so each tab gets one full refresh as if its unit
    // had changed.
    postScript_->RefreshTab(true);
    addCustomSize_->RefreshTab(true);
    SetLabelIfChanged(this, app_.texts.GetText(text::L10N_CUSTOMPAPER_LBL_TITLE));
    // Must come before DissolveSinglePage, after which the notebook has no current page to ask
    // for.
    ActivatePage(notebook_->GetCurrentPage());
    if (notebook_->GetPageCount() == 1) DissolveSinglePage();
    // Fitting comes after all texts and the possible removal of the notebook, since both change
    // the content's size.
    FitToContent();
    CentreOnParent();
    created_ = true;
    return true;
}

// All five controls are required, and the later methods use them without a null test. The buttons
// are found by their standard ids, the rest by name and class.
bool PaperExtensionsDialog::FindControls(wxWindow* panel) {
    notebook_ = FindNamed<wxNotebook>(panel, "CUSTOMSIZE_NTB_CUSTOMSIZES");
    okButton_ = ObjectAs<wxButton>(panel->FindWindow(wxID_OK));
    cancelButton_ = ObjectAs<wxButton>(panel->FindWindow(wxID_CANCEL));
    postScript_ = FindNamed<PostScriptPanel>(panel, "CUSTOMSIZE_PNL_POSTSCRIPT");
    addCustomSize_ = FindNamed<AddCustomSizePanel>(panel, "CUSTOMSIZE_PNL_ADDCUSTOMSIZE");
    return notebook_ != nullptr && okButton_ != nullptr && cancelButton_ != nullptr && postScript_ != nullptr &&
           addCustomSize_ != nullptr;
}

void PaperExtensionsDialog::SetTexts() {
    // Fixed captions of both tabs; one whose window is not found is passed over.
    const struct {
        const char* name;
        std::int64_t row;
    } labels[] = {
        {"ADDCUSTOMSIZE_LBL_WIDTH", text::L10N_ADDCUSTOMSIZE_LBL_WIDTH},
        {"POSTSCRIPT_LBL_WIDTH", text::L10N_POSTSCRIPT_LBL_WIDTH},
        {"ADDCUSTOMSIZE_LBL_HEIGHT", text::L10N_ADDCUSTOMSIZE_LBL_HEIGHT},
        {"POSTSCRIPT_LBL_HEIGHT", text::L10N_POSTSCRIPT_LBL_HEIGHT},
        {"ADDCUSTOMSIZE_LBL_PAPERNAME", text::L10N_ADDCUSTOMSIZE_LBL_PAPERNAME},
    };
    for (const auto& label : labels) {
        wxWindow* window = FindWindowByNameAndClass(this, label.name, wxCLASSINFO(wxStaticText));
        if (window == nullptr) continue;
        app_.texts.SetWindowLabel(window, static_cast<std::uint64_t>(label.row));
        RelayoutWindow(window);
    }
    for (const CustomSizeUnit& unit : CustomSizeUnits()) {
        // Each unit has a separate text row per tab, so the pair joins the tab's key with the row
        // for its radio button.
        for (const auto& [key, row] :
             {std::pair{"ADDCUSTOMSIZE", unit.addRadioRow}, std::pair{"POSTSCRIPT", unit.postScriptRadioRow}}) {
            auto* radio = FindNamed<PdCcRadioButton>(this, wxString(key) + unit.radioSuffix);
            if (radio == nullptr) continue;
            radio->SetWrapping(false);
            app_.texts.SetWindowLabel(radio, static_cast<std::uint64_t>(row));
            RelayoutWindow(radio);
        }
    }
}

// Adds to the tab's own set-up the Enter handling, which needs the dialog: Enter in the name or in
// a spin's text confirms like the OK button.
void PaperExtensionsDialog::InitTab(CustomSizePanel& tab, std::int32_t defaultUnit, int mode) {
    tab.Init(&app_, okButton_, defaultUnit, mode);
    if (tab.PaperNameText() != nullptr)
        Events(tab.PaperNameText()).Bind(wxEVT_TEXT_ENTER, &PaperExtensionsDialog::OnNameEnter, this);
    for (PdCcSpinCtrl* spin : {tab.WidthSpin(), tab.HeightSpin()}) {
        if (spin == nullptr || spin->GetTextPart() == nullptr) continue;
        // Bound to the text part inside the spin, where typing arrives; the spin is captured so
        // that the handler can commit the right one.
        spin->GetTextPart()->Bind(wxEVT_CHAR, [this, spin](wxKeyEvent& event) { OnSpinKey(spin, event); });
    }
}

void PaperExtensionsDialog::LabelPages(int mode) {
    // Both page numbers are looked up and used for the titles before a page is removed, as a
    // removal would shift the pages behind it.
    const int postScriptPage = notebook_->FindPage(postScript_);
    const int addPage = notebook_->FindPage(addCustomSize_);
    if (postScriptPage != wxNOT_FOUND) notebook_->SetPageText(postScriptPage, postScript_->GetTabTitle());
    if (addPage != wxNOT_FOUND)
        notebook_->SetPageText(addPage, app_.texts.GetText(text::L10N_CUSTOMPAPER_LBL_ADDCUSTOMSIZETITLE));
    if (mode == kStoreCustomSize && postScriptPage != wxNOT_FOUND) {
        // RemovePage takes the page out without deleting it, so `postScript_` stays valid for
        // later calls such as Apply. Being still a window, it has to be hidden.
        notebook_->RemovePage(postScriptPage);
        postScript_->Hide();
    }
    // The OK text is set directly because ActivatePage exchanges it with the tab; the Cancel text
    // does not change with the tab and is tied to its row.
    okButton_->SetLabel(app_.texts.GetText(text::L10N_CUSTOMPAPER_BTN_OK));
    app_.texts.SetWindowLabel(cancelButton_, text::L10N_CUSTOMPAPER_BTN_CANCEL);
}

// The fitted width and at least 250 pixels of height; taller when the
// content needs it, so that no control is cut.
void PaperExtensionsDialog::FitToContent() {
    // The former minimum and the cached best size are dropped first, so that the content alone
    // decides. A content height of 180 gives 250, one of 320 stays 320.
    SetMinSize(wxDefaultSize);
    InvalidateBestSize();
    const wxSize fitted = GetSizer()->ComputeFittingWindowSize(this);
    const wxSize size(fitted.GetWidth(), std::max(kDialogHeight, fitted.GetHeight()));
    SetMinSize(size);
    SetSize(size);
    Layout();
}

// With one tab the notebook goes: the tab takes its place in the sizer.
void PaperExtensionsDialog::DissolveSinglePage() {
    wxWindow* page = notebook_->GetPage(0);
    wxSizer* holder = notebook_->GetContainingSizer();
    // Without a page or a sizer around the notebook, the single tab stays in the notebook.
    if (page == nullptr || holder == nullptr) return;
    notebook_->RemovePage(0);
    notebook_->Hide();
    // The page becomes a child of the notebook's parent before it enters that window's sizer, as a
    // sizer lays out children of its own window. Hiding the notebook before this would otherwise
    // hide the page with it.
    page->Reparent(notebook_->GetParent());
    holder->Replace(notebook_, page);
    page->Show();
    RelayoutWindow(page);
}

void PaperExtensionsDialog::ActivatePage(wxWindow* page) {
    // Each tab learns whether it is the shown one; the casts to the common base let both stand in
    // one list.
    for (CustomSizePanel* tab :
         {static_cast<CustomSizePanel*>(postScript_), static_cast<CustomSizePanel*>(addCustomSize_)}) {
        tab->SetActive(tab == page);
    }
    // The shared button reads "add" on the add tab and "OK" on the other.
    const std::int64_t row =
        page == addCustomSize_ ? text::L10N_CUSTOMPAPER_BTN_ADDCUSTOMSIZETITLE : text::L10N_CUSTOMPAPER_BTN_OK;
    SetLabelIfChanged(okButton_, app_.texts.GetText(static_cast<std::uint64_t>(row)));
}

void PaperExtensionsDialog::OnPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    // Notebook events travel up from child windows, so one from another book control is ignored.
    if (event.GetEventObject() != notebook_) return;
    ActivatePage(notebook_->GetCurrentPage());
}

// The buttons' events end here: the dialog's own handling would close it
// even when the paper could not be stored.
void PaperExtensionsDialog::OnOk(wxCommandEvent& /*event*/) {
    // The add tab goes first because it alone can refuse. On refusal nothing of the PostScript tab
    // has been applied and the dialog stays open.
    if (!addCustomSize_->Apply()) {
        BeepRefusal();
        return;
    }
    postScript_->Apply();
    EndWith(wxID_OK);
}

void PaperExtensionsDialog::OnCancel(wxCommandEvent& /*event*/) { EndWith(wxID_CANCEL); }

void PaperExtensionsDialog::OnClose(wxCloseEvent& /*event*/) { EndWith(wxID_CANCEL); }

void PaperExtensionsDialog::EndWith(int result) {
    // EndModal may be called just on a dialog that is running modally.
    if (IsModal()) EndModal(result);
}

void PaperExtensionsDialog::OnNameEnter(wxCommandEvent& /*event*/) { ConfirmByEnter(); }

void PaperExtensionsDialog::OnSpinKey(PdCcSpinCtrl* spin, wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // Other keys are skipped so that the text part handles them as normal typing.
    if (key != WXK_RETURN && key != WXK_NUMPAD_ENTER) {
        event.Skip();
        return;
    }
    // The typed text must become the spin's value first, or Apply would read the size from before
    // the typing.
    spin->CommitText();
    ConfirmByEnter();
}

void PaperExtensionsDialog::ConfirmByEnter() {
    // Enter obeys the same rule as a click: with a refused or empty paper name the button is
    // disabled and nothing happens.
    if (!okButton_->IsEnabled()) return;
    // OnOk is called directly with an event made to look like a click on the button.
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(okButton_);
    OnOk(click);
}

}  // namespace kestrum
