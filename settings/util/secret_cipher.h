// The two ciphered uses of AES-256-CBC: secret texts sent to the device and
// the language file read beside the libraries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace settings {

// Enciphers the bytes of `text` with the password key after padding them to
// whole blocks: p = 16 - (n mod 16) bytes (1 to 16) of value p - 1. Returns
// the cipher text as 2 * (n + p) upper-case hexadecimal digits. Throws
// std::length_error for a text the cipher cannot take (2^31 - 16 bytes or more).
std::string EncryptPasswordToHex(std::string_view text);

// Deciphers `length` bytes of a language file into `output`, which must hold
// exactly P = length - (length mod 16) + 16 bytes: the input is padded to P
// bytes (P - length bytes of value P - length - 1) and all P deciphered bytes
// are written; the padding is neither checked nor removed. Returns false, with
// the output untouched, for a null buffer, a length of 0 or above
// 2^31 - 17, or an output size other than P.
bool DecryptLanguageData(const std::uint8_t* input, std::uint64_t length, std::uint8_t* output,
                         std::uint64_t outputSize);

}  // namespace settings
