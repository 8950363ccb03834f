// The registry: listing keys, reading, setting and deleting values.
#include <cstdio>
#include <optional>
#include <vector>

#include "hosts/rootctl/rootctl_commands.h"
#include "hosts/rootctl/rootctl_values.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace rootctl {

namespace {

// A predefined root handle and the path below it, without a leading backslash. An empty path
// stands for the hive itself.
struct KeyPath {
    HKEY hive;
    std::u16string path;
};

// "HKCU\Software\..." (or HKEY_CURRENT_USER, HKLM, HKEY_LOCAL_MACHINE).
std::optional<KeyPath> KeyPathOf(const std::string& text) {
    // Only the first backslash divides: "HKCU\A\B" gives the hive "HKCU" and the path "A\B".
    // Without one, substr takes the whole text as the hive and the path is empty.
    const std::size_t separator = text.find('\\');
    const std::string hive = text.substr(0, separator);
    const std::u16string path = separator == std::string::npos ? u"" : Wide(text.substr(separator + 1));
    // Hive names are matched exactly, so "hkcu" gives nullopt and the command prints its usage.
    if (hive == "HKCU" || hive == "HKEY_CURRENT_USER") return KeyPath{HKEY_CURRENT_USER, path};
    if (hive == "HKLM" || hive == "HKEY_LOCAL_MACHINE") return KeyPath{HKEY_LOCAL_MACHINE, path};
    return std::nullopt;
}

// Owns one open registry key and closes it when the command leaves. A null handle() means the open
// failed and error() holds the code.
class OpenedKey {
public:
    OpenedKey(const KeyPath& key, REGSAM access, bool create) {
        // RegCreateKeyExW opens the key if it exists and makes it if not. Only Set asks for that,
        // so listing, reading or deleting under a mistyped key does not leave a new one behind.
        error_ = create ? RegCreateKeyExW(key.hive, key.path.c_str(), 0, nullptr, 0, access, nullptr, &handle_, nullptr)
                        : RegOpenKeyExW(key.hive, key.path.c_str(), 0, access, &handle_);
        // Whatever a failed call left in the handle is dropped, so the destructor does not close
        // it.
        if (error_ != ERROR_SUCCESS) handle_ = nullptr;
    }
    ~OpenedKey() {
        if (handle_ != nullptr) RegCloseKey(handle_);
    }
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;

