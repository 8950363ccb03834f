/*
 * Opens a printer by name, trying again under local printer names that differ only in letter case,
 * and keeps the handle together with a copy of its level-2 record. PrinterHolder owns both: Open
 * drops the old pair first and the destructor drops the last one, so a pointer from Info() is good
 * only until then.
 */
#include "installer/system/printer_holder.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "settings/platform/local_printers.h"
#include "settings/util/heap_array.h"
#include "winapi/kernel.h"

namespace installer {

namespace {

char16_t FoldAscii(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit; }

// The same name in another letter case: the same printer to the spooler.
bool IsOtherCaseOf(std::u16string_view candidate, std::u16string_view wanted) {
    return candidate != wanted &&
           std::ranges::equal(candidate, wanted, [](char16_t a, char16_t b) { return FoldAscii(a) == FoldAscii(b); });
}

}  // namespace

HANDLE OpenPrinterWithFallback(const char16_t* printerName, bool useAccess) {
    if (printerName == nullptr) return nullptr;
    DWORD lastError = ERROR_SUCCESS;
    HANDLE printer = settings::OpenPrinterNamed(printerName, useAccess, lastError);
    if (printer == nullptr) {
        for (const std::u16string& name : settings::LocalPrinterNames()) {
            if (!IsOtherCaseOf(name, printerName)) continue;
            printer = settings::OpenPrinterNamed(name.c_str(), useAccess, lastError);
            if (printer != nullptr) break;
        }
    }
    // Listing the printers may change the thread's last error, so the value from the last open is
    // set again for callers such as LookUpSharedPrinter, which read it after a failure.
    SetLastError(lastError);
    return printer;
}

PrinterHolder::~PrinterHolder() { Release(); }

void PrinterHolder::Release() {
    if (printer_ != nullptr) ClosePrinter(printer_);
    printer_ = nullptr;
    info_ = {};
}

void PrinterHolder::Open(const char16_t* printerName) {
    Release();
    printer_ = OpenPrinterWithFallback(printerName != nullptr ? printerName : u"", true);
    if (printer_ != nullptr) ReadInfo();
}

void PrinterHolder::ReadInfo() {
    DWORD needed = 0;
    // This call only asks for the size and is expected to fail, so its result is not tested; a
    // size still at 0 leaves Info() null.
    GetPrinterW(printer_, 2, nullptr, 0, &needed);
    if (needed == 0) return;
    settings::HeapArray<std::uint8_t> info = settings::MakeZeroedByteArray(needed);
    if (info.data != nullptr && GetPrinterW(printer_, 2, info.data, needed, &needed)) info_ = std::move(info);
}

}  // namespace installer
