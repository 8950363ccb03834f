// The module's entry point and its two COM exports; nothing else leaves
// the module.
#include "plugin-render/class_factory.h"
#include "plugin-render/module_state.h"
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

}  // extern "C"
