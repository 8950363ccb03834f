/*
 * Converts between the words of a command line and the raw bytes of registry and printer-data
 * values, and puts error codes into text. On the way in, TypeNamed finds the type and ValueBytes
 * builds the bytes it calls for; on the way out, TypeName and ShowValue turn type and bytes back
 * into a printable line. Both directions rely on the same layout: little-endian numbers and
 * null-ended UTF-16 text. Wide and Narrow carry text between UTF-8 and UTF-16, and nothing is
 * remembered between calls.
 */
#include "hosts/rootctl/rootctl_values.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "settings/util/wide_text.h"
#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/loader.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace rootctl {

namespace {

// Searched by name for input and by number for output. A type added here is read as hex digits and
// shown as hex until ValueBytes and ShowValue get a case for it.
const struct {
    const char* name;
    DWORD type;
} kTypes[] = {
    {"none", REG_NONE},     {"sz", REG_SZ},       {"expand_sz", REG_EXPAND_SZ},
    {"binary", REG_BINARY}, {"dword", REG_DWORD}, {"multi_sz", REG_MULTI_SZ},
    {"qword", REG_QWORD},
};

// Writes each unit low byte first and then a null unit, so "A" adds the bytes 41 00 00 00.
void AppendText(std::vector<BYTE>& bytes, const std::u16string& text) {
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<BYTE>(unit));
        bytes.push_back(static_cast<BYTE>(unit >> 8));
    }
    bytes.insert(bytes.end(), {0, 0});
}

std::optional<ULONGLONG> Number(const std::string& word) {
    const bool hex = word.starts_with("0x") || word.starts_with("0X");
    // from_chars does not accept a "0x" prefix even in base 16, so it is stepped over here.
    const char* begin = word.data() + (hex ? 2 : 0);
    ULONGLONG value = 0;
    const auto [end, error] = std::from_chars(begin, word.data() + word.size(), value, hex ? 16 : 10);
    // The whole word must be used up: "12x", "-1" and a bare "0x" are refused. A leading zero does
    // not mean octal, so "010" is ten.
    if (error != std::errc() || end != word.data() + word.size() || begin == end) return std::nullopt;
    return value;
}

std::optional<std::vector<BYTE>> HexBytes(const std::vector<std::string>& words) {
    std::string digits;
    // Joined before pairing, so "DEAD", "DE AD" and "D EAD" mean the same two bytes. No words at
    // all give an empty vector, which is a valid value and not a failure.
    for (const std::string& word : words) digits += word;
    if (digits.size() % 2 != 0) return std::nullopt;
    std::vector<BYTE> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        BYTE byte = 0;
        const auto [end, error] = std::from_chars(digits.data() + i, digits.data() + i + 2, byte, 16);
        // In a pair such as "4G" from_chars succeeds on the 4 and stops early, so only the end
        // position shows the bad digit.
        if (error != std::errc() || end != digits.data() + i + 2) return std::nullopt;
        bytes.push_back(byte);
    }
    return bytes;
}

// LittleEndian(0x1234, 4) gives 34 12 00 00.
std::vector<BYTE> LittleEndian(ULONGLONG value, std::size_t size) {
    std::vector<BYTE> bytes;
    for (std::size_t i = 0; i < size; ++i) bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
    return bytes;
}

// Copied with memcpy because data need not be aligned for 16-bit reads. An odd last byte would be
// dropped; ShowValue calls this only for even sizes.
std::u16string UnitsOf(const BYTE* data, std::size_t size) {
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * 2);
    return units;
}

std::string Quoted(std::u16string_view text) {
    std::string out = "\"";
    for (const char c : Narrow(text)) {
        // Working on UTF-8 bytes is enough: every byte of a multi-byte character is 0x80 or above
        // and cannot be mistaken for a quote or backslash.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string HexOf(const BYTE* data, std::size_t size) {
    std::string out;
    // Exactly holds a space, two digits and the terminating null.
    char pair[4];
    for (std::size_t i = 0; i < size; ++i) {
        std::snprintf(pair, sizeof pair, i == 0 ? "%02X" : " %02X", data[i]);
        out += pair;
    }
    return out.empty() ? "(empty)" : out;
}

// An empty name means that the code is not listed, and ErrorText then prints the number alone.
const char* ErrorName(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND: return "not found";
    case ERROR_PATH_NOT_FOUND: return "path not found";
    case ERROR_ACCESS_DENIED: return "access denied";
    case ERROR_INVALID_HANDLE: return "invalid handle";
    case ERROR_INVALID_PARAMETER: return "invalid parameter";
    case ERROR_MORE_DATA: return "more data";
    case ERROR_BADDB: return "damaged store";
    case ERROR_INVALID_PRINTER_NAME: return "unknown printer";
    case ERROR_PRINTER_ALREADY_EXISTS: return "printer exists";
    case ERROR_UNKNOWN_PRINTER_DRIVER: return "unknown driver";
    case ERROR_INVALID_FORM_NAME: return "unknown form";
    default: return "";
    }
}

}  // namespace

