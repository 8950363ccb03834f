/*
 * Opens the wizard with a page that has no header and offers only Next. Each activation sets the
 * texts again and rebuilds the title's bold font; the first one that finds a main window also
 * gives that window the program's icon.
 */
#include "installer/pages/welcome_page.h"

#include "installer/mfc/property_sheet.h"
#include "installer/mfc/win_app.h"
#include "installer/pages/file_version.h"
#include "installer/pages/page_controls.h"
#include "installer/wizard/wizard_flow.h"

namespace installer {

CWelcomePage::CWelcomePage(WizardState& state) : CPropertyPageExEx(kWelcomeDialog, {}, {}, state) {
    m_psp.dwFlags |= PSP_HIDEHEADER;
}

void CWelcomePage::SetMainWindowIcons() {
    mfc::CWnd* main = mfc::AfxGetMainWnd();
    if (iconsSet_ || main == nullptr) return;
    // Set only once a main window exists, so an activation without one leaves the icons to a later
    // activation.
    iconsSet_ = true;
    HICON const icon = mfc::AfxGetApp()->LoadIcon(kAppIcon);
    main->SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    main->SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

BOOL CWelcomePage::OnSetActive() {
    SetMainWindowIcons();
    if (dynamic_cast<mfc::CPropertySheet*>(GetParent()) != nullptr) PostWizardButtons(PSWIZB_NEXT);
    SetLngText(kWelcomeTitle, LngKey::IDS_LA_WELCOMEHEAD);
    SetLngText(kWelcomeText, LngKey::IDS_LA_WELCOME);
    SetLngText(kWelcomeContinue, LngKey::IDS_LA_CONTINUE);
    SetText(kWelcomeVersion, VersionLine(ReadFileVersion(), LngText(LngKey::IDS_LOCAL)));
    // Must follow the SetLngText calls, because SetText puts the sheet's font on the title.
    if (mfc::CWnd* title = GetDlgItem(kWelcomeTitle)) title->SetFont(titleFont_.Renew(SheetFont()));
    return CPropertyPageExEx::OnSetActive();
}

LRESULT CWelcomePage::OnWizardNext() { return LeaveForward(PageAfter(kWelcomeDialog, State())); }

}  // namespace installer
