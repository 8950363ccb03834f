/*
 * Converts bytes to Base64 text and back through one alphabet and a reverse table built from it.
 * Decoding goes through DecodeGroups, which gathers four sextets per group with ReadSextet and
 * passes up to three bytes to a ByteSink that stores them or, without a buffer, only counts.
 * Base64DecodeAll and Base64DecodeString rely on this to measure first and then decode into a
 * string of the right size.
 */
#include "settings/util/base64.h"

#include <array>
#include <limits>
#include <utility>

namespace settings {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr std::int8_t kInvalid = -1;

// Derived from kAlphabet so that the two directions cannot disagree; '=' is not in it and maps to
// kInvalid like any foreign byte.
constexpr std::array<std::int8_t, 256> kDecodingTable = [] {
    std::array<std::int8_t, 256> table{};
    table.fill(kInvalid);
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}();

int SextetOf(char c) { return kDecodingTable[static_cast<unsigned char>(c)]; }

bool IsAlphabetOrPadding(char c) { return c == kPadding || SextetOf(c) != kInvalid; }

bool EndsInForeignCharacter(std::string_view text) {
    // Needs at least 3 characters, or the start index would wrap around; DecodeGroups rejects
    // shorter texts first.
    for (std::size_t i = text.size() - 3; i < text.size(); ++i) {
        if (!IsAlphabetOrPadding(text[i])) return true;
    }
    return false;
}

std::string WithoutForeignCharacters(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
        if (IsAlphabetOrPadding(c)) cleaned.push_back(c);
    }
    return cleaned;
}

// Where decoded bytes go: stored while below the limit, counted either way
// up to it.
struct ByteSink {
    std::uint8_t* buffer;
    std::uint64_t limit;
    std::uint64_t count = 0;

    bool Full() const { return count >= limit; }
    // Does not check the limit itself, so callers test Full() before each call.
    void Put(std::uint8_t byte) {
        if (buffer != nullptr) buffer[count] = byte;
        ++count;
    }
};

// Reads the next 6-bit value at `position`: foreign characters are skipped,
// positions in the padding read as 0. False when the text ends first.
bool ReadSextet(std::string_view text, std::size_t paddingStart, std::size_t& position, std::uint32_t& sextet) {
    while (position < text.size()) {
        // Zeros in place of the padding let the last group complete its four sextets.
        if (position >= paddingStart) {
            ++position;
            sextet = 0;
            return true;
        }
        const int value = SextetOf(text[position++]);
        if (value != kInvalid) {
            sextet = static_cast<std::uint32_t>(value);
            return true;
        }
    }
    return false;
}

std::size_t PaddingCount(std::string_view text) {
    if (text.ends_with("==")) return 2;
    if (text.ends_with('=')) return 1;
    return 0;
}

bool DecodeGroups(std::string_view text, ByteSink& sink) {
    if (text.empty()) return true;
    if (text.size() < 4) return false;
    // Padding is recognized only at the very end, so trailing foreign characters must go first:
    // "TQ==" plus a newline becomes "TQ==". The cleaned text has none left, so this recurses once
    // at most.
    if (EndsInForeignCharacter(text)) return DecodeGroups(WithoutForeignCharacters(text), sink);

    const std::size_t padding = PaddingCount(text);
    const std::size_t paddingStart = text.size() - padding;
    std::size_t position = 0;
    while (position < paddingStart) {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint32_t sextet = 0;
            if (!ReadSextet(text, paddingStart, position, sextet)) return false;
            bits = (bits << 6) | sextet;
        }
        // An unpadded last group gets here as well, hence the checks of `padding` below. "TQ=="
        // gives bits 0x4D0000 with two paddings, so only the byte 0x4D is stored.
        const bool reachedPadding = position >= paddingStart;
        // Keeps reading when the sink is full, so a text that ends inside a group still fails.
        if (sink.Full()) continue;
        sink.Put(static_cast<std::uint8_t>(bits >> 16));
        if (!sink.Full() && !(reachedPadding && padding == 2)) sink.Put(static_cast<std::uint8_t>(bits >> 8));
        if (!sink.Full() && !(reachedPadding && padding >= 1)) sink.Put(static_cast<std::uint8_t>(bits));
    }
    return true;
}

}  // namespace

std::string Base64Encode(const void* bytes, std::uint64_t length) {
    const auto* in = static_cast<const std::uint8_t*>(bytes);
    // Filling with '=' up front means a short last group only has to overwrite the characters it
    // has: one input byte writes two and leaves two.
    std::string text((length + 2) / 3 * 4, kPadding);
    std::size_t out = 0;
    for (std::uint64_t i = 0; i < length; i += 3) {
        const std::uint64_t available = length - i;
        std::uint32_t bits = std::uint32_t{in[i]} << 16;
        if (available > 1) bits |= std::uint32_t{in[i + 1]} << 8;
        if (available > 2) bits |= in[i + 2];
        text[out++] = kAlphabet[(bits >> 18) & 0x3F];
        text[out++] = kAlphabet[(bits >> 12) & 0x3F];
        if (available > 1) text[out] = kAlphabet[(bits >> 6) & 0x3F];
        if (available > 2) text[out + 1] = kAlphabet[bits & 0x3F];
        out += 2;
    }
    return text;
}

bool Base64Decode(std::string_view text, std::uint8_t* buffer, std::uint64_t capacity, std::uint64_t* decodedCount) {
    // Without a buffer the limit is the largest count, so `capacity` is ignored and the whole size
    // is measured.
    ByteSink sink{buffer, buffer != nullptr ? capacity : std::numeric_limits<std::uint64_t>::max()};
    const bool decoded = DecodeGroups(text, sink);
    if (decodedCount != nullptr) *decodedCount = sink.count;
    return decoded;
}

bool Base64DecodeAll(std::string_view text, std::string& bytes) {
    std::uint64_t size = 0;
    if (!Base64Decode(text, nullptr, 0, &size)) return false;
    std::string decoded(size, '\0');
    // The result needs no check, since the same text has just decoded in the counting pass.
    Base64Decode(text, reinterpret_cast<std::uint8_t*>(decoded.data()), size);
    bytes = std::move(decoded);
    return true;
}

// The extra byte is the NUL that c_str() guarantees, so even an empty text encodes to something:
// "AA==".
std::string Base64EncodeString(const std::string& text) { return Base64Encode(text.c_str(), text.size() + 1); }

bool Base64DecodeString(std::string_view text, std::string& out) {
    std::uint64_t size = 0;
    // An encoded text contains at least its NUL, so size 0 is refused; this also keeps the index
    // size - 1 below valid.
    if (!Base64Decode(text, nullptr, 0, &size) || size == 0) return false;
    std::string decoded(size + 1, '\0');
    std::uint64_t count = 0;
    if (!Base64Decode(text, reinterpret_cast<std::uint8_t*>(decoded.data()), size + 1, &count)) return false;
    if (count != size || decoded[size - 1] != '\0') return false;
    out.assign(decoded.c_str());
    return true;
}

}  // namespace settings
