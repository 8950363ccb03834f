/*
 * Checks how a spin button's values, positions and shown texts convert into one another and where
 * a step lands. ResolutionForRange first finds a resolution for the range; the scale takes it
 * over, and then PositionOf, ValueOf and TextPosition work with it. PlanSpinStep takes and returns
 * positions, so the tests convert a value before the call and the target after it.
 */
#include "ui/controls/model/spin_scale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

using kestrum::PlanSpinStep;
using kestrum::ResolutionForRange;
using kestrum::SpinRange;
using kestrum::SpinScale;

// The two extreme step counts mean going straight to a limit.
constexpr std::int64_t kToMaximum = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kToMinimum = std::numeric_limits<std::int64_t>::min();

// A length of the settings record (times 10000) shown in units with one
// decimal, 8.0 to 26.0, an arrow step 0.1; V first, then the range, as the
// pages set it.
struct LengthSpin {
    LengthSpin() {
        scale.valueScale = 10000;
        // Needs valueScale, so that is set first. The limits in the result are positions at the
        // resolution found here, so the scale must take that resolution over before it converts a
        // value.
        range = ResolutionForRange(scale, 80000, 260000);
        scale.resolution = range.resolution;
        // One shown unit is 10000 in the record, and a step is a tenth of it, 1000: from 8.0 to
        // 8.1 is 80000 to 81000.
        scale.unitDivisor = 10000;
        scale.upStepDivisor = 10;
        scale.downStepDivisor = 10;
    }

    std::int32_t Step(std::int32_t value, std::int64_t steps) const {
        const std::int32_t position = scale.PositionOf(value);
        return scale.ValueOf(PlanSpinStep(scale, position, range.minimumPosition, range.maximumPosition, steps).target);
    }

    SpinScale scale;
    SpinRange range{};
};

TEST(SpinScale, TheRangeFitsTheButtonWithTheFinestResolution) {
    LengthSpin spin;
    EXPECT_EQ(spin.range.resolution, 340000u);
    // A range without extent is widened to 0 to 1, so the maximum lies above the minimum.
    const SpinRange zero = ResolutionForRange(SpinScale{}, 0, 0);
    EXPECT_EQ(zero.minimum, 0);
    EXPECT_EQ(zero.maximum, 1);
    // Limits given the wrong way round are exchanged.
    const SpinRange swapped = ResolutionForRange(SpinScale{}, 50, -50);
    EXPECT_EQ(swapped.minimum, -50);
    EXPECT_EQ(swapped.maximum, 50);
    // The whole 32-bit range of values fits only at a coarser resolution.
    const SpinRange wide = ResolutionForRange(SpinScale{}, std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(wide.resolution, 1u);
}

TEST(SpinScale, ArrowStepsMoveByATenthAndLandOnTheGrid) {
    LengthSpin spin;
    // From a value off the grid the first step goes to the next multiple of 1000, not a full step
    // on: 81234 becomes 82000 going up and 81000 going down. At a limit the value stays.
    const std::vector<std::pair<std::int32_t, std::int32_t>> upSteps = {
        {80000, 81000}, {81000, 82000}, {81234, 82000}, {259500, 260000}, {260000, 260000}};
    for (const auto& [from, to] : upSteps) EXPECT_EQ(spin.Step(from, 1), to) << from;
    const std::vector<std::pair<std::int32_t, std::int32_t>> downSteps = {
        {81000, 80000}, {81234, 81000}, {80500, 80000}, {80000, 80000}};
    for (const auto& [from, to] : downSteps) EXPECT_EQ(spin.Step(from, -1), to) << from;
    // Ten steps of 1000 move by a whole unit.
    EXPECT_EQ(spin.Step(100000, 10), 110000);
    EXPECT_EQ(spin.Step(100000, -10), 90000);
    EXPECT_EQ(spin.scale.DisplayText(spin.scale.PositionOf(81000)), "8.1");
}

TEST(SpinScale, TheExtremeStepsGoToTheLimits) {
    LengthSpin spin;
    EXPECT_EQ(spin.Step(100000, kToMaximum), 260000);
    EXPECT_EQ(spin.Step(100000, kToMinimum), 80000);
    // With no unit or step divisor set, one step changes the value by 1, from -5 to -4 below.
    SpinScale offsets;
    const SpinRange range = ResolutionForRange(offsets, -100, 100);
    offsets.resolution = range.resolution;
    const std::int32_t start = offsets.PositionOf(-5);
    EXPECT_EQ(
        offsets.ValueOf(PlanSpinStep(offsets, start, range.minimumPosition, range.maximumPosition, kToMaximum).target),
        100);
    EXPECT_EQ(offsets.ValueOf(PlanSpinStep(offsets, start, range.minimumPosition, range.maximumPosition, 1).target),
              -4);
}

TEST(SpinScale, AStepFromOutsideTheRangeOnlyBringsTheValueIn) {
    LengthSpin spin;
    const kestrum::SpinStep step = PlanSpinStep(spin.scale, spin.scale.PositionOf(300000), spin.range.minimumPosition,
                                                spin.range.maximumPosition, 1);
    // The value 300000 lies above the range, so the step is spent on reaching the limit 260000,
    // and the flag tells the caller so.
    EXPECT_TRUE(step.broughtIntoRange);
    EXPECT_EQ(spin.scale.ValueOf(step.target), 260000);
}

TEST(SpinScale, TextsStandForPositionsSnappedToTheShownDecimals) {
    LengthSpin spin;
    EXPECT_EQ(spin.scale.TextPosition("12.3"), spin.scale.PositionOf(123000));
    // A text that is not a number, or an empty one, gives no position, not position zero.
    EXPECT_EQ(spin.scale.TextPosition("x"), std::nullopt);
    EXPECT_EQ(spin.scale.TextPosition(""), std::nullopt);
    EXPECT_EQ(spin.scale.DisplayText(spin.scale.PositionOf(123456)), "12.3456");
    // Until a maximum is set, all four decimals of 12.3456 are shown. With one decimal the
    // position moves to that of 12.3, the number the user sees.
    spin.scale.maximumDecimals = 1;
    EXPECT_EQ(spin.scale.ShownPosition(spin.scale.PositionOf(123456)), spin.scale.PositionOf(123000));
}

}  // namespace

