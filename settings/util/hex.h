// Upper-case hexadecimal text of bytes and integers, two digits per byte, the
// most significant first; readers accept either case and skip other
// characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace settings {

std::string ByteToHex(std::uint8_t byte);

// Two digits per byte, in order; null bytes give the empty text.
std::string BytesToHex(const void* bytes, std::uint64_t length);

// Whole bytes, most significant first, leading zero bytes dropped, at least
// one byte: 0 gives "00", 256 gives "0100".
std::string IntegerToHex(std::uint64_t value);

// Decodes digit pairs, skipping any other character (it does not break a
// pair; a last lone digit is ignored). Stores at most `capacity` bytes when a
// buffer is given and returns the number of complete pairs in the whole text,
// which may exceed the capacity. A null buffer only counts.
std::uint64_t HexToBytes(std::string_view text, std::uint8_t* buffer, std::uint64_t capacity);

// The value of the hex digits of the text, in 64 bits (older digits are
// pushed out). `allValid`, when given, tells whether the text was non-empty
// and held nothing but digits.
std::uint64_t HexToInteger(std::string_view text, bool* allValid = nullptr);

}  // namespace settings
