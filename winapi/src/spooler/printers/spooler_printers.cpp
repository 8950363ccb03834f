// Opening, closing, adding and deleting printers.
#include <cstring>

#include "last_error_result.h"
#include "spooler/drivers/driver_events.h"
#include "spooler/drivers/driver_records.h"
#include "spooler/ports/xcv_port.h"
#include "spooler/printers/printer_object.h"
#include "spooler/printers/printer_records.h"
#include "store/store_file.h"
#include "text/wide_text.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

constexpr std::size_t kLongestPrinterName = 220;

// Commas are kept out because they separate the parts of the level 1 description. The length
// counts UTF-16 units, so 220 pass and 221 do not.
bool IsPrinterName(std::u16string_view name) {
    return !name.empty() && name.size() <= kLongestPrinterName &&
           name.find_first_of(u"\\,") == std::u16string_view::npos;
}

// Keeps null and empty apart: null becomes nullopt, while an empty string stays a text that is
// present.
std::optional<std::u16string> OptionalText(LPCWSTR text) {
    return text != nullptr ? std::optional<std::u16string>(text) : std::nullopt;
}

// Must run after CheckNewPrinter, since pPrinterName is used without a null test. The access is no
// part of the info and keeps its default, Full.
PrinterRecord RecordFromInfo(const PRINTER_INFO_2W& info) {
    PrinterRecord printer;
    printer.name = info.pPrinterName;
    printer.shareName = OptionalText(info.pShareName);
    printer.portName = OptionalText(info.pPortName);
    printer.driverName = OptionalText(info.pDriverName);
    printer.comment = OptionalText(info.pComment);
    printer.location = OptionalText(info.pLocation);
    printer.sepFile = OptionalText(info.pSepFile);
    printer.printProcessor = OptionalText(info.pPrintProcessor);
    printer.datatype = OptionalText(info.pDatatype);
    printer.parameters = OptionalText(info.pParameters);
    printer.attributes = info.Attributes;
    printer.priority = info.Priority;
    printer.defaultPriority = info.DefaultPriority;
    printer.startTime = info.StartTime;
    printer.untilTime = info.UntilTime;
    const auto* devMode = reinterpret_cast<const BYTE*>(info.pDevMode);
    // A null pDevMode has length 0, so the range is empty and the record gets no DEVMODE.
    printer.devMode.assign(devMode, devMode + DevModeLength(info.pDevMode));
    return printer;
}

DWORD CheckNewPrinter(const PRINTER_INFO_2W& info) {
    const auto given = [](LPCWSTR text) { return text != nullptr && *text != u'\0'; };
    if (!given(info.pPrinterName) || !given(info.pPortName) || !given(info.pDriverName) ||
        !given(info.pPrintProcessor)) {
        return ERROR_INVALID_PARAMETER;
    }
    if (!IsPrinterName(info.pPrinterName)) return ERROR_INVALID_PRINTER_NAME;
    // A DEVMODE that is given but implausible is refused, as RecordFromInfo would otherwise
    // quietly store the printer without one.
    if (info.pDevMode != nullptr && DevModeLength(info.pDevMode) == 0) return ERROR_INVALID_PARAMETER;
    return ERROR_SUCCESS;
}

// The printer's record, then its data.
DWORD RemovePrinterRecordAndData(const MachineLayout& layout, const std::u16string& name) {
    // The record goes first because it is what makes the printer exist. If removing the data then
    // fails, what remains is data without a printer, which AddPrinterW clears before it reuses the
    // name; the other order could leave a printer stripped of its data.
    const DWORD error = store::UpdateStore(layout.PrintersStore(), [&](store::KeyTree& tree) {
        return tree.DeleteKey(name) ? ERROR_SUCCESS : ERROR_INVALID_PRINTER_NAME;
    });
    if (error != ERROR_SUCCESS) return error;
    return store::RemoveStore(layout.PrinterDataStore(name));
}

}  // namespace

