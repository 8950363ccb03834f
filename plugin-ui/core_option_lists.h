// The core driver's lists through IPrintCoreUI2, each asked twice: first
// without a buffer for the size it needs, then with a buffer of that size.
#pragma once

#include <optional>
#include <string>

#include "winapi/printer_driver_ui.h"

namespace varnel {

// The feature list (EnumFeatures); empty when the driver needs no bytes
// for it.
std::string EnumFeatureList(IPrintCoreUI2& core, POEMUIOBJ object);

// The selected options of the features of a feature list (GetOptions), as
// feature, option pairs; empty when the driver needs no bytes for them.
std::string GetSelectedOptions(IPrintCoreUI2& core, POEMUIOBJ object, const std::string& features);

// The option list of a feature (EnumOptions); nothing unless the first
// call answers that a buffer is needed (E_OUTOFMEMORY).
std::optional<std::string> EnumOptionList(IPrintCoreUI2& core, POEMUIOBJ object, const std::string& feature);

}  // namespace varnel
