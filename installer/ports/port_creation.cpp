/*
 * Adds ports by calling winspool.drv functions that are looked up at run time. For a TCP/IP port,
 * ChooseTcpIpPort first settles the name, reading each candidate's configuration through
 * ReadExistingPort; only a name not yet in use leads to an "AddPort" call on the monitor handle
 * the caller passes in. Local ports take the shorter way through AddPortExW.
 */
#include "installer/ports/port_creation.h"

#include <algorithm>
#include <optional>

#include "installer/ports/port_names.h"
#include "installer/system/system_library.h"
#include "settings/util/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/loader.h"

namespace installer {

namespace {

constexpr char16_t kXcvPortPrefix[] = u",XcvPort ";
constexpr DWORD kConfigInfoVersion = 1;
constexpr DWORD kPortDataVersion = 1;

using XcvData = BOOL (*)(HANDLE xcv, const char16_t* dataName, BYTE* input, DWORD inputSize, BYTE* output,
                         DWORD outputSize, DWORD* needed, DWORD* status);
using AddPortEx = BOOL (*)(char16_t* serverName, DWORD level, BYTE* portInfo, char16_t* monitorName);

// Calls the function of that name in the system folder's "winspool.drv",
// loaded for this one call; nothing when the library or the function is
// missing.
template <class Function, class... Arguments>
std::optional<BOOL> CallSpoolerFunction(const char* name, Arguments... arguments) {
    HMODULE library = nullptr;
    if (LoadSystemLibrary(library, u"winspool.drv", kLoadFromSystemFolders) == nullptr) return std::nullopt;
    const auto function = reinterpret_cast<Function>(GetProcAddress(library, name));
    // Stays empty when the function is missing, which callers can thus tell from a function that
    // ran and returned FALSE.
    std::optional<BOOL> result;
    if (function != nullptr) result = function(arguments...);
    // FreeLibrary may change the last error, so the function's own is saved and put back;
    // CreateTcpIpPort reads it after this call.
    const DWORD error = GetLastError();
    FreeLibrary(library);
    SetLastError(error);
    return result;
}

template <std::size_t N>
void CopyBounded(WCHAR (&field)[N], std::u16string_view text) {
    // Copies at most N - 1 characters and writes no terminator, so the field must be zeroed
    // beforehand, as NewPortRecord does. A field of 16 takes 15 characters, and longer text is
    // cut.
    std::copy_n(text.data(), std::min(text.size(), N - 1), field);
}

PORT_DATA_1 NewPortRecord(const TcpIpPortTexts& texts) {
    PORT_DATA_1 record{};
    CopyBounded(record.sztPortName, texts.portName);
    record.dwVersion = kPortDataVersion;
    record.dwProtocol = kRawTcpProtocol;
    record.cbSize = sizeof record;
    CopyBounded(record.sztHostAddress, texts.hostAddress);
    CopyBounded(record.sztSNMPCommunity, u"public");
    record.dwDoubleSpool = 1;
    CopyBounded(record.sztQueue, u"print");
    CopyBounded(record.sztIPAddress, texts.ipAddress);
    record.dwPortNumber = kRawTcpPortNumber;
    record.dwSNMPEnabled = 0;
    record.dwSNMPDevIndex = 1;
    return record;
}

template <std::size_t N>
std::u16string FieldText(const WCHAR (&field)[N]) {
    return settings::BoundedWideText(field, N);
}

// Nothing means that the configuration could not be read, which ChooseTcpIpPort takes as a free
// name.
std::optional<ExistingTcpIpPort> ReadExistingPort(const std::u16string& portName) {
    PORT_DATA_1 record{};
    if (!ReadTcpIpPortConfig(portName, record)) return std::nullopt;
    return ExistingTcpIpPort{record.dwPortNumber, record.dwProtocol, FieldText(record.sztIPAddress),
                             FieldText(record.sztHostAddress)};
}

}  // namespace

bool ReadTcpIpPortConfig(const std::u16string& portName, PORT_DATA_1& record) {
    // OpenPrinterW opens a port instead of a printer when the name has this prefix: port "office"
    // is opened as ",XcvPort office".
    std::u16string name = kXcvPortPrefix + portName;
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, READ_CONTROL};
    HANDLE port = nullptr;
    if (!OpenPrinterW(name.data(), &port, &defaults) || port == nullptr) return false;
    // The version tells the monitor which record layout to fill in, so it is set before the call.
    record.dwVersion = kPortDataVersion;
    CONFIG_INFO_DATA_1 request{};
    request.dwVersion = kConfigInfoVersion;
    DWORD needed = 0;
    DWORD status = 0;
    const std::optional<BOOL> read = CallSpoolerFunction<XcvData>(
        "XcvDataW", port, u"GetConfigInfo", reinterpret_cast<BYTE*>(&request), DWORD{sizeof request},
        reinterpret_cast<BYTE*>(&record), DWORD{sizeof record}, &needed, &status);
    // Closed before the result is looked at, so success and failure both release the handle.
    ClosePrinter(port);
    return read.value_or(FALSE) != FALSE;
}

DWORD CreateTcpIpPort(std::u16string_view base, const ConnectionGroup& connection, HANDLE monitor,
                      std::u16string& portName) {
    TcpIpPortChoice choice;
    // On an error `portName` stays as the caller had it.
    if (const DWORD error = ChooseTcpIpPort(base, connection, ReadExistingPort, choice)) return error;
    portName = choice.texts.portName;
    // The existing port already serves this device, so nothing is sent to the monitor.
    if (choice.exists) return ERROR_SUCCESS;
    PORT_DATA_1 record = NewPortRecord(choice.texts);
    DWORD needed = 0;
    DWORD status = 0;
    const std::optional<BOOL> sent =
        CallSpoolerFunction<XcvData>("XcvDataW", monitor, u"AddPort", reinterpret_cast<BYTE*>(&record),
                                     DWORD{sizeof record}, static_cast<BYTE*>(nullptr), DWORD{0}, &needed, &status);
    if (!sent) return ERROR_SUCCESS;
    // Two levels of failure: FALSE means that the call itself failed and the last error says why,
    // while after TRUE the monitor's own answer is in `status`, 0 for success.
    if (*sent == FALSE) return GetLastError();
    return status;
}

bool AddLocalPort(const std::u16string& portName) {
    // AddPortExW takes pointers to writable text, hence the local copies, which live until the
    // call returns.
    std::u16string name = portName;
    std::u16string monitor = u"Local Port";
    PORT_INFO_1W info{name.data()};
    return CallSpoolerFunction<AddPortEx>("AddPortExW", static_cast<char16_t*>(nullptr), DWORD{1},
                                          reinterpret_cast<BYTE*>(&info), monitor.data())
               .value_or(FALSE) != FALSE;
}

}  // namespace installer
