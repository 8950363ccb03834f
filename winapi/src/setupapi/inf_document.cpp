// Reading INF text: physical lines joined at a closing "\", comments cut,
// section headers, keys and comma-separated fields with their quoted parts,
// and the %name% substitutions of the [Strings] sections.
#include "setupapi/inf_document.h"

#include <functional>
#include <map>

#include "store/name_compare.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/setupapi.h"

namespace winapi::inf {

namespace {

constexpr std::size_t kLongestSectionName = 255;
constexpr std::u16string_view kBlanks = u" \t\r\v\f";

// A part of a field: text between double quotes stands as written, text
// outside them is trimmed at the field's ends and substituted.
struct Piece {
    bool quoted = false;
    std::u16string text;
};
using RawField = std::vector<Piece>;

struct RawLine {
    std::optional<RawField> key;
    std::vector<RawField> fields;
};

struct LogicalLine {
    std::u16string text;  // comment cut, continuations joined
    UINT number = 0;      // of its first physical line
};

bool IsBlank(char16_t c) { return kBlanks.find(c) != std::u16string_view::npos; }

std::u16string_view TrimBlanks(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The part of a physical line before its comment; `quoteOpen` tells
// whether a double quote was left open.
std::u16string_view WithoutComment(std::u16string_view line, bool& quoteOpen) {
    quoteOpen = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == u'"') quoteOpen = !quoteOpen;
        if (line[i] == u';' && !quoteOpen) return line.substr(0, i);
    }
    return line;
}

// The logical lines of the text; false with the line's number when a
// double quote is not closed on its line.
bool SplitLogicalLines(std::u16string_view text, std::vector<LogicalLine>& lines, UINT& badLine) {
    UINT number = 0;
    std::optional<LogicalLine> pending;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string_view::npos) end = text.size();
        ++number;
        bool quoteOpen = false;
        std::u16string_view content = WithoutComment(text.substr(start, end - start), quoteOpen);
        if (quoteOpen) {
            badLine = number;
            return false;
        }
        content = TrimBlanks(content);
        const bool continues = !content.empty() && content.back() == u'\\';
        if (continues) content.remove_suffix(1);
        if (!pending) pending = LogicalLine{std::u16string(), number};
        pending->text += content;
        if (!continues) {
            lines.push_back(std::move(*pending));
            pending.reset();
        }
        start = end + 1;
    }
    if (pending) lines.push_back(std::move(*pending));
    return true;
}

// Splits a line into its key and fields at the first "=" and the commas
// outside double quotes.
RawLine SplitFields(std::u16string_view line) {
    RawLine raw;
    RawField field;
    Piece piece;
    bool quoted = false;
    auto endPiece = [&] {
        if (!piece.text.empty() || piece.quoted) field.push_back(std::move(piece));
        piece = Piece{};
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (quoted) {
            if (c != u'"') {
                piece.text += c;
            } else if (i + 1 < line.size() && line[i + 1] == u'"') {
                piece.text += u'"';
                ++i;
            } else {
                endPiece();
                quoted = false;
            }
        } else if (c == u'"') {
            endPiece();
            piece.quoted = true;
            quoted = true;
        } else if (c == u',' || (c == u'=' && !raw.key && raw.fields.empty())) {
            endPiece();
            if (c == u'=') {
                raw.key = std::move(field);
            } else {
                raw.fields.push_back(std::move(field));
            }
            field = RawField{};
        } else {
            piece.text += c;
        }
    }
    endPiece();
    raw.fields.push_back(std::move(field));
    return raw;
}

using Substitution = std::function<std::u16string(std::u16string_view)>;

// "%name%" and "%%" of an unquoted text.
std::u16string Substitute(std::u16string_view text, const Substitution& valueOf) {
    std::u16string result;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find(u'%', i);
        const std::size_t close = open == std::u16string_view::npos ? open : text.find(u'%', open + 1);
        if (close == std::u16string_view::npos) {
            result += text.substr(i);
            break;
        }
        result += text.substr(i, open - i);
        result += close == open + 1 ? std::u16string(u"%") : valueOf(text.substr(open + 1, close - open - 1));
        i = close + 1;
    }
    return result;
}

std::u16string FieldText(const RawField& field, const Substitution& valueOf) {
    std::u16string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        std::u16string_view part = field[i].text;
        if (field[i].quoted) {
            text += part;
            continue;
        }
        if (i == 0) {
            while (!part.empty() && IsBlank(part.front())) part.remove_prefix(1);
        }
        if (i + 1 == field.size()) {
            while (!part.empty() && IsBlank(part.back())) part.remove_suffix(1);
        }
        text += valueOf ? Substitute(part, valueOf) : std::u16string(part);
    }
    return text;
}

Line MakeLine(const RawLine& raw, const Substitution& valueOf) {
    Line line;
    if (raw.key) line.key = FieldText(*raw.key, valueOf);
    for (const RawField& field : raw.fields) line.fields.push_back(FieldText(field, valueOf));
    return line;
}

