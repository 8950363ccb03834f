#include "installer/spooler/spooler_lists.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "winapi/kernel.h"
#include "winapi/spooler.h"

namespace installer {

namespace {

// One spooler enumeration with its buffer: (buffer, size, needed, returned).
using Enumeration = std::function<BOOL(LPBYTE, DWORD, LPDWORD, LPDWORD)>;

// A list that grows between the size query and the call is asked again
// with the larger size, a bounded number of times.
constexpr int kEnumerationAttempts = 4;

struct Enumerated {
    std::vector<BYTE> buffer;
    DWORD count = 0;
};

Enumerated Enumerate(const Enumeration& enumerate) {
    Enumerated result;
    DWORD needed = 0;
    DWORD returned = 0;
    if (enumerate(nullptr, 0, &needed, &returned) || needed == 0) return result;
    for (int attempt = 0; attempt < kEnumerationAttempts; ++attempt) {
        result.buffer.assign(needed, 0);
        returned = 0;
        if (enumerate(result.buffer.data(), needed, &needed, &returned)) {
            result.count = returned;
            return result;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) break;
    }
    result.buffer.clear();
    return result;
}

// The name field of each record, in order; records that would lie beyond
// the buffer are not read.
template <class Info>
void AppendNames(const Enumerated& enumerated, LPWSTR Info::*name, TextList& list) {
    const std::size_t fits = enumerated.buffer.size() / sizeof(Info);
    const std::size_t count = std::min<std::size_t>(enumerated.count, fits);
    for (std::size_t i = 0; i < count; ++i) {
        Info info;
        std::memcpy(&info, enumerated.buffer.data() + i * sizeof(Info), sizeof info);
        if (info.*name != nullptr) list.emplace_back(info.*name);
    }
}

template <class Info>
void ListNames(const Enumeration& enumerate, LPWSTR Info::*name, TextList& list) {
    list.clear();
    AppendNames(Enumerate(enumerate), name, list);
}

}  // namespace

void ListPorts(TextList& ports) {
    ListNames([](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumPortsW(nullptr, 2, b, s, n, r); },
              &PORT_INFO_2W::pPortName, ports);
}

void ListInstalledDrivers(TextList& drivers) {
    ListNames(
        [](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumPrinterDriversW(nullptr, nullptr, 1, b, s, n, r); },
        &DRIVER_INFO_1W::pName, drivers);
}

void ListMonitors(TextList& monitors) {
    ListNames([](LPBYTE b, DWORD s, LPDWORD n, LPDWORD r) { return EnumMonitorsW(nullptr, 1, b, s, n, r); },
              &MONITOR_INFO_1W::pName, monitors);
}

void ListLocalPrinterNames(TextList& printers) {
    ListNames([](LPBYTE b, DWORD s, LPDWORD n,
                 LPDWORD r) { return EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 4, b, s, n, r); },
              &PRINTER_INFO_4W::pPrinterName, printers);
    std::sort(printers.begin(), printers.end());
}

}  // namespace installer
