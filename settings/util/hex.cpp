/*
 * Converts bytes and integers to hex text and back. Each writer appends to a string through the
 * helper for one byte, which fixes the two-digit width and the upper case. Both readers classify
 * one character at a time through the same digit lookup and step over what it rejects. No state is
 * kept between calls.
 */
#include "settings/util/hex.h"

namespace settings {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendByteHex(std::string& text, std::uint8_t byte) {
    text.push_back(kHexDigits[byte >> 4]);
    text.push_back(kHexDigits[byte & 0x0F]);
}

// The value of a hex digit of either case, or -1 for any other character.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void AppendIntegerHex(std::string& text, std::uint64_t value) {
    // Recursion writes the higher bytes first, at most eight calls deep: 0x1234 appends "12" for
    // 0x12, then "34" for its own low byte.
    if (value >= 256) AppendIntegerHex(text, value >> 8);
    AppendByteHex(text, static_cast<std::uint8_t>(value));
}

}  // namespace

std::string ByteToHex(std::uint8_t byte) {
    std::string text;
    AppendByteHex(text, byte);
    return text;
}

std::string BytesToHex(const void* bytes, std::uint64_t length) {
    std::string text;
    if (bytes == nullptr) return text;
    text.reserve(2 * length);
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    for (std::uint64_t i = 0; i < length; ++i) AppendByteHex(text, p[i]);
    return text;
}

std::string IntegerToHex(std::uint64_t value) {
    std::string text;
    text.reserve(16);
    AppendIntegerHex(text, value);
    return text;
}

std::uint64_t HexToBytes(std::string_view text, std::uint8_t* buffer, std::uint64_t capacity) {
    std::uint64_t pairs = 0;
    // -1 marks that no digit is waiting, since 0 is a valid nibble. In "4x1" the 4 waits across
    // the x and pairs with the 1 to 0x41.
    int highNibble = -1;
    for (char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0) continue;
        if (highNibble < 0) {
            highNibble = digit;
            continue;
        }
        if (buffer != nullptr && pairs < capacity) {
            buffer[pairs] = static_cast<std::uint8_t>((highNibble << 4) | digit);
        }
        // Goes on counting past the capacity, so the store above needs its own bound.
        ++pairs;
        highNibble = -1;
    }
    return pairs;
}

std::uint64_t HexToInteger(std::string_view text, bool* allValid) {
    bool valid = !text.empty();
    std::uint64_t value = 0;
    for (char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            valid = false;
            continue;
        }
        // A skipped character causes no shift: "1G2" gives 0x12 with valid false.
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    if (allValid != nullptr) *allValid = valid;
    return value;
}

}  // namespace settings
