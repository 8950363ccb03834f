// Opening, creating, closing and deleting registry keys.
#include "registry/registry_key_object.h"
#include "store/store_file.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"

namespace winapi {

namespace {

// The key must still be there for anything to be done below it.
LSTATUS FindStoredPath(const OpenedKey& key, std::u16string_view subKey, std::u16string& storedPath) {
    // This reads the hive file directly, so the answer shows what is stored and not the view of a
    // transaction.
    store::KeyTree tree;
    if (const DWORD error = store::ReadStore(key.hiveFile, tree)) return static_cast<LSTATUS>(error);
    if (tree.FindKey(key.path) == nullptr) return ERROR_KEY_DELETED;
    const store::StoreKey* found = tree.FindKey(store::JoinKeyPath(key.path, subKey));
    if (found == nullptr) return ERROR_FILE_NOT_FOUND;
    // The path is taken from the key that was found, not from the caller's text, so the handle
    // carries it as the tree has it. It is copied because `tree` ends with this function.
    storedPath = found->path;
    return ERROR_SUCCESS;
}

}  // namespace

}  // namespace winapi

using namespace winapi;

// The desired rights are not checked against anything here. They are recorded in the new handle,
// and later calls test them with Allows.
LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD /*options*/, REGSAM desired, PHKEY result) {
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    OpenedKey base;
    if (const LSTATUS error = ResolveKey(key, base)) return error;
    if (!SubKeyWithinLimits(base, subKey)) return ERROR_INVALID_PARAMETER;
    std::u16string storedPath;
    if (const LSTATUS error = FindStoredPath(base, WideView(subKey), storedPath)) return error;
    *result = InsertKeyHandle(OpenedKey{base.hiveFile, std::move(storedPath), desired});
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD /*reserved*/, LPWSTR /*keyClass*/, DWORD /*options*/,
                        REGSAM desired, const LPSECURITY_ATTRIBUTES /*securityAttributes*/, PHKEY result,
                        LPDWORD disposition) {
    if (result == nullptr || subKey == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    OpenedKey base;
    if (const LSTATUS error = ResolveKey(key, base)) return error;
    if (!base.Allows(KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
    if (!SubKeyWithinLimits(base, subKey)) return ERROR_INVALID_PARAMETER;
    bool created = false;
    std::u16string storedPath;
    // The check of the base key and the creation work on the same tree within one update.
    // `created` and `storedPath` are filled in by the lambda and are used only after the update
    // has succeeded.
    const DWORD error = store::UpdateStore(base.hiveFile, [&](store::KeyTree& tree) {
        if (tree.FindKey(base.path) == nullptr) return ERROR_KEY_DELETED;
        // CreateKey also returns a key that was already there, and `created` tells the two cases
        // apart. The path is copied out because the tree belongs to the update.
        storedPath = tree.CreateKey(store::JoinKeyPath(base.path, WideView(subKey)), &created).path;
        return ERROR_SUCCESS;
    });
    // The handle is made only after this check, so a failed update leaves `*result` null and no
    // handle behind.
    if (error != ERROR_SUCCESS) return static_cast<LSTATUS>(error);
    if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = InsertKeyHandle(OpenedKey{base.hiveFile, std::move(storedPath), desired});
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key) {
    // Predefined keys are constants without an entry in the handle table, so closing them succeeds
    // and does nothing.
    if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE) return ERROR_SUCCESS;
    return RemoveHandleOf<RegistryKeyObject>(reinterpret_cast<HANDLE>(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
    if (subKey == nullptr) return ERROR_INVALID_PARAMETER;
    OpenedKey base;
    if (const LSTATUS error = ResolveKey(key, base)) return error;
    if (!SubKeyWithinLimits(base, subKey)) return ERROR_INVALID_PARAMETER;
    const DWORD error = store::UpdateStore(base.hiveFile, [&](store::KeyTree& tree) {
        if (tree.FindKey(base.path) == nullptr) return ERROR_KEY_DELETED;
        const std::u16string target = store::JoinKeyPath(base.path, WideView(subKey));
        if (tree.FindKey(target) == nullptr) return ERROR_FILE_NOT_FOUND;
        // The target was found just above, so a false result means that the deletion was refused,
        // not that the key is missing.
        return tree.DeleteKey(target) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
    });
    return static_cast<LSTATUS>(error);
}

LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR subKey) {
    OpenedKey base;
    if (const LSTATUS error = ResolveKey(key, base)) return error;
    if (!SubKeyWithinLimits(base, subKey)) return ERROR_INVALID_PARAMETER;
    const DWORD error = store::UpdateStore(base.hiveFile, [&](store::KeyTree& tree) {
        if (tree.FindKey(base.path) == nullptr) return ERROR_KEY_DELETED;
        const std::u16string target = store::JoinKeyPath(base.path, WideView(subKey));
        if (tree.FindKey(target) == nullptr) return ERROR_FILE_NOT_FOUND;
        tree.DeleteBelow(target);
        // When the joined path is the base path itself, only what lies below the key is deleted
        // and the key stays, so the caller's handle still leads to it.
        if (target != base.path) tree.DeleteKey(target);
        return ERROR_SUCCESS;
    });
    return static_cast<LSTATUS>(error);
}
