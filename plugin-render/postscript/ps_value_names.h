// The PostScript names and strings of settings values in the feature
// dictionary.
#pragma once

#include <cstdint>
#include <string_view>

#include "settings/record/core_data.h"

namespace ostrak {

// By PerfectBindMode: "/None", "/Blank", "/1in1P", "/1in1L", "/2in1",
// "/3in1"; any other value "/None".
std::string_view PerfectBindModePsName(std::uint8_t mode);

// By Screening: "/Photo", "/Text", "/TextPhoto", "/Dot"; any other value
// "/Photo".
std::string_view ScreeningPsName(std::uint8_t screening);

// By NUpCount: "/None" for one page, "/2f", "/2r" ... "/16f", "/16r";
// any other value "/None".
std::string_view NupPsName(std::uint8_t nup);

// "(Land)" for a landscape record, else "(Port)".
std::string_view OrientationPsString(const settings::CoreData& record);

}  // namespace ostrak
