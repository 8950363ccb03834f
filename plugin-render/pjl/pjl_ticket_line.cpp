/*
 * Formats one SET line from a key, a value and a quoting mode. Quotes are decided on the value as
 * given and the characters are filtered afterwards, so a"b loses its inner quote but is still
 * written in quotes.
 */
#include "plugin-render/pjl/pjl_ticket_line.h"

#include <algorithm>

namespace ostrak {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAsciiAlphanumeric(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Letters and digits go bare, and so does -12, but -1.5 is quoted because of the dot.
bool NeedsQuotes(std::string_view value) {
    if (value.empty()) return false;
    if (value.front() == '-') return FindNonDigitAfterSign(value).has_value();
    return !std::all_of(value.begin(), value.end(), IsAsciiAlphanumeric);
}

// PJL strings take no double quote and no control character but tab.
bool KeptInValue(char c) {
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and would
    // be dropped.
    const auto byte = static_cast<unsigned char>(c);
    return c != '"' && (byte >= 0x20 || c == '\t') && byte != 0x7F;
}

}  // namespace

std::optional<std::size_t> FindNonDigitAfterSign(std::string_view text) {
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (!IsDigit(text[at])) return at;
    }
    return std::nullopt;
}

std::string PjlSetLine(std::string_view key, std::string_view value, PjlQuoting quoting) {
    if (key.empty()) return {};
    const bool quoted = quoting == PjlQuoting::Always || NeedsQuotes(value);
    std::string line = "@PJL SET ";
    // The 5 covers the equals sign, two quotes and the line end.
    line.reserve(line.size() + key.size() + value.size() + 5);
    line += key;
    line += '=';
    if (quoted) line += '"';
    std::copy_if(value.begin(), value.end(), std::back_inserter(line), KeptInValue);
    if (quoted) line += '"';
    line += "\r\n";
    return line;
}

}  // namespace ostrak
