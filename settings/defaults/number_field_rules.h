// The default and the valid range of every scaled number field. A number
// outside its range is repaired to the default. Every number field of the
// field list needs a rule here: the primary template has no definition. The
// tab heights have a range only; their default follows the locale's paper.
#pragma once

#include <cstdint>

#include "settings/record/core_data_fields.h"

namespace settings {

// Rules are read at compile time: DefaultNumber tests kLocaleDefault to choose between kDefault
// and LocaleTabHeight(), and ValidateField hands kMin and kMax to RepairNumberField, both ends
// included. Since only a declaration stands here, using either function with a number field that
// has no rule stops the build instead of leaving the field unchecked.
template <NumberField F>
struct NumberFieldRule;

// Defines the rule of a field with a fixed default, in the unit the record stores. For
// Tab1FontSize, 120, 40, 720 means 12 pt by default and 4 to 72 pt allowed. A repair does not
// clamp: a Zoom of 1001 goes back to 100, not to 1000. The static_assert refuses a default outside
// its own range, because a field repaired to such a value would fail the next validation again. A
// default of 0 for a custom page dimension is in range as a number, yet IsSetDimension takes it as
// not set.
#define SETTINGS_NUMBER_RULE(name, defaultValue, minimum, maximum) \
    template <>                                                    \
    struct NumberFieldRule<field::name> {                          \
        using Value = field::name::Value;                          \
        static constexpr bool kLocaleDefault = false;              \
        static constexpr Value kDefault = defaultValue;            \
        static constexpr Value kMin = minimum;                     \
        static constexpr Value kMax = maximum;                     \
        static_assert(kMin <= kDefault && kDefault <= kMax);       \
    };

// Defines the rule of a field whose default is LocaleTabHeight(). It has no kDefault because the
// height is known only at run time, so DefaultNumber has to choose with if constexpr, which
// discards the branch that names kDefault. No static_assert guards the default here: a changed
// range must still contain both heights, as 25000 to 2970000 contains 343000 and 403000.
#define SETTINGS_LOCALE_NUMBER_RULE(name, minimum, maximum) \
    template <>                                             \
    struct NumberFieldRule<field::name> {                   \
        using Value = field::name::Value;                   \
        static constexpr bool kLocaleDefault = true;        \
        static constexpr Value kMin = minimum;              \
        static constexpr Value kMax = maximum;              \
    };

// Lengths in 1/10000 mm, font sizes in 1/10 pt, line spacing in tenths.
SETTINGS_NUMBER_RULE(CustomPageSizeWidth, 0, 0, 600000000)
SETTINGS_NUMBER_RULE(CustomPageSizeHeight, 0, 0, 600000000)
SETTINGS_NUMBER_RULE(Gutter, 0, -2500000, 2500000)
SETTINGS_NUMBER_RULE(Creep, 0, 0, 50000)
SETTINGS_NUMBER_RULE(CustomTargetPaperSizeWidth, 0, 0, 600000000)
SETTINGS_NUMBER_RULE(CustomTargetPaperSizeHeight, 0, 0, 600000000)
SETTINGS_NUMBER_RULE(Zoom, 100, 1, 1000)
SETTINGS_NUMBER_RULE(DivideOutputPages, 1, 1, 9999)
SETTINGS_NUMBER_RULE(OffsetCopiesCount, 1, 1, 9999)
SETTINGS_NUMBER_RULE(OffsetPagesCount, 1, 1, 65535)
SETTINGS_NUMBER_RULE(SlitPositionTop, 80000, 80000, 260000)
SETTINGS_NUMBER_RULE(SlitPositionBottom, 80000, 80000, 260000)
SETTINGS_NUMBER_RULE(SlitMargin, 0, -10000, 10000)
SETTINGS_NUMBER_RULE(CreasePosition1Value, 70000, 70000, 2900000)
SETTINGS_NUMBER_RULE(CreasePosition2Value, 80000, 80000, 2900000)
SETTINGS_NUMBER_RULE(CreasePosition3Value, 90000, 90000, 2900000)
SETTINGS_NUMBER_RULE(CreasePosition4Value, 100000, 100000, 2900000)
SETTINGS_NUMBER_RULE(PIFrontSheets, 1, 1, 40)
SETTINGS_NUMBER_RULE(PIBackSheets, 1, 1, 40)
SETTINGS_NUMBER_RULE(PerfectBindTrimSpine, 100000, 10000, 300000)
SETTINGS_NUMBER_RULE(PerfectBindSlitPositionTop, 80000, 80000, 260000)
SETTINGS_NUMBER_RULE(PerfectBindSlitPositionBottom, 80000, 80000, 260000)
SETTINGS_NUMBER_RULE(TabImageShiftRange, 125000, 100000, 150000)
SETTINGS_NUMBER_RULE(Tab1NumOfTabs, 5, 1, 15)
SETTINGS_NUMBER_RULE(Tab2NumOfTabs, 5, 1, 15)
SETTINGS_NUMBER_RULE(Tab1SpaceAbove, 340000, 0, 500000)
SETTINGS_NUMBER_RULE(Tab2SpaceAbove, 340000, 0, 500000)
SETTINGS_LOCALE_NUMBER_RULE(Tab1Height, 25000, 2970000)
SETTINGS_LOCALE_NUMBER_RULE(Tab2Height, 25000, 2970000)
SETTINGS_NUMBER_RULE(Tab1SpaceBelow, 340000, 0, 500000)
SETTINGS_NUMBER_RULE(Tab2SpaceBelow, 340000, 0, 500000)
SETTINGS_NUMBER_RULE(Tab1FontSize, 120, 40, 720)
SETTINGS_NUMBER_RULE(Tab2FontSize, 120, 40, 720)
SETTINGS_NUMBER_RULE(Tab1LineSpacing, 12, 5, 30)
SETTINGS_NUMBER_RULE(Tab2LineSpacing, 12, 5, 30)
SETTINGS_NUMBER_RULE(Tab1TextPosition, 0, -100000, 100000)
SETTINGS_NUMBER_RULE(Tab2TextPosition, 0, -100000, 100000)
// Every page count is valid.
SETTINGS_NUMBER_RULE(JobFormPageCount, 0, 0, 4294967295u)
SETTINGS_NUMBER_RULE(PrependPageCount, 0, 0, 4294967295u)
SETTINGS_NUMBER_RULE(AppendPageCount, 0, 0, 4294967295u)
SETTINGS_NUMBER_RULE(HorizontalShift, 0, -2500000, 2500000)
SETTINGS_NUMBER_RULE(VerticalShift, 0, -2500000, 2500000)
SETTINGS_NUMBER_RULE(HorizontalShiftBack, 0, -2500000, 2500000)
SETTINGS_NUMBER_RULE(VerticalShiftBack, 0, -2500000, 2500000)
SETTINGS_NUMBER_RULE(PageNumberingStartPage, 1, 1, 9999)
SETTINGS_NUMBER_RULE(PageNumberingStartingNumber, 1, 1, 9999)
SETTINGS_NUMBER_RULE(SetNumberingStartingNumber, 1, 1, 9999)

#undef SETTINGS_NUMBER_RULE
#undef SETTINGS_LOCALE_NUMBER_RULE

}  // namespace settings
