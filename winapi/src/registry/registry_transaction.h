// A registry transaction: the changes made through the keys opened in it,
// kept in order. Its keys read its view, the hive as the transaction first
// read it with those changes made on it; the commit makes them again on
// the hive as it is then, in one store update. Reads and changes through a
// key go through the functions at the end, which serve plain and
// transacted keys alike.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "handles/handle_table.h"
#include "registry/registry_key_object.h"
#include "store/key_tree.h"
#include "winapi/types.h"

namespace winapi {

// A change of a hive's content: ERROR_SUCCESS, or why it cannot be made
// (and then it has changed nothing). It may be made many times.
using HiveChange = std::function<DWORD(store::KeyTree&)>;

class RegistryTransaction : public KernelObject {
public:
    // The transaction takes the keys of the first hive it is used with:
    // ERROR_NOT_SUPPORTED for another one.
    DWORD Use(const std::filesystem::path& hiveFile);
    // A copy of the view.
    DWORD ReadView(store::KeyTree& tree);
    // Makes the change on the view and, when that succeeds, keeps it.
    DWORD Make(const HiveChange& change);
    // Makes the kept changes on the hive in one store update, or none of
    // them when one fails or the store cannot be written. Ends the
    // transaction either way.
    DWORD Commit();
    DWORD Rollback();

private:
    // Reads the hive into the view at the first use.
    DWORD LoadView();

    std::mutex mutex_;
    bool active_ = true;
    std::filesystem::path hiveFile_;
    std::optional<store::KeyTree> view_;
    std::vector<HiveChange> changes_;
};

// The hive's content as the key sees it.
DWORD ReadThroughKey(const OpenedKey& key, store::KeyTree& tree);
// Made on the hive at once, or kept by the key's transaction.
DWORD ChangeThroughKey(const OpenedKey& key, const HiveChange& change);

}  // namespace winapi
