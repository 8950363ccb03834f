// The standard paper that a DEVMODE's paper code, form name and size stand
// for.
#pragma once

#include <cstdint>
#include <string_view>

namespace plugin {

// Sizes in 1/units mm. A code from 1 to 117 is looked up first; failing
// that, a code with a Windows size stands for that size. Then the papers of
// exactly that size, then those within one unit, are decided by the name;
// then the size search, and for no size at all the name alone. 36 when no
// standard paper fits.
std::int32_t PaperIdFromDevmode(std::int32_t code, std::u16string_view name, std::uint32_t width,
                                std::uint32_t length, std::uint32_t unitsPerMillimetre);

}  // namespace plugin
