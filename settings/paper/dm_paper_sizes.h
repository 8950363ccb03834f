// The Windows paper codes (DEVMODE dmPaperSize) 1 to 118 with their sizes,
// and the standard paper that a code, a name and a size stand for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace settings {

inline constexpr std::int32_t kLastDmPaperCode = 118;

struct DmPaperSize {
    std::uint32_t width;   // 1/1000 mm
    std::uint32_t height;  // 1/1000 mm
};

// The size of a code 1 to 118 (codes 48 and 49 have none: 0 x 0); nothing
// for any other code.
std::optional<DmPaperSize> DmPaperSizeOf(std::int32_t code);

// The standard paper (PageSize id 0 to 35) whose Windows paper code is
// `code`; else, for a non-empty name, the paper of that name when the size
// search (in 1/units mm) finds the same paper; else 36.
std::int32_t FindPaperByDmPaper(std::int32_t code, std::u16string_view name, std::uint32_t width, std::uint32_t height,
                                std::uint32_t unitsPerMillimetre);

// The standard paper that a DEVMODE's paper code, form name and size (in
// 1/units mm) stand for. A code from 1 to 117 is looked up first; failing
// that, a code with a Windows size stands for that size. Then the papers of
// exactly that size, then those within one unit, are decided by the name;
// then the size search, and for no size at all the name alone. 36 when no
// standard paper fits.
std::int32_t FindPaperIdForPaperCode(std::int32_t code, std::u16string_view name, std::uint32_t width,
                                     std::uint32_t height, std::uint32_t unitsPerMillimetre);

// The same for the paper of a DEVMODE summary, sizes in 1/1000 mm.
std::int32_t FindPaperIdForSummary(std::int32_t code, std::u16string_view name, std::uint32_t width,
                                   std::uint32_t height);

}  // namespace settings
