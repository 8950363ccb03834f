/*
 * Stores and reads printer data as text, converting between the caller's UTF-8 and the spooler's
 * UTF-16. A read tries a fixed buffer first and repeats with the reported size when the value is
 * longer; the value's type then decides how the bytes are decoded.
 */
#include "settings/platform/printer_data_text.h"

#include <cstring>

#include "settings/platform/printer_data.h"
#include "settings/util/utf8_wide_string.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace settings {

namespace {

// The first read's buffer: data up to 2048 bytes, then two zero bytes.
constexpr std::uint64_t kFirstReadSize = 2048;
// Allocated but not offered to the spooler, so data stored without a terminator still ends in
// zeros.
constexpr std::uint64_t kTerminatorBytes = 2;

// The UTF-16 text in the buffer, up to its first zero unit or the end of
// the buffer, as UTF-8.
std::string TextOfWideValue(const HeapArray<std::uint8_t>& buffer) {
    // Units are copied out bytewise, so the buffer needs no alignment, and an odd last byte is
    // ignored.
    std::u16string wide;
    for (std::uint64_t at = 0; at + 1 < buffer.count; at += 2) {
        char16_t unit;
        std::memcpy(&unit, buffer.data + at, sizeof unit);
        if (unit == u'\0') break;
        wide += unit;
    }
    Utf8WideString text;
    text.AssignWide(wide.c_str());
    return text.Utf8() != nullptr ? std::string(text.Utf8()) : std::string();
}

// The length is bounded by the buffer, so no zero byte is required.
std::string TextOfNarrowValue(const HeapArray<std::uint8_t>& buffer) {
    const auto* bytes = reinterpret_cast<const char*>(buffer.data);
    return std::string(bytes, strnlen(bytes, static_cast<std::size_t>(buffer.count)));
}

}  // namespace

bool SetPrinterDataString(PrinterHandle* printer, const char16_t* valueName, const char* text) {
    if (printer == nullptr || !printer->IsUsable()) return false;
    Utf8WideString converted;
    converted.AssignUtf8(text != nullptr ? text : "");
    // Text that cannot be converted stops here, before the stored value is touched.
    if (converted.Wide() == nullptr) return false;
    const std::uint64_t length = std::char_traits<char16_t>::length(converted.Wide());
    // The size is in bytes and includes the terminator: "abc" is stored as 8 bytes.
    return SetPrinterDataValue(printer, valueName, REG_SZ, converted.Wide(), 2 * length + 2) == ERROR_SUCCESS;
}

bool GetPrinterDataString(PrinterHandle* printer, const char16_t* valueName, std::string* text) {
    if (printer == nullptr || !printer->IsUsable()) return false;
    HeapArray<std::uint8_t> buffer = MakeZeroedByteArray(kFirstReadSize + kTerminatorBytes);
    if (buffer.data == nullptr) return false;
    DWORD type = REG_NONE;
    std::uint64_t needed = 0;
    DWORD result = GetPrinterDataValue(printer, valueName, &type, buffer.data, kFirstReadSize, &needed);
    // A value of 5000 bytes ends the first read here with needed at 5000; the second read then
    // gets a buffer of 5002 bytes and offers 5000 of them.
    if (result == ERROR_MORE_DATA) {
        const std::uint64_t size = needed;
        buffer = MakeZeroedByteArray(size + kTerminatorBytes);
        if (buffer.data == nullptr) return false;
        result = GetPrinterDataValue(printer, valueName, &type, buffer.data, size, &needed);
    }
    if (result != ERROR_SUCCESS) return false;
    // A null output turns the call into a test of whether the value can be read.
    if (text != nullptr) {
        *text = type == REG_SZ || type == REG_EXPAND_SZ ? TextOfWideValue(buffer) : TextOfNarrowValue(buffer);
    }
    return true;
}

}  // namespace settings
