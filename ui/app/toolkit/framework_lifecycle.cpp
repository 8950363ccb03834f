#include "ui/app/toolkit/framework_lifecycle.h"

#include <wx/init.h>

#include "ui/app/toolkit/toolkit_restart.h"

namespace kestrum {

bool EnsureFrameworkRunning(wxAppInitializerFunction factory) {
    if (wxApp::GetInstance() != nullptr) return true;
    // No developer's assertion dialog may open inside a host. The toolkit
    // asserts, too, when a second copy of this library registers its
    // classes under names the first copy registered.
    wxSetAssertHandler(nullptr);
    // Another loaded copy may have put its own factory in place.
    wxApp::SetInitializerFunction(factory);
    int argc = 0;
    wxChar* argv[] = {nullptr};
    if (!wxEntryStart(argc, argv)) return false;
    wxAppConsole* app = wxApp::GetInstance();
    if (app == nullptr) return false;
    if (!app->CallOnInit()) {
        KeepRendererForTheNextStart();
        wxEntryCleanup();
        return false;
    }
    return true;
}

wxAppConsole* OwnRunningApp(const wxClassInfo* ownClass) {
    wxAppConsole* app = wxApp::GetInstance();
    return app != nullptr && app->IsKindOf(ownClass) ? app : nullptr;
}

void ShutDownOwnFramework(const wxClassInfo* ownClass) {
    wxAppConsole* app = wxApp::GetInstance();
    if (app != nullptr && !app->IsKindOf(ownClass)) return;
    KeepRendererForTheNextStart();
    wxEntryCleanup();
}

}  // namespace kestrum
