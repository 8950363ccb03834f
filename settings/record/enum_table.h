// The value list of one enumerated settings field: PPD keywords, text keys
// and value names. The record stores only the index of a value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace settings {

// Text ids are rows of the built-in text table; kNoText stands for none.
inline constexpr std::int64_t kNoText = -1;

struct EnumEntry {
    std::int64_t textId;
    const char* valueName;  // never null
    const char* ppdOption;  // PPD option keyword under the table's keyword, or null
};

struct EnumTable {
    const char* ppdKeyword;  // PPD main keyword, or null
    std::int64_t labelTextId;
    std::uint32_t valueCount;
    std::uint32_t defaultIndex;
    const EnumEntry* entries;

    // The value name of an index, or the index form for an index without one.
    std::string ValueNameFromIndex(std::uint64_t index) const;
    // The index of a value name or of an index form; the default when neither.
    std::uint32_t IndexFromValueName(std::string_view text) const;
};

// Prefix of the text that stands for an index without a value name.
inline constexpr std::string_view kIndexFormPrefix = ".#*_\"//";

bool TextFormNameIsValid(std::string_view text);
bool TextFormValueIsValid(std::string_view text);

}  // namespace settings
