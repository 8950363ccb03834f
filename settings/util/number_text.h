// Numbers to decimal text and back. Reading saturates at the target type's
// limits; a text without a number leaves the target unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace settings {

std::string UInt64ToString(std::uint64_t value);
std::string UInt32ToString(std::uint32_t value);
std::string UInt16ToString(std::uint16_t value);
std::string UInt8ToString(std::uint8_t value);
std::string Int32ToString(std::int32_t value);
std::string Int8ToString(std::int8_t value);

// printf-style formatting into `buffer` (cut to size - 1 characters and
// always terminated), or nothing written when `buffer` is null. Returns the
// length the whole text needs, without its terminator (negative when the
// format cannot be applied).
[[gnu::format(printf, 3, 4)]] int FormatString(char* buffer, std::size_t size, const char* format, ...);

// Null gives the empty text.
std::string StringFromCString(const char* text);

template <class T>
struct ParsedNumber {
    T value;
    bool ok;
};

// The number at the start of a text, read as "%llu" / "%lld" read it:
// leading white space, an optional sign, then decimal digits; trailing
// characters are ignored. No number gives {0, false}. A minus sign negates an
// unsigned value modulo 2^64. Digits beyond the 64-bit range saturate: at the
// unsigned maximum whatever the sign, and at the signed minimum or maximum.
ParsedNumber<std::uint64_t> ParseUInt64(std::string_view text);
ParsedNumber<std::int64_t> ParseInt64(std::string_view text);

// False with `out` untouched when the text has no number; else `out` is the
// value saturated to the type's range, and true.
bool ParseUInt8(std::string_view text, std::uint8_t& out);
bool ParseUInt16(std::string_view text, std::uint16_t& out);
bool ParseUInt32(std::string_view text, std::uint32_t& out);
bool ParseInt32(std::string_view text, std::int32_t& out);

}  // namespace settings
