/*
 * Seals password text for the current Windows user and reads it back. Writing goes from text plus
 * NUL through data protection and Base64 to the configuration; reading reverses these steps and
 * falls back to the stored text when they fail.
 */
#include "device/link/protected_config_text.h"

#include <openssl/crypto.h>

#include <cstring>
#include <vector>

#include "settings/util/base64.h"
#include "settings/util/wide_text.h"
#include "winapi/crypt.h"

namespace device {
namespace {

// The sealed text, up to its NUL; nothing when the stored text is no
// Base64 of a blob that opens.
std::optional<std::string> Unseal(const std::string& stored) {
    std::uint64_t size = 0;
    // The first call has no buffer and just yields the decoded size. The upper bound keeps the
    // later cast to DWORD from cutting it.
    if (!settings::Base64Decode(stored, nullptr, 0, &size) || size == 0 || size > UINT32_MAX) return std::nullopt;
    std::vector<std::uint8_t> blob(size);
    if (!settings::Base64Decode(stored, blob.data(), blob.size())) return std::nullopt;
    DATA_BLOB in{static_cast<DWORD>(blob.size()), blob.data()};
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const char*>(out.pbData);
    const void* terminator = std::memchr(bytes, '\0', out.cbData);
    std::optional<std::string> text;
    // Bytes after the first NUL are ignored, and a blob without one yields nothing.
    if (terminator != nullptr) text.emplace(bytes, static_cast<const char*>(terminator) - bytes);
    // The opened password is wiped before its memory goes back to the system.
    OPENSSL_cleanse(out.pbData, out.cbData);
    LocalFree(out.pbData);
    return text;
}

}  // namespace

std::optional<std::string> ReadProtectedText(const UserConfiguration& configuration, const char16_t* name) {
    const std::optional<std::u16string> stored = configuration.Text(name);
    if (!stored) return std::nullopt;
    const std::string storedText = settings::WideToUtf8Text(*stored);
    if (std::optional<std::string> text = Unseal(storedText)) return text;
    return storedText;
}

bool WriteProtectedText(UserConfiguration& configuration, const char16_t* name, const std::string& text) {
    std::vector<BYTE> plain(text.begin(), text.end());
    // The NUL is sealed too, as Unseal demands one: "abc" seals four bytes, and an empty text
    // still seals one.
    plain.push_back(0);
    DATA_BLOB in{static_cast<DWORD>(plain.size()), plain.data()};
    DATA_BLOB out{};
    const bool sealed =
        CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out) != FALSE;
    // Wiped before the result is tested, so the plain copy is cleared on failure as well.
    OPENSSL_cleanse(plain.data(), plain.size());
    if (!sealed) return false;
    const std::string encoded = settings::Base64Encode(out.pbData, out.cbData);
    LocalFree(out.pbData);
    return configuration.SetText(name, settings::Utf8ToWideText(encoded));
}

}  // namespace device
