// An open spooler printer with a private copy of its level-2 record, and
// the open that falls back to a local printer of the same name in another
// letter case.
#pragma once

#include <cstdint>

#include "settings/util/heap_array.h"
#include "winapi/spooler.h"

namespace installer {

// Opens the printer with use access (PRINTER_ACCESS_USE) or all access.
// When the name cannot be opened as given, the local printers are tried
// whose name is the same ignoring the case of ASCII letters (never the
// same name again), in the spooler's order; a printer whose name only
// begins with the wanted one is never opened in its place. Null for a null
// name or when nothing opens; the last error is the one of the last open.
HANDLE OpenPrinterWithFallback(const char16_t* printerName, bool useAccess);

class PrinterHolder {
public:
    PrinterHolder() = default;
    ~PrinterHolder();
    PrinterHolder(const PrinterHolder&) = delete;
    PrinterHolder& operator=(const PrinterHolder&) = delete;

    // Releases what is held, then opens the printer (a null name counts as
    // empty) with use access and copies its record. The handle stays open
    // when the record cannot be read; callers test both.
    void Open(const char16_t* printerName);

    HANDLE Handle() const { return printer_; }
    // Null when not read.
    const PRINTER_INFO_2W* Info() const { return reinterpret_cast<const PRINTER_INFO_2W*>(info_.data); }

private:
    void Release();
    void ReadInfo();

    HANDLE printer_ = nullptr;
    settings::HeapArray<std::uint8_t> info_;
};

}  // namespace installer
