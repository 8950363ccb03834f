// CFileDialog: the file dialog, shown by the toolkit unless a test or
// driver answers in its place.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "installer/mfc/cstring.h"
#include "winapi/common_dialogs.h"

namespace mfc {

class CWnd;

struct FileDialogRequest {
    bool open;
    std::u16string defaultExtension;
    std::u16string fileName;
    DWORD flags;            // OFN_
    std::u16string filter;  // pairs of text and pattern, each followed by "|", the list by one more
    CWnd* owner;
};

// The chosen path, or nothing when the dialog was cancelled.
using FileDialogHandler = std::function<std::optional<std::u16string>(const FileDialogRequest& request)>;

// Installs the handler (an empty one restores the toolkit's dialog) and
// returns the one it replaces.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

// The filter as the toolkit's wildcard ("text|pattern|text|pattern").
std::u16string WildcardOfFilter(std::u16string_view filter);

class CFileDialog {
public:
    CFileDialog(BOOL open, const char16_t* defaultExtension, const char16_t* fileName, DWORD flags,
                const char16_t* filter, CWnd* parent);

    // IDOK with a path chosen, IDCANCEL otherwise.
    INT_PTR DoModal();
    CString GetPathName() const { return path_; }

private:
    FileDialogRequest request_;
    CString path_;
};

}  // namespace mfc
