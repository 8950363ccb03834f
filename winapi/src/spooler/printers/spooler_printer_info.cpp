// The information levels of printers: one printer by handle, all local
// printers by enumeration.
#include "last_error_result.h"
#include "spooler/info_packer.h"
#include "spooler/printers/printer_object.h"
#include "spooler/printers/printer_records.h"
#include "spooler/printers/user_devmode_store.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// What a printer reports beyond its stored record.
constexpr DWORD kDeviceNotSelectedTimeout = 15000;
// In milliseconds like the timeout above; both are the same for every printer, as the record has
// no field for them.
constexpr DWORD kTransmissionRetryTimeout = 45000;

// The description always has two commas, with missing parts left empty: printer Office with driver
// PCL and no location gives "Office,PCL,". AddPrinterW refuses names with commas, so the first
// comma ends the name.
void FillLevel1(const PrinterRecord& printer, InfoPacker& packer, PRINTER_INFO_1W& info) {
    info.Flags = PRINTER_ENUM_ICON8;
    info.pDescription =
        packer.Text(printer.name + u"," + printer.driverName.value_or(u"") + u"," + printer.location.value_or(u""));
    info.pName = packer.Text(printer.name);
    info.pComment = packer.Text(printer.comment);
}

// Reports the fields that RecordFromInfo takes in when a printer is added, so a new field needs a
// line in both. The server name, security descriptor, job count and average speed are not set
// here.
void FillLevel2(const PrinterRecord& printer, InfoPacker& packer, PRINTER_INFO_2W& info) {
    info.pPrinterName = packer.Text(printer.name);
    info.pShareName = packer.Text(printer.shareName);
    info.pPortName = packer.Text(printer.portName);
    info.pDriverName = packer.Text(printer.driverName);
    info.pComment = packer.Text(printer.comment);
    info.pLocation = packer.Text(printer.location);
    info.pDevMode = static_cast<LPDEVMODEW>(packer.Block(printer.devMode));
    info.pSepFile = packer.Text(printer.sepFile);
    info.pPrintProcessor = packer.Text(printer.printProcessor);
    info.pDatatype = packer.Text(printer.datatype);
    info.pParameters = packer.Text(printer.parameters);
    info.Attributes = printer.attributes;
    info.Priority = printer.priority;
    info.DefaultPriority = printer.defaultPriority;
    info.StartTime = printer.startTime;
    info.UntilTime = printer.untilTime;
    info.Status = printer.status;
}

void FillLevel4(const PrinterRecord& printer, InfoPacker& packer, PRINTER_INFO_4W& info) {
    info.pPrinterName = packer.Text(printer.name);
    info.Attributes = printer.attributes;
}

void FillLevel5(const PrinterRecord& printer, InfoPacker& packer, PRINTER_INFO_5W& info) {
    info.pPrinterName = packer.Text(printer.name);
    info.pPortName = packer.Text(printer.portName);
    info.Attributes = printer.attributes;
    info.DeviceNotSelectedTimeout = kDeviceNotSelectedTimeout;
    info.TransmissionRetryTimeout = kTransmissionRetryTimeout;
}

// Levels 8 and 9 share their record: the one DEVMODE of the level.
void FillDevmodeLevel(const PrinterRecord& printer, InfoPacker& packer, PRINTER_INFO_8W& info) {
    // For level 9 GetPrinterW has already put the user's DEVMODE into the record, so this needs no
    // knowledge of the level.
    info.pDevMode = static_cast<LPDEVMODEW>(packer.Block(printer.devMode));
}

// Picks the record type and the filler that belong to a level. Levels 8 and 9 are absent:
// GetPrinterW packs them before coming here, and EnumPrintersW thereby refuses them with
// ERROR_INVALID_LEVEL.
BOOL PackLevel(DWORD level, const std::vector<PrinterRecord>& printers, LPBYTE buffer, DWORD size, LPDWORD needed,
               LPDWORD returned) {
    switch (level) {
    case 1: return PackInfoRecords<PRINTER_INFO_1W>(printers, FillLevel1, buffer, size, needed, returned);
    case 2: return PackInfoRecords<PRINTER_INFO_2W>(printers, FillLevel2, buffer, size, needed, returned);
    case 4: return PackInfoRecords<PRINTER_INFO_4W>(printers, FillLevel4, buffer, size, needed, returned);
    case 5: return PackInfoRecords<PRINTER_INFO_5W>(printers, FillLevel5, buffer, size, needed, returned);
    default: return FailWith(ERROR_INVALID_LEVEL, FALSE);
    }
}

// PRINTER_ENUM_LOCAL is enough whatever the name says. PRINTER_ENUM_NAME counts just when the name
// is null or empty; with a server name given and no local flag, no printers are listed.
bool ListsLocalPrinters(DWORD flags, LPCWSTR name) {
    const bool noName = name == nullptr || *name == u'\0';
    return (flags & PRINTER_ENUM_LOCAL) != 0 || ((flags & PRINTER_ENUM_NAME) != 0 && noName);
}

}  // namespace

BOOL GetPrinterW(HANDLE printer, DWORD level, LPBYTE buffer, DWORD bufferSize, LPDWORD needed) {
    if (needed == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    std::shared_ptr<PrinterObject> object;
    if (const DWORD error = FindPrinterObject(printer, object)) return FailWith(error, FALSE);
    PrinterRecord record;
    // The record is read anew on each call, so the handle shows the current state of the printer
    // and fails with ERROR_INVALID_PRINTER_NAME once it has been deleted.
    if (const DWORD error = ReadPrinterRecord(object->layout, object->name, record)) return FailWith(error, FALSE);
    // Replaces the DEVMODE in this local copy alone. Levels 2 and 8 go on reporting the
    // printer-wide one.
    if (level == 9) record.devMode = EffectiveUserDevmode(record.name, record.devMode);
    if (level == 8 || level == 9) {
        // A single printer is packed as a list of one; there is no count to hand back, hence the
        // null `returned`.
        return PackInfoRecords<PRINTER_INFO_8W>(std::vector<PrinterRecord>{record}, FillDevmodeLevel, buffer,
                                                bufferSize, needed, nullptr);
    }
    return PackLevel(level, {record}, buffer, bufferSize, needed, nullptr);
}

BOOL EnumPrintersW(DWORD flags, LPWSTR name, DWORD level, LPBYTE buffer, DWORD bufferSize, LPDWORD needed,
                   LPDWORD returned) {
    if (needed == nullptr || returned == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    std::vector<PrinterRecord> printers;
    // With flags that select no local printers the list stays empty and the store is not read, but
    // PackLevel still runs, so an unknown level fails here too.
    if (ListsLocalPrinters(flags, name)) {
        MachineLayout layout;
        if (const DWORD error = OpenMachineLayout(layout)) return FailWith(error, FALSE);
        if (const DWORD error = ReadPrinterRecords(layout, printers)) return FailWith(error, FALSE);
    }
    return PackLevel(level, printers, buffer, bufferSize, needed, returned);
}
