/*
 * Keeps registry changes in memory until they are committed, and routes reads and changes by
 * whether a key has a transaction. Use has to come first, because it sets the hive file that
 * LoadView reads. Make then applies each change to the view and stores it, and Commit replays the
 * stored list on the hive. The mutex guards all of this state, and once `active_` is false each
 * member function fails.
 */
#include "registry/registry_transaction.h"

#include "store/store_file.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"  // ERROR_NOT_SUPPORTED
#include "winapi/transactions.h"

namespace winapi {

namespace {

DWORD MakeAll(const std::vector<HiveChange>& changes, store::KeyTree& tree) {
    for (const HiveChange& change : changes) {
        if (const DWORD error = change(tree)) return error;
    }
    return ERROR_SUCCESS;
}

}  // namespace

DWORD RegistryTransaction::Use(const std::filesystem::path& hiveFile) {
    const std::lock_guard lock(mutex_);
    if (!active_) return ERROR_TRANSACTION_NOT_ACTIVE;
    if (hiveFile_.empty()) hiveFile_ = hiveFile;
    return hiveFile_ == hiveFile ? ERROR_SUCCESS : ERROR_NOT_SUPPORTED;
}

DWORD RegistryTransaction::ReadView(store::KeyTree& tree) {
    const std::lock_guard lock(mutex_);
    if (const DWORD error = LoadView()) return error;
    tree = *view_;
    return ERROR_SUCCESS;
}

DWORD RegistryTransaction::Make(const HiveChange& change) {
    const std::lock_guard lock(mutex_);
    if (const DWORD error = LoadView()) return error;
    // The change runs before it is stored, so one that fails on the view is never replayed.
    if (const DWORD error = change(*view_)) return error;
    changes_.push_back(change);
    return ERROR_SUCCESS;
}

DWORD RegistryTransaction::Commit() {
    const std::lock_guard lock(mutex_);
    if (!active_) return ERROR_TRANSACTION_NOT_ACTIVE;
    // The transaction ends before the store is written, so a failed commit cannot be tried again.
    active_ = false;
    view_.reset();
    const std::vector<HiveChange> changes = std::move(changes_);
    if (changes.empty()) return ERROR_SUCCESS;
    return store::UpdateStore(hiveFile_, [&](store::KeyTree& tree) { return MakeAll(changes, tree); });
}

DWORD RegistryTransaction::Rollback() {
    const std::lock_guard lock(mutex_);
    if (!active_) return ERROR_TRANSACTION_NOT_ACTIVE;
    active_ = false;
    view_.reset();
    changes_.clear();
    return ERROR_SUCCESS;
}

// The caller must hold `mutex_`; locking it here again would be undefined, as std::mutex is not
// recursive.
DWORD RegistryTransaction::LoadView() {
    if (!active_) return ERROR_TRANSACTION_NOT_ACTIVE;
    if (view_) return ERROR_SUCCESS;
    store::KeyTree tree;
    if (const DWORD error = store::ReadStore(hiveFile_, tree)) return error;
    view_ = std::move(tree);
    return ERROR_SUCCESS;
}

DWORD ReadThroughKey(const OpenedKey& key, store::KeyTree& tree) {
    if (key.transaction == nullptr) return store::ReadStore(key.hiveFile, tree);
    return key.transaction->ReadView(tree);
}

DWORD ChangeThroughKey(const OpenedKey& key, const HiveChange& change) {
    if (key.transaction == nullptr) return store::UpdateStore(key.hiveFile, change);
    return key.transaction->Make(change);
}

}  // namespace winapi
