/*
 * Lets the user choose between a printer's host on the network and another port, with the subnet
 * search hidden. Activation hides the search controls, moves the others into their place, and
 * restores the choice kept in the wizard's state and the host text kept in the page. Next records
 * the choice and, for a host, resolves and probes it before the connection goes to the later
 * pages. A host that is empty or does not resolve keeps the user here.
 */
#include "installer/pages/network_search_page.h"

#include "installer/mfc/wait_cursor.h"
#include "installer/pages/error_boxes.h"
#include "installer/pages/page_controls.h"
#include "installer/wizard/trimmed_text.h"
#include "installer/wizard/wizard_flow.h"
#include "winapi/controls.h"

namespace installer {

namespace {

// The controls that take the subnet search's place when it is hidden.
constexpr int kMovedControls[] = {kNetworkHostRadio, kNetworkOtherRadio, kNetworkHostText, kNetworkOtherNote};
// The found-printer list's columns share its width 3 to 2.
constexpr int kNameColumnShare = 3;
constexpr int kAddressColumnShare = 2;
constexpr int kColumnShares = kNameColumnShare + kAddressColumnShare;

}  // namespace

CNetworkSearchPage::CNetworkSearchPage(WizardState& state, const InstallationSteps& steps)
    : CPropertyPageExEx(kNetworkSearchDialog, LngText(LngKey::IDS_H_LQOLD), LngText(LngKey::IDS_SH_LQOLD), state),
      steps_(steps) {}

void CNetworkSearchPage::DoDataExchange(mfc::CDataExchange* exchange) {
    CPropertyPageExEx::DoDataExchange(exchange);
    mfc::DDX_Control(exchange, kNetworkFoundList, foundList_);
}

BOOL CNetworkSearchPage::OnSetActive() {
    HideSubnetSearch();
    MoveHostControlsLeft();
    PostWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    ResetFoundList();
    SetTexts();
    RestoreChoice();
    return CPropertyPageExEx::OnSetActive();
}

void CNetworkSearchPage::HideSubnetSearch() {
    for (const int id : {kNetworkSearchButton, kNetworkSearchRadio, kNetworkFoundList}) {
        if (mfc::CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
}

// Once for the page's window, which the page keeps while the sheet lives.
void CNetworkSearchPage::MoveHostControlsLeft() {
    mfc::CWnd* hostRadio = GetDlgItem(kNetworkHostRadio);
    mfc::CWnd* list = GetDlgItem(kNetworkFoundList);
    // The flag is set only once both controls are found, so a missing one leaves the move to a
    // later activation.
    if (controlsMoved_ || hostRadio == nullptr || list == nullptr) return;
    controlsMoved_ = true;
    RECT radioRect{};
    RECT listRect{};
    hostRadio->GetWindowRect(&radioRect);
    list->GetWindowRect(&listRect);
    // The distance brings the radio button to the list's left edge: with the button at 120 and the
    // list at 100, the moved controls start 20 further left and become 20 wider.
    for (const int id : kMovedControls) ShiftControlLeft(id, radioRect.left - listRect.left);
}

// The left edge moves, the right edge stays.
void CNetworkSearchPage::ShiftControlLeft(int id, LONG distance) {
    mfc::CWnd* control = GetDlgItem(id);
    if (control == nullptr) return;
    RECT rect{};
    control->GetWindowRect(&rect);
    rect.left -= distance;
    // GetWindowRect gives screen coordinates, while MoveWindow expects those of the page's client
    // area.
    ScreenToClient(&rect);
    control->MoveWindow(rect, TRUE);
}

void CNetworkSearchPage::ResetFoundList() {
    foundList_.SetExtendedStyle(foundList_.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    foundList_.DeleteAllItems();
    while (foundList_.GetColumnCount() > 0) foundList_.DeleteColumn(0);
    RECT client{};
    foundList_.GetClientRect(&client);
    const int width = (client.right - client.left) - (GetSystemMetrics(SM_CXVSCROLL) + 2);
    // Multiplying before dividing keeps the rounding loss small, and rounding down keeps the sum
    // within the width: 241 gives 723 / 5 = 144 here and 482 / 5 = 96 for the addresses.
    foundList_.InsertColumn(0, LngText(LngKey::IDS_COL_PRINTERS), LVCFMT_LEFT,
                            kNameColumnShare * width / kColumnShares);
    foundList_.InsertColumn(1, LngText(LngKey::IDS_COL_IP), LVCFMT_LEFT, kAddressColumnShare * width / kColumnShares);
}

void CNetworkSearchPage::SetTexts() {
    SetLngTexts({
        {kNetworkSearchRadio, LngKey::IDS_RADIO_UDP},
        {kNetworkHostRadio, LngKey::IDS_RADIO_NETPRNAME},
        {kNetworkOtherRadio, LngKey::IDS_RADIO_OTHERPRT},
        {kNetworkOtherNote, LngKey::IDS_LA_OTHERPORTINFO},
        {kNetworkSearchButton, LngKey::IDS_BT_UDP_SEARCH},
    });
    foundList_.SetFont(SheetFont());
}

void CNetworkSearchPage::RestoreChoice() {
    switch (State().NetworkChoice) {
    case kNetworkHostRadio:
        CheckRadioButton(kNetworkSearchRadio, kNetworkOtherRadio, kNetworkHostRadio);
        // The text is put back for this choice only. Setting it raises EN_CHANGE, on which
        // OnCommand checks the host button, and that would override another choice.
        SetDlgItemText(kNetworkHostText, hostText_);
        break;
    case kNetworkOtherRadio:
    case kNetworkSearchRadio: CheckRadioButton(kNetworkSearchRadio, kNetworkOtherRadio, State().NetworkChoice); break;
    // A state without a recorded choice starts with the host button.
    default: CheckRadioButton(kNetworkSearchRadio, kNetworkOtherRadio, kNetworkHostRadio); break;
    }
}

void CNetworkSearchPage::RecordChoice() {
    State().NetworkChoice = GetCheckedRadioButton(kNetworkSearchRadio, kNetworkOtherRadio);
}

BOOL CNetworkSearchPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Typing a host selects its radio button, so the user need not click it as well.
    if (LOWORD(wParam) == kNetworkHostText && HIWORD(wParam) == mfc::EN_CHANGE) {
        CheckRadioButton(kNetworkSearchRadio, kNetworkOtherRadio, kNetworkHostRadio);
        return TRUE;
    }
    return CPropertyPageExEx::OnCommand(wParam, lParam);
}

LRESULT CNetworkSearchPage::OnWizardBack() {
    RecordChoice();
    return LeaveBack();
}

LRESULT CNetworkSearchPage::OnWizardNext() {
    const mfc::CWaitCursor wait;
    RecordChoice();
    // Kept as typed, spaces included, and before validation, so the text is there on a return to
    // the page; ValidateHost trims its own copy.
    hostText_ = GetDlgItemText(kNetworkHostText).Text();
    if (!ValidateHost()) return kStayOnPage;
    return LeaveForward(PageAfter(kNetworkSearchDialog, State()));
}

bool CNetworkSearchPage::ValidateHost() {
    // The other choices need no host, so they pass without touching Connection or the printer's
    // port.
    if (State().NetworkChoice != kNetworkHostRadio) return true;
    const std::u16string typed = TrimmedText(GetDlgItemText(kNetworkHostText).Text());
    if (typed.empty()) {
        ShowLngError(this, LngText(LngKey::IDS_ERROR4));
        FocusHostText(false);
        return false;
    }
    ConnectionGroup& connection = State().Connection;
    steps_.resolveHost(typed, connection);
    if (!connection.Resolved) {
        ShowLngError(this, LngText(LngKey::IDS_ERROR3));
        FocusHostText(true);
        return false;
    }
    // The trimmed name is stored only after it resolved; a failed lookup returns above without
    // reaching this line.
    connection.Host = typed;
    // The probe's outcome is not tested here, so a host that resolves lets the user go on.
    steps_.probeConnection(connection);
    // The host now names the printer's port; a port chosen on an earlier
    // visit to the other-port page would otherwise be used instead.
    State().Printer.PortKind = kPortNetworkHost;
    State().Printer.PortName.clear();
    return true;
}

void CNetworkSearchPage::FocusHostText(bool selectText) {
    mfc::CWnd* edit = GetDlgItem(kNetworkHostText);
    if (edit == nullptr) return;
    // The range 0 to -1 selects the whole text, so that typing replaces the refused host. An empty
    // box has nothing to select and gets only the focus.
    if (selectText) edit->SendMessage(EM_SETSEL, 0, static_cast<LPARAM>(-1));
    edit->SetFocus();
}

}  // namespace installer
