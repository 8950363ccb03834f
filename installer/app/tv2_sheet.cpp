/*
 * Builds the wizard once, in the constructor: six pages that share one WizardState are registered
 * with the base sheet and kept alive by this object. After that the sheet works only through its
 * window procedure, which takes icon queries for itself and passes other messages to the base. The
 * icons are loaded on demand and cached by size.
 */
#include "installer/app/tv2_sheet.h"

#include "installer/mfc/win_app.h"
#include "installer/pages/complete_page.h"
#include "installer/pages/exist_driver_page.h"
#include "installer/pages/list_model_page.h"
#include "installer/pages/network_search_page.h"
#include "installer/pages/other_port_page.h"
#include "installer/pages/page_controls.h"
#include "installer/pages/welcome_page.h"

namespace installer {

CTV2Sheet::CTV2Sheet(const char16_t* caption, WizardState& state, InstallationSteps steps, HBITMAP watermark,
                     HBITMAP header)
    : mfc::CPropertySheet(caption, nullptr, 0, watermark, nullptr, header) {
    // In the order the wizard shows them.
    AddOwnedPage(std::make_unique<CWelcomePage>(state));
    // This page gets a copy of the steps; the complete page below takes the original by move, so
    // no later page can use them.
    AddOwnedPage(std::make_unique<CNetworkSearchPage>(state, steps));
    AddOwnedPage(std::make_unique<COtherPortPage>(state));
    AddOwnedPage(std::make_unique<CListModelPage>(state));
    AddOwnedPage(std::make_unique<CExistDriverPage>(state));
    AddOwnedPage(std::make_unique<CCompletePage>(state, std::move(steps)));
    m_psh.dwFlags |= PSH_WIZARD97 | PSH_USEHICON;
    m_psh.hIcon = LoadIconW(mfc::AfxGetResourceHandle(), MAKEINTRESOURCEW(kAppIcon));
}

// Members are destroyed before the base class, so the pages are taken out of the sheet here, while
// the objects behind its pointers still exist.
CTV2Sheet::~CTV2Sheet() {
    while (GetPageCount() > 0) RemovePage(0);
}

void CTV2Sheet::AddOwnedPage(std::unique_ptr<mfc::CPropertyPage> page) {
    AddPage(page.get());
    ownedPages_.push_back(std::move(page));
}

HICON CTV2Sheet::WindowIcon(WPARAM size) {
    // The size is used directly as an index (ICON_SMALL is 0, ICON_BIG is 1), so the caller must
    // refuse other values first. Until a main window exists the slot stays null and the next query
    // tries again.
    HICON& icon = icons_[size];
    mfc::CWnd* main = mfc::AfxGetMainWnd();
    if (icon == nullptr && main != nullptr) {
        icon = mfc::AfxGetApp()->LoadIcon(kAppIcon);
        main->SendMessage(WM_SETICON, size, reinterpret_cast<LPARAM>(icon));
    }
    return icon;
}

LRESULT CTV2Sheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_GETICON) return mfc::CPropertySheet::WindowProc(message, wParam, lParam);
    // ICON_SMALL2 is 2 and would fall outside the two slots.
    if (wParam != ICON_BIG && wParam != ICON_SMALL) return 0;
    return reinterpret_cast<LRESULT>(WindowIcon(wParam));
}

}  // namespace installer
