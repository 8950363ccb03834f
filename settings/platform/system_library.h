// A system library loaded from the system folder, or the Windows folder,
// and never looked up by its bare name.
#pragma once

#include "winapi/loader.h"

namespace settings {

// The library loaded from the system folder, else the Windows folder; null
// for a null name or when neither folder has it. A folder whose path
// cannot be had is passed over. The caller frees the library.
HMODULE LoadFromSystemFolders(const char16_t* fileName);

// Holds a library loaded by LoadFromSystemFolders and frees it at its end.
class SystemLibrary {
public:
    explicit SystemLibrary(const char16_t* fileName);
    ~SystemLibrary();
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    // Null when the library could not be loaded from either folder.
    HMODULE Handle() const { return module_; }

private:
    HMODULE module_ = nullptr;
};

}  // namespace settings
