/*
 * Writes integers as decimal text and reads them back without throwing on bad text. Writing goes
 * through one template with a stack buffer sized for the type. Reading has a single scanner that
 * splits a text into sign, saturated magnitude and flags; the two 64-bit parsers turn that into a
 * value, and the narrower parsers clamp the 64-bit result to their own range. The scanner does not
 * apply the sign, as signed and unsigned callers treat it differently.
 */
#include "settings/util/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace settings {

namespace {

// Digits into a local buffer of the longest value's size with its
// terminator, then one allocation for the result.
template <std::size_t BufferSize, class T>
std::string DecimalText(T value) {
    // to_chars writes no terminator, so the text ends at result.ptr. The buffer must fit the
    // longest value: 20 digits for 64 bits, or a minus and 10 digits for a signed 32-bit value.
    std::array<char, BufferSize> digits;
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), result.ptr);
}

bool IsFormattedInputSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The sign and the digit run at the start of a text, the magnitude saturated
// at the unsigned 64-bit maximum.
struct DecimalPrefix {
    std::uint64_t magnitude = 0;
    bool negative = false;
    bool hasDigits = false;
    bool overflow = false;
};

DecimalPrefix ReadDecimalPrefix(std::string_view text) {
    DecimalPrefix prefix;
    std::size_t i = 0;
    while (i < text.size() && IsFormattedInputSpace(text[i])) ++i;
    // Only one sign is taken; in "+-5" the minus then ends the scan with no digits found.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        prefix.negative = text[i] == '-';
        ++i;
    }
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        prefix.hasDigits = true;
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        // Tests before multiplying, so the product cannot wrap. With 1844674407370955161 read so
        // far, a next digit 5 still fits and gives the maximum, while 6 lowers the limit to
        // 1844674407370955160 and saturates. The flag keeps later digits from changing the result.
        if (prefix.overflow || prefix.magnitude > (kMax - digit) / 10) {
            prefix.overflow = true;
            prefix.magnitude = kMax;
        } else {
            prefix.magnitude = prefix.magnitude * 10 + digit;
        }
    }
    return prefix;
}

template <class T>
bool StoreSaturatedUnsigned(std::string_view text, T& out) {
    const auto parsed = ParseUInt64(text);
    if (!parsed.ok) return false;
    constexpr std::uint64_t kLimit = std::numeric_limits<T>::max();
    // The clamp sees the value after a minus has wrapped it: "-1" becomes 2^64 - 1 and so gives
    // 255 for an 8-bit target, not 0.
    out = static_cast<T>(parsed.value > kLimit ? kLimit : parsed.value);
    return true;
}

}  // namespace

std::string UInt64ToString(std::uint64_t value) { return DecimalText<21>(value); }

std::string UInt32ToString(std::uint32_t value) { return DecimalText<11>(value); }

std::string UInt16ToString(std::uint16_t value) { return UInt32ToString(value); }

std::string UInt8ToString(std::uint8_t value) { return UInt32ToString(value); }

std::string Int32ToString(std::int32_t value) { return DecimalText<12>(value); }

std::string Int8ToString(std::int8_t value) { return Int32ToString(value); }

int FormatString(char* buffer, std::size_t size, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // vsnprintf accepts a null buffer only with size 0; the call then just measures.
    const int length = std::vsnprintf(buffer, buffer == nullptr ? 0 : size, format, arguments);
    va_end(arguments);
    return length;
}

std::string StringFromCString(const char* text) { return text == nullptr ? std::string() : std::string(text); }

ParsedNumber<std::uint64_t> ParseUInt64(std::string_view text) {
    const DecimalPrefix prefix = ReadDecimalPrefix(text);
    if (!prefix.hasDigits) return {0, false};
    // Must come before the sign is applied, or an overflowing negative text would give 1 instead
    // of the maximum.
    if (prefix.overflow) return {prefix.magnitude, true};
    return {prefix.negative ? 0 - prefix.magnitude : prefix.magnitude, true};
}

ParsedNumber<std::int64_t> ParseInt64(std::string_view text) {
    const DecimalPrefix prefix = ReadDecimalPrefix(text);
    if (!prefix.hasDigits) return {0, false};
    constexpr std::uint64_t kMaxMagnitude = std::numeric_limits<std::int64_t>::max();
    if (prefix.negative) {
        // A magnitude of exactly 2^63 also lands here and gets its exact value, the minimum.
        // Smaller ones fit the signed type, so the cast and negation below cannot overflow.
        if (prefix.magnitude > kMaxMagnitude) return {std::numeric_limits<std::int64_t>::min(), true};
        return {-static_cast<std::int64_t>(prefix.magnitude), true};
    }
    if (prefix.magnitude > kMaxMagnitude) return {std::numeric_limits<std::int64_t>::max(), true};
    return {static_cast<std::int64_t>(prefix.magnitude), true};
}

bool ParseUInt8(std::string_view text, std::uint8_t& out) { return StoreSaturatedUnsigned(text, out); }

bool ParseUInt16(std::string_view text, std::uint16_t& out) { return StoreSaturatedUnsigned(text, out); }

bool ParseUInt32(std::string_view text, std::uint32_t& out) { return StoreSaturatedUnsigned(text, out); }

bool ParseInt32(std::string_view text, std::int32_t& out) {
    const auto parsed = ParseInt64(text);
    if (!parsed.ok) return false;
    // Clamped while still 64 bits wide, since narrowing first would wrap: 3000000000 gives
    // 2147483647.
    out = static_cast<std::int32_t>(std::clamp<std::int64_t>(parsed.value, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
    return true;
}

}  // namespace settings
