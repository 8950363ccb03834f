/*
 * Keeps one process-wide list of the resource tables that modules register, so that a module
 * handle can be turned into its table. A registration object adds its table's address when built
 * and takes it out when destroyed, each time under the loader lock. The lookup takes no lock
 * itself and returns the first entry that ModuleHolds places in the module.
 */
#include "resources/resource_directories.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "loader/module_table.h"

namespace winapi {

namespace {

// Tables unregister from static destructors, so the list outlives them.
std::vector<const WINAPI_RESOURCE_DIRECTORY*>& Directories() {
    static auto* const directories = new std::vector<const WINAPI_RESOURCE_DIRECTORY*>;
    return *directories;
}

}  // namespace

ResourceDirectoryRegistration::ResourceDirectoryRegistration(const WINAPI_RESOURCE_DIRECTORY& directory)
    : directory_(directory) {
    std::lock_guard lock(LoaderLock());
    // Only the address is stored, so the table must live at least as long as its registration.
    Directories().push_back(&directory_);
}

ResourceDirectoryRegistration::~ResourceDirectoryRegistration() {
    std::lock_guard lock(LoaderLock());
    std::erase(Directories(), &directory_);
}

const WINAPI_RESOURCE_DIRECTORY* RegisteredDirectoryOf(HMODULE module) {
    const std::vector<const WINAPI_RESOURCE_DIRECTORY*>& directories = Directories();
    const auto found =
        std::find_if(directories.begin(), directories.end(),
                     [module](const WINAPI_RESOURCE_DIRECTORY* directory) { return ModuleHolds(module, directory); });
    return found != directories.end() ? *found : nullptr;
}

}  // namespace winapi
