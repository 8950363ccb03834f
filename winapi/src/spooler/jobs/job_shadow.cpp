// The text of a job's shadow file: its fields, escaped, and read back.
#include "winapi/job_shadow.h"

#include <charconv>
#include <iterator>
#include <vector>

#include "text/hex_digit.h"

namespace winapi {
namespace {

// Turns a JobShadow into text with one "name=value" line per field, and reads such text back. The
// job number comes first and the text fields follow in table order; writer and reader share the
// names and the table, so they agree on the layout. Values are escaped so that none holds a line
// feed of its own, which lets the reader split the text into lines before it unescapes anything. A
// text that fails a check gives nullopt, not a partly filled shadow.
constexpr std::string_view kJobIdName = "JobId";

struct TextField {
    std::string_view name;
    std::string JobShadow::*member;
};

// The order is part of the format: the reader expects line i + 1 to hold entry i. Adding, renaming
// or reordering entries makes texts written earlier unreadable.
constexpr TextField kTextFields[] = {
    {"Printer", &JobShadow::printer},
    {"Port", &JobShadow::port},
    {"Document", &JobShadow::document},
    {"Datatype", &JobShadow::datatype},
};
constexpr std::size_t kLines = 1 + std::size(kTextFields);

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr unsigned char kUtf8TwoByteLead = 0xC2;  // of U+0080 to U+00BF

bool IsAsciiControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// The second byte of a C1 control character (U+0080 to U+009F) in UTF-8,
// which is its code; 0 when the bytes at `at` are none.
unsigned char C1ControlAt(std::string_view text, std::size_t at) {
    // A lead byte at the very end of the text has no second byte to test and counts as no control
    // character.
    if (at + 1 >= text.size() || static_cast<unsigned char>(text[at]) != kUtf8TwoByteLead) return 0;
    const auto code = static_cast<unsigned char>(text[at + 1]);
    return code >= 0x80 && code <= 0x9F ? code : 0;
}

void AppendHexEscape(std::string& out, unsigned char code) {
    out += "\\x";
    out += kHexDigits[code >> 4];
    out += kHexDigits[code & 0xF];
}

// Escapes by code point, not by byte: a line feed becomes \x0A, and U+0085, the bytes C2 85,
// becomes the single escape \x85. Other UTF-8 sequences are copied unchanged.
std::string Escaped(std::string_view value) {
    std::string out;
    for (std::size_t at = 0; at < value.size(); ++at) {
        const auto byte = static_cast<unsigned char>(value[at]);
        if (byte == '\\') {
            out += "\\\\";
        } else if (IsAsciiControl(byte)) {
            AppendHexEscape(out, byte);
        } else if (const unsigned char code = C1ControlAt(value, at)) {
            AppendHexEscape(out, code);
            // The escape already stands for both bytes, so the second must not be visited again.
            ++at;
        } else {
            out += value[at];
        }
    }
    return out;
}

// The code point U+0000 to U+00FF in UTF-8.
void AppendCodePoint(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else {
        // For 0x85 this gives C2 and then 85.
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Undoes Escaped. A raw control character is refused because Escaped leaves none, and so is a
// backslash that starts neither of the two escapes.
std::optional<std::string> Unescaped(std::string_view value) {
    std::string out;
    for (std::size_t at = 0; at < value.size(); ++at) {
        const auto byte = static_cast<unsigned char>(value[at]);
        if (IsAsciiControl(byte) || C1ControlAt(value, at) != 0) return std::nullopt;
        if (byte != '\\') {
            out += value[at];
            continue;
        }
        // Near the end of the value this is shorter than four characters, hence the size test
        // before escape[1] to escape[3] are read.
        const std::string_view escape = value.substr(at, 4);
        if (escape.starts_with("\\\\")) {
            out += '\\';
            at += 1;
            continue;
        }
        const int high = escape.size() == 4 && escape[1] == 'x' ? HexDigitValue(escape[2]) : -1;
        const int low = high >= 0 ? HexDigitValue(escape[3]) : -1;
        if (low < 0) return std::nullopt;
        AppendCodePoint(out, static_cast<unsigned>(high * 16 + low));
        // The loop's own step passes the fourth character.
        at += 3;
    }
    return out;
}

// The lines of the text, each ended by a line feed; nothing when the last
// is not.
std::optional<std::vector<std::string_view>> Lines(std::string_view text) {
    if (!text.empty() && !text.ends_with('\n')) return std::nullopt;
    std::vector<std::string_view> lines;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The value is everything after the first "=", so it may be empty or contain further "=" signs.
std::optional<std::string_view> FieldValue(std::string_view line, std::string_view name) {
    if (!line.starts_with(name) || line.substr(name.size(), 1) != "=") return std::nullopt;
    return line.substr(name.size() + 1);
}

// The whole text must be digits: "12x" stops before its end and is refused, as are an empty text,
// a number too large for a DWORD, and 0.
std::optional<DWORD> JobNumber(std::string_view digits) {
    DWORD id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (error != std::errc() || end != digits.data() + digits.size() || id == 0) return std::nullopt;
    return id;
}

}  // namespace

std::string JobShadowText(const JobShadow& shadow) {
    std::string text = std::string(kJobIdName) + "=" + std::to_string(shadow.jobId) + "\n";
    for (const TextField& field : kTextFields) {
        text += std::string(field.name) + "=" + Escaped(shadow.*field.member) + "\n";
    }
    return text;
}

std::optional<JobShadow> ReadJobShadowText(std::string_view text) {
    const std::optional<std::vector<std::string_view>> lines = Lines(text);
    // The count must be checked before lines are taken by index below.
    if (!lines || lines->size() != kLines) return std::nullopt;
    JobShadow shadow;
    const std::optional<std::string_view> jobId = FieldValue((*lines)[0], kJobIdName);
    const std::optional<DWORD> id = jobId ? JobNumber(*jobId) : std::nullopt;
    if (!id) return std::nullopt;
    shadow.jobId = *id;
    for (std::size_t i = 0; i < std::size(kTextFields); ++i) {
        const std::optional<std::string_view> value = FieldValue((*lines)[i + 1], kTextFields[i].name);
        std::optional<std::string> unescaped = value ? Unescaped(*value) : std::nullopt;
        if (!unescaped) return std::nullopt;
        shadow.*kTextFields[i].member = std::move(*unescaped);
    }
    return shadow;
}

}  // namespace winapi
