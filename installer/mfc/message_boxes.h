// The class library's message boxes: every box of the program, its own and
// those of winapi's MessageBoxW, goes to one handler, which shows the
// toolkit's dialog unless a test or driver answers in its place.
#pragma once

#include <functional>
#include <string>

#include "installer/mfc/cstring.h"
#include "winapi/message_box.h"

namespace mfc {

class CWnd;

struct MessageBoxRequest {
    CWnd* owner;  // null: no owner
    std::u16string text;
    std::u16string caption;
    UINT type;  // MB_ buttons and icon
};

// Answers with the button pressed (IDOK, IDCANCEL, IDYES, IDNO).
using MessageBoxHandler = std::function<int(const MessageBoxRequest& request)>;

// Installs the handler (an empty one restores the toolkit's dialog) and
// returns the one it replaces.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

int ShowMessageBox(CWnd* owner, const CString& text, const CString& caption, UINT type);

// Makes winapi's MessageBoxW show its boxes through the handler (without
// an owner); the toolkit's start does this.
void PresentSystemMessageBoxes();

}  // namespace mfc