struct RawSection {
    std::u16string name;
    std::vector<RawLine> lines;
};

// The section name of a header line, or the error of a bad one.
DWORD SectionName(std::u16string_view line, std::u16string& name) {
    const std::size_t close = line.find(u']');
    if (close == std::u16string_view::npos || !TrimBlanks(line.substr(close + 1)).empty()) {
        return ERROR_BAD_SECTION_NAME_LINE;
    }
    name = std::u16string(TrimBlanks(line.substr(1, close - 1)));
    return name.size() > kLongestSectionName ? ERROR_SECTION_NAME_TOO_LONG : ERROR_SUCCESS;
}

bool IsEmptyLine(const RawLine& raw) { return !raw.key && raw.fields.size() == 1 && raw.fields.front().empty(); }

}  // namespace

const std::u16string* Line::Field(std::size_t index) const {
    if (index == 0) return key ? &*key : (fields.empty() ? nullptr : &fields.front());
    return index <= fields.size() ? &fields[index - 1] : nullptr;
}

std::u16string Line::Text() const {
    std::u16string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += u',';
        text += fields[i];
    }
    return text;
}

std::optional<std::size_t> Document::FindSection(std::u16string_view name) const {
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (store::SameName(sections[i].name, name)) return i;
    }
    return std::nullopt;
}

std::optional<std::u16string> Document::Value(std::u16string_view section, std::u16string_view key) const {
    const std::optional<std::size_t> index = FindSection(section);
    if (!index) return std::nullopt;
    for (const Line& line : sections[*index].lines) {
        if (line.key && store::SameName(*line.key, key)) {
            return line.fields.empty() ? std::u16string() : line.fields.front();
        }
    }
    return std::nullopt;
}

bool ParseNumber(std::u16string_view text, INT& value) {
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+')) text.remove_prefix(1);
    std::uint32_t base = 10;
    if (text.starts_with(u"0x") || text.starts_with(u"0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return false;
    std::uint64_t magnitude = 0;
    for (const char16_t c : text) {
        std::uint32_t digit = 0;
        if (c >= u'0' && c <= u'9') {
            digit = c - u'0';
        } else if (base == 16 && (c | 0x20) >= u'a' && (c | 0x20) <= u'f') {
            digit = (c | 0x20) - u'a' + 10;
        } else {
            return false;
        }
        if (digit >= base) return false;
        magnitude = magnitude * base + digit;
        if (magnitude > 0xFFFFFFFFu) return false;
    }
    const auto bits = static_cast<std::uint32_t>(magnitude);
    value = static_cast<INT>(negative ? 0u - bits : bits);
    return true;
}

std::optional<std::u16string> DecodeInfBytes(std::string_view bytes) {
    auto utf16 = [&](std::size_t high, std::size_t low) {
        std::u16string text;
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i + high]) << 8 |
                                          static_cast<unsigned char>(bytes[i + low]));
        }
        return text;
    };
    if (bytes.starts_with("\xFF\xFE")) return utf16(1, 0);
    if (bytes.starts_with("\xFE\xFF")) return utf16(0, 1);
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return WideFromUtf8(bytes);
}

SyntaxError ParseInfText(std::u16string_view text, Document& document) {
    std::vector<LogicalLine> lines;
    UINT badLine = 0;
    if (!SplitLogicalLines(text, lines, badLine)) return {ERROR_GENERAL_SYNTAX, badLine};

    std::vector<RawSection> raw;
    for (const LogicalLine& line : lines) {
        if (line.text.empty()) continue;
        if (line.text.front() == u'[') {
            std::u16string name;
            if (const DWORD error = SectionName(line.text, name)) return {error, line.number};
            raw.push_back(RawSection{std::move(name), {}});
            continue;
        }
        RawLine fields = SplitFields(line.text);
        if (IsEmptyLine(fields)) continue;
        if (raw.empty()) return {ERROR_EXPECTED_SECTION_NAME, line.number};
        raw.back().lines.push_back(std::move(fields));
    }

    std::map<std::u16string, std::u16string> strings;
    for (const RawSection& section : raw) {
        if (!store::SameName(section.name, u"Strings")) continue;
        for (const RawLine& line : section.lines) {
            if (!line.key) continue;
            const std::u16string key = store::FoldName(FieldText(*line.key, nullptr));
            strings.emplace(key, FieldText(line.fields.front(), nullptr));
        }
    }
    const Substitution valueOf = [&strings](std::u16string_view name) {
        const auto found = strings.find(store::FoldName(name));
        return found != strings.end() ? found->second : u"%" + std::u16string(name) + u"%";
    };

    document.sections.clear();
    for (const RawSection& section : raw) {
        std::optional<std::size_t> index = document.FindSection(section.name);
        if (!index) {
            document.sections.push_back(Section{section.name, {}});
            index = document.sections.size() - 1;
        }
        for (const RawLine& line : section.lines) document.sections[*index].lines.push_back(MakeLine(line, valueOf));
    }
    return {};
}

}  // namespace winapi::inf
