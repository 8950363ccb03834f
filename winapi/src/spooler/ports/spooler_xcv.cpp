// The port monitors' commands: the Standard TCP/IP monitor's configuration
// of a port and the ports it adds, and the WSD monitor's PnP-X identifier
// of its device.
#include <cstring>

#include "last_error_result.h"
#include "spooler/ports/port_data_codec.h"
#include "spooler/ports/port_records.h"
#include "spooler/ports/xcv_port.h"
#include "spooler/store_records.h"
#include "store/name_compare.h"
#include "text/wide_text.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// The space at the end belongs to the prefix: ",XcvPort IP_1" opens "IP_1", while ",XcvPort" alone
// does not match.
constexpr std::u16string_view kXcvPortPrefix = u",XcvPort ";
constexpr std::u16string_view kXcvMonitorPrefix = u",XcvMonitor ";
constexpr DWORD kConfigInfoVersion = 1;

// Input longer than the structure is accepted. The size is checked before the copy, which would
// otherwise read past the caller's buffer.
bool IsConfigInfoRequest(const BYTE* input, DWORD inputSize) {
    if (input == nullptr || inputSize < sizeof(CONFIG_INFO_DATA_1)) return false;
    CONFIG_INFO_DATA_1 request;
    std::memcpy(&request, input, sizeof request);
    return request.dwVersion == kConfigInfoVersion;
}

// What the monitor answers: its status, the bytes its output needs, and
// the output written when it fits.
struct MonitorAnswer {
    DWORD status = ERROR_SUCCESS;
    DWORD needed = 0;
};

// Reports the full size whether or not it fits, so a caller can ask with no buffer, allocate what
// is needed and ask again. Nothing is written in part.
MonitorAnswer WriteOutput(const void* bytes, DWORD size, BYTE* output, DWORD outputSize) {
    if (output == nullptr || outputSize < size) return {ERROR_INSUFFICIENT_BUFFER, size};
    std::memcpy(output, bytes, size);
    return {ERROR_SUCCESS, size};
}

MonitorAnswer GetConfigInfo(const PortRecord& port, const BYTE* input, DWORD inputSize, BYTE* output,
                            DWORD outputSize) {
    if (!IsConfigInfoRequest(input, inputSize)) return {ERROR_INVALID_PARAMETER, 0};
    const PortDataBytes data = EncodePortData(port);
    return WriteOutput(data.data(), static_cast<DWORD>(data.size()), output, outputSize);
}

MonitorAnswer GetPnpxId(const PortRecord& port, BYTE* output, DWORD outputSize) {
    std::u16string text = port.pnpxId;
    // The terminator is part of the output and of its size: a three-character identifier needs 4 *
    // 2 = 8 bytes, an empty one 2.
    text.push_back(u'\0');
    return WriteOutput(text.data(), static_cast<DWORD>(text.size() * sizeof(char16_t)), output, outputSize);
}

// Each command belongs to one monitor, so "PnPXID" on a TCP/IP port is not supported. Command
// names must match exactly, case included.
MonitorAnswer RunCommand(const PortRecord& port, std::u16string_view command, const BYTE* input, DWORD inputSize,
                         BYTE* output, DWORD outputSize) {
    if (IsStandardTcpIpPort(port) && command == u"GetConfigInfo") {
        return GetConfigInfo(port, input, inputSize, output, outputSize);
    }
    if (IsWsdPort(port) && command == u"PnPXID") return GetPnpxId(port, output, outputSize);
    return {ERROR_NOT_SUPPORTED, 0};
}

// The Standard TCP/IP monitor adds the port a PORT_DATA_1 describes; a
// port of that name, of whichever monitor, is not replaced.
MonitorAnswer AddTcpIpPort(const MachineLayout& layout, const BYTE* input, DWORD inputSize) {
    PortRecord port;
    // The name is tested only after decoding has succeeded and filled it. Either failure gives the
    // same status.
    if (DecodePortData(input, inputSize, port) != ERROR_SUCCESS || !IsRecordName(port.name)) {
        return {ERROR_INVALID_PARAMETER, 0};
    }
    // An error such as ERROR_ALREADY_EXISTS travels back as the command's status.
    return {AddNewPortRecord(layout, port), 0};
}

