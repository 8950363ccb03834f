// The public DEVMODE values that a new DEVMODE of the printer's driver
// starts with: the resolution of the PPD's *DefaultResolution, and the
// user locale's paper (Letter where the locale prints on it, else A4, as
// the settings' defaults take it) when the PPD offers that paper.
#pragma once

#include <optional>
#include <string_view>

#include "hosts/ps-driver-ui/ppd_description.h"
#include "winapi/devmode.h"

namespace psdriverui {

// The dots per inch of a resolution option ("1200dpi"); nothing for
// another keyword.
std::optional<SHORT> ResolutionOfOption(std::string_view option);

// Sets the fields it has defaults for and leaves the others.
void TakePpdDefaults(const PpdDescription& ppd, DEVMODEW& devmode);

}  // namespace psdriverui
