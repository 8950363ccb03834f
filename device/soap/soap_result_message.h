// The message row of the user-interface text table for a result text of
// the device's login check.
#pragma once

#include <string_view>

#include "settings/record/text_rows.h"

namespace device {

// Texts compare exactly; an unknown text gives the general failure row.
settings::text::TextRow SoapResultMessage(std::u16string_view result);

}  // namespace device
