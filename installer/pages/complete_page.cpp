/*
 * Shows the summary of the choices gathered in the wizard's state and, at Finish, runs the
 * installation through the functions handed over in steps_. Each activation sets the texts again,
 * probes the connection and then reads the state, so changes made after going back appear here.
 * Finish remembers the INF path, installs the driver if needed, then the port and printer. A
 * nonzero code from either step shows an error box and keeps the wizard open.
 */
#include "installer/pages/complete_page.h"

#include "installer/inf/inf_discovery.h"
#include "installer/mfc/wait_cursor.h"
#include "installer/mfc/win_app.h"
#include "installer/pages/error_boxes.h"
#include "installer/pages/page_controls.h"
#include "installer/ports/new_printer_name.h"
#include "installer/ports/summary_port.h"
#include "installer/system/os_class.h"
#include "installer/wizard/wizard_flow.h"
#include "winapi/controls.h"

namespace installer {

CCompletePage::CCompletePage(WizardState& state, InstallationSteps steps)
    : CPropertyPageExEx(kCompleteDialog, {}, {}, state), steps_(std::move(steps)) {
    // The page has its own title control, so the sheet's header area is turned off for it.
    m_psp.dwFlags |= PSP_HIDEHEADER;
}

BOOL CCompletePage::OnSetActive() {
    if (mfc::CWnd* port = GetDlgItem(kCompletePort)) port->ModifyStyle(0, SS_EDITCONTROL);
    PostWizardButtons(PSWIZB_BACK | PSWIZB_FINISH | PSWIZB_NEXT);
    SetLngText(kCompleteTitle, LngKey::IDS_LA_COMPLETEH);
    SetLngText(kCompleteText, LngKey::IDS_LA_COMPLETESH);
    SetLngText(kCompletePrinterLabel, LngKey::IDS_LA_CPRINAME);
    SetLngText(kCompleteDriverLabel, LngKey::IDS_LA_CDRIVER);
    SetLngText(kCompletePortLabel, LngKey::IDS_LA_CPORTS_SG);
    SetLngText(kCompleteFinish, LngKey::IDS_LA_FINISH);
    if (mfc::CWnd* title = GetDlgItem(kCompleteTitle)) title->SetFont(titleFont_.Renew(SheetFont()));
    // The probe comes before ShowSummaryValues because the port text is built from the same
    // Connection.
    if (steps_.probeConnection) steps_.probeConnection(State().Connection);
    ShowSummaryValues();
    return CPropertyPageExEx::OnSetActive();
}

void CCompletePage::ShowSummaryValues() {
    SetText(kCompletePrinterName, NewPrinterName(State().Printer, ClassifyOsVersion()));
    SetText(kCompleteDriverName, State().Printer.DriverName);
    SetText(kCompletePort, SummaryPortText(State().Printer, State().Connection, ClassifyOsVersion()));
}

LRESULT CCompletePage::OnWizardBack() { return LeaveBack(); }

void CCompletePage::ShowInstallError(DWORD code, LngKey fallback) {
    if (!ShowSystemError(this, code)) ShowLngError(this, LngText(fallback));
}

BOOL CCompletePage::OnWizardFinish() {
    const mfc::CWaitCursor wait;
    WizardState& state = State();
    mfc::CWinApp* app = mfc::AfxGetApp();
    // The path is stored before the installation starts, so it is remembered even when a later
    // step fails.
    if (!state.Driver.InfPath.empty() && app != nullptr) {
        app->WriteProfileString(kInfProfileSection, kInfProfileEntry, InfPathToRemember(state.Driver.InfPath).c_str());
    }
    ProfileList profiles;
    // Both flags must hold to skip the driver. A KeepDriver still true from an earlier pass does
    // not skip it when the model now chosen is not installed. After a skip, the printer step gets
    // profiles as constructed.
    if (!(state.DriverInstalled && state.KeepDriver)) {
        if (const DWORD code = steps_.installDriver(this, state.Driver, profiles); code != 0) {
            ShowInstallError(code, LngKey::IDS_ERROR10);
            return FALSE;
        }
    }
    if (const DWORD code = steps_.installPrinter(state.Printer, state.Connection, state.Driver, profiles); code != 0) {
        ShowInstallError(code, LngKey::IDS_ERROR11);
        return FALSE;
    }
    return CPropertyPageExEx::OnWizardFinish();
}

}  // namespace installer
