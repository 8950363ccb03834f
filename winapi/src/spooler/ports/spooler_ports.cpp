// The ports and port monitors of the local spooler.
#include <cstring>
#include <mutex>
#include <utility>

#include "last_error_result.h"
#include "spooler/drivers/driver_records.h"
#include "spooler/info_packer.h"
#include "spooler/ports/local_port_names.h"
#include "spooler/ports/port_records.h"
#include "spooler/printers/printer_records.h"
#include "spooler/store_records.h"
#include "store/name_compare.h"
#include "store/store_file.h"
#include "text/wide_text.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// Null and the empty string mean this machine. Any other text counts as remote, even this
// machine's own name.
bool IsLocalServer(LPCWSTR serverName) { return serverName == nullptr || *serverName == u'\0'; }

// The Fill functions are handed to PackInfoRecords, one for each record type and level. Text goes
// through the packer, while a number such as fPortType is assigned directly.
void FillPortName(const PortRecord& port, InfoPacker& packer, PORT_INFO_1W& info) {
    info.pName = packer.Text(port.name);
}

void FillPortLevel2(const PortRecord& port, InfoPacker& packer, PORT_INFO_2W& info) {
    info.pPortName = packer.Text(port.name);
    info.pMonitorName = packer.Text(port.monitorName);
    info.pDescription = packer.Text(port.description);
    info.fPortType = port.portType;
}

void FillMonitorName(const MonitorRecord& monitor, InfoPacker& packer, MONITOR_INFO_1W& info) {
    info.pName = packer.Text(monitor.name);
}

void FillMonitorLevel2(const MonitorRecord& monitor, InfoPacker& packer, MONITOR_INFO_2W& info) {
    info.pName = packer.Text(monitor.name);
    // Monitor records keep no environment, so each monitor is reported with the default one.
    info.pEnvironment = packer.Text(std::u16string_view(kDefaultEnvironment));
    info.pDLLName = packer.Text(monitor.dllName);
}

// The checks every enumeration makes before it reads a store.
DWORD CheckEnumeration(LPCWSTR serverName, DWORD level, LPDWORD needed, LPDWORD returned) {
    // Both pointers are checked before the count is zeroed through one of them. From then on a
    // failing call, such as one with a bad level, reports no entries.
    if (needed == nullptr || returned == nullptr) return ERROR_INVALID_PARAMETER;
    *returned = 0;
    if (!IsLocalServer(serverName)) return ERROR_INVALID_NAME;
    // The enumerations rely on this check: once level 1 is handled, they treat what remains as
    // level 2.
    return level == 1 || level == 2 ? ERROR_SUCCESS : ERROR_INVALID_LEVEL;
}

bool HasName(LPCWSTR text) { return text != nullptr && *text != u'\0'; }

// The Local Port monitor takes paths; the other monitors' ports are named
// without "\".
bool IsPortNameOf(std::u16string_view monitor, std::u16string_view name) {
    return store::SameName(monitor, kLocalPortMonitor) ? IsLocalPortName(name) : IsRecordName(name);
}

// The lock guards the prompt, which SetPortNamePrompt may replace while another thread is in
// AddPortW.
struct PromptSlot {
    std::mutex lock;
    PortNamePrompt prompt;
};

PromptSlot& ThePrompt() {
    // Built on first use, which C++ makes safe between threads, so the order in which static
    // objects are set up does not matter.
    static PromptSlot slot;
    return slot;
}

// Returns a copy so that the lock is released before the prompt runs. A prompt may wait long for
// the user, and if it called SetPortNamePrompt under the lock, it would block on a mutex its own
// thread holds.
PortNamePrompt CurrentPrompt() {
    PromptSlot& slot = ThePrompt();
    const std::lock_guard guard(slot.lock);
    return slot.prompt;
}

// False has two meanings: with ERROR_SUCCESS in error the monitor is absent, otherwise the store
// could not be read.
bool MonitorInstalled(const MachineLayout& layout, std::u16string_view name, DWORD& error) {
    std::vector<MonitorRecord> monitors;
    error = ReadMonitorRecords(layout, monitors);
    for (const MonitorRecord& monitor : monitors) {
        if (store::SameName(monitor.name, name)) return true;
    }
    return false;
}

// ERROR_UNKNOWN_PRINT_MONITOR for an empty name or a monitor the machine
// does not have.
DWORD CheckMonitorInstalled(const MachineLayout& layout, std::u16string_view name) {
    DWORD error = ERROR_SUCCESS;
    // An empty name skips the store altogether, which leaves error at ERROR_SUCCESS and so ends as
    // an unknown monitor on the next line.
    if (!name.empty() && MonitorInstalled(layout, name, error)) return ERROR_SUCCESS;
    return error != ERROR_SUCCESS ? error : ERROR_UNKNOWN_PRINT_MONITOR;
}

