#include "ui/controls/model/spin_scale.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "settings/util/arithmetic.h"
#include "settings/util/wide_integer.h"

namespace kestrum {

namespace {

constexpr std::uint64_t kUInt32Max = std::numeric_limits<std::uint32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

bool FitsInt32(std::int64_t value) { return value >= kInt32Min && value <= kInt32Max; }

std::uint64_t Magnitude(std::int32_t value) { return static_cast<std::uint64_t>(std::abs(std::int64_t{value})); }

// The positions one step of a displayed unit's 1/divisor takes.
// Saturated at the 64-bit range.
std::int64_t StepPositions(const SpinScale& scale, std::int64_t steps, std::uint64_t divisor) {
    const std::uint64_t stepCount = steps < 0 ? 0 - static_cast<std::uint64_t>(steps) : steps;
    const settings::UInt128 product =
        settings::MultiplyWideSaturated(settings::MultiplyWide(scale.resolution, scale.unitDivisor), stepCount);
    const settings::UInt128 quotient = settings::DivideWide(settings::DivideWide(product, divisor), scale.Scale());
    const std::int64_t positions = static_cast<std::int64_t>(
        std::min<std::uint64_t>(settings::NarrowSaturated(quotient), std::numeric_limits<std::int64_t>::max()));
    return steps < 0 ? -positions : positions;
}

// A step that starts off the grid of the step size's multiples lands on it:
// in the step's direction the step ends on the next multiple; against the
// sign of the start it first goes to the nearest multiple towards zero. A
// multiple that would show the number already shown is passed over, in both
// directions: the start may be a value finer than its text (a length in
// inches), and a step always moves the text or changes nothing.
std::int64_t SnapToGrid(const SpinScale& scale, std::int64_t e, std::int64_t n, std::int32_t shown) {
    if (n == 0) return n;
    const std::int64_t remainder = e % n;
    if ((n >= 1 && e >= 0) || (n < 0 && e < 0)) {
        const std::int64_t snapped = n - remainder;
        const bool showsAnotherNumber =
            FitsInt32(e + snapped) && scale.ShownPosition(static_cast<std::int32_t>(e + snapped)) != shown;
        return showsAnotherNumber ? snapped : n;
    }
    const std::int64_t toGrid = n < 0 ? -std::abs(remainder) : std::abs(remainder);
    if (toGrid != 0 && scale.ShownPosition(static_cast<std::int32_t>(e + toGrid)) != shown) return toGrid;
    return n;
}

// A resolution that is a whole multiple of V gives every record value a
// position of its own and every shown number a whole count of positions,
// whatever the unit divisor: conversions between value, position and text
// are then exact. The resolution given is kept when it is one; otherwise
// the finest multiple at which the range still fits the button (V itself
// always fits: the positions are then the record's values).
std::uint32_t ExactResolution(std::uint32_t resolution, std::uint32_t valueScale, std::int32_t minimum,
                              std::int32_t maximum) {
    if (resolution % valueScale == 0) return resolution;
    std::uint64_t multiple = kUInt32Max / valueScale;
    if (maximum > 0) multiple = std::min<std::uint64_t>(multiple, kInt32Max / maximum);
    if (minimum < 0)
        multiple = std::min<std::uint64_t>(multiple, static_cast<std::uint64_t>(-kInt32Min) / Magnitude(minimum));
    return static_cast<std::uint32_t>(multiple * valueScale);
}

}  // namespace

std::int32_t SpinScale::ValueOf(std::int32_t position) const {
    return settings::RescaleSigned(position, resolution, Scale());
}

std::int32_t SpinScale::PositionOf(std::int32_t value) const {
    return settings::RescaleSigned(value, Scale(), resolution);
}

std::string SpinScale::DisplayText(std::int32_t position) const {
    return FormatScaledNumber(ValueOf(position), 1, unitDivisor, minimumDecimals, maximumDecimals);
}

std::optional<std::int32_t> SpinScale::TextPosition(std::string_view text) const {
    FixedPointNumber number;
    if (text.empty() || ParseFixedPoint(number, text) == FixedPointStatus::NoDigit) return std::nullopt;
    return number.ToScaledInt(std::uint64_t{resolution} * unitDivisor / Scale());
}

std::int32_t SpinScale::ShownPosition(std::int32_t position) const {
    FixedPointNumber number;
    ParseFixedPoint(number, DisplayText(position));
    return number.ToScaledInt(std::uint64_t{resolution} * unitDivisor / Scale());
}

SpinRange ResolutionForRange(const SpinScale& scale, std::int32_t minimum, std::int32_t maximum) {
    if (maximum < minimum) std::swap(minimum, maximum);
    if (minimum == 0 && maximum == 0) maximum = 1;
    const std::uint64_t largest = std::max(Magnitude(minimum), Magnitude(maximum));
    const std::uint64_t unit = std::max<std::uint64_t>(scale.Scale(), scale.unitDivisor);
    std::uint64_t fine = std::uint64_t{scale.Scale()} * 2147483647u / largest;
    const auto inches = static_cast<std::uint64_t>(static_cast<double>(unit) * 2.54 + 1);
    if (inches != 0) fine /= inches;
    fine = std::min(fine, kUInt32Max);
    const std::uint64_t span = std::min(Magnitude(minimum) + Magnitude(maximum), kUInt32Max);
    auto resolution = static_cast<std::uint32_t>(std::max(fine, span));
    if (!FitsInt32(settings::RescaleSigned64(minimum, scale.Scale(), resolution)) ||
        !FitsInt32(settings::RescaleSigned64(maximum, scale.Scale(), resolution))) {
        // A resolution of 0 would map every value to position 0.
        resolution = static_cast<std::uint32_t>(std::max<std::uint64_t>(std::min(fine, span), 1));
    }
    resolution = ExactResolution(resolution, scale.Scale(), minimum, maximum);
    return {minimum, maximum, resolution, settings::RescaleSigned(minimum, scale.Scale(), resolution),
            settings::RescaleSigned(maximum, scale.Scale(), resolution)};
}

SpinStep PlanSpinStep(const SpinScale& scale, std::int32_t current, std::int32_t minimum, std::int32_t maximum,
                      std::int64_t steps) {
    const std::int32_t start = std::clamp(current, minimum, maximum);
    const std::int32_t shown = scale.ShownPosition(start);
    const bool outside = current != start && (shown > current) == (start > current);
    if (outside) return {start, start, true};

    const std::int64_t e = start;
    const std::int64_t upRoom = std::int64_t{maximum} - e;
    const std::int64_t downRoom = std::int64_t{minimum} - e;
    std::int64_t n = steps;
    const bool withinRoom = n < 1 ? downRoom < n : n < upRoom;
    if (withinRoom) {
        n = StepPositions(scale, n, n < 1 ? scale.downStepDivisor : scale.upStepDivisor);
        n = SnapToGrid(scale, e, n, shown);
    }
    n = std::clamp(n, downRoom, upRoom);
    return {start, static_cast<std::int32_t>(e + n), false};
}

}  // namespace kestrum
