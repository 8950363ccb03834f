/*
 * Serves the wxWidgets configuration interface from the registry below HKEY_CURRENT_USER.
 * Configuration paths are normalised and mapped to key paths under the application's root key, and
 * the helpers open a key just for the operation at hand. Each helper is given transaction_, so
 * reads and writes during a batch share one transaction; group deletion cannot join it and is
 * refused meanwhile. A failed write marks the batch, which then cannot be committed. A Batch
 * object joins a batch that is already open, or starts one and rolls it back unless Commit was
 * called.
 */
#include "ui/app/config/registry_config.h"

#include <wx/arrstr.h>

#include <cstring>
#include <utility>
#include <vector>

#include "ui/app/toolkit/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"
#include "winapi/transactions.h"

namespace kestrum {

namespace {

// An open registry key, closed on every path. With a transaction (the
// open batch's; null without one) the key is opened in it.
class OpenKey {
public:
    // The transaction is borrowed: the destructor closes the key only, and the batch closes the
    // transaction.
    explicit OpenKey(HANDLE transaction) : transaction_(transaction) {}
    ~OpenKey() {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    // A copy would close the same key a second time.
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    // One object serves for one successful Open or Create; another would overwrite key_ without
    // closing the key it holds.
    bool Open(const std::u16string& path, REGSAM access) {
        const LSTATUS status =
            transaction_ != nullptr
                ? RegOpenKeyTransactedW(HKEY_CURRENT_USER, path.c_str(), 0, access, &key_, transaction_, nullptr)
                : RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, access, &key_);
        return status == ERROR_SUCCESS;
    }
    // Missing parent keys on the path are created along with the last one.
    bool Create(const std::u16string& path) {
        const LSTATUS status =
            transaction_ != nullptr
                ? RegCreateKeyTransactedW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                          KEY_ALL_ACCESS, nullptr, &key_, nullptr, transaction_, nullptr)
                : RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                  nullptr, &key_, nullptr);
        return status == ERROR_SUCCESS;
    }
    // Creating a key writes the hive even when the key is there: an
    // existing key is only opened.
    bool OpenOrCreate(const std::u16string& path) { return Open(path, KEY_ALL_ACCESS) || Create(path); }
    HKEY Get() const { return key_; }

private:
    HANDLE transaction_;
    HKEY key_ = nullptr;
};

// Removes a key that has no sub-keys.
bool DeleteLeafKey(HANDLE transaction, const std::u16string& path) {
    // The registry refuses to delete a key with sub-keys but deletes values along with their key,
    // so the caller has to make sure that no values are left.
    const LSTATUS status = transaction != nullptr
                               ? RegDeleteKeyTransactedW(HKEY_CURRENT_USER, path.c_str(), 0, 0, transaction, nullptr)
                               : RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str());
    return status == ERROR_SUCCESS;
}

// An empty name adds no backslash: "A" with "" stays "A", and "A" with "B" gives "A\B".
std::u16string JoinKey(const std::u16string& parent, const std::u16string& name) {
    return name.empty() ? parent : parent + u"\\" + name;
}