// Whether a printer of the machine prints to one of the monitor's ports.
bool MonitorInUse(const MachineLayout& layout, std::u16string_view monitorName, DWORD& error) {
    std::vector<PortRecord> ports;
    std::vector<PrinterRecord> printers;
    error = ReadPortRecords(layout, ports);
    if (error == ERROR_SUCCESS) error = ReadPrinterRecords(layout, printers);
    if (error != ERROR_SUCCESS) return false;
    for (const PortRecord& port : ports) {
        if (!store::SameName(port.monitorName, monitorName)) continue;
        for (const PrinterRecord& printer : printers) {
            // A printer's port name is optional, so it is tested before it is dereferenced.
            if (printer.portName && store::SameName(*printer.portName, port.name)) return true;
        }
    }
    return false;
}

}  // namespace

BOOL EnumPortsW(LPWSTR serverName, DWORD level, LPBYTE ports, DWORD bufferSize, LPDWORD needed, LPDWORD returned) {
    // The arguments are checked before the machine is opened, so a bad level is reported even
    // where the stores cannot be read.
    if (const DWORD error = CheckEnumeration(serverName, level, needed, returned)) return FailWith(error, FALSE);
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return FailWith(error, FALSE);
    std::vector<PortRecord> records;
    if (const DWORD error = ReadPortRecords(layout, records)) return FailWith(error, FALSE);
    if (level == 1) return PackInfoRecords<PORT_INFO_1W>(records, FillPortName, ports, bufferSize, needed, returned);
    return PackInfoRecords<PORT_INFO_2W>(records, FillPortLevel2, ports, bufferSize, needed, returned);
}

BOOL EnumMonitorsW(LPWSTR serverName, DWORD level, LPBYTE monitors, DWORD bufferSize, LPDWORD needed,
                   LPDWORD returned) {
    if (const DWORD error = CheckEnumeration(serverName, level, needed, returned)) return FailWith(error, FALSE);
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return FailWith(error, FALSE);
    std::vector<MonitorRecord> records;
    if (const DWORD error = ReadMonitorRecords(layout, records)) return FailWith(error, FALSE);
    if (level == 1) {
        return PackInfoRecords<MONITOR_INFO_1W>(records, FillMonitorName, monitors, bufferSize, needed, returned);
    }
    return PackInfoRecords<MONITOR_INFO_2W>(records, FillMonitorLevel2, monitors, bufferSize, needed, returned);
}

