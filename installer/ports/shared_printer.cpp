/*
 * Opens the printer that a UNC path names and judges by its level-2 record whether its name, port
 * and driver can be taken over. TakesSharedPrinter adds the conditions on port kind and OS class,
 * and InstallPrinter then reads the names from the same holder.
 */
#include "installer/ports/shared_printer.h"

#include "installer/ports/unc_path.h"
#include "winapi/kernel.h"

namespace installer {

namespace {

constexpr std::int32_t kFirstOsClassWithSharedPrinterNames = 6;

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
    // Open can leave a handle without a record, so both are tested before the record is read.
    if (used.Handle() != nullptr && used.Info() != nullptr) return {SharedPrinterKind(*used.Info()), 0};
    return {kNoSharedPrinter, GetLastError()};
}

bool TakesSharedPrinter(const PrinterGroup& printer, std::int32_t osClass, PrinterHolder& holder) {
    // The look-up stands last because it opens the printer; when an earlier condition fails,
    // `holder` is left untouched.
    return printer.PortKind == kPortUncPath && !printer.PortName.empty() &&
           osClass >= kFirstOsClassWithSharedPrinterNames &&
           LookUpSharedPrinter(printer.PortName, &holder).kind == kSharedPrinterComplete;
}

}  // namespace installer
