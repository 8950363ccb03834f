// Printer data through a PrinterHandle, with uniform error codes: 0 on
// success, ERROR_INVALID_PRINTER_NAME (1801) for a missing printer (a null
// PrinterHandle, or one without a handle or without its information),
// ERROR_INCORRECT_SIZE (1462) for a size beyond 32 bits, else the
// spooler's own code (ERROR_MORE_DATA, ERROR_FILE_NOT_FOUND,
// ERROR_ACCESS_DENIED...). Refused calls leave the caller's buffers alone.
#pragma once

#include <cstdint>
#include <string>

#include "settings/platform/printer_handle.h"

namespace settings {

DWORD SetPrinterDataValue(PrinterHandle* printer, const char16_t* valueName, DWORD type, const void* data,
                          std::uint64_t length);

// `needed`, when given, receives the size the spooler reports, also on
// failure (ERROR_MORE_DATA: the size the buffer must have).
DWORD GetPrinterDataValue(PrinterHandle* printer, const char16_t* valueName, DWORD* type, void* buffer,
                          std::uint64_t size, std::uint64_t* needed);
DWORD GetPrinterDataExValue(PrinterHandle* printer, const char16_t* keyName, const char16_t* valueName, DWORD* type,
                            void* buffer, std::uint64_t size, std::uint64_t* needed);

// Stores the value as a four-byte REG_DWORD (little-endian); the error code
// as SetPrinterDataValue gives it.
DWORD SetPrinterDataDword(PrinterHandle* printer, const char16_t* valueName, std::uint32_t value);

// True when exactly four bytes were read, whatever the value's type.
bool GetPrinterDataDword(PrinterHandle* printer, const char16_t* valueName, std::int32_t* value);

// True for a value that exists, empty or not.
bool HasPrinterDataValue(PrinterHandle* printer, const char16_t* valueName);

}  // namespace settings
