/*
 * Holds a plug-in's module and its single object, which Create can make only after LoadModule has
 * found the exports.
 */
#include "hosts/ps-driver/render_plugin.h"

namespace psdriver {

RenderPlugin::~RenderPlugin() { Unload(); }

bool RenderPlugin::LoadModule(const std::u16string& path) {
    // Drops an earlier plug-in first, so the object and module held belong together.
    Unload();
    module_ = LoadLibraryW(path.c_str());
    if (module_ == nullptr) return false;
    getClassObject_ = reinterpret_cast<DllGetClassObjectFunction>(GetProcAddress(module_, "DllGetClassObject"));
    canUnloadNow_ = reinterpret_cast<DllCanUnloadNowFunction>(GetProcAddress(module_, "DllCanUnloadNow"));
    return getClassObject_ != nullptr && canUnloadNow_ != nullptr;
}

HRESULT RenderPlugin::Create() {
    if (getClassObject_ == nullptr) return E_FAIL;
    IClassFactory* factory = nullptr;
    HRESULT result = getClassObject_(CLSID_OEMRENDER, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(result)) return result;
    result = factory->CreateInstance(nullptr, IID_IPrintOemPS2, reinterpret_cast<void**>(&plugin_));
    // The factory is needed for one object only and is released whether or not that succeeded.
    factory->Release();
    return result;
}

void RenderPlugin::Unload() {
    // The object's code lives in the module, so it must be released before FreeLibrary.
    if (plugin_ != nullptr) plugin_->Release();
    plugin_ = nullptr;
    if (module_ != nullptr) FreeLibrary(module_);
    module_ = nullptr;
    getClassObject_ = nullptr;
    canUnloadNow_ = nullptr;
}

}  // namespace psdriver
