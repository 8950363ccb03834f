// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace settings {

// 4 * ceil(length / 3) characters; a length of 0 gives the empty text.
std::string Base64Encode(const void* bytes, std::uint64_t length);

// Decodes into `buffer`, at most `capacity` bytes; bytes beyond the capacity
// are dropped and the decode still succeeds. A null buffer only counts, so a
// first call gives the decoded size. Characters outside the alphabet are
// skipped. False when the text is 1 to 3 characters long or ends inside a
// group; bytes stored before that stay in the buffer. `decodedCount`, when
// given, receives the number of bytes decoded (stored).
bool Base64Decode(std::string_view text, std::uint8_t* buffer, std::uint64_t capacity,
                  std::uint64_t* decodedCount = nullptr);

// Decodes the whole text into `bytes` (any bytes, NUL included): false with
// `bytes` untouched when the text does not decode.
bool Base64DecodeAll(std::string_view text, std::string& bytes);

// The Base64 of the text's bytes and its terminating NUL.
std::string Base64EncodeString(const std::string& text);

// Reverses Base64EncodeString: true with the text in `out`, or false with
// `out` untouched when the decoded bytes are not one NUL-terminated text.
bool Base64DecodeString(std::string_view text, std::string& out);

}  // namespace settings
