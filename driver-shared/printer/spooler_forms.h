// The spooler's forms as the plug-ins look papers up in them: names and
// sizes, in the spooler's order (a form's position from 1 is the paper
// code the driver gives it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "winapi/types.h"

namespace driver_shared {

struct SpoolerForm {
    std::u16string name;
    LONG width;   // 1/1000 mm
    LONG height;  // 1/1000 mm
};

// The forms of level 1; empty when the spooler cannot list them.
std::vector<SpoolerForm> ReadSpoolerForms(HANDLE printer);

// The form at a position counted from 1; null outside the list.
const SpoolerForm* FormAtPosition(const std::vector<SpoolerForm>& forms, std::int64_t position);

// The position, counted from 1, of the first form of the name ignoring
// case; 0 when none has it.
std::size_t FormPositionOfName(const std::vector<SpoolerForm>& forms, std::u16string_view name);

}  // namespace driver_shared
