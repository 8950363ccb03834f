/*
 * Answers COM's requests for the plug-in's class object and for unloading, the latter from the
 * module's lock count.
 */
#include "plugin-render/class_factory.h"

#include "driver-shared/oem_class_factory.h"
#include "plugin-render/module/module_state.h"
#include "plugin-render/plugin_object.h"
#include "winapi/kernel.h"
#include "winapi/printer_driver_ps.h"

namespace ostrak {
namespace {

constexpr DWORD kTabJobUnloadDelayMs = 100;

}  // namespace

HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** object) {
    return driver_shared::GetOemClassObject<OemPlugin, ThisModule>(CLSID_OEMRENDER, E_OUTOFMEMORY, clsid, riid, object);
}

HRESULT CanUnloadNow() {
    // The wait comes before the count is read, so the answer reflects locks taken or released
    // meanwhile.
    if (TabJobSeen()) Sleep(kTabJobUnloadDelayMs);
    return ThisModule::LockCount() == 0 ? S_OK : S_FALSE;
}

}  // namespace ostrak
