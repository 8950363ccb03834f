/*
 * Gives the wizard's pages their shared construction, text setting and navigation. Text helpers
 * narrow down to SetText, which skips controls the dialog lacks. LeaveForward and LeaveBack work
 * on one history in the wizard's state, so a page passes through them on its way out.
 */
#include "installer/pages/wizard_page.h"

#include "installer/mfc/property_sheet.h"
#include "installer/mfc/win_app.h"
#include "installer/pages/page_controls.h"
#include "installer/wizard/wizard_flow.h"

namespace installer {

namespace {

// A negative height asks for the height of the characters; a positive one would mean the whole
// cell.
constexpr LONG kTitleHeight = -16;

}  // namespace

CPropertyPageExEx::CPropertyPageExEx(UINT dialog, std::u16string headerTitle, std::u16string headerSubtitle,
                                     WizardState& state)
    : mfc::CPropertyPage(dialog, kAppTitleString), state_(state) {
    m_psp.dwFlags |= PSP_USEHICON;
    m_psp.hIcon = LoadIconW(mfc::AfxGetResourceHandle(), MAKEINTRESOURCEW(kAppIcon));
    m_strHeaderTitle = std::move(headerTitle);
    m_strHeaderSubTitle = std::move(headerSubtitle);
}

void CPropertyPageExEx::PostWizardButtons(DWORD flags) {
    // Posted, not sent, so that the sheet handles it after the page's activation has finished.
    if (mfc::CPropertySheet* sheet = Sheet()) sheet->PostMessage(PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(flags));
}

mfc::CFont* CPropertyPageExEx::SheetFont() {
    mfc::CPropertySheet* sheet = Sheet();
    return sheet != nullptr ? reinterpret_cast<mfc::CFont*>(sheet->SendMessage(WM_GETFONT)) : nullptr;
}

void CPropertyPageExEx::SetText(int id, const std::u16string& text) {
    mfc::CWnd* control = GetDlgItem(id);
    if (control == nullptr) return;
    control->SetWindowText(text);
    control->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(SheetFont()), TRUE);
}

void CPropertyPageExEx::SetLngText(int id, LngKey key) { SetText(id, LngText(key)); }

void CPropertyPageExEx::SetLngTexts(std::initializer_list<ControlText> texts) {
    for (const ControlText& text : texts) SetLngText(text.control, text.key);
}

LRESULT CPropertyPageExEx::LeaveForward(std::int64_t next) {
    // Pushes the page being left, which is the one a later LeaveBack on the next page takes off
    // again.
    PushPage(state_, TemplateId());
    return static_cast<LRESULT>(next);
}

LRESULT CPropertyPageExEx::LeaveBack() { return static_cast<LRESULT>(PopPage(state_)); }

mfc::CFont* TitleFont::Renew(mfc::CFont* sheetFont) {
    font_.DeleteObject();
    mfc::LogFont description;
    // With no sheet font to start from, the result is null and the previous title font is already
    // gone.
    if (sheetFont == nullptr || sheetFont->GetLogFont(&description) == 0) return nullptr;
    description.lfHeight = kTitleHeight;
    description.lfWeight = mfc::kBoldWeight;
    return font_.CreateFontIndirect(&description) ? &font_ : nullptr;
}

}  // namespace installer