std::u16string Wide(const std::string& text) { return settings::Utf8ToWideWhole(text).value_or(u""); }

// Text that cannot be converted is shown as a placeholder, so one odd name does not end a listing.
std::string Narrow(std::u16string_view text) {
    return settings::WideToUtf8Whole(text).value_or("(not well-formed UTF-16)");
}

std::optional<DWORD> TypeNamed(const std::string& name) {
    for (const auto& type : kTypes) {
        if (name == type.name) return type.type;
    }
    return std::nullopt;
}

std::string TypeName(DWORD type) {
    for (const auto& known : kTypes) {
        if (known.type == type) return known.name;
    }
    // A type outside the table still gets a label, such as "type 8".
    return "type " + std::to_string(type);
}

// nullopt means the words do not fit the type; an empty vector is a proper value of no bytes.
std::optional<std::vector<BYTE>> ValueBytes(DWORD type, const std::vector<std::string>& words) {
    std::vector<BYTE> bytes;
    switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
        // Text is one word, so text with spaces has to be quoted in the shell.
        if (words.size() != 1) return std::nullopt;
        AppendText(bytes, Wide(words[0]));
        return bytes;
    case REG_MULTI_SZ:
        for (const std::string& word : words) AppendText(bytes, Wide(word));
        // The extra null unit closes the list: "a" and "b" become 61 00 00 00 62 00 00 00 00 00.
        // Without words only the closing unit is stored.
        bytes.insert(bytes.end(), {0, 0});
        return bytes;
    case REG_DWORD:
    case REG_QWORD: {
        const std::optional<ULONGLONG> value = words.size() == 1 ? Number(words[0]) : std::nullopt;
        const std::size_t size = type == REG_DWORD ? 4 : 8;
        // A dword above 0xFFFFFFFF is refused instead of being cut to its low four bytes.
        if (!value || (size == 4 && *value > 0xFFFFFFFF)) return std::nullopt;
        return LittleEndian(*value, size);
    }
    default: return HexBytes(words);
    }
}

// Shows a value by its type only when its size fits that type; a dword of 3 bytes or text of an
// odd size falls through to the hex form at the end.
std::string ShowValue(DWORD type, const BYTE* data, std::size_t size) {
    if ((type == REG_SZ || type == REG_EXPAND_SZ) && size % 2 == 0) {
        std::u16string text = UnitsOf(data, size);
        // Takes off one terminator if there is one, so text stored without it is shown in full and
        // any further nulls are kept.
        if (!text.empty() && text.back() == u'\0') text.pop_back();
        return Quoted(text);
    }
    if (type == REG_MULTI_SZ && size % 2 == 0) {
        const std::u16string units = UnitsOf(data, size);
        std::string out = "[";
        std::size_t start = 0;
        while (start < units.size() && units[start] != u'\0') {
            // When the last text has no null, find returns npos and the end of the data is used;
            // start then lies past the end and the loop stops.
            const std::size_t end = std::min(units.find(u'\0', start), units.size());
            out += (out.size() > 1 ? ", " : "") + Quoted(std::u16string_view(units).substr(start, end - start));
            start = end + 1;
        }
        return out + "]";
    }
    if ((type == REG_DWORD && size == 4) || (type == REG_QWORD && size == 8)) {
        ULONGLONG value = 0;
        // The reverse of LittleEndian: 34 12 00 00 gives 4660. The cast comes before the shift
        // because a BYTE is promoted to int, too narrow for the upper bytes of a qword.
        for (std::size_t i = 0; i < size; ++i) value |= static_cast<ULONGLONG>(data[i]) << (8 * i);
        // The longest qword takes 20 decimal digits, 16 hex digits, 5 characters around them and
        // the null, 42 in all.
        char text[48];
        std::snprintf(text, sizeof text, "%llu (0x%llX)", static_cast<unsigned long long>(value),
                      static_cast<unsigned long long>(value));
        return text;
    }
    return HexOf(data, size);
}

std::string ErrorText(DWORD error) {
    const std::string name = ErrorName(error);
    // Code 5 reads "error 5 (access denied)".
    return "error " + std::to_string(error) + (name.empty() ? "" : " (" + name + ")");
}

}  // namespace rootctl
