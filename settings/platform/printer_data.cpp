/*
 * Reads and writes the spooler's printer data through a PrinterHandle. Calls pass the same gates
 * in order: a usable printer, sizes that fit 32 bits, then private copies of the names, and last
 * the spooler call, whose code is returned as it is. The four-byte and existence helpers are built
 * on the general read and write.
 */
#include "settings/platform/printer_data.h"

#include <cstring>

#include "settings/platform/heap_copies.h"
#include "settings/record/byte_order.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace settings {

namespace {

// The spooler takes sizes as DWORD; a larger one would be cut by the casts below, 0x100000004
// becoming 4.
constexpr std::uint64_t kLargestSize = 0xFFFFFFFF;

bool IsUsable(const PrinterHandle* printer) { return printer != nullptr && printer->IsUsable(); }

// The value already in needed is checked as well, so callers must initialise it before the call; a
// stray value above 32 bits refuses the read.
bool SizesFit(std::uint64_t size, const std::uint64_t* needed) {
    return size <= kLargestSize && (needed == nullptr || *needed <= kLargestSize);
}

}  // namespace

DWORD SetPrinterDataValue(PrinterHandle* printer, const char16_t* valueName, DWORD type, const void* data,
                          std::uint64_t length) {
    if (!IsUsable(printer)) return ERROR_INVALID_PRINTER_NAME;
    if (length > kLargestSize) return ERROR_INCORRECT_SIZE;
    HeapArray<char16_t> name = MakeWideStringCopy(valueName);
    HeapArray<std::uint8_t> bytes = MakeByteCopy(data, length);
    return SetPrinterDataW(printer->Handle(), name.data, type, bytes.data, static_cast<DWORD>(length));
}

DWORD GetPrinterDataValue(PrinterHandle* printer, const char16_t* valueName, DWORD* type, void* buffer,
                          std::uint64_t size, std::uint64_t* needed) {
    if (!IsUsable(printer)) return ERROR_INVALID_PRINTER_NAME;
    if (!SizesFit(size, needed)) return ERROR_INCORRECT_SIZE;
    HeapArray<char16_t> name = MakeWideStringCopy(valueName);
    // The spooler reports into a 32-bit local, which is then widened into the caller's 64-bit
    // variable, on failure too.
    DWORD reported = 0;
    const DWORD result = GetPrinterDataW(printer->Handle(), name.data, type, static_cast<LPBYTE>(buffer),
                                         static_cast<DWORD>(size), &reported);
    if (needed != nullptr) *needed = reported;
    return result;
}

// Differs from GetPrinterDataValue just in the key that the value is looked up under.
DWORD GetPrinterDataExValue(PrinterHandle* printer, const char16_t* keyName, const char16_t* valueName, DWORD* type,
                            void* buffer, std::uint64_t size, std::uint64_t* needed) {
    if (!IsUsable(printer)) return ERROR_INVALID_PRINTER_NAME;
    if (!SizesFit(size, needed)) return ERROR_INCORRECT_SIZE;
    HeapArray<char16_t> key = MakeWideStringCopy(keyName);
    HeapArray<char16_t> name = MakeWideStringCopy(valueName);
    DWORD reported = 0;
    const DWORD result = GetPrinterDataExW(printer->Handle(), key.data, name.data, type, static_cast<LPBYTE>(buffer),
                                           static_cast<DWORD>(size), &reported);
    if (needed != nullptr) *needed = reported;
    return result;
}

DWORD SetPrinterDataDword(PrinterHandle* printer, const char16_t* valueName, std::uint32_t value) {
    // The bytes are laid out explicitly: 0x01020304 is stored as 04 03 02 01.
    std::uint8_t bytes[4] = {};
    StoreLittleEndian32(bytes, value);
    return SetPrinterDataValue(printer, valueName, REG_DWORD, bytes, sizeof bytes);
}

bool GetPrinterDataDword(PrinterHandle* printer, const char16_t* valueName, std::int32_t* value) {
    if (!IsUsable(printer)) return false;
    std::uint8_t bytes[4] = {};
    std::uint64_t read = 0;
    // An eight-byte value fails with ERROR_MORE_DATA; a two-byte one reads successfully but is
    // turned down by the length test. In both cases the caller's variable stays untouched.
    if (GetPrinterDataValue(printer, valueName, nullptr, bytes, sizeof bytes, &read) != ERROR_SUCCESS ||
        read != sizeof bytes) {
        return false;
    }
    if (value != nullptr) std::memcpy(value, bytes, sizeof bytes);
    return true;
}

bool HasPrinterDataValue(PrinterHandle* printer, const char16_t* valueName) {
    if (!IsUsable(printer)) return false;
    std::uint64_t needed = 0;
    // With no buffer and size 0, an empty value succeeds and one with data answers
    // ERROR_MORE_DATA; both prove that it exists.
    const DWORD result = GetPrinterDataValue(printer, valueName, nullptr, nullptr, 0, &needed);
    return result == ERROR_SUCCESS || result == ERROR_MORE_DATA;
}

}  // namespace settings
