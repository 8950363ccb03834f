/*
 * Finds a standard paper id by trying looser and looser matches and returning the first that fits.
 * The code is tried first, then the size against the paper table, then a wider size search, and
 * last the name alone. Sizes are brought to one fine scale beforehand so that the table and the
 * request can be compared directly.
 */
#include "driver-shared/devmode_paper.h"

#include <algorithm>
#include <vector>

#include "settings/paper/dm_paper_sizes.h"
#include "settings/paper/paper_names.h"
#include "settings/paper/paper_size_table.h"
#include "settings/util/arithmetic.h"

namespace plugin {

namespace {

constexpr std::int32_t kLastCodeLookedUp = 117;
constexpr std::uint32_t kFinestUnitsPerMillimetre = 10000;

// The 64-bit signed parameters keep the difference of two unsigned sizes from wrapping: 2099 and
// 2100 give 1 in either order.
std::uint32_t Distance(std::int64_t a, std::int64_t b) { return static_cast<std::uint32_t>(a > b ? a - b : b - a); }

// The standard papers, in id order, whose size at the scale lies within
// `tolerance` units of (width, length) in each dimension.
std::vector<std::int32_t> PapersOfSize(std::uint32_t width, std::uint32_t length, std::uint32_t scale,
                                       std::uint32_t tolerance) {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = 0; id < settings::kStandardPaperCount; ++id) {
        settings::PaperDimensions size{0, 0};
        settings::GetPaperDimensions(id, scale, settings::kDimensionsFromMicrometres, size);
        // A paper without a size would otherwise match a request of 0 by 0.
        if (size.width == 0 || size.height == 0) continue;
        if (Distance(size.width, width) <= tolerance && Distance(size.height, length) <= tolerance) ids.push_back(id);
    }
    return ids;
}

}  // namespace

std::int32_t PaperIdFromDevmode(std::int32_t code, std::u16string_view name, std::uint32_t width,
                                std::uint32_t length, std::uint32_t unitsPerMillimetre) {
    if (code >= 1 && code <= kLastCodeLookedUp) {
        const std::int32_t byCode = settings::FindPaperByDmPaper(code, name, width, length, unitsPerMillimetre);
        if (byCode != settings::kCustomPaperId) return byCode;
        // The size that belongs to the code replaces the caller's, and the scale changes with it
        // to 1000 units per millimetre. A code without a size leaves all three as given.
        if (const auto size = settings::DmPaperSizeOf(code); size && size->width != 0 && size->height != 0) {
            width = size->width;
            length = size->height;
            unitsPerMillimetre = 1000;
        }
    }
    // A width of 2100 at 10 units per millimetre becomes 2100000 at 10000. A caller's scale finer
    // than 10000 is kept.
    const std::uint32_t scale = std::max(unitsPerMillimetre, kFinestUnitsPerMillimetre);
    const std::uint32_t w = settings::RescaleUnsigned(width, unitsPerMillimetre, scale);
    const std::uint32_t l = settings::RescaleUnsigned(length, unitsPerMillimetre, scale);
    // Exact matches are settled first, so a paper one unit off never competes by name with an
    // exact one.
    for (std::uint32_t tolerance : {0u, 1u}) {
        const std::vector<std::int32_t> candidates = PapersOfSize(w, l, scale, tolerance);
        if (!candidates.empty()) return settings::PickPaperIdByName(name, candidates);
    }
    const std::int32_t bySize = settings::FindPaperIdBySize(w, l, scale, name);
    // The name decides alone only when both dimensions are 0; a single zero still counts as a
    // size.
    if (bySize == settings::kCustomPaperId && w == 0 && l == 0 && !name.empty()) return settings::FindPaperIdByName(name);
    return bySize;
}

}  // namespace plugin
