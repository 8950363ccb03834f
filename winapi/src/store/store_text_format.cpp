/*
 * Turns a key tree into the lines of a store file and back. FormatStore walks the keys and their
 * values, escaping names and writing data as hex digits, and gives up on the first key or name it
 * could not read back. ParseStore takes the text line by line and hands key and value lines to
 * ParseLine, which splits them into words and undoes the escapes. Both directions share one key
 * limit check and the same header and end lines, so a change to the written form needs its
 * counterpart in the reader.
 */
#include "store/store_text_format.h"

#include <charconv>
#include <vector>

#include "text/hex_digit.h"
#include "text/wide_text.h"

namespace winapi::store {

namespace {

constexpr std::string_view kHeader = "winapi-store 1";
constexpr std::string_view kEnd = "end";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Space and newline separate words and lines and "%" starts an escape, so none may stand raw in a
// name. The parameter is unsigned because UTF-8 bytes from 0x80 up would be negative in a signed
// char and pass the first test.
bool NeedsEscape(unsigned char byte) { return byte <= 0x20 || byte == 0x7F || byte == '%'; }

// False for a name that is not well-formed UTF-16.
bool AppendEscaped(std::string& out, std::u16string_view name) {
    const std::optional<std::string> utf8 = Utf8FromWide(name);
    if (!utf8) return false;
    for (const char c : *utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsEscape(byte)) {
            out += '%';
            // High digit first: a space, 0x20, becomes "%20".
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xF];
        } else {
            out += c;
        }
    }
    return true;
}

// Undoes AppendEscaped; nothing for a broken escape or for bytes that do not convert to UTF-16.
std::optional<std::u16string> Unescape(std::string_view text) {
    std::string utf8;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            utf8 += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" has size 2, so 0 + 2 >= 2 refuses it.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexDigitValue(text[i + 1]);
        const int low = HexDigitValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        utf8 += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step passes the "%".
        i += 2;
    }
    // Converted only once all bytes are together, since one character may be spread over several
    // escapes, as in "%C3%A9".
    return WideFromUtf8(utf8);
}

std::optional<std::vector<BYTE>> DecodeHex(std::string_view text) {
    if (text == "-") return std::vector<BYTE>{};
    // An empty word is refused because "-" is the only spelling of no data. An odd count would
    // leave half a byte.
    if (text.empty() || text.size() % 2 != 0) return std::nullopt;
    std::vector<BYTE> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigitValue(text[i]);
        const int low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<BYTE>(high * 16 + low));
    }
    return bytes;
}

// Two spaces in a row give an empty word between them, which changes the word count, so ParseLine
// refuses such a line.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(' ', start);
        words.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return words;
        start = end + 1;
    }
}

// The prefix keeps a word from being empty: the top key is a lone "\" and a value without a name a
// lone "=".
std::optional<std::string_view> StripPrefix(std::string_view word, char prefix) {
    if (word.empty() || word.front() != prefix) return std::nullopt;
    return word.substr(1);
}

// One "key" or "value" line into the tree; `current` is the key that the
// values go to.
bool ParseLine(std::string_view line, KeyTree& tree, StoreKey*& current) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.size() == 2 && words[0] == "key") {
        const auto escapedPath = StripPrefix(words[1], '\\');
        const auto path = escapedPath ? Unescape(*escapedPath) : std::nullopt;
        if (!path || !KeyPathWithinLimits(*path)) return false;
        // Replaces the previous key, so the value lines that follow go to this one.
        current = &tree.CreateKey(*path);
        return true;
    }
    // A value line before the first key line has no key to go to and is refused.
    if (words.size() == 4 && words[0] == "value" && current != nullptr) {
        DWORD type = 0;
        const auto [end, error] = std::from_chars(words[1].begin(), words[1].end(), type);
        const auto escapedName = StripPrefix(words[2], '=');
        const auto name = escapedName ? Unescape(*escapedName) : std::nullopt;
        auto data = DecodeHex(words[3]);
        // The number must fill its whole word, so "4x" fails, as does a type too large for 32
        // bits. The tree is touched only after all parts have passed.
        if (error != std::errc() || end != words[1].end() || !name || !data) return false;
        current->SetValue(*name, type, std::move(*data));
        return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> FormatStore(const KeyTree& tree) {
    std::string out(kHeader);
    out += '\n';
    for (const StoreKey& key : tree.Keys()) {
        out += "key \\";
        // The same limit that ParseLine applies, checked here so that no text is produced that it
        // would refuse. The partly built text is dropped.
        if (!KeyPathWithinLimits(key.path) || !AppendEscaped(out, key.path)) return std::nullopt;
        out += '\n';
        for (const StoreValue& value : key.values) {
            out += "value ";
            out += std::to_string(value.type);
            out += " =";
            if (!AppendEscaped(out, value.name)) return std::nullopt;
            out += ' ';
            // Stands in for the missing digits, so that the line still has four words.
            if (value.data.empty()) out += '-';
            for (const BYTE byte : value.data) {
                out += kHexDigits[byte >> 4];
                out += kHexDigits[byte & 0xF];
            }
            out += '\n';
        }
    }
    out += kEnd;
    out += '\n';
    return out;
}

std::optional<KeyTree> ParseStore(std::string_view text) {
    KeyTree tree;
    // Points into `tree`; null until the first key line.
    StoreKey* current = nullptr;
    bool headerSeen = false;
    bool ended = false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Even the last line needs its newline, so a text cut in the middle of a line is refused
        // here.
        if (end == std::string_view::npos || ended) return std::nullopt;  // cut short, or past "end"
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!headerSeen) {
            if (line != kHeader) return std::nullopt;
            headerSeen = true;
        } else if (line == kEnd) {
            ended = true;
        } else if (!ParseLine(line, tree, current)) {
            return std::nullopt;
        }
    }
    // Catches a text cut exactly between two lines, and an empty one.
    if (!ended) return std::nullopt;
    return tree;
}

}  // namespace winapi::store
