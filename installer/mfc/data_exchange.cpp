/*
 * Moves single values between a dialog's controls and variables, in the direction the exchange's
 * flag gives. DDX_Control ignores that direction: it binds an object to its control.
 */
#include "installer/mfc/data_exchange.h"

#include "installer/mfc/wnd.h"

namespace mfc {

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    // The exchange runs many times in a dialog's life; a control bound earlier is left alone.
    if (control.Window() != nullptr) return;
    if (!control.SubclassDlgItem(static_cast<UINT>(id), exchange->m_pDlgWnd)) exchange->Fail();
}

void DDX_Text(CDataExchange* exchange, int id, CString& value) {
    if (exchange->m_bSaveAndValidate) value = exchange->m_pDlgWnd->GetDlgItemText(id);
    else exchange->m_pDlgWnd->SetDlgItemText(id, value);
}

void DDX_Check(CDataExchange* exchange, int id, int& value) {
    if (exchange->m_bSaveAndValidate) value = static_cast<int>(exchange->m_pDlgWnd->IsDlgButtonChecked(id));
    else exchange->m_pDlgWnd->CheckDlgButton(id, static_cast<UINT>(value));
}

}  // namespace mfc