    HKEY handle() const { return handle_; }
    LSTATUS error() const { return error_; }

private:
    HKEY handle_ = nullptr;
    LSTATUS error_;
};

// Prints the values of a key, then each subkey in full, stopping at the first error. key is what
// the calls use; shown is the same place as the user spelled it, so "HKCU" stays "HKCU" in the
// headings.
LSTATUS ShowKey(const KeyPath& key, const std::string& shown) {
    const OpenedKey opened(key, KEY_READ, false);
    if (opened.handle() == nullptr) return opened.error();
    std::printf("[%s]\n", shown.c_str());
    for (DWORD index = 0;; ++index) {
        // Registry value names have at most 16383 characters, which leaves one unit for the null.
        char16_t name[16384];
        DWORD nameLength = 16384;
        DWORD type = 0;
        DWORD size = 0;
        // Without a data buffer this gives the name, type and size, so that data can be sized for
        // the second call on the same index.
        LSTATUS error = RegEnumValueW(opened.handle(), index, name, &nameLength, nullptr, &type, nullptr, &size);
        if (error == ERROR_NO_MORE_ITEMS) break;
        if (error != ERROR_SUCCESS) return error;
        std::vector<BYTE> data(size);
        // The first call replaced the capacity with the length of the name; without the reset the
        // second would be told that the buffer is only that long.
        nameLength = 16384;
        error = RegEnumValueW(opened.handle(), index, name, &nameLength, nullptr, &type, data.data(), &size);
        if (error != ERROR_SUCCESS) return error;
        std::printf("  %s\t%s\t%s\n", Narrow(std::u16string_view(name, nameLength)).c_str(), TypeName(type).c_str(),
                    ShowValue(type, data.data(), size).c_str());
    }
    for (DWORD index = 0;; ++index) {
        // Key names are limited to 255 characters, plus the null.
        char16_t name[256];
        DWORD nameLength = 256;
        const LSTATUS error =
            RegEnumKeyExW(opened.handle(), index, name, &nameLength, nullptr, nullptr, nullptr, nullptr);
        if (error == ERROR_NO_MORE_ITEMS) break;
        if (error != ERROR_SUCCESS) return error;
        const std::u16string child(name, nameLength);
        const KeyPath childKey{key.hive, key.path.empty() ? child : key.path + u"\\" + child};
        // The child is opened through its own handle while this one stays open, so the index goes
        // on from the same place afterwards.
        if (const LSTATUS childError = ShowKey(childKey, shown + "\\" + Narrow(child))) return childError;
    }
    return ERROR_SUCCESS;
}

int List(const Words& words) {
    // A wrong word count and an unknown hive both become nullopt and share the usage line. A hive
    // alone is accepted here and lists all of it.
    const std::optional<KeyPath> key = words.size() == 1 ? KeyPathOf(words[0]) : std::nullopt;
    if (!key) return Usage("reg list HKCU|HKLM[\\KEY]");
    const LSTATUS error = ShowKey(*key, words[0]);
    return error == ERROR_SUCCESS ? 0 : Fail("reg list", static_cast<DWORD>(error));
}

int Get(const Words& words) {
    const std::optional<KeyPath> key = words.size() == 2 ? KeyPathOf(words[0]) : std::nullopt;
    if (!key) return Usage("reg get HKCU|HKLM\\KEY VALUE");
    const OpenedKey opened(*key, KEY_READ, false);
    if (opened.handle() == nullptr) return Fail("reg get", static_cast<DWORD>(opened.error()));
    const std::u16string value = Wide(words[1]);
    DWORD type = 0;
    DWORD size = 0;
    // Unlike GetPrinterDataExW, this query answers a null buffer with ERROR_SUCCESS and the size,
    // hence the test for success before the data is fetched.
    LSTATUS error = RegQueryValueExW(opened.handle(), value.c_str(), nullptr, &type, nullptr, &size);
    std::vector<BYTE> data(size);
    if (error == ERROR_SUCCESS)
        error = RegQueryValueExW(opened.handle(), value.c_str(), nullptr, &type, data.data(), &size);
    if (error != ERROR_SUCCESS) return Fail("reg get", static_cast<DWORD>(error));
    std::printf("%s\t%s\n", TypeName(type).c_str(), ShowValue(type, data.data(), size).c_str());
    return 0;
}

int Set(const Words& words) {
    // Each of these three steps runs only if the one before gave a value, so words[2] is read only
    // when there are at least three words. DATA may be empty, and ValueBytes decides whether the
    // type allows that.
    const std::optional<KeyPath> key = words.size() >= 3 ? KeyPathOf(words[0]) : std::nullopt;
    const std::optional<DWORD> type = key ? TypeNamed(words[2]) : std::nullopt;
    const auto bytes = type ? ValueBytes(*type, Words(words.begin() + 3, words.end())) : std::nullopt;
    if (!bytes) return Usage("reg set HKCU|HKLM\\KEY VALUE TYPE DATA...");
    // Creates the key when it is missing. It comes after all the checks on the words, so a bad
    // TYPE or DATA does not leave an empty key behind.
    const OpenedKey opened(*key, KEY_ALL_ACCESS, true);
    if (opened.handle() == nullptr) return Fail("reg set", static_cast<DWORD>(opened.error()));
    const LSTATUS error = RegSetValueExW(opened.handle(), Wide(words[1]).c_str(), 0, *type, bytes->data(),
                                         static_cast<DWORD>(bytes->size()));
    return error == ERROR_SUCCESS ? 0 : Fail("reg set", static_cast<DWORD>(error));
}

int DeleteValue(const Words& words) {
    const std::optional<KeyPath> key = words.size() == 2 ? KeyPathOf(words[0]) : std::nullopt;
    if (!key) return Usage("reg delete-value HKCU|HKLM\\KEY VALUE");
    // Opened without creating: deleting from a missing key fails with the error of the open.
    const OpenedKey opened(*key, KEY_ALL_ACCESS, false);
    if (opened.handle() == nullptr) return Fail("reg delete-value", static_cast<DWORD>(opened.error()));
    const LSTATUS error = RegDeleteValueW(opened.handle(), Wide(words[1]).c_str());
    return error == ERROR_SUCCESS ? 0 : Fail("reg delete-value", static_cast<DWORD>(error));
}

int DeleteKey(const Words& words) {
    const std::optional<KeyPath> key = words.size() == 1 ? KeyPathOf(words[0]) : std::nullopt;
    // An empty path would mean the hive itself, so "reg delete-key HKCU" gets the usage line. The
    // key is deleted by its path from the hive and is not opened first.
    if (!key || key->path.empty()) return Usage("reg delete-key HKCU|HKLM\\KEY");
    const LSTATUS error = RegDeleteKeyW(key->hive, key->path.c_str());
    return error == ERROR_SUCCESS ? 0 : Fail("reg delete-key", static_cast<DWORD>(error));
}

}  // namespace

int Registry(const Words& words) {
    const struct {
        const char* name;
        int (*run)(const Words&);
    } actions[] = {
        {"list", List}, {"get", Get}, {"set", Set}, {"delete-value", DeleteValue}, {"delete-key", DeleteKey}};
    for (const auto& action : actions) {
        // The action word is dropped, so each action counts its own words from 0: "reg get HKCU\A
        // V" reaches Get as two words, the key and the value name.
        if (!words.empty() && words[0] == action.name) return action.run(Words(words.begin() + 1, words.end()));
    }
    return Usage("reg list|get|set|delete-value|delete-key ...");
}

}  // namespace rootctl
