// Printer data: typed values under keys of each printer, kept in the
// printer's own store file.
#include <algorithm>
#include <cstring>

#include "spooler/info_packer.h"
#include "spooler/printers/printer_object.h"
#include "spooler/printers/printer_records.h"
#include "store/name_compare.h"
#include "store/store_file.h"
#include "store/value_codec.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

using namespace winapi;

namespace {

// The key used by the functions whose callers cannot name one: GetPrinterDataW, SetPrinterDataW
// and DeletePrinterDataW.
constexpr char16_t kPrinterDriverData[] = u"PrinterDriverData";
constexpr char16_t kDefaultSpoolDirectory[] = u"DefaultSpoolDirectory";

// Length and type are reported before the size is tested, so a caller whose buffer is too small
// learns what to allocate. A 10-byte value read with size 4 sets *needed to 10, returns
// ERROR_MORE_DATA and copies nothing.
DWORD CopyDataOut(const store::StoreValue& value, LPDWORD type, LPBYTE data, DWORD size, LPDWORD needed) {
    const auto length = static_cast<DWORD>(value.data.size());
    *needed = length;
    if (type != nullptr) *type = value.type;
    if (size < length) return ERROR_MORE_DATA;
    std::ranges::copy(value.data, data);
    return ERROR_SUCCESS;
}

// A missing key and a missing value give the same ERROR_FILE_NOT_FOUND, which GetPrinterDataW
// takes as its cue to look for a built-in value.
DWORD ReadValue(HANDLE printer, LPCWSTR keyName, LPCWSTR valueName, store::StoreValue& value) {
    std::shared_ptr<PrinterObject> object;
    if (const DWORD error = FindPrinterObject(printer, object)) return error;
    if (keyName == nullptr || *keyName == u'\0') return ERROR_INVALID_PARAMETER;
    store::KeyTree tree;
    if (const DWORD error = store::ReadStore(object->layout.PrinterDataStore(object->name), tree)) return error;
    const store::StoreKey* key = tree.FindKey(keyName);
    const store::StoreValue* found = key != nullptr ? key->FindValue(WideView(valueName)) : nullptr;
    if (found == nullptr) return ERROR_FILE_NOT_FOUND;
    // Copied out because `found` points into the local tree, which is gone after the return.
    value = *found;
    return ERROR_SUCCESS;
}

// Runs `change` on the printer's data when the handle may administer the
// printer and the printer still exists.
DWORD ChangeData(HANDLE printer, LPCWSTR keyName, const std::function<DWORD(store::KeyTree&)>& change) {
    // The checks run from the handle over the key name and the granted rights to the printer's
    // existence, and the first failure is returned before the data store is touched.
    std::shared_ptr<PrinterObject> object;
    if (const DWORD error = FindPrinterObject(printer, object)) return error;
    if (keyName == nullptr || *keyName == u'\0') return ERROR_INVALID_PARAMETER;
    if (!store::KeyPathWithinLimits(WideView(keyName))) return ERROR_INVALID_PARAMETER;
    if (!object->Allows(PRINTER_ACCESS_ADMINISTER)) return ERROR_ACCESS_DENIED;
    PrinterRecord record;
    // Read just to learn whether the printer is still there; the record itself goes unused. The
    // handle keeps a name, not the printer, so without this a handle that outlived its printer
    // could write data under a name that no printer has.
    if (const DWORD error = ReadPrinterRecord(object->layout, object->name, record)) return error;
    return store::UpdateStore(object->layout.PrinterDataStore(object->name), change);
}

// On success `key` points into `tree`, so the caller owns the tree and must keep it alive and
// unchanged while using the key. An empty key name is let through here, although ReadValue and
// ChangeData refuse it.
DWORD ReadKey(HANDLE printer, LPCWSTR keyName, store::KeyTree& tree, const store::StoreKey*& key) {
    std::shared_ptr<PrinterObject> object;
    if (const DWORD error = FindPrinterObject(printer, object)) return error;
    if (keyName == nullptr) return ERROR_INVALID_PARAMETER;
    if (const DWORD error = store::ReadStore(object->layout.PrinterDataStore(object->name), tree)) return error;
    key = tree.FindKey(keyName);
    return key != nullptr ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

void FillEnumValue(const store::StoreValue& value, InfoPacker& packer, PRINTER_ENUM_VALUESW& info) {
    info.pValueName = packer.Text(value.name);
    // Counted in bytes with the terminator: a name of 5 characters gives (5 + 1) * 2 = 12.
    info.cbValueName = static_cast<DWORD>((value.name.size() + 1) * sizeof(char16_t));
    info.dwType = value.type;
    info.pData = static_cast<LPBYTE>(packer.Block(value.data));
    info.cbData = static_cast<DWORD>(value.data.size());
}

}  // namespace

DWORD GetPrinterDataExW(HANDLE printer, LPCWSTR keyName, LPCWSTR valueName, LPDWORD type, LPBYTE data, DWORD size,
                        LPDWORD needed) {
    // A null buffer is accepted together with size 0, which is how a caller asks for the length
    // alone.
    if (needed == nullptr || (data == nullptr && size != 0)) return ERROR_INVALID_PARAMETER;
    store::StoreValue value;
    if (const DWORD error = ReadValue(printer, keyName, valueName, value)) return error;
    return CopyDataOut(value, type, data, size, needed);
}

DWORD GetPrinterDataW(HANDLE printer, LPWSTR valueName, LPDWORD type, LPBYTE data, DWORD size, LPDWORD needed) {
    if (needed == nullptr || (data == nullptr && size != 0)) return ERROR_INVALID_PARAMETER;
    store::StoreValue value;
    DWORD error = ReadValue(printer, kPrinterDriverData, valueName, value);
    // A stored value of this name wins; the spool folder from the machine layout steps in when
    // nothing is stored. GetPrinterDataExW has no such fallback, even when asked for the same key.
    if (error == ERROR_FILE_NOT_FOUND && store::SameName(WideView(valueName), kDefaultSpoolDirectory)) {
        const auto object = FindHandleOf<PrinterObject>(printer);
        value = store::StoreValue{kDefaultSpoolDirectory, REG_SZ,
                                  store::TextValueBytes(LayoutPathText(object->layout.SpoolFolder()))};
        error = ERROR_SUCCESS;
    }
    if (error != ERROR_SUCCESS) return error;
    return CopyDataOut(value, type, data, size, needed);
}

DWORD SetPrinterDataExW(HANDLE printer, LPCWSTR keyName, LPCWSTR valueName, DWORD type, LPBYTE data, DWORD size) {
    if (data == nullptr && size != 0) return ERROR_INVALID_PARAMETER;
    // Takes a copy of the caller's bytes up front; null data with size 0 becomes an empty value.
    std::vector<BYTE> bytes(data, data + size);
    return ChangeData(printer, keyName, [&](store::KeyTree& tree) {
        // Creates the key if the printer does not have it yet. The bytes are moved into the value,
        // so this lambda is good for a single run.
        tree.CreateKey(keyName).SetValue(WideView(valueName), type, std::move(bytes));
        return ERROR_SUCCESS;
    });
}

DWORD SetPrinterDataW(HANDLE printer, LPWSTR valueName, DWORD type, LPBYTE data, DWORD size) {
    return SetPrinterDataExW(printer, kPrinterDriverData, valueName, type, data, size);
}

DWORD DeletePrinterDataExW(HANDLE printer, LPCWSTR keyName, LPCWSTR valueName) {
    return ChangeData(printer, keyName, [&](store::KeyTree& tree) {
        store::StoreKey* key = tree.FindKey(keyName);
        // A missing key and a missing value are not told apart. Just the value is deleted, even if
        // it was the last one of its key.
        return key != nullptr && key->DeleteValue(WideView(valueName)) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

DWORD DeletePrinterDataW(HANDLE printer, LPWSTR valueName) {
    return DeletePrinterDataExW(printer, kPrinterDriverData, valueName);
}

DWORD EnumPrinterDataExW(HANDLE printer, LPCWSTR keyName, LPBYTE buffer, DWORD bufferSize, LPDWORD needed,
                         LPDWORD returned) {
    if (needed == nullptr || returned == nullptr) return ERROR_INVALID_PARAMETER;
    *returned = 0;
    store::KeyTree tree;
    const store::StoreKey* key = nullptr;
    if (const DWORD error = ReadKey(printer, keyName, tree, key)) return error;
    // PackInfoRecords reports failure through the last error, while this function returns its
    // error code. The caller's last error is therefore saved here and put back once the packing
    // result has been read.
    const DWORD savedError = GetLastError();
    const BOOL packed =
        PackInfoRecords<PRINTER_ENUM_VALUESW>(key->values, FillEnumValue, buffer, bufferSize, needed, returned);
    const DWORD packError = GetLastError();
    SetLastError(savedError);
    if (packed) return ERROR_SUCCESS;
    // A buffer that is too small is reported as ERROR_MORE_DATA, as in the other functions here
    // that return data.
    return packError == ERROR_INSUFFICIENT_BUFFER ? ERROR_MORE_DATA : packError;
}

DWORD EnumPrinterKeyW(HANDLE printer, LPCWSTR keyName, LPWSTR subkeys, DWORD size, LPDWORD needed) {
    if (needed == nullptr) return ERROR_INVALID_PARAMETER;
    store::KeyTree tree;
    const store::StoreKey* key = nullptr;
    if (const DWORD error = ReadKey(printer, keyName, tree, key)) return error;
    // Builds a double-terminated list: each subkey's own name with a null, then one more null.
    // Subkeys A and BC give 6 characters, thus 12 bytes; a key without subkeys gives the lone
    // terminator, 2 bytes.
    std::u16string list;
    for (const store::StoreKey* child : tree.Subkeys(key->path)) {
        list.append(store::LeafName(child->path));
        list += u'\0';
    }
    list += u'\0';
    const auto bytes = static_cast<DWORD>(list.size() * sizeof(char16_t));
    *needed = bytes;
    // The size counts bytes, not characters. *needed is already set, so a call with a null buffer
    // serves as the size query.
    if (subkeys == nullptr || size < bytes) return ERROR_MORE_DATA;
    std::memcpy(subkeys, list.data(), bytes);
    return ERROR_SUCCESS;
}
