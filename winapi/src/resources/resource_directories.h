// The resource tables of the loaded modules, as each registered itself.
#pragma once

#include "winapi/resources.h"

namespace winapi {

// The table that lies in the module's own file (the program's, for the
// handle of the program); null when it registered none. Under the loader
// lock.
const WINAPI_RESOURCE_DIRECTORY* RegisteredDirectoryOf(HMODULE module);

}  // namespace winapi
