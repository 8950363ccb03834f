// Loading a system library by its file name from the system folder, then
// the Windows folder, never from wherever a bare name would be found.
#pragma once

#include "winapi/loader.h"

namespace installer {

// The only mode the installer uses: the system folder, then the Windows folder.
inline constexpr int kLoadFromSystemFolders = 3;

// Sets `module` to the loaded library and returns it; null when the name
// is null or the library loads from neither folder. A folder whose path
// cannot be had is passed over. Any other mode hands the name to
// LoadLibraryW unchanged. The caller frees a loaded library.
HMODULE LoadSystemLibrary(HMODULE& module, const char16_t* fileName, int mode);

}  // namespace installer
