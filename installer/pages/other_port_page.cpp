/*
 * Lets the user name the printer's connection in one of four ways, each with its own radio button.
 * Activation sets the texts, restores the stored choice and fills both lists from the spooler;
 * after that, typing or picking moves the radio button to the matching choice. Next stores the
 * choice, validates it, records the kind of port and, for a new port, has the spooler add it
 * before the wizard moves on. PortChoice and Printer.PortName in the wizard's state carry the
 * result from step to step, so StoreChoice must run before ValidateChoice, which branches on
 * PortChoice.
 */
#include "installer/pages/other_port_page.h"

#include <algorithm>

#include "installer/mfc/wait_cursor.h"
#include "installer/network/printer_url.h"
#include "installer/pages/error_boxes.h"
#include "installer/pages/page_controls.h"
#include "installer/ports/unc_path.h"
#include "installer/spooler/spooler_lists.h"
#include "installer/system/os_class.h"
#include "installer/wizard/trimmed_text.h"
#include "installer/wizard/wizard_flow.h"
#include "winapi/controls.h"
#include "winapi/spooler.h"

namespace installer {

namespace {

constexpr int kUrlControls[] = {kPortUrlText, kPortUrlRadio, kPortUrlLabel, kPortUrlExample};
// The printer-name field takes as many characters as a printer's name may
// have on the system.
constexpr int kShortPrinterName = 31;
constexpr int kLongPrinterName = 220;

// Preselected in the port list when the stored port name is empty or not listed.
constexpr char16_t kFilePort[] = u"FILE:";
constexpr char16_t kLocalPortMonitor[] = u"Local Port";

// Turns "not found" into index 0, so that a filled list has an entry selected even when the wanted
// text is missing.
int FoundOrFirst(int found) { return found != mfc::CB_ERR ? found : 0; }

}  // namespace

COtherPortPage::COtherPortPage(WizardState& state)
    : CPropertyPageExEx(kOtherPortDialog, LngText(LngKey::IDS_H_SPORT), LngText(LngKey::IDS_SH_PORT), state) {}

void COtherPortPage::DoDataExchange(mfc::CDataExchange* exchange) {
    CPropertyPageExEx::DoDataExchange(exchange);
    mfc::DDX_Control(exchange, kPortExistingList, ports_);
    mfc::DDX_Control(exchange, kPortMonitorList, monitors_);
}

BOOL COtherPortPage::OnSetActive() {
    PostWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    EnableUrlChoice();
    ResetPrinterName();
    SetTexts();
    RestoreChoice();
    FillPortList();
    FillMonitorList();
    return CPropertyPageExEx::OnSetActive();
}

// A class of 0 from ClassifyOsVersion greys out the URL field, its radio button and its texts;
// other classes enable them again.
void COtherPortPage::EnableUrlChoice() {
    const BOOL enable = ClassifyOsVersion() != 0 ? TRUE : FALSE;
    for (const int id : kUrlControls) {
        if (mfc::CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
    }
}

// The printer name's field and label are hidden and the field emptied on each activation. Classes
// 0 and 1 allow 31 characters, higher ones 220.
void COtherPortPage::ResetPrinterName() {
    mfc::CWnd* name = GetDlgItem(kPortPrinterNameText);
    mfc::CWnd* label = GetDlgItem(kPortPrinterNameLabel);
    if (name == nullptr || label == nullptr) return;
    name->SendMessage(EM_LIMITTEXT, ClassifyOsVersion() <= 1 ? kShortPrinterName : kLongPrinterName);
    name->ShowWindow(SW_HIDE);
    label->ShowWindow(SW_HIDE);
    name->SetWindowText(u"");
}

void COtherPortPage::SetTexts() {
    SetLngTexts({
        {kPortUncRadio, LngKey::IDS_RADIO_UNC},
        {kPortUrlRadio, LngKey::IDS_RADIO_URL},
        {kPortExistingRadio, LngKey::IDS_RADIO_EXISTPRT},
        {kPortNewRadio, LngKey::IDS_RADIO_NEWPRT},
        {kPortUncExample, LngKey::IDS_LA_UNC_EG},
        {kPortUrlExample, LngKey::IDS_LA_URL_EG},
        {kPortUncLabel, LngKey::IDS_LA_UNC},
        {kPortUrlLabel, LngKey::IDS_LA_URL},
        {kPortPrinterNameLabel, LngKey::IDS_LA_CPRINAME},
    });
    for (const int id : {kPortUncRadio, kPortUrlRadio, kPortExistingRadio, kPortNewRadio, kPortUncLabel,
                         kPortUncExample, kPortUrlLabel, kPortUrlExample, kPortExistingList, kPortMonitorList,
                         kPortPrinterNameLabel, kPortPrinterNameText}) {
        if (mfc::CWnd* control = GetDlgItem(id)) control->SetFont(SheetFont());
    }
}

void COtherPortPage::RestoreChoice() {
    const std::int32_t choice = State().PortChoice;
    switch (choice) {
    case kPortUncRadio:
    case kPortUrlRadio:
        CheckRadioButton(kPortUncRadio, kPortNewRadio, choice);
        // Setting the text raises EN_CHANGE, which OnCommand answers by checking the radio button
        // of that same field, so the restored choice stands.
        SetDlgItemText(choice == kPortUncRadio ? kPortUncText : kPortUrlText, State().Printer.PortName);
        break;
    case kPortExistingRadio:
    case kPortNewRadio: CheckRadioButton(kPortUncRadio, kPortNewRadio, choice); break;
    // A state without a stored choice, or with an unknown one, starts on the UNC path.
    default: CheckRadioButton(kPortUncRadio, kPortNewRadio, kPortUncRadio); break;
    }
}

void COtherPortPage::FillPortList() {
    ports_.ResetContent();
    TextList names;
    ListPorts(names);
    if (names.empty()) return;
    int width = ports_.GetDroppedWidth();
    const int margin = 2 * ports_.AverageCharWidth() + 2;
    for (const std::u16string& name : names) {
        // The drop-down grows to its widest name. With an average character width of 6 the margin
        // is 2 * 6 + 2 = 14, so a name 150 pixels wide asks for 164.
        width = std::max(width, ports_.TextWidth(name) + margin);
        ports_.AddString(name);
    }
    // Asked only once the names are in the list; the scroll bar would otherwise cover the end of
    // the widest name.
    if (ports_.DropDownScrolls()) width += GetSystemMetrics(SM_CXVSCROLL);
    ports_.SetDroppedWidth(width);
    const std::u16string& stored = State().Printer.PortName;
    // The stored port comes first, then "FILE:", then the first entry. AddNewPort relies on this
    // order to show the port it has just stored.
    int selected = stored.empty() ? mfc::CB_ERR : ports_.FindStringExact(-1, stored);
    if (selected == mfc::CB_ERR) selected = ports_.FindStringExact(-1, kFilePort);
    ports_.SetCurSel(FoundOrFirst(selected));
}

void COtherPortPage::FillMonitorList() {
    monitors_.ResetContent();
    TextList names;
    ListMonitors(names);
    if (names.empty()) return;
    for (const std::u16string& name : names) monitors_.AddString(name);
    monitors_.SetCurSel(FoundOrFirst(monitors_.FindStringExact(-1, kLocalPortMonitor)));
}

BOOL COtherPortPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A control's notification carries its identifier in the low word and the notification code in
    // the high word.
    const int control = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    int checked = 0;
    if (control == kPortUncText && code == mfc::EN_CHANGE) checked = kPortUncRadio;
    if (control == kPortUrlText && code == mfc::EN_CHANGE) checked = kPortUrlRadio;
    // CBN_SELENDOK comes from the user's own pick and not from SetCurSel, so filling the lists
    // leaves the radio buttons alone.
    if (control == kPortExistingList && code == mfc::CBN_SELENDOK) checked = kPortExistingRadio;
    if (control == kPortMonitorList && code == mfc::CBN_SELENDOK) checked = kPortNewRadio;
    if (checked == 0) return CPropertyPageExEx::OnCommand(wParam, lParam);
    CheckRadioButton(kPortUncRadio, kPortNewRadio, checked);
    return TRUE;
}

// Takes the fields as they stand, without trimming or checking, because Back uses it too; the
// validators read the edit fields again and trim them. For a new port the name is only that of the
// selected existing port until AddNewPort replaces it.
void COtherPortPage::StoreChoice() {
    State().PortChoice = GetCheckedRadioButton(kPortUncRadio, kPortNewRadio);
    switch (State().PortChoice) {
    case kPortUrlRadio: State().Printer.PortName = GetDlgItemText(kPortUrlText).Text(); break;
    case kPortExistingRadio:
    case kPortNewRadio: State().Printer.PortName = ports_.GetLBText(ports_.GetCurSel()).Text(); break;
    default: State().Printer.PortName = GetDlgItemText(kPortUncText).Text(); break;
    }
}

bool COtherPortPage::Refuse(int edit, LngKey error) {
    // The constant false result lets a validator end in "test || Refuse(...)", where the box
    // appears only if the test fails.
    ShowLngError(this, LngText(error));
    if (mfc::CWnd* control = GetDlgItem(edit)) {
        control->SendMessage(EM_SETSEL, 0, static_cast<LPARAM>(-1));
        control->SetFocus();
    }
    return false;
}

bool COtherPortPage::ValidateUncPath() {
    State().Printer.PortName = TrimmedText(GetDlgItemText(kPortUncText).Text());
    return SplitUncPath(State().Printer.PortName) || Refuse(kPortUncText, LngKey::IDS_ERROR7);
}

bool COtherPortPage::ValidateUrl() {
    State().Printer.PortName = TrimmedText(GetDlgItemText(kPortUrlText).Text());
    // An empty URL is refused here with its own message and never reaches CheckPrinterUrl. After
    // that, any result but Reachable keeps the user on the page.
    if (State().Printer.PortName.empty()) return Refuse(kPortUrlText, LngKey::IDS_ERROR7);
    return CheckPrinterUrl(State().Printer.PortName) == UrlCheck::Reachable || Refuse(kPortUrlText, LngKey::IDS_ERROR3);
}

bool COtherPortPage::ValidateChoice() {
    switch (State().PortChoice) {
    case kPortUncRadio: return ValidateUncPath();
    case kPortUrlRadio: return ValidateUrl();
    case kPortExistingRadio:
        State().Printer.PortName = ports_.GetLBText(ports_.GetCurSel()).Text();
        // A spooler without ports leaves nothing to use.
        if (State().Printer.PortName.empty()) {
            ShowLngError(this, LngText(LngKey::IDS_ERROR7));
            return false;
        }
        return true;
    // A new port has nothing to check yet; AddNewPort decides whether it succeeds.
    default: return true;
    }
}

// AddPortW lets the monitor ask the user for the port and does not report its name, so the name is
// found by comparing the spooler's lists from before and after the call. With "A:" and "B:" before
// and "A:", "C:" and "B:" after, the new port is "C:".
bool COtherPortPage::AddNewPort() {
    TextList before;
    ListPorts(before);
    std::u16string monitor = monitors_.GetLBText(monitors_.GetCurSel()).Text();
    if (!AddPortW(nullptr, nullptr, monitor.data())) return false;
    TextList after;
    ListPorts(after);
    const auto added = std::find_if(after.begin(), after.end(), [&](const std::u16string& name) {
        return std::find(before.begin(), before.end(), name) == before.end();
    });
    if (added != after.end()) {
        State().Printer.PortName = *added;
        // From here on the new port counts as an existing one, so coming back to the page and
        // pressing Next again uses it instead of adding another.
        CheckRadioButton(kPortUncRadio, kPortNewRadio, kPortExistingRadio);
        State().PortChoice = kPortExistingRadio;
    }
    // Runs after PortName is set, so that the refilled list selects the new port.
    FillPortList();
    // When no new name turned up, the page stays.
    return added != after.end();
}

LRESULT COtherPortPage::OnWizardNext() {
    const mfc::CWaitCursor wait;
    StoreChoice();
    if (!ValidateChoice()) return kStayOnPage;
    const std::int32_t choice = State().PortChoice;
    // An existing port has kind 0; a new one also gets 0 until it has been added.
    State().Printer.PortKind = choice == kPortUrlRadio ? kPortUrl : choice == kPortUncRadio ? kPortUncPath : 0;
    if (choice == kPortNewRadio) {
        if (!AddNewPort()) return kStayOnPage;
        // PortKind alone still tells that the port is new, since AddNewPort has turned PortChoice
        // into kPortExistingRadio.
        State().Printer.PortKind = kPortNewLocal;
    }
    return LeaveForward(PageAfter(kOtherPortDialog, State()));
}

LRESULT COtherPortPage::OnWizardBack() {
    // Unfinished input is kept as well, with no validation to hold the user back.
    StoreChoice();
    return LeaveBack();
}

}  // namespace installer
