/*
 * Answers the module's COM entry points, leaving class creation to the shared OEM factory and
 * deciding on unloading from the module's lock count.
 */
#include "plugin-ui/class_factory.h"

#include "driver-shared/oem_class_factory.h"
#include "plugin-ui/module_state.h"
#include "plugin-ui/plugin_object.h"
#include "winapi/printer_driver_oem.h"

namespace varnel {

HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** object) {
    return driver_shared::GetOemClassObject<OemPlugin, ThisModule>(CLSID_OEMUI, E_POINTER, clsid, riid, object);
}

HRESULT CanUnloadNow() { return ThisModule::LockCount() == 0 ? S_OK : S_FALSE; }

}  // namespace varnel
