// The core driver's lists through IPrintCoreUI2, each asked twice: first
// without a buffer for the size it needs, then with a buffer of that size;
// and the narrow multi-texts they come as.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "winapi/printer_driver_ui.h"

namespace varnel {

// The texts of a multi-text, up to the first empty text or the end of its
// bytes; false when a text's NUL does not lie within them (the texts before
// it are given).
bool SplitMultiText(const std::string& list, std::vector<std::string>& texts);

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
