// What a registry key handle stands for: a hive file of the machine root,
// the key's path in it, the rights the handle was opened with and the
// transaction it was opened in, if any. The predefined keys stand for the
// top of their hive in the current root.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "handles/handle_table.h"
#include "winapi/registry.h"

namespace winapi {

class RegistryTransaction;

struct OpenedKey {
    std::filesystem::path hiveFile;
    std::u16string path;
    REGSAM access = 0;
    std::shared_ptr<RegistryTransaction> transaction = nullptr;

    bool Allows(REGSAM rights) const { return (access & rights) == rights; }
};

class RegistryKeyObject : public KernelObject {
public:
    explicit RegistryKeyObject(OpenedKey key) : key(std::move(key)) {}
    bool ClosesWithCloseHandle() const override { return false; }
    const OpenedKey key;
};

// ERROR_INVALID_HANDLE for a handle that is no registry key.
LSTATUS ResolveKey(HKEY key, OpenedKey& opened);

// Every key name at most 255 characters, and the key at most 512 levels
// below the top of its hive; a path beyond that is refused before anything
// is read or made.
bool SubKeyWithinLimits(const OpenedKey& base, LPCWSTR subKey);
HKEY InsertKeyHandle(OpenedKey key);

}  // namespace winapi
