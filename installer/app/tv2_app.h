// CTV2AppRetail: the installer's application object. Its InitInstance is
// the whole run: it prepares the process, shows the wizard until it
// closes, cleans up, and answers FALSE so the program ends.
#pragma once

#include "installer/mfc/win_app.h"
#include "installer/wizard/installation.h"
#include "installer/wizard/wizard_state.h"
#include "winapi/bitmaps.h"

namespace installer {

class CTV2Sheet;

class CTV2AppRetail : public mfc::CWinApp {
public:
    explicit CTV2AppRetail(InstallationSteps steps = ProgramInstallationSteps());

    BOOL InitInstance() override;

    WizardState& State() { return state_; }

protected:
    // Runs the sheet until it closes; a driver or test may run it its
    // own way.
    virtual void RunSheet(CTV2Sheet& sheet);

private:
    WizardState state_;
    InstallationSteps steps_;
};

// Leaves the file-system redirection of a 32-bit process on a 64-bit
// system, when the system has it.
void DisableFileSystemRedirection();

// The header bitmap of the inner pages, 49 x 49, its key colour turned
// into the window colour; the caller deletes it.
HBITMAP LoadHeaderBitmap();

}  // namespace installer
