// A rendering plug-in as the driver loads it: the module by its file name,
// its class object through DllGetClassObject, and one plug-in object.
#pragma once

#include <string>

#include "winapi/com.h"
#include "winapi/loader.h"
#include "winapi/printer_driver_ps.h"

namespace psdriver {

class RenderPlugin {
public:
    RenderPlugin() = default;
    ~RenderPlugin();
    RenderPlugin(const RenderPlugin&) = delete;
    RenderPlugin& operator=(const RenderPlugin&) = delete;

    // Loads the module and finds its exports; false when either fails.
    bool LoadModule(const std::u16string& path);
    // Asks the module's class object for a factory and creates the plug-in
    // object through it; the HRESULT of the first step that failed.
    HRESULT Create();
    // Releases the plug-in object and frees the module.
    void Unload();

    HMODULE Module() const { return module_; }
    IPrintOemPS2* Plugin() const { return plugin_; }
    DllGetClassObjectFunction GetClassObject() const { return getClassObject_; }
    DllCanUnloadNowFunction CanUnloadNow() const { return canUnloadNow_; }

private:
    HMODULE module_ = nullptr;
    DllGetClassObjectFunction getClassObject_ = nullptr;
    DllCanUnloadNowFunction canUnloadNow_ = nullptr;
    IPrintOemPS2* plugin_ = nullptr;
};

}  // namespace psdriver
