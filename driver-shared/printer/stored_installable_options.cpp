/*
 * Reads the installed units from the printer's data into a fixed buffer and has FromBytes turn the
 * bytes into options.
 */
#include "driver-shared/printer/stored_installable_options.h"

#include <array>

#include "settings/platform/printer_data.h"
#include "winapi/kernel.h"

namespace driver_shared {

std::optional<settings::InstallableOptions> ReadStoredInstallableOptions(settings::PrinterHandle& printer) {
    std::array<std::uint8_t, settings::kInstallableOptionsSize> bytes{};
    std::uint64_t read = 0;
    if (settings::GetPrinterDataValue(&printer, kInstallableOptionsValue, nullptr, bytes.data(), bytes.size(), &read) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    // Passes only the bytes read, so a short value is not filled up with the buffer's zeros.
    return settings::InstallableOptions::FromBytes(std::span<const std::uint8_t>(bytes.data(), read));
}

}  // namespace driver_shared
