/*
 * Pads, keys and runs the AES-CBC cipher for two uses: enciphering a text to hex and deciphering a
 * language file into a caller's buffer. Both check the length first, derive key and IV into a
 * scratch object, copy the input into its work buffer, pad it there and hand it to the cipher. The
 * scratch destructor wipes all three on return or on an exception.
 */
#include "settings/util/secret_cipher.h"

#include <string.h>

#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

#include "settings/util/aes_cbc.h"
#include "settings/util/cipher_keys.h"
#include "settings/util/hex.h"

namespace settings {
namespace {

// The cipher counts (length + 16) / 16 blocks in signed 32 bits.
constexpr std::uint64_t kMaxCipherLength = std::numeric_limits<std::int32_t>::max() - kAesBlockSize;

// Key, IV and a work buffer of one call, cleared however the call ends.
struct CipherScratch {
    std::array<std::uint8_t, kAesKeySize> key{};
    std::array<std::uint8_t, kAesBlockSize> iv{};
    std::vector<std::uint8_t> work;

    CipherScratch() = default;
    CipherScratch(const CipherScratch&) = delete;
    CipherScratch& operator=(const CipherScratch&) = delete;
    ~CipherScratch() {
        explicit_bzero(key.data(), key.size());
        explicit_bzero(iv.data(), iv.size());
        // Wipes the current size only. Each call sizes the vector once, before filling it, so no
        // earlier block with secret bytes is left behind by a reallocation.
        explicit_bzero(work.data(), work.size());
    }
};

// Fills the bytes behind `length` up to the end of `buffer` with the pad
// value: the pad count less one.
void AppendPadding(std::vector<std::uint8_t>& buffer, std::size_t length) {
    // The buffer must be longer than `length`, or the pad value would underflow. For 5 bytes in a
    // 16-byte buffer, 11 bytes of value 10 are written.
    const std::size_t padCount = buffer.size() - length;
    std::memset(buffer.data() + length, static_cast<int>(padCount - 1), padCount);
}

bool LanguageLengthIsAccepted(const std::uint8_t* input, std::uint64_t length, const std::uint8_t* output,
                              std::uint64_t outputSize) {
    if (input == nullptr || output == nullptr || length == 0 || outputSize == 0) {
        return false;
    }
    if (length > kMaxCipherLength) {
        return false;
    }
    // Rounds up to the next whole block, adding a full one when the length is already a multiple:
    // 20 gives 32, and so does 32 - 16 = 16.
    const std::uint64_t paddedSize = length - length % kAesBlockSize + kAesBlockSize;
    return outputSize == paddedSize;
}

}  // namespace

std::string EncryptPasswordToHex(std::string_view text) {
    const std::size_t length = text.size();
    // The length is later cast to a signed 32-bit value, so this check has to come first.
    if (length > kMaxCipherLength) {
        throw std::length_error("EncryptPasswordToHex: text too long for the cipher");
    }
    const std::size_t padCount = kAesBlockSize - length % kAesBlockSize;

    CipherScratch scratch;
    DerivePasswordKey(scratch.key.data(), scratch.iv.data());
    scratch.work.resize(length + padCount);
    std::memcpy(scratch.work.data(), text.data(), length);
    AppendPadding(scratch.work, length);

    std::vector<std::uint8_t> cipherText(scratch.work.size());
    // The cipher gets the length without padding and adds the last block in its own count: for 20
    // bytes, (20 + 16) / 16 = 2 blocks, matching the 32 bytes of the padded buffer.
    AesCbcCipher(scratch.work.data(), scratch.work.size(), static_cast<std::int32_t>(length), cipherText.data(),
                 cipherText.size(), scratch.key.data(), scratch.iv.data(), kAesCbcEncipher);
    return BytesToHex(cipherText.data(), cipherText.size());
}

bool DecryptLanguageData(const std::uint8_t* input, std::uint64_t length, std::uint8_t* output,
                         std::uint64_t outputSize) {
    if (!LanguageLengthIsAccepted(input, length, output, outputSize)) {
        return false;
    }
    CipherScratch scratch;
    DeriveLanguageKey(scratch.key.data(), scratch.iv.data());
    // The check above has shown outputSize to be the padded size, so at least one byte remains for
    // the padding.
    scratch.work.resize(outputSize);
    std::memcpy(scratch.work.data(), input, length);
    AppendPadding(scratch.work, length);

    // Comes after the checks, so a refused call leaves the output as it was, and after the copy of
    // the input, so clearing cannot destroy input that shares the memory.
    std::memset(output, 0, outputSize);
    AesCbcCipher(scratch.work.data(), scratch.work.size(), static_cast<std::int32_t>(length), output, outputSize,
                 scratch.key.data(), scratch.iv.data(), kAesCbcDecipher);
    return true;
}

}  // namespace settings
