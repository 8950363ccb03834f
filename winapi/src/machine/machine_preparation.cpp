#include "machine/machine_preparation.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "files/errno_error.h"
#include "registry/registry_seed.h"
#include "spooler/forms/builtin_forms.h"
#include "spooler/ports/builtin_ports.h"
#include "store/store_file.h"
#include "store/value_codec.h"
#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace winapi {

namespace {

constexpr char16_t kLayoutVersionName[] = u"LayoutVersion";
// Version 2 added the port monitors and local ports.
constexpr DWORD kLayoutVersion = 2;
constexpr DWORD kFirstVersionWithPorts = 2;

constexpr mode_t kFolderMode = 0755;
constexpr mode_t kPrivateFolderMode = 0700;

// Makes the folder and the missing ones above it, each with exactly `mode`
// whatever the umask; folders that exist keep their modes.
DWORD MakeFolderWithParents(const std::filesystem::path& folder, mode_t mode) {
    std::vector<std::filesystem::path> missing;
    std::error_code unknown;
    for (std::filesystem::path at = folder; !at.empty() && !std::filesystem::exists(at, unknown);
         at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        if (::mkdir(at->c_str(), mode) == 0) {
            if (::chmod(at->c_str(), mode) != 0) return Win32ErrorFromErrno(errno);
        } else if (errno != EEXIST) {
            return Win32ErrorFromErrno(errno);
        }
    }
    return ERROR_SUCCESS;
}

DWORD MakeFolders(const MachineLayout& layout) {
    const struct {
        std::filesystem::path path;
        mode_t mode;
    } folders[] = {
        {layout.root, kFolderMode},
        {layout.root / "registry", kFolderMode},
        {layout.root / "spooler" / "printer-data", kFolderMode},
        {layout.JobQueueFolder(), kFolderMode},
        {layout.SystemFolder(), kFolderMode},
        {layout.SpoolFolder(), kFolderMode},
        {layout.DriverFolder(), kFolderMode},
        {layout.TempFolder(), kFolderMode},
        {layout.CommonAppDataFolder(), kFolderMode},
        {layout.ProtectionKeyFolder(), kPrivateFolderMode},
    };
    for (const auto& folder : folders) {
        if (const DWORD error = MakeFolderWithParents(folder.path, folder.mode)) return error;
    }
    return ERROR_SUCCESS;
}

// 0 for a root not laid out yet.
DWORD StoredLayoutVersion(const store::StoreKey& top) {
    const store::StoreValue* value = top.FindValue(kLayoutVersionName);
    if (value == nullptr) return 0;
    return store::DwordFromValueBytes(value->data).value_or(1);
}

DWORD SeedFreshRoot(const MachineLayout& layout) {
    // The user's hive is the user's own; every later write keeps its mode.
    if (const DWORD error = store::CreateStore(layout.HiveStore(Hive::CurrentUser), store::kPrivateStoreMode)) {
        return error;
    }
    if (const DWORD error = SeedBuiltinForms(layout)) return error;
    return SeedWellKnownRegistryValues(layout);
}

}  // namespace

DWORD PrepareLayoutOnce(const MachineLayout& layout) {
    if (const DWORD error = MakeFolders(layout)) return error;
    // The machine store's lock makes one process the one that seeds; the
    // version value marks a root that is complete.
    const DWORD result = store::UpdateStore(layout.MachineStore(), [&](store::KeyTree& tree) {
        store::StoreKey& top = *tree.FindKey(u"");
        const DWORD version = StoredLayoutVersion(top);
        if (version >= kLayoutVersion) return ERROR_ALREADY_EXISTS;
        if (version == 0) {
            if (const DWORD error = SeedFreshRoot(layout)) return error;
        }
        if (version < kFirstVersionWithPorts) {
            if (const DWORD error = SeedBuiltinPorts(layout)) return error;
        }
        top.SetValue(kLayoutVersionName, REG_DWORD, store::DwordValueBytes(kLayoutVersion));
        return ERROR_SUCCESS;
    });
    return result == ERROR_ALREADY_EXISTS ? ERROR_SUCCESS : result;
}

}  // namespace winapi
