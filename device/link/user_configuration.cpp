/*
 * Holds one registry key handle for the life of the object: the constructor opens or creates the
 * key, the accessors work through the handle, and the destructor closes it. When the key cannot be
 * opened, reads yield nothing and writes answer false, so callers need not test Exists first.
 */
#include "device/link/user_configuration.h"

#include <algorithm>
#include <vector>

#include "device/link/tls_trust_setting.h"
#include "winapi/kernel.h"

namespace device {
namespace {

// Longer texts than this are no settings of ours.
constexpr DWORD kLongestTextBytes = 65536;

}  // namespace

UserConfiguration::UserConfiguration(Access access) {
    if (access == Access::Read) {
        if (RegOpenKeyExW(HKEY_CURRENT_USER, kConfigurationKey, 0, KEY_QUERY_VALUE, &key_) != ERROR_SUCCESS) {
            // Null is the mark of failure that the accessors and the destructor test.
            key_ = nullptr;
        }
    } else if (RegCreateKeyExW(HKEY_CURRENT_USER, kConfigurationKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                               nullptr, &key_, nullptr) != ERROR_SUCCESS) {
        key_ = nullptr;
    }
}

UserConfiguration::~UserConfiguration() {
    if (key_ != nullptr) RegCloseKey(key_);
}

std::optional<std::uint32_t> UserConfiguration::Number(const char16_t* name) const {
    if (key_ == nullptr) return std::nullopt;
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    // The type is checked besides the size, as a REG_SZ of one character and its terminator also
    // takes 4 bytes.
    if (RegQueryValueExW(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::u16string> UserConfiguration::Text(const char16_t* name) const {
    if (key_ == nullptr) return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    // Without a buffer this call reports only the type and the size.
    if (RegQueryValueExW(key_, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ ||
        size > kLongestTextBytes) {
        return std::nullopt;
    }
    std::vector<char16_t> text(size / sizeof(char16_t) + 1, u'\0');
    if (RegQueryValueExW(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return std::nullopt;
    }
    // Ends the text where the second call's data ends, as the stored value may lack a terminator:
    // 6 bytes put it at index 3. The min keeps the index inside the buffer.
    text[std::min<std::size_t>(size / sizeof(char16_t), text.size() - 1)] = u'\0';
    return std::u16string(text.data());
}

bool UserConfiguration::SetNumber(const char16_t* name, std::uint32_t value) {
    const DWORD number = value;
    return key_ != nullptr && RegSetValueExW(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                                             sizeof number) == ERROR_SUCCESS;
}

bool UserConfiguration::SetText(const char16_t* name, const std::u16string& value) {
    // The stored size includes the terminator: a text of 2 characters takes 6 bytes.
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(char16_t));
    return key_ != nullptr &&
           RegSetValueExW(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes) == ERROR_SUCCESS;
}

bool UserConfiguration::Delete(const char16_t* name) {
    if (key_ == nullptr) return false;
    const LSTATUS status = RegDeleteValueW(key_, name);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace device