// The value's type and bytes; nothing when it is missing.
bool QueryValue(HANDLE transaction, const std::u16string& keyPath, const wxString& name, DWORD& type,
                std::vector<BYTE>& bytes) {
    OpenKey key(transaction);
    if (!key.Open(keyPath, KEY_QUERY_VALUE)) return false;
    const std::u16string valueName = ToUtf16(name);
    DWORD size = 0;
    // Without a buffer the call only reports the size, which the second call then needs.
    if (RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
    bytes.assign(size, 0);
    if (RegQueryValueExW(key.Get(), valueName.c_str(), nullptr, &type, bytes.data(), &size) != ERROR_SUCCESS) {
        return false;
    }
    // The value may have become shorter between the two calls; the size from the second one
    // counts.
    bytes.resize(size);
    return true;
}

bool SetValue(HANDLE transaction, const std::u16string& keyPath, const wxString& name, DWORD type, const void* data,
              std::size_t size) {
    OpenKey key(transaction);
    // The registry takes the size as a DWORD, so a larger one is refused before the cast. A
    // missing key is created by the write itself.
    if (size > 0xFFFFFFFF || !key.OpenOrCreate(keyPath)) return false;
    const std::u16string valueName = ToUtf16(name);
    return RegSetValueExW(key.Get(), valueName.c_str(), 0, type, static_cast<const BYTE*>(data),
                          static_cast<DWORD>(size)) == ERROR_SUCCESS;
}

bool EnumerateName(HANDLE transaction, const std::u16string& keyPath, bool groups, long index, wxString& name) {
    OpenKey key(transaction);
    // A negative index would turn into a huge one in the cast to DWORD.
    if (index < 0 || !key.Open(keyPath, KEY_READ)) return false;
    std::vector<char16_t> buffer(16384);
    DWORD length = static_cast<DWORD>(buffer.size());
    const LSTATUS status = groups ? RegEnumKeyExW(key.Get(), static_cast<DWORD>(index), buffer.data(), &length, nullptr,
                                                  nullptr, nullptr, nullptr)
                                  : RegEnumValueW(key.Get(), static_cast<DWORD>(index), buffer.data(), &length, nullptr,
                                                  nullptr, nullptr, nullptr);
    if (status != ERROR_SUCCESS) return false;
    // The length comes back without the NUL, so the view covers just the name.
    name = FromUtf16(std::u16string_view(buffer.data(), length));
    return true;
}

// Reads names until the first index that fails, so a key that is missing or does not open gives an
// empty list, not an error.
std::vector<wxString> NamesOf(HANDLE transaction, const std::u16string& keyPath, bool groups) {
    std::vector<wxString> names;
    wxString name;
    for (long index = 0; EnumerateName(transaction, keyPath, groups, index, name); ++index) names.push_back(name);
    return names;
}

// Sub-keys are listed even when values are counted, because the recursion walks them. A key with 2
// values and one sub-key of 3 values counts 2 alone and 5 recursively; counting groups, it gives 1
// either way.
std::size_t CountBelow(HANDLE transaction, const std::u16string& keyPath, bool groups, bool recursive) {
    const std::vector<wxString> subKeys = NamesOf(transaction, keyPath, true);
    std::size_t count = groups ? subKeys.size() : NamesOf(transaction, keyPath, false).size();
    if (recursive) {
        for (const wxString& subKey : subKeys) {
            count += CountBelow(transaction, JoinKey(keyPath, ToUtf16(subKey)), groups, true);
        }
    }
    return count;
}

// Copies every value and sub-key of `from` below `to`.
bool CopyTree(HANDLE transaction, const std::u16string& from, const std::u16string& to) {
    for (const wxString& name : NamesOf(transaction, from, false)) {
        DWORD type = 0;
        std::vector<BYTE> bytes;
        // Type and bytes are carried over as they are, so values of types that the DoRead methods
        // do not accept survive a rename too.
        if (!QueryValue(transaction, from, name, type, bytes) ||
            !SetValue(transaction, to, name, type, bytes.data(), bytes.size())) {
            return false;
        }
    }
    OpenKey created(transaction);
    // Values create the target on their own, but a group without values would be lost without
    // this.
    if (!created.Create(to)) return false;
    for (const wxString& group : NamesOf(transaction, from, true)) {
        const std::u16string name = ToUtf16(group);
        if (!CopyTree(transaction, JoinKey(from, name), JoinKey(to, name))) return false;
    }
    return true;
}

}  // namespace

// The file names for the base class stay empty, as the entries live in the registry. Vendor "V"
// and application "A" give the root key "Software\V\A".
RegistryConfig::RegistryConfig(const wxString& application, const wxString& vendor)
    : wxConfigBase(application, vendor, wxString(), wxString(), wxCONFIG_USE_LOCAL_FILE),
      rootKey_(u"Software\\" + ToUtf16(vendor) + u"\\" + ToUtf16(application)) {}

// Changes only the path text; no key is opened or created, so the group need not exist. From
// "/A/B", the path "../C" leads to "/A/C", and when no part remains the path is "/".
void RegistryConfig::SetPath(const wxString& path) {
    wxArrayString parts;
    wxSplitPath(parts, path.StartsWith("/") ? path : path_ + "/" + path);
    wxString normalised;
    for (const wxString& part : parts) normalised << "/" << part;
    path_ = normalised.empty() ? wxString("/") : normalised;
}

// Resolves a path as SetPath does but leaves path_ alone. "/A/B" gives the root key followed by
// "\A\B", and "/" gives the root key itself.
std::u16string RegistryConfig::KeyPathOf(const wxString& relativePath) const {
    wxArrayString parts;
    wxSplitPath(parts, relativePath.StartsWith("/") ? relativePath : path_ + "/" + relativePath);
    std::u16string key = rootKey_;
    for (const wxString& part : parts) key = JoinKey(key, ToUtf16(part));
    return key;
}

std::u16string RegistryConfig::CurrentKeyPath() const { return KeyPathOf(path_); }

// The index is the position that the next call reads, and it moves on only after a success. Adding
// or deleting groups between calls shifts the registry's positions, so a running enumeration may
// skip or repeat names. Entries behave in the same way.
bool RegistryConfig::GetFirstGroup(wxString& name, long& index) const {
    index = 0;
    return GetNextGroup(name, index);
}

bool RegistryConfig::GetNextGroup(wxString& name, long& index) const {
    if (!EnumerateName(transaction_, CurrentKeyPath(), true, index, name)) return false;
    ++index;
    return true;
}

