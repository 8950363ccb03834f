// Reading, setting and deleting registry values.
#include "registry/registry_key_object.h"
#include "registry/registry_value_out.h"
#include "store/store_file.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"

using namespace winapi;

LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                         LPDWORD dataSize) {
    if (reserved != nullptr || (data != nullptr && dataSize == nullptr)) return ERROR_INVALID_PARAMETER;
    OpenedKey opened;
    if (const LSTATUS error = ResolveKey(key, opened)) return error;
    if (!opened.Allows(KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    store::KeyTree tree;
    if (const DWORD error = store::ReadStore(opened.hiveFile, tree)) return static_cast<LSTATUS>(error);
    const store::StoreKey* stored = tree.FindKey(opened.path);
    if (stored == nullptr) return ERROR_KEY_DELETED;
    const store::StoreValue* value = stored->FindValue(WideView(valueName));
    if (value == nullptr) return ERROR_FILE_NOT_FOUND;
    return CopyRegistryValueOut(*value, type, data, dataSize);
}

LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                       DWORD dataSize) {
    if (reserved != 0 || (data == nullptr && dataSize != 0)) return ERROR_INVALID_PARAMETER;
    OpenedKey opened;
    if (const LSTATUS error = ResolveKey(key, opened)) return error;
    if (!opened.Allows(KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    std::vector<BYTE> bytes(data, data + dataSize);
    const DWORD error = store::UpdateStore(opened.hiveFile, [&](store::KeyTree& tree) {
        store::StoreKey* stored = tree.FindKey(opened.path);
        if (stored == nullptr) return ERROR_KEY_DELETED;
        stored->SetValue(WideView(valueName), type, std::move(bytes));
        return ERROR_SUCCESS;
    });
    return static_cast<LSTATUS>(error);
}

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName) {
    OpenedKey opened;
    if (const LSTATUS error = ResolveKey(key, opened)) return error;
    if (!opened.Allows(KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    const DWORD error = store::UpdateStore(opened.hiveFile, [&](store::KeyTree& tree) {
        store::StoreKey* stored = tree.FindKey(opened.path);
        if (stored == nullptr) return ERROR_KEY_DELETED;
        return stored->DeleteValue(WideView(valueName)) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
    return static_cast<LSTATUS>(error);
}
