#include "plugin-render/class_factory.h"

#include "driver-shared/oem_class_factory.h"
#include "plugin-render/module_state.h"
#include "plugin-render/plugin_object.h"
#include "winapi/kernel.h"
#include "winapi/printer_driver_ps.h"

namespace ostrak {
namespace {

constexpr DWORD kTabJobUnloadDelayMs = 100;

struct ModuleLock {
    static void Lock() { LockModule(); }
    static void Unlock() { UnlockModule(); }
};

}  // namespace

HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** object) {
    return plugin::GetOemClassObject<OemPlugin, ModuleLock>(CLSID_OEMRENDER, E_OUTOFMEMORY, clsid, riid,
                                                                   object);
}

HRESULT CanUnloadNow() {
    if (TabJobSeen()) Sleep(kTabJobUnloadDelayMs);
    return ModuleLockCount() == 0 ? S_OK : S_FALSE;
}

}  // namespace ostrak
