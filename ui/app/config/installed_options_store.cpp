/*
 * Keeps a printer's installed units as one binary value in its printer data. Loading takes the
 * stored value, asks the device only while the units are not marked known, then marks and writes
 * them. Reading and writing each open a printer handle of their own, with use access and full
 * access respectively.
 */
#include "ui/app/config/installed_options_store.h"

#include <array>

#include "settings/platform/printer_data.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace kestrum {

std::optional<settings::InstallableOptions> ReadStoredInstalledOptions(const std::u16string& printerName) {
    settings::PrinterHandle printer;
    printer.Open(printerName.c_str(), settings::kPrinterUseAccess);
    if (!printer.IsUsable()) return std::nullopt;
    std::array<std::uint8_t, settings::kInstallableOptionsSize> bytes{};
    std::uint64_t needed = 0;
    // A shorter value can be read successfully and leave the rest of the array zero, so the
    // reported size must match as well.
    if (settings::GetPrinterDataValue(&printer, kInstallableOptionsValue, nullptr, bytes.data(), bytes.size(),
                                      &needed) != ERROR_SUCCESS ||
        needed != bytes.size()) {
        return std::nullopt;
    }
    return settings::InstallableOptions::FromBytes(bytes);
}

bool WriteStoredInstalledOptions(const std::u16string& printerName, const settings::InstallableOptions& options) {
    settings::PrinterHandle printer;
    printer.Open(printerName.c_str(), settings::kPrinterFullAccess);
    if (!printer.IsUsable()) return false;
    const auto bytes = options.Bytes();
    return settings::SetPrinterDataValue(&printer, kInstallableOptionsValue, REG_BINARY, bytes.data(), bytes.size()) ==
           ERROR_SUCCESS;
}

bool LoadInstalledOptionsFor(const std::u16string& printerName, settings::InstallableOptions& options,
                             const InstalledOptionsQuery& query) {
    options.Set(settings::InstalledUnit::Known, 0);
    if (const std::optional<settings::InstallableOptions> stored = ReadStoredInstalledOptions(printerName)) {
        options = *stored;
    }
    if (options[settings::InstalledUnit::Known] == 1) return false;
    // The query works on a copy: one that fills in some units and then returns false leaves the
    // options untouched.
    settings::InstallableOptions answer = options;
    if (query && query(answer)) options = answer;
    options.Set(settings::InstalledUnit::Known, 1);
    return WriteStoredInstalledOptions(printerName, options);
}

}  // namespace kestrum
