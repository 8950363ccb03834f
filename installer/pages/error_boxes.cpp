/*
 * Turns error codes and language-file texts into modal boxes. ShowSystemError looks up the code's
 * text and hands it to ShowLngError, so both kinds share caption and icon.
 */
#include "installer/pages/error_boxes.h"

#include "installer/mfc/message_boxes.h"
#include "installer/wizard/language_file.h"
#include "winapi/crypt.h"
#include "winapi/format_message.h"

namespace installer {

namespace {

// The system's text of the code; empty when it has none.
std::u16string SystemText(DWORD code) {
    LPWSTR text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and writes its address through the cast
    // pointer; it is copied before LocalFree releases it. IGNORE_INSERTS leaves placeholders such
    // as %1 unexpanded, as no arguments are passed.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
                       nullptr, code, LANG_USER_DEFAULT, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::u16string result = length > 0 && text != nullptr ? std::u16string(text, length) : std::u16string();
    if (text != nullptr) LocalFree(text);
    return result;
}

}  // namespace

void ShowLngError(mfc::CWnd* page, const std::u16string& text) {
    if (text.empty()) return;
    mfc::ShowMessageBox(page, mfc::CString(text), mfc::CString(LngText(LngKey::IDS_PROGNAME)), MB_ICONERROR);
}

bool ShowSystemError(mfc::CWnd* page, DWORD code) {
    if (code == 0) return false;
    const std::u16string text = SystemText(code);
    if (text.empty()) return false;
    ShowLngError(page, text);
    return true;
}

}  // namespace installer
