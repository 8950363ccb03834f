/*
 * Keeps the path and reference count of each loaded module, keyed by the dynamic linker's handle,
 * and tells which module an address or symbol belongs to. Nothing here takes the lock itself:
 * callers hold LoaderLock() from the lookup until they have finished with the result.
 * ReleaseModule only reports that the last reference has gone; calling DllMain and dlclose is left
 * to the caller. Addresses are matched by comparing link_map entries, of which the linker has one
 * per loaded object.
 */
#include "loader/module_table.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <map>

#include "store/name_compare.h"
#include "text/wide_text.h"

namespace winapi {

namespace {

struct LoadedModule {
    std::string path;
    std::size_t references = 1;
};

std::map<HMODULE, LoadedModule>& Modules() {
    static auto* const table = new std::map<HMODULE, LoadedModule>;  // outlives static destructors
    return *table;
}

const link_map* LinkMapOf(HMODULE module) {
    link_map* map = nullptr;
    return dlinfo(module, RTLD_DI_LINKMAP, &map) == 0 ? map : nullptr;
}

const link_map* LinkMapAt(const void* address) {
    Dl_info info;
    link_map* map = nullptr;
    if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) return nullptr;
    return map;
}

}  // namespace

// Recursive because DllMain runs with the lock held and may call the loader again on the same
// thread.
std::recursive_mutex& LoaderLock() {
    static auto* const lock = new std::recursive_mutex;
    return *lock;
}

bool IsLoadedModule(HMODULE module) { return Modules().contains(module); }

bool AddModuleReference(HMODULE module) {
    const auto found = Modules().find(module);
    if (found == Modules().end()) return false;
    ++found->second.references;
    return true;
}

// An existing entry would be replaced and its count set back to 1, so callers try
// AddModuleReference first.
void InsertModule(HMODULE module, std::string path) { Modules()[module] = LoadedModule{std::move(path), 1}; }

bool ReleaseModule(HMODULE module) {
    const auto found = Modules().find(module);
    // An unknown module and one still in use both give false. Going from 2 to 1 returns false;
    // going from 1 to 0 erases the entry and returns true.
    if (found == Modules().end() || --found->second.references > 0) return false;
    Modules().erase(found);
    return true;
}

std::string ModulePath(HMODULE module) {
    const auto found = Modules().find(module);
    return found != Modules().end() ? found->second.path : std::string();
}

HMODULE ModuleAt(const void* address) {
    const link_map* wanted = LinkMapAt(address);
    if (wanted == nullptr) return nullptr;
    for (const auto& [module, loaded] : Modules()) {
        // Only modules in the table are compared, so an address in the program itself gives null.
        if (LinkMapOf(module) == wanted) return module;
    }
    return nullptr;
}

HMODULE ModuleNamed(const std::string& fileName) {
    const auto wanted = WideFromUtf8(fileName);
    if (!wanted) return nullptr;
    for (const auto& [module, loaded] : Modules()) {
        // Only the last component of the stored path is compared, so a name given with folders
        // finds nothing, and "foo" does not find "foo.dll".
        const auto name = WideFromUtf8(std::filesystem::path(loaded.path).filename().string());
        if (name && store::SameName(*name, *wanted)) return module;
    }
    return nullptr;
}

bool ModuleHolds(HMODULE module, const void* address) {
    const link_map* own = LinkMapOf(module);
    return own != nullptr && LinkMapAt(address) == own;
}

void* OwnSymbol(HMODULE module, const char* name) {
    void* symbol = dlsym(module, name);
    // dlsym also searches the libraries that the module depends on, so the address found has to
    // lie in the module's own file.
    if (symbol == nullptr || !ModuleHolds(module, symbol)) return nullptr;
    return symbol;
}

}  // namespace winapi
