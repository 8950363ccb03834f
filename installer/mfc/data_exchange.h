// Dialog data exchange: DoDataExchange moves values between a page's
// members and its controls, in the direction CDataExchange names.
#pragma once

#include "installer/mfc/cstring.h"
#include "winapi/types.h"

namespace mfc {

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    // Ends the exchange as failed: UpdateData answers FALSE.
    void Fail() { failed_ = true; }
    bool Failed() const { return failed_; }

    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;  // TRUE: controls to members

private:
    bool failed_ = false;
};

// Makes `control` stand for control `id` of the dialog (once); a missing
// control fails the exchange.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
// The text of control `id`.
void DDX_Text(CDataExchange* exchange, int id, CString& value);
// The check state (BST_CHECKED or BST_UNCHECKED) of button `id`.
void DDX_Check(CDataExchange* exchange, int id, int& value);

}  // namespace mfc
