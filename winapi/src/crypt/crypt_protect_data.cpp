// CryptProtectData and CryptUnprotectData of crypt.h: the user's data sealed with the user's key.
#include <openssl/crypto.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "crypt/sealed_blob.h"
#include "crypt/user_protection_key.h"
#include "last_error_result.h"
#include "winapi/crypt.h"
#include "winapi/kernel.h"

using winapi::FailWith;

// The sealed payload: the description's byte count (32 bits, little
// endian), the description in UTF-16 without its terminator, then the data.
namespace {

constexpr std::size_t kDescriptionSizeBytes = 4;

std::span<const unsigned char> BytesOf(const DATA_BLOB* blob) {
    // A missing blob and an empty one give the same empty span, so null entropy equals entropy of
    // no bytes.
    if (blob == nullptr || blob->cbData == 0) return {};
    return {blob->pbData, blob->cbData};
}

// Only a blob that claims bytes without pointing to them is refused.
bool BlobIsReadable(const DATA_BLOB* blob) { return blob == nullptr || blob->cbData == 0 || blob->pbData != nullptr; }

std::size_t DescriptionUnits(LPCWSTR description) {
    std::size_t units = 0;
    while (description != nullptr && description[units] != u'\0') ++units;
    return units;
}

// Wipes the plain bytes it held when it goes.
struct PlainBytes {
    std::vector<unsigned char> bytes;
    // A plain memset just before the memory is freed could be optimised away; OPENSSL_cleanse is
    // made to survive that.
    ~PlainBytes() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

std::vector<unsigned char> BuildPayload(LPCWSTR description, std::span<const unsigned char> data) {
    const std::size_t descriptionBytes = DescriptionUnits(description) * sizeof(WCHAR);
    // The description "ab" with three data bytes takes 4 + 4 + 3 = 11 bytes.
    std::vector<unsigned char> payload(kDescriptionSizeBytes + descriptionBytes + data.size());
    for (std::size_t i = 0; i < kDescriptionSizeBytes; ++i) {
        // Shifting out single bytes fixes the order whatever the machine's own: a size of 4 is
        // stored as 4, 0, 0, 0.
        payload[i] = static_cast<unsigned char>(static_cast<std::uint64_t>(descriptionBytes) >> (8 * i));
    }
    for (std::size_t unit = 0; unit < descriptionBytes / sizeof(WCHAR); ++unit) {
        payload[kDescriptionSizeBytes + 2 * unit] = static_cast<unsigned char>(description[unit]);
        payload[kDescriptionSizeBytes + 2 * unit + 1] = static_cast<unsigned char>(description[unit] >> 8);
    }
    // memcpy must not be given a null pointer even for zero bytes, and an empty span may hold one.
    if (!data.empty()) std::memcpy(payload.data() + kDescriptionSizeBytes + descriptionBytes, data.data(), data.size());
    return payload;
}

BYTE* CopyToLocal(const unsigned char* bytes, std::size_t size) {
    // LocalAlloc turns a size of zero into one byte, so null here means lack of memory, not empty
    // data.
    auto* copy = static_cast<BYTE*>(LocalAlloc(LMEM_FIXED, size));
    if (copy != nullptr && size > 0) std::memcpy(copy, bytes, size);
    return copy;
}

// The description of an opened payload as a terminated LocalAlloc text.
LPWSTR DescriptionToLocal(std::span<const unsigned char> description) {
    // The caller has checked that the byte count is even, so no odd byte is dropped.
    const std::size_t units = description.size() / sizeof(WCHAR);
    auto* text = static_cast<LPWSTR>(LocalAlloc(LMEM_FIXED, (units + 1) * sizeof(WCHAR)));
    if (text == nullptr) return nullptr;
    for (std::size_t unit = 0; unit < units; ++unit) {
        // Low byte first, matching BuildPayload: bytes 0x41, 0x04 give 0x0441.
        text[unit] = static_cast<WCHAR>(description[2 * unit] | (description[2 * unit + 1] << 8));
    }
    // LocalAlloc clears memory only for LMEM_ZEROINIT, so the terminator has to be written.
    text[units] = u'\0';
    return text;
}

}  // namespace

BOOL CryptProtectData(DATA_BLOB* dataIn, LPCWSTR dataDescription, DATA_BLOB* optionalEntropy, void*,
                      CRYPTPROTECT_PROMPTSTRUCT*, DWORD flags, DATA_BLOB* dataOut) {
    if (dataIn == nullptr || dataOut == nullptr || !BlobIsReadable(dataIn) || !BlobIsReadable(optionalEntropy)) {
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    }
    // The seal uses the user's key, so a request for machine-wide protection is refused instead of
    // being silently narrowed.
    if ((flags & CRYPTPROTECT_LOCAL_MACHINE) != 0) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    winapi::crypt::ProtectionKey key;
    if (const DWORD error = winapi::crypt::LoadUserProtectionKey(key)) return FailWith(error, FALSE);
    // The payload holds the data in plain form; this owner wipes it on each way out, including the
    // failures below.
    PlainBytes payload{BuildPayload(dataDescription, BytesOf(dataIn))};
    const std::optional<std::vector<unsigned char>> blob =
        winapi::crypt::SealBlob(key, payload.bytes, BytesOf(optionalEntropy));
    // The size must fit the 32-bit cbData.
    if (!blob || blob->size() > UINT32_MAX) return FailWith(ERROR_INVALID_DATA, FALSE);
    BYTE* copy = CopyToLocal(blob->data(), blob->size());
    if (copy == nullptr) return FailWith(ERROR_NOT_ENOUGH_MEMORY, FALSE);
    // The output is filled only once everything has succeeded. The caller owns the copy and frees
    // it with LocalFree.
    dataOut->pbData = copy;
    dataOut->cbData = static_cast<DWORD>(blob->size());
    return TRUE;
}

BOOL CryptUnprotectData(DATA_BLOB* dataIn, LPWSTR* dataDescription, DATA_BLOB* optionalEntropy, void*,
                        CRYPTPROTECT_PROMPTSTRUCT*, DWORD flags, DATA_BLOB* dataOut) {
    if (dataIn == nullptr || dataOut == nullptr || !BlobIsReadable(dataIn) || !BlobIsReadable(optionalEntropy)) {
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    }
    if ((flags & CRYPTPROTECT_LOCAL_MACHINE) != 0) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    winapi::crypt::ProtectionKey key;
    if (const DWORD error = winapi::crypt::LoadUserProtectionKey(key)) return FailWith(error, FALSE);
    std::optional<std::vector<unsigned char>> opened =
        winapi::crypt::OpenBlob(key, BytesOf(dataIn), BytesOf(optionalEntropy));
    // A wrong key, wrong entropy and damaged bytes all end here with the same error.
    if (!opened) return FailWith(ERROR_INVALID_DATA, FALSE);
    // Moving hands over the buffer itself, so no second plain copy is left outside the wiping
    // owner.
    PlainBytes payload{std::move(*opened)};
    if (payload.bytes.size() < kDescriptionSizeBytes) return FailWith(ERROR_INVALID_DATA, FALSE);
    std::uint64_t descriptionBytes = 0;
    for (std::size_t i = 0; i < kDescriptionSizeBytes; ++i) {
        descriptionBytes |= static_cast<std::uint64_t>(payload.bytes[i]) << (8 * i);
    }
    const std::uint64_t available = payload.bytes.size() - kDescriptionSizeBytes;
    // This check keeps the subspans below in range and the UTF-16 units whole. A 10-byte payload
    // has 6 bytes after the size, so a count of 8 is refused for length and 5 for being odd.
    if (descriptionBytes > available || descriptionBytes % sizeof(WCHAR) != 0) {
        return FailWith(ERROR_INVALID_DATA, FALSE);
    }
    const std::span<const unsigned char> all(payload.bytes);
    const std::span<const unsigned char> description = all.subspan(kDescriptionSizeBytes, descriptionBytes);
    const std::span<const unsigned char> data = all.subspan(kDescriptionSizeBytes + descriptionBytes);
    LPWSTR descriptionCopy = nullptr;
    // Without a place to put it, the description is not copied at all.
    if (dataDescription != nullptr && (descriptionCopy = DescriptionToLocal(description)) == nullptr) {
        return FailWith(ERROR_NOT_ENOUGH_MEMORY, FALSE);
    }
    BYTE* copy = CopyToLocal(data.data(), data.size());
    if (copy == nullptr) {
        // The description may be null here when it was not asked for; LocalFree passes that to
        // free, which ignores it.
        LocalFree(descriptionCopy);
        return FailWith(ERROR_NOT_ENOUGH_MEMORY, FALSE);
    }
    // Both copies exist by now, so a failed call never leaves the caller with half of the outputs.
    if (dataDescription != nullptr) *dataDescription = descriptionCopy;
    dataOut->pbData = copy;
    dataOut->cbData = static_cast<DWORD>(data.size());
    return TRUE;
}
