// Reading, setting and deleting registry values.
#include <string>
#include <vector>

#include "registry/registry_key_object.h"
#include "registry/registry_transaction.h"
#include "registry/registry_value_out.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// The change owns its path, name and bytes because a transaction keeps it and runs it again at
// commit. It finds the key by path on each run, since the view and the hive are different trees.
HiveChange SetValueChange(std::u16string path, std::u16string name, DWORD type, std::vector<BYTE> data) {
    return [path = std::move(path), name = std::move(name), type, data = std::move(data)](store::KeyTree& tree) {
        store::StoreKey* stored = tree.FindKey(path);
        if (stored == nullptr) return ERROR_KEY_DELETED;
        // The data is passed without being moved, so that the next run still has it.
        stored->SetValue(name, type, data);
        return ERROR_SUCCESS;
    };
}

HiveChange DeleteValueChange(std::u16string path, std::u16string name) {
    return [path = std::move(path), name = std::move(name)](store::KeyTree& tree) {
        store::StoreKey* stored = tree.FindKey(path);
        if (stored == nullptr) return ERROR_KEY_DELETED;
        // Deleting a value that is not there is an error. In a transaction it shows at once,
        // because Make tries the change on the view.
        return stored->DeleteValue(name) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    };
}

}  // namespace

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
    // A size without a buffer is allowed and asks only for the length.
    if (reserved != nullptr || (data != nullptr && dataSize == nullptr)) return ERROR_INVALID_PARAMETER;
    OpenedKey opened;
    if (const LSTATUS error = ResolveKey(key, opened)) return error;
    if (!opened.Allows(KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    store::KeyTree tree;
    if (const DWORD error = ReadThroughKey(opened, tree)) return static_cast<LSTATUS>(error);
    const store::StoreKey* stored = tree.FindKey(opened.path);
    if (stored == nullptr) return ERROR_KEY_DELETED;
    const store::StoreValue* value = stored->FindValue(WideView(valueName));
    if (value == nullptr) return ERROR_FILE_NOT_FOUND;
    return CopyRegistryValueOut(*value, type, data, dataSize);
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize) {
    // Null data is accepted with a size of 0, which stores an empty value; the vector below is
    // then built from an empty range.
    if (reserved != 0 || (data == nullptr && dataSize != 0)) return ERROR_INVALID_PARAMETER;
    OpenedKey opened;
    if (const LSTATUS error = ResolveKey(key, opened)) return error;
    if (!opened.Allows(KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    // The bytes are copied now because the caller's buffer need not outlive this call, while a
    // kept change does.
    const HiveChange change = SetValueChange(opened.path, std::u16string(WideView(valueName)), type,
                                             std::vector<BYTE>(data, data + dataSize));
    // For a plain key this updates the hive at once. For a transacted key it changes the view now
    // and the hive only at commit.
    return static_cast<LSTATUS>(ChangeThroughKey(opened, change));
}

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName) {
    OpenedKey opened;
    if (const LSTATUS error = ResolveKey(key, opened)) return error;
    if (!opened.Allows(KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    const HiveChange change = DeleteValueChange(opened.path, std::u16string(WideView(valueName)));
    return static_cast<LSTATUS>(ChangeThroughKey(opened, change));
}
