// A spooler handle to one printer, owned or borrowed, with a private copy
// of the printer's level-2 information.
#pragma once

#include <cstdint>
#include <string>

#include "settings/util/heap_array.h"
#include "winapi/spooler.h"

namespace settings {

// Access modes of PrinterHandle::Open.
inline constexpr std::int32_t kPrinterUseAccess = 0;
inline constexpr std::int32_t kPrinterFullAccess = 1;
inline constexpr std::int32_t kPrinterFullThenUseAccess = 2;

class PrinterHandle {
public:
    // Empty: no handle, no information, owning.
    PrinterHandle() = default;
    // Borrows an open handle (null gives an empty object) and reads its
    // information.
    explicit PrinterHandle(HANDLE printer);
    ~PrinterHandle();
    PrinterHandle(const PrinterHandle&) = delete;
    PrinterHandle& operator=(const PrinterHandle&) = delete;

    // Drops what is held, then opens the printer by name (null counts as
    // empty): modes 1 and 2 with full access, mode 2 falling back to use
    // access, any other mode with use access. The handle and the
    // information tell the outcome; the last error that of the last open.
    void Open(const char16_t* printerName, std::int32_t mode);
    // An owned handle is closed and its information freed; a borrowed one
    // stays held.
    void Close();

    LONG DocumentProperties(DEVMODEW* output, DEVMODEW* input, DWORD mode);
    int DeviceCapabilities(WORD capability, char16_t* output);

    // The text as REG_SZ printer data; false when it cannot be stored (or
    // is not well-formed UTF-16).
    bool SetDataText(const char16_t* valueName, const char16_t* text);
    // Whether the value could be read; with an output, its text (empty
    // when it is not well-formed).
    bool GetDataText(const char16_t* valueName, std::u16string* text);

    HANDLE Handle() const { return printer_; }
    const PRINTER_INFO_2W* Info() const { return reinterpret_cast<const PRINTER_INFO_2W*>(info_.data); }
    bool Owns() const { return owns_; }
    // Both a handle and the information: what the printer-data functions need.
    bool IsUsable() const { return printer_ != nullptr && info_.data != nullptr; }

    // The fields of the information; absent ones read as empty.
    std::u16string PrinterName() const;
    std::u16string PortName() const;

private:
    void ReadInfo();
    void FreeInfo();

    HANDLE printer_ = nullptr;
    HeapArray<std::uint8_t> info_;
    bool owns_ = true;
};

// Opens the printer with use or full access. When the name itself cannot be
// opened, the first local printer (in the spooler's order) whose name
// begins with it and is longer is opened instead. Null when nothing opens;
// the last error is the one of the last OpenPrinterW.
HANDLE OpenPrinterByName(const char16_t* printerName, bool useAccess);

}  // namespace settings
