// The printer's installed units as the user interface stores them: the
// printer data "InstallableOptions", exactly 18 bytes.
#pragma once

#include <optional>

#include "settings/platform/printer_handle.h"
#include "settings/record/installable_options.h"

namespace driver_shared {

inline constexpr char16_t kInstallableOptionsValue[] = u"InstallableOptions";

// Nothing when the value cannot be read or is not exactly 18 bytes long.
std::optional<settings::InstallableOptions> ReadStoredInstallableOptions(settings::PrinterHandle& printer);

}  // namespace driver_shared
