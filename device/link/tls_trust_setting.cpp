/*
 * Reads one text value from the user's registry key in two steps, first its type and size, then
 * its content, and converts it to UTF-8. A failure at either step leaves the path empty.
 */
#include "device/link/tls_trust_setting.h"

#include <vector>

#include "settings/util/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace device {
namespace {

constexpr DWORD kLongestPathBytes = 32768 * sizeof(char16_t);

}  // namespace

std::string ReadTlsTrustFileSetting() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kConfigurationKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return {};
    DWORD type = 0;
    DWORD size = 0;
    std::string path;
    if (RegQueryValueExW(key, kTlsTrustFileValue, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ &&
        size > 0 && size <= kLongestPathBytes) {
        std::vector<char16_t> text(size / sizeof(char16_t) + 1, u'\0');
        if (RegQueryValueExW(key, kTlsTrustFileValue, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) ==
            ERROR_SUCCESS) {
            // The buffer has one unit more than the value needs, because a REG_SZ may be stored
            // without its terminator.
            text.back() = u'\0';
            path = settings::WideToUtf8Text(text.data());
        }
    }
    RegCloseKey(key);
    return path;
}

}  // namespace device
