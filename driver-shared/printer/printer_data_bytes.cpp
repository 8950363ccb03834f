/*
 * Reads a printer-data value in two steps, size first and content second, and hands it over only
 * if both agree.
 */
#include "driver-shared/printer/printer_data_bytes.h"

#include "settings/platform/printer_data.h"
#include "winapi/kernel.h"

namespace driver_shared {

std::optional<PrinterDataBytes> ReadPrinterDataBytes(settings::PrinterHandle* printer, const char16_t* valueName) {
    std::uint64_t size = 0;
    const DWORD probe = settings::GetPrinterDataValue(printer, valueName, nullptr, nullptr, 0, &size);
    // ERROR_MORE_DATA is a normal answer to a size query without a buffer.
    if ((probe != ERROR_SUCCESS && probe != ERROR_MORE_DATA) || size == 0) return std::nullopt;
    PrinterDataBytes value;
    value.bytes.assign(size + 1, 0);
    std::uint64_t read = 0;
    // The call is offered size bytes, not size + 1, so the final zero stays untouched.
    if (settings::GetPrinterDataValue(printer, valueName, &value.type, value.bytes.data(), size, &read) !=
            ERROR_SUCCESS ||
        read != size) {
        return std::nullopt;
    }
    return value;
}

}  // namespace driver_shared
