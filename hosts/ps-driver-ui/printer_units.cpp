/*
 * Writes a printer's installable options straight into its printer data as one binary value of
 * fixed size, replacing what was stored under that name.
 */
#include "hosts/ps-driver-ui/printer_units.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "driver-shared/printer/stored_installable_options.h"
#include "settings/record/every_unit_installed.h"
#include "winapi/registry.h"
#include "winapi/spooler.h"

namespace psdriverui {

namespace {

settings::InstallableOptions OptionsOf(UnitSet units) {
    if (units == UnitSet::kAll) return settings::EveryUnitInstalled();
    settings::InstallableOptions options;
    // With Known set and the other options left as constructed, the record says that the units are
    // known and that there are none, which differs from a printer whose units were never
    // determined.
    options.Set(settings::InstalledUnit::Known, 1);
    return options;
}

}  // namespace

bool StorePrinterUnits(const std::u16string& printerName, UnitSet units) {
    std::u16string name = printerName;
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    if (!OpenPrinterW(name.data(), &printer, &access)) return false;
    const settings::InstallableOptions options = OptionsOf(units);
    std::u16string value = driver_shared::kInstallableOptionsValue;
    // SetPrinterDataW takes a writable buffer, hence the copy of the constant bytes.
    std::array<std::uint8_t, settings::kInstallableOptionsSize> data{};
    std::copy(options.Bytes().begin(), options.Bytes().end(), data.begin());
    const DWORD result =
        SetPrinterDataW(printer, value.data(), REG_BINARY, data.data(), static_cast<DWORD>(data.size()));
    ClosePrinter(printer);
    return result == ERROR_SUCCESS;
}

}  // namespace psdriverui
