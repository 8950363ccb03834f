/*
 * Lets the user pick a manufacturer and model from an INF and name the printer. The INF path in
 * the wizard's state feeds the manufacturer list, whose selection gives the Models section that
 * fills the model list, whose selection may in turn fill the name box. Edits to the box come back
 * through OnNameChange, which stores the name and sorts it into nameState_; that decides whether
 * later model clicks may replace it. Next checks the choices and writes them to the state for the
 * following pages.
 */
#include "installer/pages/list_model_page.h"

#include <algorithm>

#include "installer/inf/inf_discovery.h"
#include "installer/inf/inf_models.h"
#include "installer/mfc/file_dialog.h"
#include "installer/mfc/wait_cursor.h"
#include "installer/mfc/win_app.h"
#include "installer/pages/error_boxes.h"
#include "installer/pages/page_controls.h"
#include "installer/ports/shared_printer.h"
#include "installer/spooler/spooler_lists.h"
#include "installer/system/os_class.h"
#include "installer/wizard/wizard_flow.h"
#include "winapi/controls.h"

namespace installer {

namespace {

// A printer's name takes as many characters as the system allows.
constexpr int kShortPrinterName = 31;
constexpr int kLongPrinterName = 220;
constexpr DWORD kHaveDiskFlags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
constexpr UINT kSelected = LVIS_SELECTED | LVIS_FOCUSED;

// The path last stored by Have Disk or at Finish; empty when there is no application object.
std::u16string LastChosenInf() {
    mfc::CWinApp* app = mfc::AfxGetApp();
    return app != nullptr ? app->GetProfileString(kInfProfileSection, kInfProfileEntry).Text() : std::u16string();
}

std::u16string DefaultInf() { return FindDefaultInf(ProcessInfSearchPlaces(LastChosenInf())); }

int SelectedItem(const mfc::CListCtrl& list) { return list.GetNextItem(-1, LVNI_SELECTED); }

bool ListsText(const mfc::CListCtrl& list, const std::u16string& text) {
    for (int item = 0; item < list.GetItemCount(); ++item) {
        if (list.GetItemText(item, 0).Text() == text) return true;
    }
    return false;
}

}  // namespace

CListModelPage::CListModelPage(WizardState& state)
    : CPropertyPageExEx(kListModelDialog, LngText(LngKey::IDS_H_SMODEL), LngText(LngKey::IDS_SH_SMODEL), state) {}

void CListModelPage::DoDataExchange(mfc::CDataExchange* exchange) {
    CPropertyPageExEx::DoDataExchange(exchange);
    mfc::DDX_Control(exchange, kModelManufacturerList, manufacturers_);
    mfc::DDX_Control(exchange, kModelList, models_);
}

BOOL CListModelPage::OnSetActive() {
    // The order below matters: the lists need their columns before they are filled, and
    // ShowPrinterName needs a selected model to offer its name.
    PostWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    PrepareList(manufacturers_, LngKey::IDS_COL_MANUS);
    PrepareList(models_, LngKey::IDS_COL_MODEL);
    SetTexts();
    FillFromDefaultInf();
    if (mfc::CWnd* name = GetDlgItem(kModelNameText)) name->SendMessage(EM_LIMITTEXT, NameLimit());
    // Setting the box's text raises EN_CHANGE. The flag keeps OnNameChange from taking that for
    // typing, so PrinterName and nameState_ stay as they were until the activation is over.
    ignoreNameChange_ = true;
    ShowPrinterName();
    const BOOL shown = CPropertyPageExEx::OnSetActive();
    ignoreNameChange_ = false;
    return shown;
}

void CListModelPage::PrepareList(mfc::CListCtrl& list, LngKey heading) {
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    // This runs on each activation, so the old column goes first; otherwise a second one would be
    // added on the next visit.
    if (list.GetColumnCount() > 0) list.DeleteColumn(0);
    RECT client{};
    list.GetClientRect(&client);
    // Leaves room for a vertical scroll bar, so that its appearance does not bring a horizontal
    // one. A client area 200 wide with a 17 wide bar gives 200 - 17 - 2 = 181.
    const int width = (client.right - client.left) - GetSystemMetrics(SM_CXVSCROLL) - 2;
    list.InsertColumn(0, LngText(heading), LVCFMT_LEFT, width);
    list.SetFont(SheetFont());
}

void CListModelPage::SetTexts() {
    SetLngTexts({
        {kModelHaveDisk, LngKey::IDS_BT_HAVEDISK},
        {kModelIntro, LngKey::IDS_LA_INTROLISTMODEL},
        {kModelNameLabel, LngKey::IDS_LA_PRNAME},
    });
}

// Without an INF found the lists keep what they show.
void CListModelPage::FillFromDefaultInf() {
    const std::u16string found = DefaultInf();
    if (found.empty()) return;
    State().Driver.InfPath = found;
    FillManufacturers(found);
    // lastManufacturer_ holds a Models section name, not the text in the list, so it is turned
    // back into the manufacturer's name for the search. When nothing matches, the first
    // manufacturer is taken.
    SelectByPrefix(manufacturers_, ManufacturerOfModelsSection(lastManufacturer_), true);
    std::u16string section;
    if (!GetSelectedManufacturer(section)) return;
    lastManufacturer_ = section;
    FillModels(found, section);
    // FillModels has already selected item 0; the model of the last visit replaces that choice if
    // this INF lists it under the manufacturer.
    if (!lastModel_.empty()) SelectByPrefix(models_, lastModel_, false);
}

void CListModelPage::FillManufacturers(const std::u16string& infPath) {
    // The list is emptied before the INF is read. If reading fails it stays empty, and the callers
    // stop because no manufacturer can be selected.
    manufacturers_.DeleteAllItems();
    const auto lines = ReadManufacturers(infPath);
    if (!lines) {
        ShowLngError(this, LngText(LngKey::IDS_ERROR5));
        return;
    }
    for (const ManufacturerLine& line : *lines) {
        const int item = manufacturers_.InsertItem(manufacturers_.GetItemCount(), line.name);
        // The item's data carries the ntAmd64 flag. GetSelectedManufacturer needs it together with
        // the name to build the Models section, so both must be set for an inserted line.
        manufacturers_.SetItemData(item, line.ntAmd64 ? 1 : 0);
    }
}

void CListModelPage::FillModels(const std::u16string& infPath, const std::u16string& section) {
    models_.DeleteAllItems();
    const auto names = ReadModels(infPath, section);
    if (!names) {
        ShowLngError(this, LngText(LngKey::IDS_ERROR5));
        return;
    }
    for (const std::u16string& name : *names) models_.InsertItem(models_.GetItemCount(), name);
    // Selecting the first model at once gives Next and the name box something to work with; on an
    // empty list it does nothing.
    models_.SetItemState(0, kSelected, kSelected);
}

bool CListModelPage::GetSelectedManufacturer(std::u16string& section) const {
    const int item = SelectedItem(manufacturers_);
    // Without a selection the output is left untouched, so callers must test the result or clear
    // the string beforehand.
    if (item < 0) return false;
    section = ModelsSectionOf({manufacturers_.GetItemText(item, 0).Text(), manufacturers_.GetItemData(item) != 0});
    return true;
}

bool CListModelPage::GetSelectedModel(std::u16string& model) const {
    const int item = SelectedItem(models_);
    if (item < 0) return false;
    model = models_.GetItemText(item, 0).Text();
    return true;
}

bool CListModelPage::SelectByPrefix(mfc::CListCtrl& list, const std::u16string& text, bool orFirst) {
    const LVFINDINFOW find{LVFI_STRING | LVFI_PARTIAL, text.c_str(), 0, {}, 0};
    int item = list.FindItem(&find);
    if (item < 0 && orFirst) item = 0;
    // On an empty list the fallback to item 0 fails in SetItemState, and the result is false.
    return item >= 0 && list.SetItemState(item, kSelected, kSelected) != FALSE;
}

// The same limit serves the edit box and the check at Next, so the two cannot disagree.
int CListModelPage::NameLimit() const { return ClassifyOsVersion() < 2 ? kShortPrinterName : kLongPrinterName; }

// The name the wizard holds, else the selected model's; hidden when a
// shared printer brings its own name.
void CListModelPage::ShowPrinterName() {
    const std::u16string& name = State().Printer.PrinterName;
    std::u16string model;
    const bool modelSelected = GetSelectedModel(model);
    // A name held in the state wins. When the state has none but the box still shows text, this
    // branch writes the empty name and so clears the box; the check below can then offer the
    // model's name again.
    if (!name.empty() || !GetDlgItemText(kModelNameText).Text().empty()) {
        SetDlgItemText(kModelNameText, name);
    } else {
        SetDlgItemText(kModelNameText, modelSelected ? model : std::u16string());
    }
    if (GetDlgItemText(kModelNameText).Text().empty() && modelSelected) OnModelClick();
    PrinterHolder shared;
    const bool ownName = TakesSharedPrinter(State().Printer, ClassifyOsVersion(), shared);
    for (const int id : {kModelNameText, kModelNameLabel}) {
        if (mfc::CWnd* control = GetDlgItem(id)) control->ShowWindow(ownName ? SW_HIDE : SW_SHOW);
    }
}

BOOL CListModelPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int control = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    if (control == kModelHaveDisk && code == mfc::BN_CLICKED) {
        OnHaveDisk();
        return TRUE;
    }
    if (control == kModelNameText && code == mfc::EN_CHANGE) {
        OnNameChange();
        return TRUE;
    }
    if (control == kModelNameText && code == mfc::EN_MAXTEXT) {
        RefuseName(LngKey::IDS_ERROR13);
        return TRUE;
    }
    return CPropertyPageExEx::OnCommand(wParam, lParam);
}

