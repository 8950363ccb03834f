// The modules LoadLibraryW loaded, with their paths and reference counts.
// A module handle is the dynamic linker's handle of the file.
#pragma once

#include <mutex>
#include <string>

#include "winapi/loader.h"

namespace winapi {

// Held around loading and unloading, and while DllMain runs, like the
// Windows loader lock; a DllMain may load further modules.
std::recursive_mutex& LoaderLock();

// Under the loader lock.
bool IsLoadedModule(HMODULE module);
// Adds a reference to a module already in the table; false when it is not.
bool AddModuleReference(HMODULE module);
void InsertModule(HMODULE module, std::string path);
// Drops a reference; true when it was the last one and the module left
// the table.
bool ReleaseModule(HMODULE module);
std::string ModulePath(HMODULE module);
// The module whose file holds `address`, if LoadLibraryW loaded it.
HMODULE ModuleAt(const void* address);
// The loaded module of that file name ("name.dll"), compared without
// regard to ASCII case.
HMODULE ModuleNamed(const std::string& fileName);

// Whether `address` lies in the module's own file (the program's, for the
// handle of the program), not in a library it depends on.
bool ModuleHolds(HMODULE module, const void* address);

// A symbol defined by the module itself, not by a library it depends on.
void* OwnSymbol(HMODULE module, const char* name);

}  // namespace winapi