BOOL OpenPrinterW(LPWSTR printerName, LPHANDLE printer, LPPRINTER_DEFAULTSW defaults) {
    if (printer == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    *printer = nullptr;
    // The name is tried as an Xcv port, then as an Xcv monitor, and last as a printer. The first
    // two return from here, without looking at `defaults` or the printer store.
    if (const auto port = XcvPortOfName(WideView(printerName))) {
        const DWORD error = OpenXcvPort(*port, *printer);
        return error == ERROR_SUCCESS ? TRUE : FailWith(error, FALSE);
    }
    if (const auto monitor = XcvMonitorOfName(WideView(printerName))) {
        const DWORD error = OpenXcvMonitor(*monitor, *printer);
        return error == ERROR_SUCCESS ? TRUE : FailWith(error, FALSE);
    }
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return FailWith(error, FALSE);
    PrinterRecord record;
    if (const DWORD error = ReadPrinterRecord(layout, WideView(printerName), record)) return FailWith(error, FALSE);
    const ACCESS_MASK rights = MapPrinterAccess(defaults != nullptr ? defaults->DesiredAccess : 0);
    // Relies on the enumerators of PrinterUserAccess rising from less to more access. The check is
    // made once, at opening; later calls ask the rights kept in the handle's object through
    // Allows.
    if (record.access < AccessNeededFor(rights)) return FailWith(ERROR_ACCESS_DENIED, FALSE);
    *printer = InsertHandle(std::make_shared<PrinterObject>(std::move(layout), record.name, rights));
    return TRUE;
}

BOOL ClosePrinter(HANDLE printer) {
    // The handle may stand for any of three object types. The chain stops at the first removal
    // that succeeds, and a handle of no such type fails.
    const bool closed = RemoveHandleOf<PrinterObject>(printer) || RemoveHandleOf<XcvPortObject>(printer) ||
                        RemoveHandleOf<XcvMonitorObject>(printer);
    return closed ? TRUE : FailWith(ERROR_INVALID_HANDLE, FALSE);
}

HANDLE AddPrinterW(LPWSTR serverName, DWORD level, LPBYTE printerInfo) {
    if (serverName != nullptr && *serverName != u'\0') return FailWith<HANDLE>(ERROR_INVALID_NAME, nullptr);
    if (level != 2) return FailWith<HANDLE>(ERROR_INVALID_LEVEL, nullptr);
    if (printerInfo == nullptr) return FailWith<HANDLE>(ERROR_INVALID_PARAMETER, nullptr);
    PRINTER_INFO_2W info;
    // Copies the fixed part to an aligned local; its pointers still refer to the caller's memory,
    // which must stay valid during the call.
    std::memcpy(&info, printerInfo, sizeof info);
    if (const DWORD error = CheckNewPrinter(info)) return FailWith<HANDLE>(error, nullptr);
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return FailWith<HANDLE>(error, nullptr);
    DriverRecord driver;
    // The driver has to be known before the printer is stored. Its record is needed again below,
    // to tell the driver of the new printer.
    if (const DWORD error = ReadDriverRecord(layout, info.pDriverName, driver)) return FailWith<HANDLE>(error, nullptr);

    const PrinterRecord record = RecordFromInfo(info);
    const DWORD error = store::UpdateStore(layout.PrintersStore(), [&](store::KeyTree& tree) {
        // Tested inside the update, on the same tree that the new record goes into, rather than on
        // a copy read earlier.
        if (tree.FindKey(record.name) != nullptr) return ERROR_PRINTER_ALREADY_EXISTS;
        // Data left behind by a printer of this name that went away half-deleted.
        if (const DWORD removed = store::RemoveStore(layout.PrinterDataStore(record.name))) return removed;
        StorePrinterRecord(tree, record);
        return ERROR_SUCCESS;
    });
    if (error != ERROR_SUCCESS) return FailWith<HANDLE>(error, nullptr);
    // A printer its driver could not initialise is taken away again.
    if (const DWORD refused = TellPrinterAdded(driver, record.name)) {
        // The printer is already in the store when its driver is told, so a refusal has to be
        // undone. The caller gets the driver's error; the result of this removal is dropped.
        RemovePrinterRecordAndData(layout, record.name);
        return FailWith<HANDLE>(refused, nullptr);
    }
    // The creator's handle gets full access directly, without the mapping and the access check of
    // OpenPrinterW.
    return InsertHandle(std::make_shared<PrinterObject>(std::move(layout), record.name, PRINTER_ALL_ACCESS));
}

BOOL DeletePrinter(HANDLE printer) {
    std::shared_ptr<PrinterObject> object;
    if (const DWORD error = FindPrinterObject(printer, object)) return FailWith(error, FALSE);
    if (!object->Allows(DELETE)) return FailWith(ERROR_ACCESS_DENIED, FALSE);
    // Removes the printer but not the handle, which still has to be closed with ClosePrinter.
    if (const DWORD error = RemovePrinterRecordAndData(object->layout, object->name)) return FailWith(error, FALSE);
    return TRUE;
}
