// Reading INF text: physical lines joined at a closing "\", comments cut,
// section headers, keys and comma-separated fields with their quoted parts,
// and the %name% substitutions of the [Strings] sections.
#include "setupapi/inf_document.h"

#include <algorithm>
#include <functional>
#include <map>

#include "store/name_compare.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/setupapi.h"

namespace winapi::inf {

namespace {

constexpr std::size_t kLongestSectionName = 255;
// What the %name% substitutions may make of a text: a line no longer than
// this (or than it is written), and the whole file no more than a small
// multiple of its own length. A text that would grow beyond is refused
// before it is made.
constexpr std::size_t kLongestExpandedLine = 65536;
constexpr std::size_t kFileGrowthFactor = 16;
constexpr std::size_t kLeastFileExpansion = 1 << 20;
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
    std::size_t length = 0;  // of its logical line
    UINT number = 0;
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

// The value of a %name%; the reference itself when there is none.
using Substitution = std::function<std::u16string_view(std::u16string_view)>;

// The characters a line and the rest of the file may still take.
class ExpansionBudget {
public:
    explicit ExpansionBudget(std::size_t textLength)
        : fileLeft_(std::max(kLeastFileExpansion, textLength * kFileGrowthFactor)) {}

    void StartLine(std::size_t writtenLength) { lineLeft_ = std::max(kLongestExpandedLine, writtenLength); }
    // False, and nothing taken, when `count` characters pass a bound.
    bool Take(std::size_t count) {
        if (count > lineLeft_ || count > fileLeft_) return false;
        lineLeft_ -= count;
        fileLeft_ -= count;
        return true;
    }

private:
    std::size_t lineLeft_ = 0;
    std::size_t fileLeft_;
};

// Appends `part` when the budget allows it.
bool AppendWithin(std::u16string& text, std::u16string_view part, ExpansionBudget& budget) {
    if (!budget.Take(part.size())) return false;
    text += part;
    return true;
}

// Appends the text with its "%name%" and "%%" replaced; a value is put in
// as it stands, never substituted again. False when the budget runs out.
bool Substitute(std::u16string_view text, const Substitution& valueOf, ExpansionBudget& budget,
                std::u16string& result) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find(u'%', i);
        const std::size_t close = open == std::u16string_view::npos ? open : text.find(u'%', open + 1);
        if (close == std::u16string_view::npos) return AppendWithin(result, text.substr(i), budget);
        if (!AppendWithin(result, text.substr(i, open - i), budget)) return false;
        const std::u16string_view value =
            close == open + 1 ? std::u16string_view(u"%") : valueOf(text.substr(open, close - open + 1));
        if (!AppendWithin(result, value, budget)) return false;
        i = close + 1;
    }
    return true;
}

// Each piece of the field, unquoted ones trimmed at the field's ends, with
// whether it is quoted; false when `take` refuses one.
template <class Take>
bool ForEachPiece(const RawField& field, Take take) {
    for (std::size_t i = 0; i < field.size(); ++i) {
        std::u16string_view part = field[i].text;
        if (!field[i].quoted && i == 0) {
            while (!part.empty() && IsBlank(part.front())) part.remove_prefix(1);
        }
        if (!field[i].quoted && i + 1 == field.size()) {
            while (!part.empty() && IsBlank(part.back())) part.remove_suffix(1);
        }
        if (!take(part, field[i].quoted)) return false;
    }
    return true;
}

// The field as written, without substitutions (the [Strings] lines).
std::u16string WrittenText(const RawField& field) {
    std::u16string text;
    ForEachPiece(field, [&](std::u16string_view part, bool) {
        text += part;
        return true;
    });
    return text;
}

// The field with the substitutions of its unquoted parts; false when the
// budget runs out.
bool SubstitutedText(const RawField& field, const Substitution& valueOf, ExpansionBudget& budget,
                     std::u16string& text) {
    return ForEachPiece(field, [&](std::u16string_view part, bool quoted) {
        return quoted ? AppendWithin(text, part, budget) : Substitute(part, valueOf, budget, text);
    });
}

// The line with its substitutions; false when the budget runs out.
bool MakeLine(const RawLine& raw, const Substitution& valueOf, ExpansionBudget& budget, Line& line) {
    budget.StartLine(raw.length);
    if (raw.key && !SubstitutedText(*raw.key, valueOf, budget, line.key.emplace())) return false;
    for (const RawField& field : raw.fields) {
        if (!SubstitutedText(field, valueOf, budget, line.fields.emplace_back())) return false;
    }
    return true;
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
        fields.length = line.text.size();
        fields.number = line.number;
        if (raw.empty()) return {ERROR_EXPECTED_SECTION_NAME, line.number};
        raw.back().lines.push_back(std::move(fields));
    }

    std::map<std::u16string, std::u16string> strings;
    for (const RawSection& section : raw) {
        if (!store::SameName(section.name, u"Strings")) continue;
        for (const RawLine& line : section.lines) {
            if (!line.key) continue;
            const std::u16string key = store::FoldName(WrittenText(*line.key));
            strings.emplace(key, WrittenText(line.fields.front()));
        }
    }
    const Substitution valueOf = [&strings](std::u16string_view reference) -> std::u16string_view {
        const auto found = strings.find(store::FoldName(reference.substr(1, reference.size() - 2)));
        return found != strings.end() ? std::u16string_view(found->second) : reference;
    };

    document.sections.clear();
    ExpansionBudget budget(text.size());
    for (const RawSection& section : raw) {
        std::optional<std::size_t> index = document.FindSection(section.name);
        if (!index) {
            document.sections.push_back(Section{section.name, {}});
            index = document.sections.size() - 1;
        }
        for (const RawLine& written : section.lines) {
            Line line;
            if (!MakeLine(written, valueOf, budget, line)) {
                document.sections.clear();
                return {ERROR_GENERAL_SYNTAX, written.number};
            }
            document.sections[*index].lines.push_back(std::move(line));
        }
    }
    return {};
}

}  // namespace winapi::inf
