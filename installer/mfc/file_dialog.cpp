/*
 * Runs a file dialog from a request gathered at construction. DoModal hands the request to the
 * installed handler, or to the toolkit's dialog when there is none, and turns the answer into IDOK
 * or IDCANCEL. The handler is one for the whole program, so whoever replaces it should keep the
 * returned one to put back.
 */
#include "installer/mfc/file_dialog.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

#include <utility>

#include "installer/mfc/wide_text.h"
#include "installer/mfc/wnd.h"
#include "winapi/message_box.h"

namespace mfc {

namespace {

FileDialogHandler& TheHandler() {
    // Built at first use, so it is ready even for a call made during static initialisation.
    static FileDialogHandler handler;
    return handler;
}

std::optional<std::u16string> ShowToolkitDialog(const FileDialogRequest& request) {
    long style = request.open ? wxFD_OPEN : wxFD_SAVE;
    if ((request.flags & OFN_FILEMUSTEXIST) != 0) style |= wxFD_FILE_MUST_EXIST;
    if ((request.flags & OFN_OVERWRITEPROMPT) != 0) style |= wxFD_OVERWRITE_PROMPT;
    // The toolkit wants the starting folder and the file name separately, so the given name is
    // split.
    const wxFileName initial(ToWx(request.fileName));
    wxWindow* parent = request.owner != nullptr ? request.owner->Window() : nullptr;
    wxFileDialog dialog(parent, wxFileSelectorPromptStr, initial.GetPath(), initial.GetFullName(),
                        ToWx(WildcardOfFilter(request.filter)), style);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return FromWx(dialog.GetPath());
}

}  // namespace

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
    return std::exchange(TheHandler(), std::move(handler));
}

// "Text|*.txt||" becomes "Text|*.txt"; the closing bars would otherwise count as further, empty
// entries.
std::u16string WildcardOfFilter(std::u16string_view filter) {
    while (filter.ends_with(u'|')) filter.remove_suffix(1);
    return std::u16string(filter);
}

// Passing the pointers through CString turns a null one into an empty text.
CFileDialog::CFileDialog(BOOL open, const char16_t* defaultExtension, const char16_t* fileName, DWORD flags,
                         const char16_t* filter, CWnd* parent)
    : request_{open != FALSE, CString(defaultExtension).Text(), CString(fileName).Text(),
               flags,         CString(filter).Text(),           parent} {}

INT_PTR CFileDialog::DoModal() {
    const FileDialogHandler& handler = TheHandler();
    const std::optional<std::u16string> chosen = handler ? handler(request_) : ShowToolkitDialog(request_);
    // After a cancel the path from an earlier run stays as it was.
    if (!chosen) return IDCANCEL;
    path_ = *chosen;
    return IDOK;
}

}  // namespace mfc
