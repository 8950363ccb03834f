// The module's entry point, its two COM exports and the entry of the
// rundll32 child that prints a tab sheet; nothing else leaves the module.
#include "plugin-render/class_factory.h"
#include "plugin-render/module/module_state.h"
#include "plugin-render/tab_sheets/tab_sheet_child.h"
#include "settings/localisation/localisation_role.h"
#include "winapi/com.h"
#include "winapi/loader.h"

extern "C" {

[[gnu::visibility("default")]] BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        ostrak::ThisModule::SetHandle(module);
        settings::SetLocalizationRole(settings::LocalizationRole::Plugin);
    }
    return TRUE;
}

[[gnu::visibility("default")]] HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
    return ostrak::GetClassObject(clsid, riid, object);
}

[[gnu::visibility("default")]] HRESULT DllCanUnloadNow() { return ostrak::CanUnloadNow(); }

// rundll32's wide entry: the command line is the name of the mapping that
// holds the tab sheet's request.
[[gnu::visibility("default")]] void CreateTabFileExW(HWND, HINSTANCE, LPWSTR commandLine, int) {
    try {
        ostrak::RunTabFileChild(commandLine);
    } catch (...) {
    }
}

}  // extern "C"
