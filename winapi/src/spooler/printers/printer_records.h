// A printer as the printer store keeps it: one key per printer, in the
// order they were added, with its texts as REG_SZ, its numbers as
// REG_DWORD, its default DEVMODE as REG_BINARY and the current user's
// access to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "machine/machine_layout.h"
#include "store/key_tree.h"
#include "winapi/machine_root.h"
#include "winapi/spooler.h"

namespace winapi {

struct PrinterRecord {
    std::u16string name;
    std::optional<std::u16string> shareName;
    std::optional<std::u16string> portName;
    std::optional<std::u16string> driverName;
    std::optional<std::u16string> comment;
    std::optional<std::u16string> location;
    std::optional<std::u16string> sepFile;
    std::optional<std::u16string> printProcessor;
    std::optional<std::u16string> datatype;
    std::optional<std::u16string> parameters;
    DWORD attributes = 0;
    DWORD priority = 1;
    DWORD defaultPriority = 0;
    DWORD startTime = 0;
    DWORD untilTime = 0;
    DWORD status = 0;
    std::vector<BYTE> devMode;  // empty: no default DEVMODE
    PrinterUserAccess access = PrinterUserAccess::Full;
};

void StorePrinterRecord(store::KeyTree& tree, const PrinterRecord& printer);
PrinterRecord LoadPrinterRecord(const store::StoreKey& key);

// ERROR_INVALID_PRINTER_NAME when no printer of that name exists.
DWORD ReadPrinterRecord(const MachineLayout& layout, std::u16string_view name, PrinterRecord& printer);
DWORD ReadPrinterRecords(const MachineLayout& layout, std::vector<PrinterRecord>& printers);

// The bytes a DEVMODEW occupies (its dmSize plus dmDriverExtra), read
// from its fixed header; 0 when the header is not plausible.
std::size_t DevModeLength(const DEVMODEW* devMode);

}  // namespace winapi
