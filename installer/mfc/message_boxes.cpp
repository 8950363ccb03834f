/*
 * Turns MB_ style requests into toolkit dialogs and the dialog's answer back into ID codes. The
 * class library's own calls and the presenter given to winapi both pass through ShowMessageBox,
 * which asks the installed handler and uses the toolkit's dialog only while that handler is empty.
 * The handler is one process-wide value, swapped by SetMessageBoxHandler.
 */
#include "installer/mfc/message_boxes.h"

#include <wx/msgdlg.h>

#include <utility>

#include "installer/mfc/wide_text.h"
#include "installer/mfc/wnd.h"

namespace mfc {

namespace {

long DialogStyle(UINT type) {
    long style = 0;
    // Buttons and icon occupy separate bit fields, so each is masked out by itself: MB_YESNO |
    // MB_ICONQUESTION gives wxYES_NO | wxICON_QUESTION. A button set without a case here gets a
    // lone OK.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: style = wxOK | wxCANCEL; break;
    case MB_YESNOCANCEL: style = wxYES_NO | wxCANCEL; break;
    case MB_YESNO: style = wxYES_NO; break;
    default: style = wxOK; break;
    }
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return style | wxICON_ERROR;
    case MB_ICONQUESTION: return style | wxICON_QUESTION;
    case MB_ICONWARNING: return style | wxICON_WARNING;
    case MB_ICONINFORMATION: return style | wxICON_INFORMATION;
    default: return style;
    }
}

int ButtonOf(int answer) {
    switch (answer) {
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    case wxID_CANCEL: return IDCANCEL;
    default: return IDOK;
    }
}

int ShowToolkitDialog(const MessageBoxRequest& request) {
    wxWindow* parent = request.owner != nullptr ? request.owner->Window() : nullptr;
    wxMessageDialog dialog(parent, ToWx(request.text), ToWx(request.caption), DialogStyle(request.type));
    return ButtonOf(dialog.ShowModal());
}

MessageBoxHandler& TheHandler() {
    // Constructed at the first call, so a handler can be installed even during static
    // initialization.
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    return std::exchange(TheHandler(), std::move(handler));
}

int ShowMessageBox(CWnd* owner, const CString& text, const CString& caption, UINT type) {
    const MessageBoxRequest request{owner, text.Text(), caption.Text(), type};
    const MessageBoxHandler& handler = TheHandler();
    return handler ? handler(request) : ShowToolkitDialog(request);
}

void PresentSystemMessageBoxes() {
    winapi::SetMessageBoxPresenter([](HWND, std::u16string_view text, std::u16string_view caption, UINT type) {
        return ShowMessageBox(nullptr, CString(text), CString(caption), type);
    });
}

}  // namespace mfc
