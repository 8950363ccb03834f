/*
 * Turns enumeration indexes into text and back; an index without a name is written as a prefix and
 * its number instead of being lost.
 */
#include "settings/record/enum_table.h"

#include "settings/util/number_text.h"

namespace settings {

std::string EnumTable::ValueNameFromIndex(std::uint64_t index) const {
    if (index < valueCount && entries[index].valueName != nullptr) return entries[index].valueName;
    return std::string(kIndexFormPrefix) + UInt64ToString(index);
}

std::uint32_t EnumTable::IndexFromValueName(std::string_view text) const {
    // Only the low byte of the default counts: 0x102 falls back to 2.
    const std::uint32_t fallback = defaultIndex & 0xFF;
    if (text.starts_with(kIndexFormPrefix)) {
        std::uint32_t index = 0;
        // The parsed number is not compared with valueCount, so callers may get an index outside
        // entries.
        return ParseUInt32(text.substr(kIndexFormPrefix.size()), index) ? index : fallback;
    }
    for (std::uint32_t i = 0; i < valueCount; ++i) {
        if (entries[i].valueName != nullptr && text == entries[i].valueName) return i;
    }
    return fallback;
}

bool TextFormNameIsValid(std::string_view text) { return text.find('=') == std::string_view::npos; }

bool TextFormValueIsValid(std::string_view text) { return text.find('\n') == std::string_view::npos; }

}  // namespace settings
