/*
 * Loads a user-interface plug-in as an in-process COM server, without the registry, and owns both
 * its module and its object.
 */
#include "hosts/ps-driver-ui/ui_plugin.h"

#include "winapi/kernel.h"

namespace psdriverui {

UiPlugin::~UiPlugin() { Unload(); }

HRESULT UiPlugin::Load(const std::u16string& path, IUnknown* driver) {
    // A failure further down leaves what was acquired in the members, for Unload to give back.
    module_ = LoadLibraryW(path.c_str());
    if (module_ == nullptr) return E_FAIL;
    const auto getClassObject =
        reinterpret_cast<DllGetClassObjectFunction>(GetProcAddress(module_, "DllGetClassObject"));
    if (getClassObject == nullptr) return E_FAIL;
    IClassFactory* factory = nullptr;
    HRESULT result = getClassObject(CLSID_OEMUI, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(result)) return result;
    result = factory->CreateInstance(nullptr, IID_IPrintOemUI2, reinterpret_cast<void**>(&plugin_));
    factory->Release();
    if (FAILED(result)) return result;
    return plugin_->PublishDriverInterface(driver);
}

void UiPlugin::Unload() {
    // The object must be released while its code is still loaded. Clearing both members makes a
    // second Unload, such as the destructor's, do nothing.
    if (plugin_ != nullptr) plugin_->Release();
    plugin_ = nullptr;
    if (module_ != nullptr) FreeLibrary(module_);
    module_ = nullptr;
}

}  // namespace psdriverui
