// OpenSSL as the reference for the cipher and digest tests, plus seeded
// random test data.
#pragma once

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace cipher_oracle {

using Bytes = std::vector<std::uint8_t>;

// AES-256-CBC of whole blocks, without padding.
inline Bytes Aes256Cbc(const std::uint8_t* key, const std::uint8_t* iv, const Bytes& data, bool encipher) {
    // The smart pointer frees the context on the throwing path as well as on return. A failed
    // allocation is caught by the condition below.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    Bytes result(data.size());
    int written = 0;
    int finalWritten = 0;
    // Padding goes off after the init and before the first update. Data that is not a multiple of
    // 16 bytes then makes the final step fail and ends in the exception.
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key, iv, encipher ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1 ||
        EVP_CipherUpdate(context.get(), result.data(), &written, data.data(), static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), result.data() + written, &finalWritten) != 1 ||
        static_cast<std::size_t>(written + finalWritten) != data.size()) {
        throw std::runtime_error("OpenSSL AES-256-CBC failed");
    }
    return result;
}

// Throws unless OpenSSL reports all 32 bytes, so a returned array is a complete digest.
inline std::array<std::uint8_t, 32> Sha256(const void* bytes, std::size_t length) {
    std::array<std::uint8_t, 32> digest{};
    unsigned int digestLength = 0;
    if (EVP_Digest(bytes, length, digest.data(), &digestLength, EVP_sha256(), nullptr) != 1 ||
        digestLength != digest.size()) {
        throw std::runtime_error("OpenSSL SHA-256 failed");
    }
    return digest;
}

// Advances the caller's generator, so what a fixed seed yields here depends on the draws made
// before. The distribution runs over int because the standard does not allow 8-bit types for it.
inline Bytes RandomBytes(std::mt19937& random, std::size_t count) {
    std::uniform_int_distribution<int> byte(0, 255);
    Bytes bytes(count);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(byte(random));
    }
    return bytes;
}

// Takes two digits at a time; a single digit left at the end is dropped, so "0a1" gives just 0x0A.
inline Bytes FromHex(const char* hex) {
    Bytes bytes;
    for (const char* p = hex; p[0] != '\0' && p[1] != '\0'; p += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(p, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace cipher_oracle
