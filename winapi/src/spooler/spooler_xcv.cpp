// The port monitors' commands: the Standard TCP/IP monitor's configuration
// of a port and the WSD monitor's PnP-X identifier of its device.
#include <algorithm>
#include <cstring>

#include "last_error_result.h"
#include "spooler/port_records.h"
#include "spooler/xcv_port.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// Answers configuration commands sent to a printer port through an XcvDataW handle. A name with
// the prefix yields the port's name, OpenXcvPort checks that the port's record can be read and
// makes the handle, and each XcvDataW call reads the record anew before RunCommand picks the
// answer by port kind and command. The answers share WriteOutput, which gives the needed size
// whether or not the buffer is large enough.
constexpr std::u16string_view kXcvPortPrefix = u",XcvPort ";
constexpr DWORD kConfigInfoVersion = 1;

// Cuts the text to N - 1 units so that a terminator always fits, and clears the rest: a field of 4
// given "abcdef" holds "abc" and one zero.
template <std::size_t N>
void CopyField(WCHAR (&field)[N], std::u16string_view text) {
    const std::size_t length = std::min(text.size(), N - 1);
    std::copy_n(text.data(), length, field);
    std::fill(field + length, field + N, u'\0');
}

PORT_DATA_1 PortData(const PortRecord& port) {
    PORT_DATA_1 data{};
    CopyField(data.sztPortName, port.name);
    data.dwVersion = kConfigInfoVersion;
    data.dwProtocol = port.tcpIp.protocol;
    data.cbSize = sizeof(PORT_DATA_1);
    CopyField(data.sztHostAddress, port.tcpIp.hostAddress);
    CopyField(data.sztSNMPCommunity, port.tcpIp.snmpCommunity);
    CopyField(data.sztQueue, port.tcpIp.queue);
    CopyField(data.sztIPAddress, port.tcpIp.ipAddress);
    data.dwPortNumber = port.tcpIp.portNumber;
    data.dwSNMPEnabled = port.tcpIp.snmpEnabled;
    return data;
}

bool IsConfigInfoRequest(const BYTE* input, DWORD inputSize) {
    if (input == nullptr || inputSize < sizeof(CONFIG_INFO_DATA_1)) return false;
    CONFIG_INFO_DATA_1 request;
    // The input is plain bytes with no promised alignment, so it is copied into a structure before
    // its version is read.
    std::memcpy(&request, input, sizeof request);
    return request.dwVersion == kConfigInfoVersion;
}

// What the monitor answers: its status, the bytes its output needs, and
// the output written when it fits.
struct MonitorAnswer {
    DWORD status = ERROR_SUCCESS;
    DWORD needed = 0;
};

MonitorAnswer WriteOutput(const void* bytes, DWORD size, BYTE* output, DWORD outputSize) {
    // A null or short buffer is left untouched, and the caller gets the size to retry with.
    if (output == nullptr || outputSize < size) return {ERROR_INSUFFICIENT_BUFFER, size};
    std::memcpy(output, bytes, size);
    return {ERROR_SUCCESS, size};
}

MonitorAnswer GetConfigInfo(const PortRecord& port, const BYTE* input, DWORD inputSize, BYTE* output,
                            DWORD outputSize) {
    if (!IsConfigInfoRequest(input, inputSize)) return {ERROR_INVALID_PARAMETER, 0};
    const PORT_DATA_1 data = PortData(port);
    return WriteOutput(&data, sizeof data, output, outputSize);
}

MonitorAnswer GetPnpxId(const PortRecord& port, BYTE* output, DWORD outputSize) {
    std::u16string text = port.pnpxId;
    // The terminator belongs to the output and its size: an identifier of 5 units needs 12 bytes.
    text.push_back(u'\0');
    return WriteOutput(text.data(), static_cast<DWORD>(text.size() * sizeof(char16_t)), output, outputSize);
}

MonitorAnswer RunCommand(const PortRecord& port, std::u16string_view command, const BYTE* input, DWORD inputSize,
                         BYTE* output, DWORD outputSize) {
    // Both the port's kind and the exact, case-sensitive command must match; a command of the
    // other monitor ends as ERROR_NOT_SUPPORTED.
    if (IsStandardTcpIpPort(port) && command == u"GetConfigInfo") {
        return GetConfigInfo(port, input, inputSize, output, outputSize);
    }
    if (IsWsdPort(port) && command == u"PnPXID") return GetPnpxId(port, output, outputSize);
    return {ERROR_NOT_SUPPORTED, 0};
}

}  // namespace

namespace winapi {

std::optional<std::u16string_view> XcvPortOfName(std::u16string_view printerName) {
    if (!printerName.starts_with(kXcvPortPrefix)) return std::nullopt;
    // The result is a view into printerName and lives no longer than that text; the bare prefix
    // gives an empty name, not nullopt.
    return printerName.substr(kXcvPortPrefix.size());
}

DWORD OpenXcvPort(std::u16string_view portName, HANDLE& handle) {
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return error;
    PortRecord port;
    // Every failure to read the record is reported as an unknown printer name.
    if (ReadPortRecord(layout, portName, port) != ERROR_SUCCESS) return ERROR_INVALID_PRINTER_NAME;
    handle = InsertHandle(std::make_shared<XcvPortObject>(std::move(layout), port.name));
    return ERROR_SUCCESS;
}

}  // namespace winapi

BOOL XcvDataW(HANDLE xcv, LPCWSTR dataName, LPBYTE inputData, DWORD inputSize, LPBYTE outputData, DWORD outputSize,
              LPDWORD needed, LPDWORD status) {
    const std::shared_ptr<XcvPortObject> object = FindHandleOf<XcvPortObject>(xcv);
    if (object == nullptr) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    if (dataName == nullptr || needed == nullptr || status == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    PortRecord port;
    if (const DWORD error = ReadPortRecord(object->layout, object->portName, port)) return FailWith(error, FALSE);
    const MonitorAnswer answer = RunCommand(port, WideView(dataName), inputData, inputSize, outputData, outputSize);
    *needed = answer.needed;
    *status = answer.status;
    // TRUE only says that the monitor was asked; a refused command or a short buffer shows in
    // status.
    return TRUE;
}
