/*
 * Finds the network address, queue and kind of port behind a printer by trying sources in turn:
 * the printer's own data, the form of the port name, the TCP/IP port monitor and, for WSD ports,
 * Function Discovery. A later address source is asked when the earlier ones found none, which
 * leaves the calls to the spooler and COM to the end. Small owner classes release handles,
 * interfaces and property values on every return path. The public resolver copies the result into
 * the caller's buffers, while the search by PnP-X identifier can also be called by itself.
 */
#include "ui/app/device/port_address_resolver.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "settings/platform/printer_data.h"
#include "settings/util/wide_text.h"
#include "ui/app/engine/models/port_forms.h"
#include "winapi/function_discovery.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace kestrum {

namespace {

// The printer-data texts of the raster image processor: 1,023 units read,
// the last of the 1,024 always the terminator.
constexpr std::size_t kRipTextUnits = 1024;
constexpr char16_t kRipNameValue[] = u"DWERN_RIPName";
constexpr char16_t kRipQueueValue[] = u"DWERN_QueueName";

constexpr char16_t kDefaultTcpIpQueue[] = u"Normal";
// Both ends belong to the range in which a raw port is reported as kPortRawTcpIp.
constexpr DWORD kFirstRawPortNumber = 9100;
constexpr DWORD kLastRawPortNumber = 9999;
// A PnP-X identifier is a short text; a monitor that asks for more is not
// believed.
constexpr DWORD kLongestPnpxIdBytes = 64 * 1024;

struct Resolution {
    std::u16string host;
    std::u16string queue;
    PortKind kind = kPortUnknown;
    bool found = false;

