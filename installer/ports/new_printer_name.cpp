/*
 * Decides the name of a new printer: a shared printer that TakesSharedPrinter accepts keeps its
 * own, and any other choice gets a name no local printer has.
 */
#include "installer/ports/new_printer_name.h"

#include <vector>

#include "installer/ports/port_names.h"
#include "installer/ports/shared_printer.h"
#include "installer/spooler/spooler_lists.h"
#include "installer/system/printer_holder.h"

namespace installer {

namespace {

std::vector<std::u16string> LocalPrinterNames() {
    TextList names;
    ListLocalPrinterNames(names);
    return names;
}

}  // namespace

std::u16string NewLocalPrinterName(std::u16string_view wanted, std::int32_t osClass) {
    return MakeUniquePrinterName(wanted, osClass, LocalPrinterNames);
}

std::u16string NewPrinterName(const PrinterGroup& printer, std::int32_t osClass) {
    PrinterHolder holder;
    // The name is copied into the result before `holder` is destroyed.
    if (TakesSharedPrinter(printer, osClass, holder)) return holder.Info()->pPrinterName;
    return NewLocalPrinterName(printer.PrinterName, osClass);
}

}  // namespace installer
