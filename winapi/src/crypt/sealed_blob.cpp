/*
 * Seals a payload with AES-256-GCM into one contiguous blob and opens it again. SealBlob writes
 * the magic, draws a nonce, encrypts behind the header and fills in the tag last; OpenBlob checks
 * size and magic, decrypts, and returns the payload only when the tag verifies. Both pass the same
 * authenticated data through AddAuthenticatedData before the payload, so changing what it feeds in
 * makes existing blobs impossible to open.
 */
#include "crypt/sealed_blob.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

namespace winapi::crypt {
namespace {

constexpr unsigned char kMagic[kBlobMagicSize] = {'W', 'P', 'B', '1'};

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// The authenticated data: the magic, the entropy's length (32 bits, little
// endian) and the entropy.
bool AddAuthenticatedData(EVP_CIPHER_CTX* context, std::span<const unsigned char> entropy) {
    // Callers have passed the size through FitsInt, so neither this cast nor the int cast below
    // loses bits.
    const auto length = static_cast<std::uint32_t>(entropy.size());
    const unsigned char lengthBytes[4] = {static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
                                          static_cast<unsigned char>(length >> 16),
                                          static_cast<unsigned char>(length >> 24)};
    int ignored = 0;
    // A null output buffer tells EVP that the bytes are to be authenticated, not encrypted. The
    // order must be the same for sealing and opening.
    return EVP_CipherUpdate(context, nullptr, &ignored, kMagic, sizeof kMagic) == 1 &&
           EVP_CipherUpdate(context, nullptr, &ignored, lengthBytes, sizeof lengthBytes) == 1 &&
           (entropy.empty() ||
            EVP_CipherUpdate(context, nullptr, &ignored, entropy.data(), static_cast<int>(entropy.size())) == 1);
}

// Leaves room for the 32-byte header, so a payload that passes still fits an int once the header
// is added.
bool FitsInt(std::size_t size) { return size <= static_cast<std::size_t>(INT_MAX) - kBlobPayloadOffset; }

}  // namespace

std::optional<std::vector<unsigned char>> SealBlob(const ProtectionKey& key, std::span<const unsigned char> payload,
                                                   std::span<const unsigned char> entropy) {
    if (!FitsInt(payload.size()) || !FitsInt(entropy.size())) return std::nullopt;
    // GCM ciphertext is as long as its plaintext: a 100-byte payload makes a 132-byte blob.
    std::vector<unsigned char> blob(kBlobPayloadOffset + payload.size());
    std::copy(std::begin(kMagic), std::end(kMagic), blob.begin() + kBlobMagicOffset);
    unsigned char* nonce = blob.data() + kBlobNonceOffset;
    // GCM loses its protection when a nonce repeats under one key, so a failing generator ends the
    // seal.
    if (RAND_bytes(nonce, static_cast<int>(kBlobNonceSize)) != 1) return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new());
    int written = 0;
    int finished = 0;
    // The steps run in this order and stop at the first failure. The tag can be fetched only after
    // EncryptFinal has completed it.
    if (context == nullptr ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.bytes.data(), nonce) != 1 ||
        !AddAuthenticatedData(context.get(), entropy) ||
        EVP_EncryptUpdate(context.get(), blob.data() + kBlobPayloadOffset, &written, payload.data(),
                          static_cast<int>(payload.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), blob.data() + kBlobPayloadOffset + written, &finished) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kBlobTagSize),
                            blob.data() + kBlobTagOffset) != 1) {
        return std::nullopt;
    }
    return blob;
}

std::optional<std::vector<unsigned char>> OpenBlob(const ProtectionKey& key, std::span<const unsigned char> blob,
                                                   std::span<const unsigned char> entropy) {
    // The size test comes first, because the magic, nonce and tag are read at fixed offsets within
    // the first 32 bytes.
    if (blob.size() < kBlobPayloadOffset || !FitsInt(blob.size()) || !FitsInt(entropy.size()) ||
        !std::equal(std::begin(kMagic), std::end(kMagic), blob.begin() + kBlobMagicOffset)) {
        return std::nullopt;
    }
    const std::span<const unsigned char> sealed = blob.subspan(kBlobPayloadOffset);
    std::vector<unsigned char> payload(sealed.size());
    unsigned char tag[kBlobTagSize];
    // The control call takes a non-const pointer, while the blob is read-only, hence the local
    // copy.
    std::copy_n(blob.begin() + kBlobTagOffset, kBlobTagSize, tag);
    CipherContext context(EVP_CIPHER_CTX_new());
    int written = 0;
    int finished = 0;
    // DecryptUpdate writes plaintext that is not yet verified. DecryptFinal compares the tag,
    // which must be set before it, and a mismatch returns nothing.
    if (context == nullptr ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.bytes.data(),
                           blob.data() + kBlobNonceOffset) != 1 ||
        !AddAuthenticatedData(context.get(), entropy) ||
        EVP_DecryptUpdate(context.get(), payload.data(), &written, sealed.data(), static_cast<int>(sealed.size())) !=
            1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kBlobTagSize), tag) != 1 ||
        EVP_DecryptFinal_ex(context.get(), payload.data() + written, &finished) != 1) {
        return std::nullopt;
    }
    return payload;
}

}  // namespace winapi::crypt
