// The resolutions of the settings record as DEVMODE dots per inch, both
// ways: Resolution 0 is 600 by 600, 1 is 1200 by 1200.
#pragma once

#include <cstdint>
#include <optional>

#include "winapi/types.h"

namespace driver_shared {

struct DevmodeDots {
    SHORT horizontal;
    SHORT vertical;
};

// The record's Resolution of the dots; nothing for a pair the record has
// no value for.
std::optional<std::uint8_t> ResolutionOfDots(DevmodeDots dots);

// The dots of a Resolution value; nothing for a value beyond the table.
std::optional<DevmodeDots> DotsOfResolution(std::uint8_t resolution);

}  // namespace driver_shared
