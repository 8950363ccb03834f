// The public DEVMODE values that the printer's PPD gives a new DEVMODE of
// its driver: the resolution of *DefaultResolution.
#pragma once

#include <optional>
#include <string_view>

#include "hosts/ps-driver-ui/ppd_description.h"
#include "winapi/devmode.h"

namespace psdriverui {

// The dots per inch of a resolution option ("1200dpi"); nothing for
// another keyword.
std::optional<SHORT> ResolutionOfOption(std::string_view option);

// Sets the fields the PPD has defaults for and leaves the others.
void TakePpdDefaults(const PpdDescription& ppd, DEVMODEW& devmode);

}  // namespace psdriverui
