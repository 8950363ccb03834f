// Listing the sub-keys and values of a registry key.
#include <algorithm>

#include "registry/registry_key_object.h"
#include "registry/registry_transaction.h"
#include "registry/registry_value_out.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// Resolves the handle, checks its rights before any hive content is read, then fills the caller's
// `tree`. `stored` points into that tree, so the caller has to keep the tree alive and unchanged
// for as long as it uses the pointer.
LSTATUS ReadKey(HKEY key, REGSAM needed, store::KeyTree& tree, const store::StoreKey*& stored) {
    OpenedKey opened;
    if (const LSTATUS error = ResolveKey(key, opened)) return error;
    if (!opened.Allows(needed)) return ERROR_ACCESS_DENIED;
    if (const DWORD error = ReadThroughKey(opened, tree)) return static_cast<LSTATUS>(error);
    stored = tree.FindKey(opened.path);
    // A handle holds a path, not the key itself, so it can outlast its key. A path that no longer
    // leads anywhere means the key was deleted after it was opened.
    return stored != nullptr ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

// `length` holds the capacity in characters on entry, the name's length
// without terminator on success.
LSTATUS CopyNameOut(std::u16string_view name, LPWSTR buffer, LPDWORD length) {
    // The terminator needs room too: a name of 4 characters needs a capacity of 5. With 4 the call
    // fails and leaves both buffer and length as they were.
    if (name.size() + 1 > *length) return ERROR_MORE_DATA;
    std::ranges::copy(name, buffer);
    buffer[name.size()] = u'\0';
    *length = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

void SetIfGiven(LPDWORD out, std::size_t value) {
    if (out != nullptr) *out = static_cast<DWORD>(value);
}

}  // namespace

LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD reserved, LPWSTR keyClass,
                      LPDWORD classLength, PFILETIME lastWriteTime) {
    if (name == nullptr || nameLength == nullptr || reserved != nullptr) return ERROR_INVALID_PARAMETER;
    store::KeyTree tree;
    const store::StoreKey* stored = nullptr;
    if (const LSTATUS error = ReadKey(key, KEY_ENUMERATE_SUB_KEYS, tree, stored)) return error;
    const std::vector<const store::StoreKey*> subkeys = tree.Subkeys(stored->path);
    // The tree is read afresh on each call, so the index is a position in the list as it is now.
    // With 3 sub-keys, 0 to 2 give names and 3 ends the enumeration; a key deleted between two
    // calls can shift the later ones.
    if (index >= subkeys.size()) return ERROR_NO_MORE_ITEMS;
    if (const LSTATUS error = CopyNameOut(store::LeafName(subkeys[index]->path), name, nameLength)) return error;
    // No class is kept for a key, so it is reported as an empty string, and its terminator is
    // written only when the buffer has room for at least one character.
    if (keyClass != nullptr && classLength != nullptr && *classLength > 0) keyClass[0] = u'\0';
    SetIfGiven(classLength, 0);
    if (lastWriteTime != nullptr) *lastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
}

LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameLength, LPDWORD reserved, LPDWORD type,
                      LPBYTE data, LPDWORD dataSize) {
    // A data buffer without a size is refused here because CopyRegistryValueOut reads the capacity
    // through `dataSize` whenever `data` is given.
    if (valueName == nullptr || valueNameLength == nullptr || reserved != nullptr ||
        (data != nullptr && dataSize == nullptr)) {
        return ERROR_INVALID_PARAMETER;
    }
    store::KeyTree tree;
    const store::StoreKey* stored = nullptr;
    if (const LSTATUS error = ReadKey(key, KEY_QUERY_VALUE, tree, stored)) return error;
    if (index >= stored->values.size()) return ERROR_NO_MORE_ITEMS;
    const store::StoreValue& value = stored->values[index];
    // The name goes out before the data. If the data then does not fit, `valueNameLength` already
    // holds the name's length instead of the capacity, so a caller that tries again has to set it
    // anew.
    if (const LSTATUS error = CopyNameOut(value.name, valueName, valueNameLength)) return error;
    return CopyRegistryValueOut(value, type, data, dataSize);
}

LSTATUS RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD classLength, LPDWORD reserved, LPDWORD subKeys,
                         LPDWORD maxSubKeyLength, LPDWORD maxClassLength, LPDWORD values, LPDWORD maxValueNameLength,
                         LPDWORD maxValueLength, LPDWORD securityDescriptorSize, PFILETIME lastWriteTime) {
    if (reserved != nullptr) return ERROR_INVALID_PARAMETER;
    store::KeyTree tree;
    const store::StoreKey* stored = nullptr;
    if (const LSTATUS error = ReadKey(key, KEY_QUERY_VALUE, tree, stored)) return error;
    const std::vector<const store::StoreKey*> subkeys = tree.Subkeys(stored->path);
    // The maxima leave out the terminator: sub-keys "ab" and "abcd" give 4, and RegEnumKeyExW then
    // needs a capacity of 5. A key without sub-keys or values reports 0.
    std::size_t longestSubKey = 0;
    for (const store::StoreKey* subkey : subkeys)
        longestSubKey = std::max(longestSubKey, store::LeafName(subkey->path).size());
    std::size_t longestName = 0;
    std::size_t longestValue = 0;
    for (const store::StoreValue& value : stored->values) {
        longestName = std::max(longestName, value.name.size());
        longestValue = std::max(longestValue, value.data.size());
    }
    if (keyClass != nullptr && classLength != nullptr && *classLength > 0) keyClass[0] = u'\0';
    SetIfGiven(classLength, 0);
    SetIfGiven(subKeys, subkeys.size());
    SetIfGiven(maxSubKeyLength, longestSubKey);
    SetIfGiven(maxClassLength, 0);
    SetIfGiven(values, stored->values.size());
    SetIfGiven(maxValueNameLength, longestName);
    SetIfGiven(maxValueLength, longestValue);
    SetIfGiven(securityDescriptorSize, 0);
    if (lastWriteTime != nullptr) *lastWriteTime = FILETIME{0, 0};
    return ERROR_SUCCESS;
}
