// The tray of the settings record that a DEVMODE paper source stands for,
// through a process-wide cache of the printers' bin tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "driver-shared/printer/printer_bins.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/installable_options.h"

namespace driver_shared {

inline constexpr std::size_t kBinCacheCapacity = 256;

struct BinCacheEntry {
    std::vector<PrinterBinEntry> bins;
    std::u16string printerName;
    settings::InstallableOptions installed;
    bool valid = false;  // the table was built
};

// Fills the entry's bins as ReadPrinterBins does and answers whether that
// worked.
bool BuildBinTable(settings::PrinterHandle* printer, const settings::InstallableOptions& installed,
                   BinCacheEntry& entry);

// The InputSlot index of the DEVMODE source: 0 for DMBIN_FORMSOURCE, 13
// for a printer without its information or a source no bin of the printer
// has. The bin table of a printer and option set is built once per process
// and kept among the last 256 built; a table that could not be built is
// never used and is built again at the next request.
std::int32_t LookupInputSlot(settings::PrinterHandle* printer, const settings::InstallableOptions& installed,
                             std::int32_t source);

// The number of tables the cache holds, for tests of its eviction.
std::size_t BinCacheSize();

}  // namespace driver_shared
