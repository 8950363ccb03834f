// Store files on disk. Readers take a shared lock, writers an exclusive
// one (flock on "<file>.lock", so several processes can share a store); a
// reader opens the lock file read-only, so a store that the process may
// read but not write (a read-only machine root) can be read.
// A writer reads the current content under its lock, changes it and
// replaces the file by a complete new one (temporary file, fsync, rename,
// fsync of the folder): a process killed at any moment leaves the old
// content or the new, never a mix, and a write that fails (a full disk)
// leaves the old content and no temporary file.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

#include "store/key_tree.h"
#include "winapi/types.h"

namespace winapi::store {

// The mode of a new store file and of its lock file, whatever the umask:
// readable by all, or by its owner only (a per-user store). An existing
// store keeps its mode through every write.
inline constexpr mode_t kSharedStoreMode = 0644;
inline constexpr mode_t kPrivateStoreMode = 0600;

// A missing file reads as an empty tree; one that does not parse gives
// ERROR_BADDB; other failures their Windows error codes.
DWORD ReadStore(const std::filesystem::path& file, KeyTree& tree);

// Runs `change` on the current content and writes the result when it
// answers ERROR_SUCCESS; otherwise nothing is written and its answer is
// returned. A result that could not be read back (a key beyond the limits,
// a name that is not well-formed UTF-16) gives ERROR_INVALID_PARAMETER and
// is not written.
DWORD UpdateStore(const std::filesystem::path& file, const std::function<DWORD(KeyTree&)>& change);

// Makes an empty store with `mode` unless the file is there already.
DWORD CreateStore(const std::filesystem::path& file, mode_t mode);

// Removes the file; a missing one is no error.
DWORD RemoveStore(const std::filesystem::path& file);

}  // namespace winapi::store
