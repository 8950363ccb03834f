// The exports of the plug-in: the two COM functions and the entry function.
#include "plugin-ui/class_factory.h"
#include "plugin-ui/module_state.h"

#define VARNEL_EXPORT extern "C" __attribute__((visibility("default")))

VARNEL_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object) {
    return varnel::GetClassObject(clsid, riid, object);
}

VARNEL_EXPORT HRESULT DllCanUnloadNow() { return varnel::CanUnloadNow(); }

VARNEL_EXPORT BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) varnel::ThisModule::SetHandle(module);
    return TRUE;
}
