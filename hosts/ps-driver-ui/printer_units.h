// The optional units a printer of the simulated driver has, stored as the
// user interface keeps them, so that the preferences open with every unit
// installed or with none without asking a device.
#pragma once

#include <string>

namespace psdriverui {

enum class UnitSet { kNone, kAll };

// Stores the printer's installed units as known: none, or every unit in
// its largest kind. False when the printer cannot be opened or written.
bool StorePrinterUnits(const std::u16string& printerName, UnitSet units);

}  // namespace psdriverui