BOOL CListModelPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr || header->code != NM_CLICK) return CPropertyPageExEx::OnNotify(wParam, lParam, result);
    if (header->idFrom == kModelManufacturerList) {
        OnManufacturerClick();
        return TRUE;
    }
    if (header->idFrom == kModelList) {
        OnModelClick();
        return TRUE;
    }
    return CPropertyPageExEx::OnNotify(wParam, lParam, result);
}

void CListModelPage::OnManufacturerClick() {
    std::u16string section;
    if (!GetSelectedManufacturer(section)) return;
    lastManufacturer_ = section;
    FillModels(State().Driver.InfPath, section);
}

// A name the page filled in follows the model clicked; one the user typed
// stays.
void CListModelPage::OnModelClick() {
    std::u16string model;
    if (!GetSelectedModel(model) || model.empty()) return;
    // Outside activation the new text comes back as EN_CHANGE, and OnNameChange stores it in the
    // state; nothing needs to be stored here.
    if (nameState_ == kNameIsHost || nameState_ == kNameIsModel) SetDlgItemText(kModelNameText, model);
}

void CListModelPage::OnNameChange() {
    if (ignoreNameChange_) return;
    // A reference into the wizard's state, so each edit updates the printer's name at once.
    std::u16string& name = State().Printer.PrinterName;
    name = GetDlgItemText(kModelNameText).Text();
    const std::u16string& host = State().Connection.Host;
    // The host is tested before the models. With host "lab1", the name "lab1" is kNameIsHost and
    // "lab1-color" is kNameHasHost; a name without "lab1" is kNameIsModel if the list shows
    // exactly that text, else kNameOwn.
    if (name.find(host) != std::u16string::npos) {
        nameState_ = name == host ? kNameIsHost : kNameHasHost;
    } else {
        nameState_ = ListsText(models_, name) ? kNameIsModel : kNameOwn;
    }
}

