#include "machine/machine_preparation.h"

#include <system_error>

#include "files/errno_error.h"
#include "registry/registry_seed.h"
#include "spooler/builtin_forms.h"
#include "store/store_file.h"
#include "store/value_codec.h"
#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace winapi {

namespace {

constexpr char16_t kLayoutVersionName[] = u"LayoutVersion";
constexpr DWORD kLayoutVersion = 1;

DWORD MakeFolders(const MachineLayout& layout) {
    for (const std::filesystem::path& folder :
         {layout.root / "registry", layout.root / "spooler" / "printer-data", layout.SystemFolder(),
          layout.SpoolFolder(), layout.DriverFolder(), layout.TempFolder(), layout.CommonAppDataFolder()}) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) return Win32ErrorFromErrno(error.value());
    }
    return ERROR_SUCCESS;
}

}  // namespace

DWORD PrepareLayoutOnce(const MachineLayout& layout) {
    if (const DWORD error = MakeFolders(layout)) return error;
    // The machine store's lock makes one process the one that seeds; the
    // version value marks a root that is complete.
    const DWORD result = store::UpdateStore(layout.root / "machine.store", [&](store::KeyTree& tree) {
        store::StoreKey& top = *tree.FindKey(u"");
        if (top.FindValue(kLayoutVersionName) != nullptr) return ERROR_ALREADY_EXISTS;
        if (const DWORD error = SeedBuiltinForms(layout)) return error;
        if (const DWORD error = SeedWellKnownRegistryValues(layout)) return error;
        top.SetValue(kLayoutVersionName, REG_DWORD, store::DwordValueBytes(kLayoutVersion));
        return ERROR_SUCCESS;
    });
    return result == ERROR_ALREADY_EXISTS ? ERROR_SUCCESS : result;
}

}  // namespace winapi