BOOL AddMonitorW(LPWSTR serverName, DWORD level, LPBYTE monitorInfo) {
    if (!IsLocalServer(serverName)) return FailWith(ERROR_INVALID_NAME, FALSE);
    if (level != 2) return FailWith(ERROR_INVALID_LEVEL, FALSE);
    if (monitorInfo == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    MONITOR_INFO_2W info;
    // The caller passes plain bytes that need not be aligned for the structure, so it is copied
    // out. The strings it points to are still the caller's.
    std::memcpy(&info, monitorInfo, sizeof info);
    // A null or empty name or file is a bad parameter, while a name that is present but cannot be
    // a record's name gives ERROR_INVALID_NAME below.
    if (!HasName(info.pName) || !HasName(info.pDLLName)) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    if (!IsRecordName(info.pName)) return FailWith(ERROR_INVALID_NAME, FALSE);
    if (!IsDefaultEnvironment(info.pEnvironment)) return FailWith(ERROR_INVALID_ENVIRONMENT, FALSE);
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return FailWith(error, FALSE);
    // Copies both texts into strings of the record's own.
    const MonitorRecord monitor{info.pName, info.pDLLName};
    const DWORD error = store::UpdateStore(layout.MonitorsStore(), [&](store::KeyTree& tree) {
        // Checked inside the update, on the tree that is then written, because StoreMonitorRecord
        // would clear and replace an existing monitor's values.
        if (tree.FindKey(monitor.name) != nullptr) return ERROR_PRINT_MONITOR_ALREADY_INSTALLED;
        StoreMonitorRecord(tree, monitor);
        return ERROR_SUCCESS;
    });
    return error == ERROR_SUCCESS ? TRUE : FailWith(error, FALSE);
}

BOOL DeleteMonitorW(LPWSTR serverName, LPWSTR environment, LPWSTR monitorName) {
    if (!IsLocalServer(serverName)) return FailWith(ERROR_INVALID_NAME, FALSE);
    if (!IsDefaultEnvironment(environment)) return FailWith(ERROR_INVALID_ENVIRONMENT, FALSE);
    const std::u16string_view name = WideView(monitorName);
    // AddMonitorW refuses such names, so the monitor is reported as unknown rather than the name
    // as invalid.
    if (!IsRecordName(name)) return FailWith(ERROR_UNKNOWN_PRINT_MONITOR, FALSE);
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return FailWith(error, FALSE);
    DWORD error = ERROR_SUCCESS;
    if (MonitorInUse(layout, name, error)) return FailWith(ERROR_PRINT_MONITOR_IN_USE, FALSE);
    // MonitorInUse also returns false when a store could not be read. Without this check, a
    // monitor whose use is unknown would be deleted.
    if (error != ERROR_SUCCESS) return FailWith(error, FALSE);
    error = store::UpdateStore(layout.MonitorsStore(), [&](store::KeyTree& tree) {
        return tree.DeleteKey(name) ? ERROR_SUCCESS : ERROR_UNKNOWN_PRINT_MONITOR;
    });
    // The ports go only after the monitor itself has been removed, so an unknown monitor leaves
    // the port store untouched.
    if (error == ERROR_SUCCESS) error = DeletePortRecordsOfMonitor(layout, name);
    return error == ERROR_SUCCESS ? TRUE : FailWith(error, FALSE);
}

BOOL AddPortW(LPWSTR serverName, HWND window, LPWSTR monitorName) {
    if (!IsLocalServer(serverName)) return FailWith(ERROR_INVALID_NAME, FALSE);
    const std::u16string_view monitor = WideView(monitorName);
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return FailWith(error, FALSE);
    // Comes before the prompt, so the user is not asked to name a port for a monitor that is not
    // installed.
    if (const DWORD error = CheckMonitorInstalled(layout, monitor)) return FailWith(error, FALSE);
    const PortNamePrompt prompt = CurrentPrompt();
    // With no prompt set there is no way to ask for a name, which is reported differently from a
    // user who gives none.
    if (!prompt) return FailWith(ERROR_NOT_SUPPORTED, FALSE);
    const std::optional<std::u16string> name = prompt(window, monitor);
    if (!name) return FailWith(ERROR_CANCELLED, FALSE);
    // The rule depends on the monitor: a Local Port name may be a path, the others must pass
    // IsRecordName.
    if (!IsPortNameOf(monitor, *name)) return FailWith(ERROR_INVALID_NAME, FALSE);
    const PortRecord port = MonitorPortRecord(*name, monitor, PORT_TYPE_WRITE);
    const DWORD error = AddNewPortRecord(layout, port);
    return error == ERROR_SUCCESS ? TRUE : FailWith(error, FALSE);
}

BOOL AddPortExW(LPWSTR serverName, DWORD level, LPBYTE portInfo, LPWSTR monitorName) {
    if (!IsLocalServer(serverName)) return FailWith(ERROR_INVALID_NAME, FALSE);
    if (level != 1) return FailWith(ERROR_INVALID_LEVEL, FALSE);
    if (portInfo == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    const std::u16string_view monitor = WideView(monitorName);
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return FailWith(error, FALSE);
    // The order decides the error: a monitor that is not installed is unknown, while an installed
    // one other than Local Port is not supported.
    if (const DWORD error = CheckMonitorInstalled(layout, monitor)) return FailWith(error, FALSE);
    if (!store::SameName(monitor, kLocalPortMonitor)) return FailWith(ERROR_NOT_SUPPORTED, FALSE);
    PORT_INFO_1W info;
    std::memcpy(&info, portInfo, sizeof info);
    const std::u16string_view name = WideView(info.pName);
    if (!IsLocalPortName(name)) return FailWith(ERROR_INVALID_NAME, FALSE);
    // Records the monitor under the constant's spelling, not the caller's, since SameName may
    // accept more than one.
    const PortRecord port = MonitorPortRecord(name, kLocalPortMonitor, PORT_TYPE_WRITE);
    const DWORD error = AddNewPortRecord(layout, port);
    return error == ERROR_SUCCESS ? TRUE : FailWith(error, FALSE);
}

namespace winapi {

// Returns the prompt that was set before, so a caller can put it back later. Setting an empty one
// makes AddPortW fail with ERROR_NOT_SUPPORTED.
PortNamePrompt SetPortNamePrompt(PortNamePrompt prompt) {
    PromptSlot& slot = ThePrompt();
    const std::lock_guard guard(slot.lock);
    return std::exchange(slot.prompt, std::move(prompt));
}

}  // namespace winapi