    // An address without a host does not count as found, so Resolve goes on to its next source.
    void Take(PortAddress address) {
        host = std::move(address.host);
        queue = std::move(address.queue);
        kind = address.kind;
        found = !host.empty();
    }
};

// A COM interface pointer that is released when it goes.
template <class Interface>
class Held {
public:
    Held() = default;
    ~Held() {
        if (pointer_ != nullptr) pointer_->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    // Hands out the slot for a call to fill. It does not release an interface already held, so
    // each Held is filled once.
    Interface** Out() { return &pointer_; }
    void** OutVoid() { return reinterpret_cast<void**>(&pointer_); }
    Interface* operator->() const { return pointer_; }
    Interface& operator*() const { return *pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    Interface* pointer_ = nullptr;
};

// A property value that is cleared when it goes.
class HeldValue {
public:
    // Clearing needs an initialised value, also when the property is never read into it.
    HeldValue() { PropVariantInit(&value_); }
    ~HeldValue() { PropVariantClear(&value_); }
    HeldValue(const HeldValue&) = delete;
    HeldValue& operator=(const HeldValue&) = delete;

    PROPVARIANT* Out() { return &value_; }
    const PROPVARIANT& operator*() const { return value_; }

private:
    PROPVARIANT value_;
};

// A spooler handle that is closed when it goes.
class HeldPrinter {
public:
    // The name is taken by value because OpenPrinterW wants a mutable pointer. A failed open
    // leaves a null handle, which callers must test.
    explicit HeldPrinter(std::u16string name) {
        PRINTER_DEFAULTSW defaults{nullptr, nullptr, READ_CONTROL};
        if (!OpenPrinterW(name.data(), &handle_, &defaults)) handle_ = nullptr;
    }
    ~HeldPrinter() {
        if (handle_ != nullptr) ClosePrinter(handle_);
    }
    HeldPrinter(const HeldPrinter&) = delete;
    HeldPrinter& operator=(const HeldPrinter&) = delete;

    HANDLE Handle() const { return handle_; }

private:
    HANDLE handle_ = nullptr;
};

// A non-null buffer must have room for kPortTextUnits units; longer text is cut to leave one for
// the terminator. A null buffer means the caller does not want this text.
void CopyOut(std::u16string_view text, char16_t* buffer) {
    if (buffer == nullptr) return;
    const std::size_t length = std::min(text.size(), kPortTextUnits - 1);
    std::copy_n(text.data(), length, buffer);
    buffer[length] = u'\0';
}

std::optional<std::u16string> ReadRipText(settings::PrinterHandle* printer, const char16_t* valueName) {
    std::vector<char16_t> buffer(kRipTextUnits, u'\0');
    // 1,023 units are 2,046 bytes; the last unit of the zeroed buffer is not offered for writing.
    const std::uint64_t readable = (kRipTextUnits - 1) * sizeof(char16_t);
    std::uint64_t read = 0;
    if (settings::GetPrinterDataValue(printer, valueName, nullptr, buffer.data(), readable, &read) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return settings::BoundedWideText(buffer.data(), kRipTextUnits - 1);
}

// Builds the name under which the spooler opens a port's monitor. Port IP_1 gives ",XcvPort IP_1"
// locally and "\\print1\,XcvPort IP_1" when the server is print1.
std::u16string MonitorName(const settings::PrinterHandle& printer, std::u16string_view portName) {
    std::u16string name;
    if (const std::optional<std::u16string> server = PrinterServerName(printer.PrinterName())) {
        name = u"\\\\" + *server + u"\\";
    }
    return name + u",XcvPort " + std::u16string(portName);
}

// N comes from the array itself, so each field is read within its own length even without a
// terminator.
template <std::size_t N>
std::u16string FieldText(const WCHAR (&field)[N]) {
    return settings::BoundedWideText(field, N);
}

// A raw port 9101 is kPortRawTcpIp; a raw port 515, like an unknown protocol, falls back to
// kPortTcpIp.
PortKind KindOfProtocol(const PORT_DATA_1& data) {
    if (data.dwProtocol == PROTOCOL_LPR_TYPE) return kPortLpr;
    if (data.dwProtocol == PROTOCOL_RAWTCP_TYPE && data.dwPortNumber >= kFirstRawPortNumber &&
        data.dwPortNumber <= kLastRawPortNumber) {
        return kPortRawTcpIp;
    }
    return kPortTcpIp;
}

std::optional<PortAddress> AskTcpIpMonitor(const settings::PrinterHandle& printer, std::u16string_view portName) {
    const HeldPrinter monitor(MonitorName(printer, portName));
    if (monitor.Handle() == nullptr) return std::nullopt;
    CONFIG_INFO_DATA_1 request{};
    // The version tells the monitor which structure layout the request and the reply use.
    request.dwVersion = 1;
    // Zeroed, so fields the monitor leaves alone read as empty text and the address test below can
    // reject the reply.
    PORT_DATA_1 data{};
    data.dwVersion = 1;
    DWORD needed = 0;
    DWORD status = 0;
    if (!XcvDataW(monitor.Handle(), u"GetConfigInfo", reinterpret_cast<LPBYTE>(&request), sizeof request,
                  reinterpret_cast<LPBYTE>(&data), sizeof data, &needed, &status)) {
        return std::nullopt;
    }
    const std::u16string hostAddress = FieldText(data.sztHostAddress);
    const std::u16string ipAddress = FieldText(data.sztIPAddress);
    if (hostAddress.empty() && ipAddress.empty()) return std::nullopt;
    const std::u16string queue = FieldText(data.sztQueue);
    // The host address wins over the IP address when both are filled in.
    return PortAddress{hostAddress.empty() ? ipAddress : hostAddress, queue.empty() ? kDefaultTcpIpQueue : queue,
                       KindOfProtocol(data)};
}

std::u16string AskPnpxId(const settings::PrinterHandle& printer) {
    const HeldPrinter monitor(MonitorName(printer, printer.PortName()));
    if (monitor.Handle() == nullptr) return {};
    DWORD needed = 0;
    DWORD status = 0;
    // The first call passes no buffer to learn the size. The expected answer is a successful call
    // whose status is ERROR_INSUFFICIENT_BUFFER and whose needed is above zero and within the
    // bound.
    if (!XcvDataW(monitor.Handle(), u"PnPXID", nullptr, 0, nullptr, 0, &needed, &status) || needed == 0 ||
        status != ERROR_INSUFFICIENT_BUFFER || needed > kLongestPnpxIdBytes) {
        return {};
    }
    // The size is taken as a count of units, with room to spare. A needed of 10 gives 12 units, of
    // which 22 bytes, or 11 units, are offered to the monitor; the twelfth stays zero.
    const std::size_t units = needed + 2;
    std::vector<char16_t> id(units, u'\0');
    const auto outputSize = static_cast<DWORD>((std::uint64_t{needed} + 1) * sizeof(char16_t));
    if (!XcvDataW(monitor.Handle(), u"PnPXID", nullptr, 0, reinterpret_cast<LPBYTE>(id.data()), outputSize, &needed,
                  &status)) {
        return {};
    }
    return settings::BoundedWideText(id.data(), units - 1);
}

std::optional<PortAddress> AskPnpx(const settings::PrinterHandle& printer) {
    const std::u16string id = AskPnpxId(printer);
    if (id.empty()) return std::nullopt;
    const HRESULT apartment = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const std::u16string address = FindPnpxIpAddress(id);
    // Each successful initialisation, S_FALSE included, must be balanced. When the thread already
    // has another apartment type the call fails, COM stays usable and must not be uninitialised
    // here. The interfaces used by the search are already released, as they live inside
    // FindPnpxIpAddress.
    if (SUCCEEDED(apartment)) CoUninitialize();
    if (address.empty()) return std::nullopt;
    return PortAddress{address, u"", kPortWsd};
}

// The device's address from its printer data, its port's own form or its
// port monitor.
Resolution Resolve(settings::PrinterHandle* printer, bool printerUsable, std::u16string_view portName) {
    Resolution resolution;
    if (printer != nullptr) {
        // Needs a printer handle but not a usable one, unlike the port monitor below.
        if (const std::optional<std::u16string> rip = ReadRipText(printer, kRipNameValue)) {
            resolution = {*rip, u"", kPortRipServed, true};
            if (const std::optional<std::u16string> queue = ReadRipText(printer, kRipQueueValue)) {
                resolution.queue = *queue;
            }
        }
    }
    // Runs even after the printer data gave a host: a local port then changes the kind and keeps
    // that host and queue.
    if (const std::optional<PortKind> kind = LocalPortKind(portName)) {
        resolution.kind = *kind;
        resolution.found = true;
    }
    if (!resolution.found) {
        if (std::optional<PortAddress> address = NetworkPortAddress(portName)) resolution.Take(std::move(*address));
    }
    if (!resolution.found && printerUsable) {
        if (std::optional<PortAddress> address = AskTcpIpMonitor(*printer, portName)) {
            resolution.Take(std::move(*address));
        } else if (IsWsdPortName(portName)) {
            if (std::optional<PortAddress> wsd = AskPnpx(*printer)) resolution.Take(std::move(*wsd));
        }
    }
    // Drops the queue and kind that an address without a host may have left behind.
    if (!resolution.found) resolution = {};
    return resolution;
}

// The first address of a PnP-X address property.
std::u16string AddressOfValue(const PROPVARIANT& value) {
    if (value.vt == VT_LPWSTR && value.pwszVal != nullptr) return value.pwszVal;
    // Besides a single string, the property may hold a list of strings; other types yield no
    // address.
    if (value.vt != (VT_VECTOR | VT_LPWSTR) || value.calpwstr.pElems == nullptr) return {};
    for (ULONG i = 0; i < value.calpwstr.cElems; ++i) {
        if (value.calpwstr.pElems[i] != nullptr) return value.calpwstr.pElems[i];
    }
    return {};
}

// Whether the instance carries the identifier; its address when it does.
std::optional<std::u16string> AddressIfCarried(IFunctionInstance& instance, std::u16string_view pnpxId) {
    Held<IPropertyStore> store;
    if (FAILED(instance.OpenPropertyStore(STGM_READ, store.Out())) || !store) return std::nullopt;
    HeldValue id;
    // The identifiers must match exactly, including case.
    if (FAILED(store->GetValue(PKEY_PNPX_ID, id.Out())) || (*id).vt != VT_LPWSTR || (*id).pwszVal == nullptr ||
        std::u16string_view((*id).pwszVal) != pnpxId) {
        return std::nullopt;
    }
    HeldValue address;
    // A matching instance without an address gives empty text rather than nullopt, which tells the
    // caller to stop searching.
    if (FAILED(store->GetValue(PKEY_PNPX_IpAddress, address.Out()))) return std::u16string();
    return AddressOfValue(*address);
}

}  // namespace

bool PortAddressResolver(settings::PrinterHandle* printer, char16_t* portName, char16_t* host, char16_t* queue,
                         std::uint8_t* kind) {
    const bool printerUsable = printer != nullptr && printer->IsUsable();
    std::u16string name;
    // With a usable printer portName is an output and receives the printer's port; otherwise it is
    // the input and must not be empty.
    if (printerUsable) {
        name = printer->PortName();
        CopyOut(name, portName);
    } else {
        if (portName == nullptr || portName[0] == u'\0') return false;
        name = settings::BoundedWideText(portName, kPortTextUnits);
    }
    if (name.empty()) return false;
    const Resolution resolution = Resolve(printer, printerUsable, name);
    // From here on the outputs are written even when nothing was found, as empty texts and
    // kPortUnknown. The earlier returns leave host, queue and kind untouched.
    CopyOut(resolution.host, host);
    CopyOut(resolution.queue, queue);
    if (kind != nullptr) *kind = resolution.kind;
    return resolution.found;
}

// COM must already be initialised on the calling thread, as AskPnpx does around its call.
std::u16string FindPnpxIpAddress(std::u16string_view pnpxId) {
    if (pnpxId.empty()) return {};
    Held<IFunctionDiscovery> discovery;
    if (FAILED(CoCreateInstance(CLSID_FunctionDiscovery, nullptr, CLSCTX_ALL, IID_IFunctionDiscovery,
                                discovery.OutVoid())) ||
        !discovery) {
        return {};
    }
    Held<IFunctionInstanceCollectionQuery> query;
    if (FAILED(discovery->CreateInstanceCollectionQuery(FCTN_CATEGORY_PNP, nullptr, TRUE, nullptr, nullptr,
                                                        query.Out())) ||
        !query) {
        return {};
    }
    Held<IFunctionInstanceCollection> instances;
    const HRESULT executed = query->Execute(instances.Out());
    // E_PENDING means that some providers deliver later; the instances already in the collection
    // are still searched.
    if ((FAILED(executed) && executed != E_PENDING) || !instances) return {};
    DWORD count = 0;
    if (FAILED(instances->GetCount(&count))) return {};
    for (DWORD index = 0; index < count; ++index) {
        Held<IFunctionInstance> instance;
        // One unreadable instance is skipped so that the rest can still match.
        if (FAILED(instances->Item(index, instance.Out())) || !instance) continue;
        if (std::optional<std::u16string> address = AddressIfCarried(*instance, pnpxId)) {
            return *address;
        }
    }
    return {};
}

}  // namespace kestrum
