/*
 * Seals a text with the Windows data protection and opens it again. The sealed bytes include one
 * trailing NUL, by which the reader recognises a whole text. User interface is forbidden in both
 * directions, so a call that would need a prompt fails instead.
 */
#include "ui/app/config/protected_text.h"

#include <cstring>
#include <vector>

#include "settings/util/base64.h"
#include "winapi/crypt.h"

namespace kestrum {

namespace {

// Frees a blob that the data protection allocated.
struct LocalBlob {
    DATA_BLOB blob{0, nullptr};
    ~LocalBlob() {
        if (blob.pbData != nullptr) {
            std::memset(blob.pbData, 0, blob.cbData);
            // The data protection allocates its output for LocalFree; no other release fits.
            LocalFree(blob.pbData);
        }
    }
};

}  // namespace

std::optional<std::string> ProtectText(const std::string& text) {
    std::vector<BYTE> plain(text.begin(), text.end());
    plain.push_back(0);
    DATA_BLOB in{static_cast<DWORD>(plain.size()), plain.data()};
    LocalBlob sealed;
    const BOOL done =
        CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &sealed.blob);
    std::memset(plain.data(), 0, plain.size());
    if (!done) return std::nullopt;
    return settings::Base64Encode(sealed.blob.pbData, sealed.blob.cbData);
}

std::optional<std::string> UnprotectText(std::string_view stored) {
    std::string sealed;
    // DATA_BLOB counts its bytes in a DWORD, so a larger size would be cut by the cast below.
    if (!settings::Base64DecodeAll(stored, sealed) || sealed.empty() || sealed.size() > 0xFFFFFFFF) return std::nullopt;
    DATA_BLOB in{static_cast<DWORD>(sealed.size()), reinterpret_cast<BYTE*>(sealed.data())};
    LocalBlob plain;
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &plain.blob)) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const char*>(plain.blob.pbData);
    const void* nul = std::memchr(bytes, 0, plain.blob.cbData);
    // The first NUL must be the last byte: "ab" and a NUL gives "ab", while a NUL between a and b
    // is refused.
    if (nul == nullptr || static_cast<const char*>(nul) != bytes + plain.blob.cbData - 1) return std::nullopt;
    return std::string(bytes, plain.blob.cbData - 1);
}

}  // namespace kestrum
