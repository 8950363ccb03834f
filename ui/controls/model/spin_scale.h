// The numbers of the spin control: the integer position of its button,
// the values of the settings record it stands for, the text it shows, the
// resolution that fits a range into the button, and where a step lands.
//
//   value = position x V / R      displayed number = value / U
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/controls/model/fixed_point.h"

namespace kestrum {

struct SpinScale {
    // U: record units per displayed unit.
    std::uint64_t unitDivisor = 1;
    // R: button positions per base unit.
    std::uint32_t resolution = 1;
    // V: record units per base unit; 0 counts as 1.
    std::uint32_t valueScale = 1;
    // One arrow step is 1/divisor of a displayed unit; 0 counts as 1.
    std::uint64_t upStepDivisor = 1;
    std::uint64_t downStepDivisor = 1;
    std::uint64_t minimumDecimals = 0;
    std::uint64_t maximumDecimals = kAutomaticDecimals;

    std::uint32_t Scale() const { return valueScale == 0 ? 1 : valueScale; }
    std::int32_t ValueOf(std::int32_t position) const;
    std::int32_t PositionOf(std::int32_t value) const;

    // The text that shows a position.
    std::string DisplayText(std::int32_t position) const;
    // The position a text stands for; none when it holds no number.
    std::optional<std::int32_t> TextPosition(std::string_view text) const;
    // The position that the text shown for `position` stands for: the
    // position snapped to what the decimals can show.
    std::int32_t ShownPosition(std::int32_t position) const;
};

// A range of record values as the button holds it.
struct SpinRange {
    std::int32_t minimum;
    std::int32_t maximum;
    // The resolution at which the whole range fits the button's 32 bits
    // with the finest steps, a whole multiple of V so that values and
    // shown numbers convert exactly, and the limits as positions at it.
    std::uint32_t resolution;
    std::int32_t minimumPosition;
    std::int32_t maximumPosition;
};

// The range ordered (and 0 to 0 widened to 0 to 1) with its resolution.
SpinRange ResolutionForRange(const SpinScale& scale, std::int32_t minimum, std::int32_t maximum);

// A step of the button: from the current position clamped to the range,
// by `steps` steps (+1, -1, +10, -10, or the extremes of 64 bits to go to a
// limit), onto the grid of the step size.
struct SpinStep {
    std::int32_t start;
    std::int32_t target;
    // The current position lay outside the range and the step only brought
    // it in: there is no second step event.
    bool broughtIntoRange;
};

SpinStep PlanSpinStep(const SpinScale& scale, std::int32_t current, std::int32_t minimum, std::int32_t maximum,
                      std::int64_t steps);

}  // namespace kestrum
