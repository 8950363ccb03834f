// The standard paper that a DEVMODE's paper code, form name and size stand
// for.
#pragma once

#include <cstdint>
#include <string_view>

#include "settings/paper/dm_paper_sizes.h"

namespace driver_shared {

// Sizes in 1/units mm; settings::FindPaperIdForPaperCode.
inline std::int32_t PaperIdFromDevmode(std::int32_t code, std::u16string_view name, std::uint32_t width,
                                       std::uint32_t length, std::uint32_t unitsPerMillimetre) {
    return settings::FindPaperIdForPaperCode(code, name, width, length, unitsPerMillimetre);
}

}  // namespace driver_shared
