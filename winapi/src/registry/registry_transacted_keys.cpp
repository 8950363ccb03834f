// Opening, creating and deleting registry keys in a transaction.
#include <memory>
#include <string>

#include "registry/registry_key_object.h"
#include "registry/registry_transaction.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace winapi {

namespace {

// The key named by `key` and the transaction named by `handle`, which
// takes the keys of its hive; the key must be there in the transaction's
// view.
LSTATUS ResolveInTransaction(HKEY key, HANDLE handle, OpenedKey& base,
                             std::shared_ptr<RegistryTransaction>& transaction, store::KeyTree& view) {
    // The order matters: resolving the key gives the hive file, Use ties the transaction to that
    // file, and only then can ReadView load it. Use also fails when the transaction has ended or
    // already belongs to another hive.
    if (const LSTATUS error = ResolveKey(key, base)) return error;
    transaction = FindHandleOf<RegistryTransaction>(handle);
    if (!transaction) return ERROR_INVALID_HANDLE;
    if (const DWORD error = transaction->Use(base.hiveFile)) return static_cast<LSTATUS>(error);
    // `view` is a copy, so whatever a caller does to it stays out of the transaction until a
    // change is passed to Make.
    if (const DWORD error = transaction->ReadView(view)) return static_cast<LSTATUS>(error);
    return view.FindKey(base.path) != nullptr ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

// The change owns its strings because it runs twice: at once on the view, and again at commit,
// long after the call that made it has returned. The base key is looked up each time, since it may
// have been deleted from the hive in between; the commit then fails with ERROR_KEY_DELETED.
HiveChange CreateKeyChange(std::u16string basePath, std::u16string target) {
    return [basePath = std::move(basePath), target = std::move(target)](store::KeyTree& tree) {
        if (tree.FindKey(basePath) == nullptr) return ERROR_KEY_DELETED;
        tree.CreateKey(target);
        return ERROR_SUCCESS;
    };
}

// Both keys are checked on each run. If something outside the transaction deletes the target
// before the commit, this change fails there with ERROR_FILE_NOT_FOUND, and the commit fails with
// it.
HiveChange DeleteKeyChange(std::u16string basePath, std::u16string target) {
    return [basePath = std::move(basePath), target = std::move(target)](store::KeyTree& tree) {
        if (tree.FindKey(basePath) == nullptr) return ERROR_KEY_DELETED;
        if (tree.FindKey(target) == nullptr) return ERROR_FILE_NOT_FOUND;
        return tree.DeleteKey(target) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
    };
}

}  // namespace

}  // namespace winapi

using namespace winapi;

LSTATUS RegOpenKeyTransactedW(HKEY key, LPCWSTR subKey, DWORD /*options*/, REGSAM desired, PHKEY result,
                              HANDLE transaction, LPVOID extendedParameter) {
    if (result == nullptr || extendedParameter != nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    OpenedKey base;
    std::shared_ptr<RegistryTransaction> joined;
    store::KeyTree view;
    if (const LSTATUS error = ResolveInTransaction(key, transaction, base, joined, view)) return error;
    if (!SubKeyWithinLimits(base, subKey)) return ERROR_INVALID_PARAMETER;
    const store::StoreKey* found = view.FindKey(store::JoinKeyPath(base.path, WideView(subKey)));
    // `found` points into the local view, so its path is copied into the handle below. The handle
    // also shares ownership of the transaction, which keeps it alive and sends later reads through
    // the handle to its view.
    if (found == nullptr) return ERROR_FILE_NOT_FOUND;
    *result = InsertKeyHandle(OpenedKey{base.hiveFile, found->path, desired, std::move(joined)});
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyTransactedW(HKEY key, LPCWSTR subKey, DWORD /*reserved*/, LPWSTR /*keyClass*/, DWORD /*options*/,
                                REGSAM desired, const LPSECURITY_ATTRIBUTES /*securityAttributes*/, PHKEY result,
                                LPDWORD disposition, HANDLE transaction, LPVOID extendedParameter) {
    if (result == nullptr || subKey == nullptr || extendedParameter != nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    OpenedKey base;
    std::shared_ptr<RegistryTransaction> joined;
    store::KeyTree view;
    if (const LSTATUS error = ResolveInTransaction(key, transaction, base, joined, view)) return error;
    if (!base.Allows(KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
    if (!SubKeyWithinLimits(base, subKey)) return ERROR_INVALID_PARAMETER;
    const std::u16string target = store::JoinKeyPath(base.path, WideView(subKey));
    bool created = false;
    // The creation is tried on the local copy first, to learn whether the key exists and which
    // path it has.
    std::u16string storedPath = view.CreateKey(target, &created).path;
    // Only a real creation is kept. If the key is already in the view, `created` stays false and
    // nothing is recorded, so the commit will not bring the key back if it has been deleted
    // elsewhere by then.
    if (created) {
        if (const DWORD error = joined->Make(CreateKeyChange(base.path, target))) return static_cast<LSTATUS>(error);
    }
    // The disposition describes the transaction's view at this moment, not the hive at commit.
    if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = InsertKeyHandle(OpenedKey{base.hiveFile, std::move(storedPath), desired, std::move(joined)});
    return ERROR_SUCCESS;
}

LSTATUS RegDeleteKeyTransactedW(HKEY key, LPCWSTR subKey, REGSAM /*desired*/, DWORD reserved, HANDLE transaction,
                                LPVOID extendedParameter) {
    if (subKey == nullptr || reserved != 0 || extendedParameter != nullptr) return ERROR_INVALID_PARAMETER;
    OpenedKey base;
    std::shared_ptr<RegistryTransaction> joined;
    store::KeyTree view;
    if (const LSTATUS error = ResolveInTransaction(key, transaction, base, joined, view)) return error;
    if (!SubKeyWithinLimits(base, subKey)) return ERROR_INVALID_PARAMETER;
    // No separate lookup of the target is needed: Make runs the change on the view at once, so a
    // missing key is reported by this call and the failed change is not kept.
    return static_cast<LSTATUS>(
        joined->Make(DeleteKeyChange(base.path, store::JoinKeyPath(base.path, WideView(subKey)))));
}
