/*
 * Starts and stops the toolkit around the object's life and connects winapi's message boxes and
 * port-name prompt to it only after a successful start.
 */
#include "installer/mfc/toolkit_session.h"

#include <wx/app.h>
#include <wx/init.h>

#include "installer/mfc/message_boxes.h"
#include "installer/mfc/port_name_prompt.h"
#include "winapi/message_box.h"
#include "winapi/spooler.h"

namespace mfc {

namespace {

class ToolkitApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

ToolkitSession::ToolkitSession(int argc, char** argv) {
    wxApp::SetInstance(new ToolkitApp);
    started_ = wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    if (!started_) return;
    PresentSystemMessageBoxes();
    PresentPortNamePrompts();
}

ToolkitSession::~ToolkitSession() {
    // Both hooks are emptied before the toolkit stops, so that neither can open a dialog in it
    // afterwards.
    winapi::SetMessageBoxPresenter({});
    winapi::SetPortNamePrompt({});
    if (started_) wxTheApp->OnExit();
    wxEntryCleanup();
}

void ToolkitSession::RunLoop() {
    if (started_) wxTheApp->OnRun();
}

void ToolkitSession::ProcessPending() {
    if (wxTheApp == nullptr) return;
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    // Delivers what handlers posted during the Yield.
    wxTheApp->ProcessPendingEvents();
}

}  // namespace mfc
