// What the modal dialogs of the pages share: one dialog of a kind open at
// a time, and the host's window as the owner of a dialog, whose parent is
// embedded in that window rather than in a window of the toolkit's.
#pragma once

#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/window.h>

#include <mutex>

namespace kestrum {

// The open flag of one kind of dialog, guarded by its own lock.
class DialogOpenFlag {
public:
    // Sets the flag; false when it was set already.
    bool TryEnter();
    void Leave();

private:
    std::mutex lock_;
    bool open_ = false;
};

// Holds the flag for its lifetime when it could take it.
class DialogOpenScope {
public:
    explicit DialogOpenScope(DialogOpenFlag& flag) : flag_(flag), entered_(flag.TryEnter()) {}
    ~DialogOpenScope() {
        if (entered_) flag_.Leave();
    }
    DialogOpenScope(const DialogOpenScope&) = delete;
    DialogOpenScope& operator=(const DialogOpenScope&) = delete;

    bool Entered() const { return entered_; }

private:
    DialogOpenFlag& flag_;
    bool entered_;
};

// Creates the dialog window (caption, system menu and close box, no title
// yet) and fills it with the XRC panel of that name, stretched over it; the
// panel, or null when the window or the panel could not be made.
wxPanel* CreateDialogWithPanel(wxDialog& dialog, wxWindow* parent, const char* panelName);

// Makes the top-level window that shows `embedded` (the host's window when
// the library's panel lives in the host's page) the dialog's owner, so that
// the dialog stays above it; nothing without either window.
void OwnDialogByHost(wxDialog& dialog, wxWindow* embedded);

}  // namespace kestrum
