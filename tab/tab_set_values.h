// The settings of one tab set (the record's Tab1 or Tab2 fields) in the
// units the tab drawing takes.
#pragma once

#include <cstdint>
#include <string>

#include "settings/record/core_data.h"

namespace tab {

struct TabSetValues {
    std::int32_t pageSizeId;  // 31, 32, 33, else 36
    std::uint16_t tabCount;
    std::uint32_t spaceAbove;  // tenths of a millimetre, halves up
    std::uint32_t spaceBelow;
    std::uint32_t height;
    std::int32_t textPosition;  // tenths of a millimetre
    double lineSpacing;         // a multiple of a line's extent
    double fontSize;            // points
    std::uint8_t bold;
    std::uint8_t italic;
    std::uint8_t orientation;
    std::uint8_t position;
    std::string fontName;  // UTF-8, up to the field's first NUL
};

// Tab set 0 reads the Tab1 fields, any other the Tab2 fields.
TabSetValues ReadTabSetValues(const settings::CoreData& record, std::uint8_t tabSet);

}  // namespace tab
