// A system library loaded from the system folder, or the Windows folder,
// and never looked up by its bare name.
#pragma once

#include "winapi/loader.h"

namespace settings {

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
