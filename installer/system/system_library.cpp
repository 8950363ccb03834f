/*
 * Clears the caller's module first, so a null name or failed load leaves null there as well as in
 * the result.
 */
#include "installer/system/system_library.h"

#include "settings/platform/system_library.h"

namespace installer {

HMODULE LoadSystemLibrary(HMODULE& module, const char16_t* fileName, int mode) {
    module = nullptr;
    if (fileName == nullptr) return nullptr;
    module = mode == kLoadFromSystemFolders ? settings::LoadFromSystemFolders(fileName) : LoadLibraryW(fileName);
    return module;
}

}  // namespace installer
