// Loading a module installed beside the plug-in.
#pragma once

#include <cstdint>

#include "winapi/loader.h"

namespace ostrak {

// LoadLibraryW of the sibling of `kind` (settings/platform/sibling_files.h)
// of the module; null when the path cannot be formed or the load fails.
HMODULE LoadSiblingLibrary(HMODULE module, std::uint32_t kind);

}  // namespace ostrak
