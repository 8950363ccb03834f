#include "hosts/ps-driver-ui/user_devmode.h"

#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace psdriverui {

namespace {

constexpr char16_t kPreferencesKey[] = u"Printers\\DevModePerUser";

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadUserDevmode(const std::u16string& printerName) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kPreferencesKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    std::optional<std::vector<std::uint8_t>> devmode;
    if (RegQueryValueExW(key, printerName.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_BINARY) {
        std::vector<std::uint8_t> bytes(size);
        if (RegQueryValueExW(key, printerName.c_str(), nullptr, &type, bytes.data(), &size) == ERROR_SUCCESS) {
            bytes.resize(size);
            devmode = std::move(bytes);
        }
    }
    RegCloseKey(key);
    return devmode;
}

bool WriteUserDevmode(const std::u16string& printerName, const std::vector<std::uint8_t>& devmode) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kPreferencesKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const bool written = RegSetValueExW(key, printerName.c_str(), 0, REG_BINARY, devmode.data(),
                                        static_cast<DWORD>(devmode.size())) == ERROR_SUCCESS;
    RegCloseKey(key);
    return written;
}

}  // namespace psdriverui
