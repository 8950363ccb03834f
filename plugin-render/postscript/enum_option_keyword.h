// The PPD option keyword of a settings value, as the PostScript names it.
#pragma once

#include <cstdint>
#include <string_view>

#include "settings/record/enum_table.h"

namespace ostrak {

struct OptionKeyword {
    // False when the index lies past the table and the default value's
    // keyword stands in.
    bool found;
    std::string_view keyword;
};

OptionKeyword EnumOptionKeyword(const settings::EnumTable& table, std::uint64_t index);

}  // namespace ostrak
