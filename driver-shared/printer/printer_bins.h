// The input bins a printer's driver reports, each with the tray of the
// settings record (InputSlot index) it stands for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/platform/printer_handle.h"
#include "settings/record/installable_options.h"
#include "winapi/devmode.h"

namespace driver_shared {

inline constexpr std::uint32_t kBinNameLength = CCHBINNAME;
// The tray of a bin that stands for none of the record's trays.
inline constexpr std::int32_t kNoTray = 13;

// The plug-in's own device capabilities: all 13 bins, unfiltered, with
// their numbers and names.
inline constexpr WORD kAllBinNumbersCapability = 1000;
inline constexpr WORD kAllBinNamesCapability = 1001;

struct PrinterBinEntry {
    std::int32_t tray = kNoTray;  // 0 Auto, 1 to 11 Tray1 to Tray11, 12 RollFeeder
    std::u16string name;          // at most 24 characters
    std::uint16_t code = 0;       // DMBIN code
};

// Empties the list, then reads the bins (the 13 unfiltered bins when both
// private capabilities report 13, else DC_BINS and DC_BINNAMES) and keeps
// each bin whose tray is known and installed. A bin's tray comes from its
// name (the localised tray names, the default language first), else from
// its position (the first bin is Auto; in a list of 13 a later bin counts
// from the code of the second), else from the printer's "printBinNames"
// when that lists exactly 13 names. False when the two counts differ or
// are below 1.
bool ReadPrinterBins(settings::PrinterHandle* printer, const settings::InstallableOptions* installed,
                     std::vector<PrinterBinEntry>& bins);

}  // namespace driver_shared
