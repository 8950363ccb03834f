/*
 * Looks up the PPD keyword for a settings index and falls back to the table's default entry when
 * the index is out of range.
 */
#include "plugin-render/postscript/enum_option_keyword.h"

namespace ostrak {

namespace {

// Checks the default index as well. An entry without a keyword gives empty text, so found can be
// true with an empty keyword.
std::string_view KeywordOf(const settings::EnumTable& table, std::uint64_t index) {
    if (index >= table.valueCount || table.entries[index].ppdOption == nullptr) return {};
    return table.entries[index].ppdOption;
}

}  // namespace

OptionKeyword EnumOptionKeyword(const settings::EnumTable& table, std::uint64_t index) {
    if (index < table.valueCount) return {true, KeywordOf(table, index)};
    return {false, KeywordOf(table, table.defaultIndex)};
}

}  // namespace ostrak
