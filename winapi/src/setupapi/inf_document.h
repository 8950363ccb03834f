// The text of an INF file read into sections of lines of fields, with the
// [Strings] substitutions made.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "winapi/types.h"

namespace winapi::inf {

struct Line {
    std::optional<std::u16string> key;
    std::vector<std::u16string> fields;  // after the key

    // Field 0 is the key, or the first field of a line without one.
    const std::u16string* Field(std::size_t index) const;
    // The fields joined by commas.
    std::u16string Text() const;
};

struct Section {
    std::u16string name;
    std::vector<Line> lines;
};

struct Document {
    std::vector<Section> sections;

    // The section of that name (ASCII case ignored), or nothing.
    std::optional<std::size_t> FindSection(std::u16string_view name) const;
    // Field 1 of the first line keyed `key` in `section`, or nothing.
    std::optional<std::u16string> Value(std::u16string_view section, std::u16string_view key) const;
};

// The file's bytes as text: UTF-16 after its little- or big-endian mark,
// UTF-8 after its mark or without one. Nothing for bytes that are not text
// of that encoding.
std::optional<std::u16string> DecodeInfBytes(std::string_view bytes);

// A decimal or "0x" hexadecimal number with an optional sign, in 32 bits.
bool ParseNumber(std::u16string_view text, INT& value);

// A syntax error, with the number (from 1) of the line that holds it.
struct SyntaxError {
    DWORD error = 0;
    UINT line = 0;
};

// Reads the text into `document`; the error is ERROR_SUCCESS when the text
// is well formed. Each %name% is replaced once by its [Strings] value as
// written; a line whose substitutions would make it longer than 65,536
// characters (or than it is written), or a file whose lines would all
// together pass 16 times its length (at least 1 Mi characters), is a
// syntax error of that line, found before the text is made.
SyntaxError ParseInfText(std::u16string_view text, Document& document);

}  // namespace winapi::inf
