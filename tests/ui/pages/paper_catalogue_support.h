// Test support: entries of the device's paper catalogue as the pages'
// tests store it for the printer.
#pragma once

#include <cstdint>
#include <cstring>

#include "device/queries/paper_name_entry.h"

namespace testing_support {

inline device::PaperNameEntry CataloguePaper(const char* name, std::int32_t type, std::int32_t weight,
                                             std::int32_t color, std::int32_t prepunched, std::uint16_t number = 0,
                                             std::uint8_t hidden = 0) {
    device::PaperNameEntry entry;
    entry.paperNumber = number;
    std::strncpy(entry.name, name, sizeof entry.name - 1);
    entry.userFlag = hidden;
    entry.type = type;
    entry.weight = weight;
    entry.color = color;
    entry.prepunched = prepunched;
    return entry;
}

}  // namespace testing_support
