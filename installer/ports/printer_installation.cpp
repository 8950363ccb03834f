/*
 * Turns the chosen port kind into a port name, then adds the printer on it and runs the follow-up
 * steps. InstallPrinter decides between a port already named, a share, a TCP/IP port and the
 * taking over of a complete shared printer; unless the TCP/IP port fails, each path ends in
 * AddPrinterAndNotify. There the new printer's handle serves the default DEVMODE and the driver
 * record, and is closed before the driver hooks run. Failures after AddPrinterW are not reported.
 */
#include "installer/ports/printer_installation.h"

#include <cstring>
#include <vector>

#include "installer/ports/new_printer_name.h"
#include "installer/ports/port_creation.h"
#include "installer/ports/printer_hooks.h"
#include "installer/ports/shared_printer.h"
#include "installer/ports/unc_path.h"
#include "installer/system/printer_holder.h"
#include "winapi/devmode.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace installer {

namespace {

constexpr char16_t kPrintProcessor[] = u"WinPrint";
constexpr char16_t kTcpIpMonitor[] = u",XcvMonitor Standard TCP/IP Port";
constexpr DWORD kFirstDriverBuffer = 80;

std::u16string TextOf(const char16_t* text) { return text != nullptr ? std::u16string(text) : std::u16string(); }

// The level-3 record of the printer's driver; empty when it cannot be read.
std::vector<BYTE> ReadDriverRecord(HANDLE printer) {
    // Tries a small buffer first, then once more with the size the spooler asked for. The record's
    // pointers lead into this same buffer: returning the vector hands over its heap block, so they
    // stay valid, while a copy of the vector would still point into the old block.
    std::vector<BYTE> buffer(kFirstDriverBuffer, 0);
    DWORD needed = 0;
    if (GetPrinterDriverW(printer, nullptr, 3, buffer.data(), kFirstDriverBuffer, &needed)) return buffer;
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return {};
    buffer.assign(needed, 0);
    if (GetPrinterDriverW(printer, nullptr, 3, buffer.data(), needed, &needed)) return buffer;
    return {};
}

// The returned list lies inside `record`, so the vector must outlive its use. An empty vector,
// from a failed read, gives null, which RunDriverHooks takes as no files.
const char16_t* DependentFilesOf(const std::vector<BYTE>& record) {
    if (record.size() < sizeof(DRIVER_INFO_3W)) return nullptr;
    DRIVER_INFO_3W info;
    std::memcpy(&info, record.data(), sizeof info);
    return info.pDependentFiles;
}

// A share named "print" on the host, or the UNC path the address is.
std::u16string SharePortOfHost(const ConnectionGroup& connection) {
    if (SplitUncPath(connection.Address)) return connection.Address;
    // The first name that is not empty wins: with no Address and the HostName "lab", the port is
    // \\lab\print.
    for (const std::u16string* name : {&connection.Address, &connection.HostName, &connection.Host}) {
        if (!name->empty()) return u"\\\\" + *name + u"\\print";
    }
    return u"\\\\\\print";
}

// The Standard TCP/IP port of the host; an empty port when the monitor
// does not open.
DWORD TcpIpPortOfHost(const ConnectionGroup& connection, std::u16string& port) {
    std::u16string monitorName = kTcpIpMonitor;
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, SERVER_ACCESS_ADMINISTER};
    HANDLE monitor = nullptr;
    if (!OpenPrinterW(monitorName.data(), &monitor, &defaults)) return ERROR_SUCCESS;
    const DWORD error = CreateTcpIpPort(connection.Host, connection, monitor, port);
    ClosePrinter(monitor);
    return error;
}

// The new printer's default DEVMODE, as its driver's configuration module
// gives it: the jobs of its tab sheets start from it. A driver that gives
// none leaves the printer without one.
void StoreDriverDefaultDevmode(HANDLE printer) {
    const LONG size = DocumentPropertiesW(nullptr, printer, nullptr, nullptr, nullptr, 0);
    // The size includes the driver's private data, so it may exceed the structure. A failure is
    // negative, and the cast keeps the comparison signed: against an unsigned size, -1 would pass
    // as a huge value.
    if (size < static_cast<LONG>(sizeof(DEVMODEW))) return;
    std::vector<BYTE> devMode(static_cast<std::size_t>(size));
    auto* defaults = reinterpret_cast<DEVMODEW*>(devMode.data());
    if (DocumentPropertiesW(nullptr, printer, nullptr, defaults, nullptr, DM_OUT_BUFFER) != IDOK) return;
    PRINTER_INFO_8W info{defaults};
    SetPrinterW(printer, 8, reinterpret_cast<LPBYTE>(&info), 0);
}

}  // namespace

DWORD AddPrinterAndNotify(const std::u16string& driverName, const std::u16string& port,
                          const std::u16string& printerName, const ProfileList& profiles, const DriverGroup& driver,
                          bool network, std::int32_t osClass) {
    // PRINTER_INFO_2W takes pointers to writable text, so the const arguments are copied; the
    // copies must live until AddPrinterW returns.
    std::u16string name = printerName;
    std::u16string portName = port;
    std::u16string driverCopy = driverName;
    std::u16string processor = kPrintProcessor;
    PRINTER_INFO_2W info{};
    info.pPrinterName = name.data();
    info.pPortName = portName.data();
    info.pDriverName = driverCopy.data();
    info.pPrintProcessor = processor.data();
    info.Attributes = network ? kNetworkPrinterAttributes : kLocalPrinterAttributes;
    HANDLE printer = AddPrinterW(nullptr, 2, reinterpret_cast<LPBYTE>(&info));
    if (printer == nullptr) return GetLastError();
    StoreDriverDefaultDevmode(printer);
    AssociateColorProfiles(profiles, printerName, osClass);
    // Read while the handle is open, and kept in a local past ClosePrinter because the file list
    // given to the hooks points into it.
    const std::vector<BYTE> record = ReadDriverRecord(printer);
    ClosePrinter(printer);
    RunDriverHooks(DependentFilesOf(record), printerName, driver.Model, driver.InfPath);
    return ERROR_SUCCESS;
}

DWORD InstallPrinter(const PrinterGroup& printer, const ConnectionGroup& connection, const DriverGroup& driver,
                     const ProfileList& profiles, std::int32_t osClass) {
    std::u16string port = printer.PortName;
    bool network = false;
    if (!printer.PortName.empty()) {
        switch (printer.PortKind) {
        case kPortNetworkHost:
        case kPortNewLocal: break;
        case kPortUncPath: {
            PrinterHolder holder;
            if (TakesSharedPrinter(printer, osClass, holder)) {
                // The record belongs to `holder`, which lives until the return, and TextOf copies
                // its texts. The printer keeps the share's own name, so NewLocalPrinterName is not
                // asked here.
                const PRINTER_INFO_2W& shared = *holder.Info();
                return AddPrinterAndNotify(printer.DriverName, TextOf(shared.pPortName), TextOf(shared.pPrinterName),
                                           profiles, driver, true, osClass);
            }
            AddLocalPort(printer.PortName);
            break;
        }
        // Any other port kind keeps its port name as it stands and only switches the printer to
        // the network attributes.
        default: network = true; break;
        }
    } else if (osClass <= 1 || SplitUncPath(connection.Address)) {
        port = SharePortOfHost(connection);
        AddLocalPort(port);
    } else if (const DWORD error = TcpIpPortOfHost(connection, port)) {
        return error;
    }
    const std::u16string name = NewLocalPrinterName(printer.PrinterName, osClass);
    return AddPrinterAndNotify(printer.DriverName, port, name, profiles, driver, network, osClass);
}

}  // namespace installer
