// Tab placement: the tabs of a set spread evenly between the spaces above
// and below, the first at the top, the last at the bottom.
#include "tab/tab_geometry.h"

#include <algorithm>
#include <cmath>

#include "settings/util/arithmetic.h"

namespace tab {

// Reduces 1000 / unit to lowest terms and multiplies in 64 bits, so the product cannot overflow.
// At unit 10, 403 becomes 403 * 100 = 40300; at unit 10000, 403456 becomes (403456 + 5) / 10 =
// 40346.
std::uint32_t ToMicrometres(std::uint32_t value, std::uint32_t unit) {
    if (unit == kMicrometreUnit) return value;
    const std::uint32_t units = unit == 0 ? 1 : unit;
    const std::uint32_t divisor = settings::GreatestCommonDivisor(kMicrometreUnit, units);
    const std::uint64_t num = kMicrometreUnit / divisor;
    const std::uint64_t den = units / divisor;
    if (num < den) return static_cast<std::uint32_t>((value * num + den / 2) / den);
    return static_cast<std::uint32_t>(value * num / den);
}

namespace {

struct TabSpan {
    std::uint32_t top;
    std::uint32_t bottom;
};

// The tab's upper and lower edge. Tab counts and indices may come from a
// foreign record, so the products are formed in 64 bits.
TabSpan PlaceTab(std::uint32_t length, std::uint32_t spaceAbove, std::uint32_t spaceBelow, std::uint32_t tabHeight,
                 std::uint32_t tabCount, std::uint32_t tabIndex) {
    // Spaces that leave no room are both dropped, and the tabs then use the full length. This also
    // keeps the unsigned subtraction for room from wrapping.
    if (static_cast<std::uint64_t>(spaceAbove) + spaceBelow >= length) spaceAbove = spaceBelow = 0;
    const std::uint32_t top = std::min(spaceAbove, length);
    const std::uint32_t bottom = std::min(spaceBelow, length);
    const std::uint32_t room = length - top - bottom;
    const std::int64_t height = std::min(tabHeight, room);
    const std::int64_t count = std::max<std::uint32_t>(tabCount, 1);
    // A single tab takes all the room, whatever its height; the return also keeps count - 1 below
    // from being zero.
    if (count <= 1) return {top, length - bottom};
    // Negative when the tabs do not fit: they then overlap.
    const std::int64_t slack = static_cast<std::int64_t>(length) - height * count - top - bottom;
    // With length 297000, spaces 10000 and 7000, height 40000 and 5 tabs, the slack is 80000: tab
    // 0 starts at 10000, tab 1 at 70000, and tab 4 ends at 290000, exactly at the lower space.
    // Multiplying the slack before dividing keeps rounding from adding up over the tabs.
    const std::int64_t upper = height * tabIndex + slack * tabIndex / (count - 1) + top;
    return {static_cast<std::uint32_t>(upper), static_cast<std::uint32_t>(upper + height)};
}

}  // namespace

TabGeometry ComputeTabGeometry(std::uint32_t unit, std::uint32_t tabPaperWidth, std::uint32_t tabPaperLength,
                               std::uint32_t basePaperWidth, std::uint32_t /*basePaperLength*/,
                               std::uint32_t spaceAbove, std::uint32_t spaceBelow, std::uint32_t tabHeight,
                               std::uint32_t tabCount, std::uint32_t tabIndex, std::int32_t shiftMode) {
    TabGeometry geometry;
    const std::uint32_t width = ToMicrometres(tabPaperWidth, unit);
    const std::uint32_t length = ToMicrometres(tabPaperLength, unit);
    const std::uint32_t baseWidth = ToMicrometres(basePaperWidth, unit);
    if (length == 0) return geometry;
    const TabSpan span = PlaceTab(length, ToMicrometres(spaceAbove, unit), ToMicrometres(spaceBelow, unit),
                                  ToMicrometres(tabHeight, unit), tabCount, tabIndex);
    // Unsigned, so the tab paper must not be narrower than its base. Widths of 223000 and 210000
    // give 6500.
    const std::uint32_t halfExtension = (width - baseWidth) / 2;
    // Shifting the sheet moves x0, x1 and xr together, while widening the tab moves xr alone.
    const std::uint32_t x0 = shiftMode == kShiftSheet ? halfExtension : 0;
    const std::uint32_t x1 = baseWidth + x0;
    const std::uint32_t xr = width + x0 + (shiftMode == kWidenTab ? halfExtension : 0);
    // The entries follow the order of TabPoint, which callers use as index, and go once around the
    // outline so that it can be drawn as a polygon.
    geometry.points = {{{x0, length},
                        {x1, length},
                        {x1, span.bottom},
                        {xr, span.bottom},
                        {xr, span.top},
                        {x1, span.top},
                        {x1, 0},
                        {x0, 0}}};
    geometry.valid = true;
    return geometry;
}

std::int64_t RoundHalfAwayFromZero(double value) {
    return static_cast<std::int64_t>(value >= 0 ? std::trunc(value + 0.5) : std::trunc(value - 0.5));
}

DeviceTabGeometry ScaleTabGeometry(const TabGeometry& geometry, double scaleX, double scaleY, std::int32_t offsetX,
                                   std::int32_t offsetY) {
    DeviceTabGeometry device;
    for (std::size_t i = 0; i < kTabPointCount; ++i) {
        const TabGeometry::Point& point = geometry.points[i];
        // The offset is added after rounding, so it moves the outline by whole pixels without
        // changing its shape.
        device.points[i].x = static_cast<std::int32_t>(RoundHalfAwayFromZero(point.x * scaleX) + offsetX);
        device.points[i].y = static_cast<std::int32_t>(RoundHalfAwayFromZero(point.y * scaleY) + offsetY);
    }
    device.scaleX = scaleX;
    device.scaleY = scaleY;
    device.offsetX = offsetX;
    device.offsetY = offsetY;
    return device;
}

}  // namespace tab