void CListModelPage::OnHaveDisk() {
    mfc::CFileDialog dialog(TRUE, u"inf", DefaultInf().c_str(), kHaveDiskFlags, u"*.inf|*.inf||", this);
    // Cancel leaves the INF path, the lists and the stored profile entry unchanged.
    if (dialog.DoModal() != IDOK) return;
    std::u16string& infPath = State().Driver.InfPath;
    infPath = dialog.GetPathName().Text();
    if (mfc::CWinApp* app = mfc::AfxGetApp())
        app->WriteProfileString(kInfProfileSection, kInfProfileEntry, InfPathToRemember(infPath).c_str());
    FillManufacturers(infPath);
    if (manufacturers_.SetItemState(0, kSelected, kSelected) == FALSE) return;
    std::u16string section;
    if (!GetSelectedManufacturer(section)) return;
    lastManufacturer_ = section;
    FillModels(infPath, section);
    std::u16string model;
    // Only an empty box is offered the new model's name; a name already there survives the change
    // of INF.
    if (GetDlgItemText(kModelNameText).Text().empty() && GetSelectedModel(model)) OnModelClick();
}

void CListModelPage::RememberSelections() {
    std::u16string section;
    // A list without a selection keeps the value remembered earlier. The next activation uses both
    // values to select the same lines again.
    if (GetSelectedManufacturer(section)) lastManufacturer_ = section;
    std::u16string model;
    if (GetSelectedModel(model)) lastModel_ = model;
}

LRESULT CListModelPage::OnWizardBack() {
    RememberSelections();
    return LeaveBack();
}

LRESULT CListModelPage::RefuseName(LngKey error) {
    ShowLngError(this, LngText(error));
    if (mfc::CWnd* name = GetDlgItem(kModelNameText)) {
        name->SendMessage(EM_SETSEL, 0, static_cast<LPARAM>(-1));
        name->SetFocus();
    }
    // The value -1 keeps the wizard on this page, so OnWizardNext can return this call's result
    // directly.
    return -1;
}

LRESULT CListModelPage::OnWizardNext() {
    const mfc::CWaitCursor wait;
    std::u16string model;
    if (!GetSelectedModel(model)) {
        ShowLngError(this, LngText(LngKey::IDS_ERROR12));
        return -1;
    }
    RememberSelections();
    WizardState& state = State();
    state.Driver.Model = model;
    // Cleared first because GetSelectedManufacturer writes nothing without a selection, and a
    // section from an earlier visit would remain.
    state.Driver.ModelsSection.clear();
    GetSelectedManufacturer(state.Driver.ModelsSection);
    state.Printer.DriverName = model;
    // Read from the box, since text set during activation was not passed on to PrinterName.
    state.Printer.PrinterName = GetDlgItemText(kModelNameText).Text();
    if (state.Printer.PrinterName.empty()) return RefuseName(LngKey::IDS_ERROR9);
    // EM_LIMITTEXT restricts typing only, not text set by the program, so a long model name can
    // still exceed the limit here.
    if (state.Printer.PrinterName.size() > static_cast<std::size_t>(NameLimit()))
        return RefuseName(LngKey::IDS_ERROR13);
    TextList drivers;
    ListInstalledDrivers(drivers);
    // The comparison is exact, letter case included. It must come before PageAfter, which receives
    // the state, and Finish uses the flag again.
    state.DriverInstalled = std::find(drivers.begin(), drivers.end(), model) != drivers.end();
    return LeaveForward(PageAfter(kListModelDialog, state));
}

}  // namespace installer
