/*
 * Gives a wizard page its life cycle: a panel built from a dialog template on demand, data
 * exchange with its controls, and translation of toolkit events into Windows notifications. The
 * sheet calls CreatePage, which builds the controls, binds their events and then loads the data;
 * OnKillActive later reads the data back. DestroyPage undoes the panel but leaves the page object
 * ready to be made again. The wizard hooks here hold only default answers for derived pages to
 * override.
 */
#include "installer/mfc/property_page.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "installer/mfc/combo_box.h"
#include "installer/mfc/dialog_controls.h"
#include "installer/mfc/list_ctrl.h"
#include "installer/mfc/property_sheet.h"
#include "installer/mfc/win_app.h"
#include "winapi/controls.h"

namespace mfc {

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : templateId_(templateId) {
    m_psp.dwSize = sizeof m_psp;
    m_psp.dwFlags = PSP_DEFAULT;
    m_psp.hInstance = AfxGetResourceHandle();
    m_psp.pszTemplate = MAKEINTRESOURCEW(static_cast<WORD>(templateId));
    if (captionId != 0 && m_strCaption.LoadString(captionId)) {
        m_psp.dwFlags |= PSP_USETITLE;
        m_psp.pszTitle = m_strCaption.GetString();
    }
}

CPropertyPage::~CPropertyPage() {
    // ForgetPage takes the page off the sheet's list and destroys its panel, so the sheet keeps no
    // pointer to a dead page. The DestroyPage below then finds nothing to do; it matters for a
    // page without a sheet.
    if (sheet_ != nullptr) sheet_->ForgetPage(this);
    DestroyPage();
}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

// A failed exchange answers FALSE here, which makes the sheet stay on this page.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

LRESULT CPropertyPage::OnWizardNext() { return 0; }

LRESULT CPropertyPage::OnWizardBack() { return 0; }

BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

BOOL CPropertyPage::UpdateData(BOOL saveAndValidate) {
    if (Window() == nullptr) return FALSE;
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return exchange.Failed() ? FALSE : TRUE;
}

void CPropertyPage::DoDataExchange(CDataExchange*) {}

BOOL CPropertyPage::OnCommand(WPARAM, LPARAM) { return FALSE; }

BOOL CPropertyPage::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }

bool CPropertyPage::CreatePage(wxWindow* parent) {
    panel_ = new wxPanel(parent, wxID_ANY);
    const std::optional<wxSize> size = CreateDialogControls(panel_, m_psp.hInstance, templateId_);
    if (!size) {
        panel_->Destroy();
        panel_ = nullptr;
        return false;
    }
    panel_->SetSize(*size);
    panel_->Hide();
    AttachWindow(panel_, sheet_);
    BindCommands();
    // Runs after the events are bound, so any event raised by filling the controls already reaches
    // OnCommand.
    UpdateData(FALSE);
    return true;
}

void CPropertyPage::BindCommands() {
    const auto report = [this](wxCommandEvent& event, WORD code) {
        // Only an unhandled command is skipped, which lets the toolkit look for further handlers;
        // a TRUE from OnCommand ends the event here.
        if (!OnCommand(MAKEWPARAM(static_cast<WORD>(event.GetId()), code), 0)) event.Skip();
    };
    panel_->Bind(wxEVT_BUTTON, [report](wxCommandEvent& event) { report(event, BN_CLICKED); });
    panel_->Bind(wxEVT_CHECKBOX, [report](wxCommandEvent& event) { report(event, BN_CLICKED); });
    panel_->Bind(wxEVT_RADIOBUTTON, [report](wxCommandEvent& event) { report(event, BN_CLICKED); });
    panel_->Bind(wxEVT_TEXT, [report](wxCommandEvent& event) { report(event, EN_CHANGE); });
    // The toolkit tells of the refused entry from within its insertion;
    // the page hears of it when that is over.
    panel_->Bind(wxEVT_TEXT_MAXLEN, [this](wxCommandEvent& event) {
        const auto control = static_cast<WORD>(event.GetId());
        // Queued on the panel, so destroying the panel also drops a call still waiting.
        panel_->CallAfter([this, control] { OnCommand(MAKEWPARAM(control, EN_MAXTEXT), 0); });
    });
    panel_->Bind(wxEVT_CHOICE, [report](wxCommandEvent& event) { report(event, CBN_SELENDOK); });
    for (wxWindow* child : panel_->GetChildren()) {
        if (auto* list = dynamic_cast<wxListCtrl*>(child)) BindListClicks(*list);
    }
}

// A list view reports NM_CLICK when the mouse button is let go over its
// items, once the list has taken the click's selection.
void CPropertyPage::BindListClicks(wxListCtrl& list) {
    wxWindow* items = ListItemsWindow(list);
    if (items == nullptr) return;
    items->Bind(wxEVT_LEFT_UP, [this, &list](wxMouseEvent& event) {
        // Without Skip the list would not process the button release itself.
        event.Skip();
        list.CallAfter([this, &list] {
            NMHDR header{nullptr, static_cast<UINT_PTR>(list.GetId()), NM_CLICK};
            LRESULT result = 0;
            OnNotify(static_cast<WPARAM>(list.GetId()), reinterpret_cast<LPARAM>(&header), &result);
        });
    });
}

void CPropertyPage::DestroyPage() {
    if (panel_ == nullptr) return;
    DetachWindow();
    panel_->Destroy();
    panel_ = nullptr;
}

}  // namespace mfc
