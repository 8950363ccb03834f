/*
 * Turns registry key handles into the hive file, path and rights they stand for, and makes new
 * handles from these. A predefined key is worked out from the machine layout on each call, while
 * other handles are looked up in the handle table.
 */
#include "registry/registry_key_object.h"

#include "machine/machine_layout.h"
#include "store/key_tree.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"

namespace winapi {

namespace {

bool PredefinedHive(HKEY key, Hive& hive) {
    if (key == HKEY_CURRENT_USER) hive = Hive::CurrentUser;
    else if (key == HKEY_LOCAL_MACHINE) hive = Hive::LocalMachine;
    else return false;
    return true;
}

}  // namespace

LSTATUS ResolveKey(HKEY key, OpenedKey& opened) {
    Hive hive;
    if (PredefinedHive(key, hive)) {
        MachineLayout layout;
        if (const DWORD error = OpenMachineLayout(layout)) return static_cast<LSTATUS>(error);
        // The empty path is the top of the hive. Predefined keys carry every right, so later
        // Allows checks pass for them.
        opened = OpenedKey{layout.HiveStore(hive), u"", KEY_ALL_ACCESS};
        return ERROR_SUCCESS;
    }
    const auto object = FindHandleOf<RegistryKeyObject>(reinterpret_cast<HANDLE>(key));
    if (!object) return ERROR_INVALID_HANDLE;
    opened = object->key;
    return ERROR_SUCCESS;
}

HKEY InsertKeyHandle(OpenedKey key) {
    return reinterpret_cast<HKEY>(InsertHandle(std::make_shared<RegistryKeyObject>(std::move(key))));
}

bool SubKeyWithinLimits(const OpenedKey& base, LPCWSTR subKey) {
    return store::KeyPathWithinLimits(WideView(subKey), store::KeyLevels(base.path));
}

}  // namespace winapi