MonitorAnswer RunMonitorCommand(const XcvMonitorObject& monitor, std::u16string_view command, const BYTE* input,
                                DWORD inputSize) {
    if (store::SameName(monitor.monitorName, kStandardTcpIpMonitor) && command == u"AddPort") {
        return AddTcpIpPort(monitor.layout, input, inputSize);
    }
    return {ERROR_NOT_SUPPORTED, 0};
}

// Returns TRUE even for a failed command: the caller finds that failure in status, not in the last
// error. Both pointers must have been checked before.
BOOL Answer(const MonitorAnswer& answer, LPDWORD needed, LPDWORD status) {
    *needed = answer.needed;
    *status = answer.status;
    return TRUE;
}

}  // namespace

namespace winapi {

// The match is exact, and the result is a view into printerName, valid only as long as its
// characters are.
std::optional<std::u16string_view> XcvPortOfName(std::u16string_view printerName) {
    if (!printerName.starts_with(kXcvPortPrefix)) return std::nullopt;
    return printerName.substr(kXcvPortPrefix.size());
}

std::optional<std::u16string_view> XcvMonitorOfName(std::u16string_view printerName) {
    if (!printerName.starts_with(kXcvMonitorPrefix)) return std::nullopt;
    return printerName.substr(kXcvMonitorPrefix.size());
}

DWORD OpenXcvMonitor(std::u16string_view monitorName, HANDLE& handle) {
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return error;
    std::vector<MonitorRecord> monitors;
    if (const DWORD error = ReadMonitorRecords(layout, monitors)) return error;
    for (const MonitorRecord& monitor : monitors) {
        if (!store::SameName(monitor.name, monitorName)) continue;
        // Keeps the name as the store spells it. Moving the layout inside the loop is sound
        // because the function returns right after.
        handle = InsertHandle(std::make_shared<XcvMonitorObject>(std::move(layout), monitor.name));
        return ERROR_SUCCESS;
    }
    return ERROR_INVALID_PRINTER_NAME;
}

DWORD OpenXcvPort(std::u16string_view portName, HANDLE& handle) {
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return error;
    PortRecord port;
    // Whatever the reason, a port that cannot be read is reported as an invalid printer name, the
    // error that fits opening by name.
    if (ReadPortRecord(layout, portName, port) != ERROR_SUCCESS) return ERROR_INVALID_PRINTER_NAME;
    handle = InsertHandle(std::make_shared<XcvPortObject>(std::move(layout), port.name));
    return ERROR_SUCCESS;
}

}  // namespace winapi

BOOL XcvDataW(HANDLE xcv, LPCWSTR dataName, LPBYTE inputData, DWORD inputSize, LPBYTE outputData, DWORD outputSize,
              LPDWORD needed, LPDWORD status) {
    // The handle is looked up as both kinds, and the one found decides whether the command goes to
    // a port or to the monitor.
    const std::shared_ptr<XcvPortObject> portObject = FindHandleOf<XcvPortObject>(xcv);
    const std::shared_ptr<XcvMonitorObject> monitorObject = FindHandleOf<XcvMonitorObject>(xcv);
    if (portObject == nullptr && monitorObject == nullptr) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    if (dataName == nullptr || needed == nullptr || status == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    if (monitorObject != nullptr) {
        return Answer(RunMonitorCommand(*monitorObject, WideView(dataName), inputData, inputSize), needed, status);
    }
    PortRecord port;
    // The port is read afresh for each command, so changes made since the handle was opened are
    // seen. If the port has since been removed, the call itself fails and status is not set.
    if (const DWORD error = ReadPortRecord(portObject->layout, portObject->portName, port)) {
        return FailWith(error, FALSE);
    }
    return Answer(RunCommand(port, WideView(dataName), inputData, inputSize, outputData, outputSize), needed, status);
}
