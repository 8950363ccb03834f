// The PostScript of the set-up's end, each page's set-up and trailer, and
// the document trailer: guarded calls of the device's procedures, each
// piece with its own dictionary header so that it stands alone.
#pragma once

#include <string>
#include <string_view>

#include "settings/record/core_data.h"

namespace ostrak {

// The page-trailer comment as a PostScript hexadecimal string of 40
// digits, built once per process.
std::string_view PageTrailerHexString();

// Defines "Dwern_V11" as the page-trailer hex string, then calls
// "Dwern_NupP0".
std::string BuildEndSetupCode();

// Calls "Dwern_P4" and "Dwern_P8_pagesave", then the page entries.
std::string BuildPageSetupCode(const settings::CoreData& record);

// An empty line, the call of "Dwern_NupP3" and the page-trailer comment on
// a line of its own, built once per process.
std::string_view BuildPageTrailerCode();

// Calls "Dwern_P6".
std::string BuildTrailerCode();

}  // namespace ostrak
