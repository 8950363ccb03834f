/*
 * Writes the path of the common application-data folder into the local-machine hive as a text
 * value, in a single store update that creates the key if needed.
 */
#include "registry/registry_seed.h"

#include "store/store_file.h"
#include "store/value_codec.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace winapi {

namespace {

constexpr char16_t kShellFolders[] = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

}  // namespace

DWORD SeedWellKnownRegistryValues(const MachineLayout& layout) {
    return store::UpdateStore(layout.HiveStore(Hive::LocalMachine), [&](store::KeyTree& tree) {
        store::StoreKey& folders = tree.CreateKey(kShellFolders);
        // Setting the value only when it is absent lets this run again on a used root without
        // undoing a later change.
        if (folders.FindValue(u"Common AppData") == nullptr) {
            folders.SetValue(u"Common AppData", REG_SZ,
                             store::TextValueBytes(LayoutPathText(layout.CommonAppDataFolder())));
        }
        return ERROR_SUCCESS;
    });
}

}  // namespace winapi
