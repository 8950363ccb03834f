/*
 * Translates between Resolution values and dot pairs by searching one table in either direction,
 * so the two directions cannot disagree.
 */
#include "driver-shared/devmode/devmode_resolution.h"

#include <iterator>

#include "settings/record/enum_values.h"

namespace driver_shared {

namespace {

namespace values = settings::values;

struct ResolutionRow {
    std::uint8_t resolution;
    DevmodeDots dots;
};

constexpr ResolutionRow kResolutionRows[] = {
    {values::Resolution::k600dpi, {600, 600}},
    {values::Resolution::k1200dpi, {1200, 1200}},
};

// Stops the build when the number of rows and the number of Resolution values part ways.
static_assert(std::size(kResolutionRows) == values::Resolution::kCount);

}  // namespace

std::optional<std::uint8_t> ResolutionOfDots(DevmodeDots dots) {
    for (const ResolutionRow& row : kResolutionRows) {
        // Both directions must match: 600 by 1200 finds no row.
        if (row.dots.horizontal == dots.horizontal && row.dots.vertical == dots.vertical) return row.resolution;
    }
    return std::nullopt;
}

std::optional<DevmodeDots> DotsOfResolution(std::uint8_t resolution) {
    for (const ResolutionRow& row : kResolutionRows) {
        if (row.resolution == resolution) return row.dots;
    }
    return std::nullopt;
}

}  // namespace driver_shared