bool RegistryConfig::GetFirstEntry(wxString& name, long& index) const {
    index = 0;
    return GetNextEntry(name, index);
}

bool RegistryConfig::GetNextEntry(wxString& name, long& index) const {
    if (!EnumerateName(transaction_, CurrentKeyPath(), false, index, name)) return false;
    ++index;
    return true;
}

size_t RegistryConfig::GetNumberOfEntries(bool recursive) const {
    return CountBelow(transaction_, CurrentKeyPath(), false, recursive);
}

size_t RegistryConfig::GetNumberOfGroups(bool recursive) const {
    return CountBelow(transaction_, CurrentKeyPath(), true, recursive);
}

// A group counts as present when its key opens for reading, even if it is empty.
bool RegistryConfig::HasGroup(const wxString& name) const {
    OpenKey key(transaction_);
    return key.Open(KeyPathOf(name), KEY_READ);
}

bool RegistryConfig::HasEntry(const wxString& name) const {
    // Moves path_ to the group part of the name and puts it back at the end of the scope, so
    // CurrentKeyPath must be called while it lives. From "/A", the name "G/E" means value "E" in
    // group "/A/G". The other entry methods rely on the same order.
    wxConfigPathChanger changer(this, name);
    DWORD type = 0;
    std::vector<BYTE> bytes;
    return QueryValue(transaction_, CurrentKeyPath(), changer.Name(), type, bytes);
}

// Nothing is buffered here, so there is nothing to write out. An open batch is not committed by
// this.
bool RegistryConfig::Flush(bool) { return true; }

bool RegistryConfig::RenameEntry(const wxString& oldName, const wxString& newName) {
    DWORD type = 0;
    std::vector<BYTE> bytes;
    // An existing entry of the new name is not overwritten, which also makes renaming an entry to
    // its own name fail. The old entry goes only after the new one is written.
    if (HasEntry(newName) || !QueryValue(transaction_, CurrentKeyPath(), oldName, type, bytes)) return false;
    return SetValue(transaction_, CurrentKeyPath(), newName, type, bytes.data(), bytes.size()) &&
           DeleteEntry(oldName, false);
}

bool RegistryConfig::RenameGroup(const wxString& oldName, const wxString& newName) {
    // Refused during a batch because DeleteGroup would refuse as well, and the transaction would
    // be left holding the copy beside the old group.
    if (transaction_ != nullptr || !HasGroup(oldName) || HasGroup(newName)) return false;
    // The old group is deleted only once the whole copy has succeeded.
    if (!CopyTree(transaction_, KeyPathOf(oldName), KeyPathOf(newName))) return false;
    return DeleteGroup(oldName);
}

bool RegistryConfig::DeleteEntry(const wxString& key, bool deleteGroupIfEmpty) {
    wxConfigPathChanger changer(this, key);
    // Taken while the changer is in effect, so this is the key of the group that holds the entry.
    const std::u16string keyPath = CurrentKeyPath();
    {
        // The inner scope closes the key before it may be deleted below.
        OpenKey open(transaction_);
        if (!open.Open(keyPath, KEY_ALL_ACCESS)) return false;
        if (RegDeleteValueW(open.Get(), ToUtf16(changer.Name()).c_str()) != ERROR_SUCCESS) return false;
    }
    // path_ is still the entry's group here. The root key is kept even when empty, and any other
    // group goes only without values and sub-keys. The result of that deletion is not passed on,
    // since the entry itself is already gone.
    if (deleteGroupIfEmpty && path_ != "/" && CountBelow(transaction_, keyPath, false, false) == 0 &&
        CountBelow(transaction_, keyPath, true, false) == 0) {
        DeleteLeafKey(transaction_, keyPath);
    }
    return true;
}

// RegDeleteTreeW takes no transaction: during a batch it would act at once and survive a rollback,
// so it is refused then.
bool RegistryConfig::DeleteGroup(const wxString& key) {
    return transaction_ == nullptr && RegDeleteTreeW(HKEY_CURRENT_USER, KeyPathOf(key).c_str()) == ERROR_SUCCESS;
}

// Takes the root key away too; the next write creates it again through SetValue.
bool RegistryConfig::DeleteAll() {
    return transaction_ == nullptr && RegDeleteTreeW(HKEY_CURRENT_USER, rootKey_.c_str()) == ERROR_SUCCESS;
}

