// The printer's installed units as the printer data "InstallableOptions":
// exactly the 18 bytes of InstallableOptions, REG_BINARY, shared by every
// user of the printer and read by both driver plug-ins.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "settings/record/installable_options.h"

namespace kestrum {

inline constexpr char16_t kInstallableOptionsValue[] = u"InstallableOptions";

// Asks the device for its installed units; false when it did not answer.
using InstalledOptionsQuery = std::function<bool(settings::InstallableOptions& options)>;

// The stored value when the printer opens with use access and the value
// reads as exactly 18 bytes.
std::optional<settings::InstallableOptions> ReadStoredInstalledOptions(const std::u16string& printerName);

// The options at the start of an embedding, into `options`: byte 0 is
// cleared, then the stored value taken when there is one. When the units
// are still not known (byte 0 is not 1) the device is asked once: its
// answer is taken, or without one every unit stays as it was; either way
// the options are then known and stored, so that no later embedding waits
// on a device that does not answer (the user sets the units by hand, or
// gathers them when the device is on). True when the options were written
// to the printer.
bool LoadInstalledOptionsFor(const std::u16string& printerName, settings::InstallableOptions& options,
                             const InstalledOptionsQuery& query);

// Writes the value through a handle with full access; false when the
// printer does not open so (a user without the right keeps the options in
// memory only) or the write fails.
bool WriteStoredInstalledOptions(const std::u16string& printerName, const settings::InstallableOptions& options);

}  // namespace kestrum
