// A user-interface plug-in as the driver loads it: the module by its file
// name, its class object through DllGetClassObject, and one plug-in object
// that has the driver's helper interface.
#pragma once

#include <string>

#include "winapi/loader.h"
#include "winapi/printer_driver_ui.h"

namespace psdriverui {

class UiPlugin {
public:
    UiPlugin() = default;
    ~UiPlugin();
    UiPlugin(const UiPlugin&) = delete;
    UiPlugin& operator=(const UiPlugin&) = delete;

    // Loads the module, creates the plug-in object and publishes the
    // driver's interface to it; the HRESULT of the step that failed.
    HRESULT Load(const std::u16string& path, IUnknown* driver);
    // Releases the object and frees the module.
    void Unload();

    HMODULE Module() const { return module_; }
    IPrintOemUI2* Plugin() const { return plugin_; }

private:
    HMODULE module_ = nullptr;
    IPrintOemUI2* plugin_ = nullptr;
};

}  // namespace psdriverui