// Lengths of the record (times 10000) shown in inches with two decimals:
// whatever the range, an inch number typed stands for its exact length and
// every length has a position of its own.
TEST(SpinScale, InchNumbersAndLengthsConvertExactlyOnEveryRange) {
    const struct {
        std::int32_t minimum;
        std::int32_t maximum;
    } ranges[] = {{0, 200000}, {80000, 260000}, {0, 4630000}, {0, 4800000}, {0, 4833000}, {-2500000, 2500000}};
    const struct {
        const char* text;
        std::int32_t value;
    } inches[] = {{"8.5", 2159000}, {"0.01", 2540}, {"7.87", 1998980}, {"-0.39", -99060}};
    for (const auto& r : ranges) {
        SpinScale scale;
        scale.valueScale = 10000;
        const SpinRange range = ResolutionForRange(scale, r.minimum, r.maximum);
        scale.resolution = range.resolution;
        // An inch is 25.4 mm, so 254000 in the record: 8.5 inches are 8.5 x 254000 = 2159000.
        scale.unitDivisor = 254000;
        scale.minimumDecimals = 2;
        scale.maximumDecimals = 2;
        for (const auto& inch : inches) {
            // Numbers outside the range are passed over; the range 80000 to 260000 contains none
            // of the four and is tested by the lengths below alone.
            if (inch.value < r.minimum || inch.value > r.maximum) continue;
            const std::optional<std::int32_t> position = scale.TextPosition(inch.text);
            ASSERT_TRUE(position.has_value());
            EXPECT_EQ(scale.ValueOf(*position), inch.value) << r.maximum << " " << inch.text;
        }
        // 123457 is not a whole number of hundredths of an inch, yet it must come back unchanged:
        // converting a value does not snap it to the shown decimals.
        for (const std::int32_t value : {r.minimum, r.maximum, 2159000, 123457}) {
            if (value < r.minimum || value > r.maximum) continue;
            EXPECT_EQ(scale.ValueOf(scale.PositionOf(value)), value) << r.maximum << " " << value;
        }
    }
}