bool RegistryConfig::DoReadString(const wxString& key, wxString* value) const {
    wxConfigPathChanger path(this, key);
    DWORD type = 0;
    std::vector<BYTE> bytes;
    // A value of another type is reported as not read, so the caller's default applies.
    if (!QueryValue(transaction_, CurrentKeyPath(), path.Name(), type, bytes) ||
        (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return false;
    }
    // An odd last byte is dropped: 7 bytes give 3 characters. The bytes are copied because the
    // byte buffer is not declared with the alignment of char16_t.
    std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
    *value = FromUtf16(text);
    return true;
}

bool RegistryConfig::DoReadLong(const wxString& key, long* value) const {
    wxConfigPathChanger path(this, key);
    DWORD type = 0;
    std::vector<BYTE> bytes;
    // The size is checked besides the type, because the registry does not enforce four bytes for a
    // REG_DWORD.
    if (!QueryValue(transaction_, CurrentKeyPath(), path.Name(), type, bytes) || type != REG_DWORD ||
        bytes.size() != sizeof(DWORD)) {
        return false;
    }
    // Converted through the signed 32-bit LONG, so that 0xFFFFFFFF reads as -1 whatever the width
    // of long.
    DWORD number = 0;
    std::memcpy(&number, bytes.data(), sizeof(number));
    *value = static_cast<long>(static_cast<LONG>(number));
    return true;
}

bool RegistryConfig::DoReadBinary(const wxString& key, wxMemoryBuffer* value) const {
    wxConfigPathChanger path(this, key);
    DWORD type = 0;
    std::vector<BYTE> bytes;
    if (!QueryValue(transaction_, CurrentKeyPath(), path.Name(), type, bytes) || type != REG_BINARY) return false;
    // AppendData adds to what is there, so the caller's earlier content is dropped first.
    value->SetDataLen(0);
    value->AppendData(bytes.data(), bytes.size());
    return true;
}

bool RegistryConfig::DoWriteString(const wxString& key, const wxString& value) {
    wxConfigPathChanger path(this, key);
    const std::u16string text = ToUtf16(value);
    // The registry expects the NUL to be counted in a string's size: "AB" is written as 6 bytes.
    return Noted(SetValue(transaction_, CurrentKeyPath(), path.Name(), REG_SZ, text.c_str(),
                          (text.size() + 1) * sizeof(char16_t)));
}

bool RegistryConfig::DoWriteLong(const wxString& key, long value) {
    wxConfigPathChanger path(this, key);
    // -1 is stored as 0xFFFFFFFF, which DoReadLong turns back into -1.
    const auto number = static_cast<DWORD>(value);
    return Noted(SetValue(transaction_, CurrentKeyPath(), path.Name(), REG_DWORD, &number, sizeof(number)));
}

bool RegistryConfig::DoWriteBinary(const wxString& key, const wxMemoryBuffer& value) {
    wxConfigPathChanger path(this, key);
    return Noted(
        SetValue(transaction_, CurrentKeyPath(), path.Name(), REG_BINARY, value.GetData(), value.GetDataLen()));
}

// The DoWrite methods pass their result through here, so that a batch remembers a failure even
// when the caller ignores it. The mark stays until the next BeginBatch.
bool RegistryConfig::Noted(bool written) {
    if (!written && transaction_ != nullptr) batchFailed_ = true;
    return written;
}

// Must not be called with a batch open, as the handle in transaction_ would be overwritten; Batch
// checks this first. If no transaction can be created, transaction_ stays null, writes go straight
// to the registry and EndBatch returns false.
void RegistryConfig::BeginBatch() {
    const HANDLE transaction = CreateTransaction(nullptr, nullptr, 0, 0, 0, 0, nullptr);
    transaction_ = transaction != INVALID_HANDLE_VALUE ? transaction : nullptr;
    batchFailed_ = false;
}

bool RegistryConfig::EndBatch(bool commit) {
    // Cleared first, so the batch is over whatever the outcome and a second call finds nothing to
    // end.
    const HANDLE transaction = std::exchange(transaction_, nullptr);
    if (transaction == nullptr) return false;
    const bool committed = commit && !batchFailed_ && CommitTransaction(transaction);
    // Closing the last handle of a transaction that was not committed rolls it back.
    CloseHandle(transaction);
    return committed;
}

// joined_ has to be settled before BeginBatch sets transaction_, or the batch would take itself
// for a joined one.
RegistryConfig::Batch::Batch(RegistryConfig& config) : config_(config), joined_(config.transaction_ != nullptr) {
    if (!joined_) config_.BeginBatch();
}

RegistryConfig::Batch::~Batch() {
    // After a Commit the transaction is already gone and this does nothing. A joined batch leaves
    // the outer one open and undoes none of its own writes.
    if (!joined_) config_.EndBatch(false);
}

bool RegistryConfig::Batch::Commit() {
    // Commits nothing: it reports whether the writes of the whole batch have succeeded up to now,
    // and the outer batch decides.
    if (joined_) return !config_.batchFailed_;
    return config_.EndBatch(true);
}

}  // namespace kestrum
