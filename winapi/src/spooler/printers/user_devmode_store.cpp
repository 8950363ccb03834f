/*
 * Keeps each user's own DEVMODE for a printer in the registry, encrypted with CryptProtectData on
 * the way in and decrypted on the way out. Reading returns the bytes without judging them;
 * EffectiveUserDevmode checks them against their own header and falls back to the printer-wide
 * DEVMODE when they do not hold up.
 */
#include "spooler/printers/user_devmode_store.h"

#include <string.h>

#include "spooler/printers/printer_records.h"
#include "winapi/crypt.h"
#include "winapi/devmode.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace winapi {

namespace {

constexpr char16_t kPerUserKey[] = u"Printers\\DevModePerUser";
// The device name, the two version words, dmSize and dmDriverExtra.
constexpr std::size_t kDevModeHeaderBytes = 72;

// A DEVMODE's private parts carry the user's passwords, so the value is
// sealed with the user's data protection.
std::optional<std::vector<BYTE>> Sealed(const std::vector<BYTE>& devMode) {
    // DATA_BLOB has no const form, hence the cast; CryptProtectData just reads its input.
    DATA_BLOB clear{static_cast<DWORD>(devMode.size()), const_cast<BYTE*>(devMode.data())};
    DATA_BLOB sealed{};
    if (!CryptProtectData(&clear, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &sealed))
        return std::nullopt;
    // The output buffer is allocated by CryptProtectData and belongs to the caller, so it is
    // copied and then released with LocalFree.
    std::vector<BYTE> bytes(sealed.pbData, sealed.pbData + sealed.cbData);
    LocalFree(sealed.pbData);
    return bytes;
}

// A value that is no sealed blob was stored before values were sealed (or
// by another program) and is read as it stands.
std::vector<BYTE> Unsealed(std::vector<BYTE> stored) {
    DATA_BLOB sealed{static_cast<DWORD>(stored.size()), stored.data()};
    DATA_BLOB clear{};
    if (!CryptUnprotectData(&sealed, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &clear))
        return stored;
    std::vector<BYTE> bytes(clear.pbData, clear.pbData + clear.cbData);
    // The decrypted buffer is wiped before it is freed; a plain memset there could be optimised
    // away.
    explicit_bzero(clear.pbData, clear.cbData);
    LocalFree(clear.pbData);
    return bytes;
}

}  // namespace

std::optional<std::vector<BYTE>> ReadUserDevmodeValue(const std::u16string& printerName) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kPerUserKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    std::optional<std::vector<BYTE>> devMode;
    // The first query gets type and size, the second the data. A value of another type counts as
    // none.
    if (RegQueryValueExW(key, printerName.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_BINARY) {
        std::vector<BYTE> bytes(size);
        if (RegQueryValueExW(key, printerName.c_str(), nullptr, &type, bytes.data(), &size) == ERROR_SUCCESS) {
            // The value may have shrunk between the two queries; if it grew, the second one fails
            // and the user counts as having none.
            bytes.resize(size);
            devMode = Unsealed(std::move(bytes));
        }
    }
    RegCloseKey(key);
    return devMode;
}

DWORD WriteUserDevmodeValue(const std::u16string& printerName, const std::vector<BYTE>& devMode) {
    HKEY key = nullptr;
    LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, kPerUserKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                     KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return static_cast<DWORD>(status);
    if (devMode.empty()) {
        status = RegDeleteValueW(key, printerName.c_str());
        // Removing a value that was never there is a success.
        if (status == ERROR_FILE_NOT_FOUND) status = ERROR_SUCCESS;
    } else if (const std::optional<std::vector<BYTE>> sealed = Sealed(devMode)) {
        status =
            RegSetValueExW(key, printerName.c_str(), 0, REG_BINARY, sealed->data(), static_cast<DWORD>(sealed->size()));
    } else {
        // A DEVMODE that cannot be sealed is not written at all. The error is fetched before
        // RegCloseKey, which might change it.
        status = static_cast<LSTATUS>(GetLastError());
    }
    RegCloseKey(key);
    return static_cast<DWORD>(status);
}

std::vector<BYTE> EffectiveUserDevmode(const std::u16string& printerName, const std::vector<BYTE>& printerDevMode) {
    std::optional<std::vector<BYTE>> own = ReadUserDevmodeValue(printerName);
    // DevModeLength reads bytes 68 to 71, so the whole header must be there before it is called.
    if (!own || own->size() < kDevModeHeaderBytes) return printerDevMode;
    const std::size_t length = DevModeLength(reinterpret_cast<const DEVMODEW*>(own->data()));
    // With 300 bytes stored, a header that claims 220 + 100 = 320 sends the caller to the
    // printer-wide DEVMODE; with 400 stored, the surplus 80 are cut off below.
    if (length == 0 || length > own->size()) return printerDevMode;
    own->resize(length);
    return *own;
}

}  // namespace winapi
