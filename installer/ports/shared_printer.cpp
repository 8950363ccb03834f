#include "installer/ports/shared_printer.h"

#include "installer/ports/unc_path.h"
#include "winapi/kernel.h"

namespace installer {

namespace {

bool IsNamed(const char16_t* text) { return text != nullptr && *text != u'\0'; }

}  // namespace

std::int32_t SharedPrinterKind(const PRINTER_INFO_2W& info) {
    return IsNamed(info.pDriverName) && IsNamed(info.pPrinterName) && IsNamed(info.pPortName)
               ? kSharedPrinterComplete
               : kSharedPrinterIncomplete;
}

SharedPrinterLookUp LookUpSharedPrinter(const std::u16string& path, PrinterHolder* holder) {
    if (!SplitUncPath(path)) return {};
    PrinterHolder own;
    PrinterHolder& used = holder != nullptr ? *holder : own;
    used.Open(path.c_str());
    if (used.Handle() != nullptr && used.Info() != nullptr) return {SharedPrinterKind(*used.Info()), 0};
    return {kNoSharedPrinter, GetLastError()};
}

}  // namespace installer
