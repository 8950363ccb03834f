// The content of one store file: a tree of keys, each holding typed
// values. Keys are kept as a flat list of full paths ("A\B\C"; the top key
// is ""), in the order they were created; values in the order they were
// first set. Lookups ignore the case of ASCII letters.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "winapi/types.h"

namespace winapi::store {

struct StoreValue {
    std::u16string name;
    DWORD type = 0;
    std::vector<BYTE> data;
};

struct StoreKey {
    std::u16string path;
    std::vector<StoreValue> values;

    StoreValue* FindValue(std::u16string_view name);
    const StoreValue* FindValue(std::u16string_view name) const;
    // Replaces the value of that name, keeping its place, or appends it.
    void SetValue(std::u16string_view name, DWORD type, std::vector<BYTE> data);
    bool DeleteValue(std::u16string_view name);
};

// The registry's limits on a key: a name of at most 255 characters, and at
// most 512 levels below the top key of its tree.
inline constexpr std::size_t kLongestKeyName = 255;
inline constexpr std::size_t kDeepestKeyLevel = 512;

// Whether every name of `path` and its depth below a key `levelsAbove`
// levels deep stay within the limits; empty components do not count. It
// reads no further than the first name beyond a limit.
bool KeyPathWithinLimits(std::u16string_view path, std::size_t levelsAbove = 0);

// "A\\B\" and "A\B" name the same key: empty components are dropped.
std::u16string NormalizeKeyPath(std::u16string_view path);
// How many levels below the top key a normalised path is ("" is 0).
std::size_t KeyLevels(std::u16string_view normalizedPath);
std::u16string JoinKeyPath(std::u16string_view parent, std::u16string_view child);
// The last component of a normalised path.
std::u16string_view LeafName(std::u16string_view path);

class KeyTree {
public:
    KeyTree();

    const std::vector<StoreKey>& Keys() const { return keys_; }

    // Paths are normalised here.
    StoreKey* FindKey(std::u16string_view path);
    const StoreKey* FindKey(std::u16string_view path) const;
    // Creates the key and every missing key above it (level by level, no
    // recursion); `created` tells whether the key itself was new. The limits
    // are the caller's to check: FormatStore refuses a tree beyond them.
    StoreKey& CreateKey(std::u16string_view path, bool* created = nullptr);
    // Removes a key without sub-keys (never the top key); false otherwise.
    bool DeleteKey(std::u16string_view path);
    // Removes every key below the key and the key's values; the key stays.
    void DeleteBelow(std::u16string_view path);

    // The stored paths of the direct sub-keys, in creation order.
    std::vector<const StoreKey*> Subkeys(std::u16string_view path) const;

private:
    static constexpr std::size_t kNoKey = static_cast<std::size_t>(-1);

    std::size_t IndexOf(std::u16string_view normalizedPath) const;
    // The index of the deepest key on the way to the path that exists (the
    // top key at least) and the length of the path it covers.
    std::pair<std::size_t, std::size_t> DeepestExistingKey(std::u16string_view normalizedPath) const;
    std::size_t AddChild(std::size_t parent, std::u16string_view name);

    std::vector<StoreKey> keys_;  // keys_[0] is the top key
};

}  // namespace winapi::store
