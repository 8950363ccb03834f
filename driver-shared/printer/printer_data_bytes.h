// Reading a whole printer-data value of any length as bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "settings/platform/printer_handle.h"

namespace driver_shared {

struct PrinterDataBytes {
    DWORD type = 0;
    // The value's bytes followed by one zero byte, so a text value always
    // ends within the buffer.
    std::vector<std::uint8_t> bytes;

    std::uint64_t Size() const { return bytes.size() - 1; }
};

// Asks for the value's size, then reads it into a zero-filled buffer one
// byte longer. Nothing when the printer cannot answer, the value is
// missing or empty, or it changed size between the two reads.
std::optional<PrinterDataBytes> ReadPrinterDataBytes(settings::PrinterHandle* printer, const char16_t* valueName);

}  // namespace driver_shared
