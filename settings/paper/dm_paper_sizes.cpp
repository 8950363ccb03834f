/*
 * Works out which standard paper a Windows paper code, a form name and a size stand for.
 * FindPaperIdForPaperCode drives the search: it asks FindPaperByDmPaper first, then may swap the
 * caller's size for the one tabulated under the code, and matches that size through PapersOfSize
 * before turning to the broader size search and, last, to the name alone. The order matters, since
 * the first step to settle the paper ends the search. Kept state is limited to the constant size
 * table.
 */
#include "settings/paper/dm_paper_sizes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "settings/paper/paper_names.h"
#include "settings/paper/paper_size_table.h"
#include "settings/paper/paper_units.h"
#include "settings/util/arithmetic.h"

namespace settings {

namespace {

// Code n at index n - 1, width by height as Windows lists them.
constexpr std::array<DmPaperSize, kLastDmPaperCode> kDmPaperSizes{{
    {215900, 279400}, {215900, 279400},  {279400, 431800}, {431800, 279400}, {215900, 355600}, {139700, 215900},
    {184150, 266700}, {297000, 420000},  {210000, 297000}, {210000, 297000}, {148000, 210000}, {257000, 364000},
    {182000, 257000}, {215900, 330200},  {215000, 275000}, {254000, 355600}, {279400, 431800}, {215900, 279400},
    {98425, 225425},  {104775, 241300},  {114300, 263525}, {120650, 279400}, {127000, 292100}, {431800, 558800},
    {558800, 863600}, {863600, 1117600}, {110000, 220000}, {162000, 229000}, {324000, 458000}, {229000, 324000},
    {114000, 162000}, {114000, 229000},  {250000, 353000}, {176000, 250000}, {176000, 125000}, {110000, 230000},
    {98425, 190500},  {92075, 165100},   {377825, 279400}, {215900, 304800}, {215900, 330200}, {250000, 353000},
    {100000, 148000}, {228600, 279400},  {254000, 279400}, {381000, 279400}, {220000, 220000}, {0, 0},
    {0, 0},           {241300, 304800},  {241300, 381000}, {304800, 457200}, {235458, 322326}, {215900, 279400},
    {210000, 297000}, {241300, 304800},  {227000, 356000}, {305000, 487000}, {215900, 322326}, {210000, 330000},
    {148000, 210000}, {182000, 257000},  {322000, 445000}, {174000, 235000}, {201000, 276000}, {420000, 594000},
    {297000, 420000}, {322000, 445000},  {200000, 148000}, {105000, 148000}, {240000, 332000}, {216000, 277000},
    {120000, 235000}, {90000, 205000},   {279400, 215900}, {420000, 297000}, {297000, 210000}, {210000, 148000},
    {364000, 257000}, {257000, 182000},  {148000, 100000}, {148000, 200000}, {148000, 105000}, {332000, 240000},
    {277000, 216000}, {235000, 120000},  {205000, 90000},  {128000, 182000}, {182000, 128000}, {304800, 279400},
    {105000, 235000}, {235000, 105000},  {188000, 260000}, {130000, 184000}, {140000, 203000}, {102000, 165000},
    {102000, 176000}, {125000, 176000},  {110000, 208000}, {110000, 220000}, {120000, 230000}, {160000, 230000},
    {120000, 309000}, {229000, 324000},  {324000, 458000}, {260000, 188000}, {184000, 130000}, {203000, 140000},
    {165000, 102000}, {176000, 102000},  {176000, 125000}, {208000, 110000}, {220000, 110000}, {230000, 120000},
    {230000, 160000}, {309000, 120000},  {324000, 229000}, {458000, 324000},
}};

// Code 118 has a size in the table but is above this limit, so it is matched by the caller's own
// size and name.
constexpr std::int32_t kLastCodeLookedUp = 117;
// Lower bound of the comparison scale. The tolerances below count these units, so a tolerance of 1
// means at most 0.0001 mm; a caller with finer units keeps its own scale.
constexpr std::uint32_t kFinestUnitsPerMillimetre = 10000;

// The 64-bit parameters keep the subtraction of two unsigned sizes from wrapping, and the
// difference of two such sizes fits the 32-bit result.
std::uint32_t Distance(std::int64_t a, std::int64_t b) { return static_cast<std::uint32_t>(a > b ? a - b : b - a); }

// The standard papers, in id order, whose size at the scale lies within
// `tolerance` units of (width, height) in each dimension.
std::vector<std::int32_t> PapersOfSize(std::uint32_t width, std::uint32_t height, std::uint32_t scale,
                                       std::uint32_t tolerance) {
    std::vector<std::int32_t> ids;
    // Ascending ids put the lowest one at the front, which is the one PickPaperIdByName returns
    // for an empty name.
    for (std::int32_t id = 0; id < kStandardPaperCount; ++id) {
        PaperDimensions size{0, 0};
        GetPaperDimensions(id, scale, kDimensionsFromMicrometres, size);
        // A paper without a size must not be a candidate: a request for 0 x 0 would match it, and
        // the look-up by name alone at the end of FindPaperIdForPaperCode would not be reached.
        if (size.width == 0 || size.height == 0) continue;
        // Width is compared with width and height with height, so a turned sheet does not match:
        // 2970000 x 2100000 is not taken for 2100000 x 2970000.
        if (Distance(size.width, width) <= tolerance && Distance(size.height, height) <= tolerance) ids.push_back(id);
    }
    return ids;
}

}  // namespace

std::optional<DmPaperSize> DmPaperSizeOf(std::int32_t code) {
    // Codes 48 and 49 pass this check and yield 0 x 0, so a caller has to test the dimensions as
    // well as the optional.
    if (code < 1 || code > kLastDmPaperCode) return std::nullopt;
    return kDmPaperSizes[static_cast<std::size_t>(code - 1)];
}

std::int32_t FindPaperByDmPaper(std::int32_t code, std::u16string_view name, std::uint32_t width, std::uint32_t height,
                                std::uint32_t unitsPerMillimetre) {
    for (const settings::PaperSizeInfo& paper : settings::StandardPaperSizes()) {
        // Zero marks a row without a Windows code; the first test keeps code 0 from matching such
        // a row.
        if (paper.windowsPaperCode != 0 && paper.windowsPaperCode == code) return paper.id;
    }
    if (name.empty()) return settings::kCustomPaperId;
    const std::int32_t byName = settings::FindPaperIdByName(name);
    // A name counts only if the size search, given the same name to settle ties, arrives at the
    // same paper. A familiar name on a sheet of another size therefore gives 36 here.
    if (byName != settings::kCustomPaperId &&
        settings::FindPaperIdBySize(width, height, unitsPerMillimetre, name) == byName) {
        return byName;
    }
    return settings::kCustomPaperId;
}

// Width, height and unitsPerMillimetre are working variables that the code's own size may
// overwrite, so the look-up by code must run first, while they still describe the caller's sheet.
std::int32_t FindPaperIdForPaperCode(std::int32_t code, std::u16string_view name, std::uint32_t width,
                                     std::uint32_t height, std::uint32_t unitsPerMillimetre) {
    if (code >= 1 && code <= kLastCodeLookedUp) {
        const std::int32_t byCode = FindPaperByDmPaper(code, name, width, height, unitsPerMillimetre);
        if (byCode != kCustomPaperId) return byCode;
        // The three values are replaced together, because the table is in micrometres whatever
        // unit the caller used. Code 5, when no paper was found by code or name, goes on as 215900
        // x 355600 at 1000 units per millimetre.
        if (const auto size = DmPaperSizeOf(code); size && size->width != 0 && size->height != 0) {
            width = size->width;
            height = size->height;
            unitsPerMillimetre = kMicrometresPerMillimetre;
        }
    }
    // Both sides are compared at one fine scale. Code 9's 210000 x 297000 at 1000 units per
    // millimetre becomes 2100000 x 2970000 at 10000.
    const std::uint32_t scale = std::max(unitsPerMillimetre, kFinestUnitsPerMillimetre);
    const std::uint32_t w = RescaleUnsigned(width, unitsPerMillimetre, scale);
    const std::uint32_t l = RescaleUnsigned(height, unitsPerMillimetre, scale);
    for (std::uint32_t tolerance : {0u, 1u}) {
        const std::vector<std::int32_t> candidates = PapersOfSize(w, l, scale, tolerance);
        // Once a size has candidates the name decides alone: an empty name takes the lowest id,
        // and a name that none of them bears gives 36 without trying the wider tolerance or the
        // size search.
        if (!candidates.empty()) return PickPaperIdByName(name, candidates);
    }
    const std::int32_t bySize = FindPaperIdBySize(w, l, scale, name);
    // With no size to go by, the name is the only evidence left. A sheet that has a size but
    // matched nothing stays custom, whatever its name.
    if (bySize == kCustomPaperId && w == 0 && l == 0 && !name.empty()) return FindPaperIdByName(name);
    return bySize;
}

std::int32_t FindPaperIdForSummary(std::int32_t code, std::u16string_view name, std::uint32_t width,
                                   std::uint32_t height) {
    return FindPaperIdForPaperCode(code, name, width, height, kMicrometresPerMillimetre);
}

}  // namespace settings
