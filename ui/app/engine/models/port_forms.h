// The forms of printer port names from which the device's address can be
// read without asking anyone: local ports (file, serial, parallel, USB,
// null), UNC paths, IPP and HTTP URLs and LPR ports (host and queue, with
// bracketed IPv6 hosts), and the name of a WSD port. Matching follows the
// POSIX extended expressions of these forms with leftmost-longest groups.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrum {

// The classification of a printer's port that goes with its address.
enum PortKind : std::uint8_t {
    kPortUnknown = 0,
    kPortNull = 1,
    kPortFile = 2,
    kPortSerial = 3,
    kPortParallel = 4,
    kPortUsb = 5,
    kPortRipServed = 6,
    kPortUnc = 7,
    kPortUrl = 8,
    kPortLpr = 9,
    kPortTcpIp = 10,
    kPortRawTcpIp = 11,
    kPortWsd = 12,
};

struct PortAddress {
    std::u16string host;
    std::u16string queue;
    PortKind kind = kPortUnknown;

    friend bool operator==(const PortAddress&, const PortAddress&) = default;
};

// The kind of a local port ("FILE", "DWERNFILEPORT" and 1 to 3 digits,
// "COM1" to "COM8", "LPT1" to "LPT5", "USB" and 1 to 3 digits, "NUL",
// "NULL"), with one trailing ":" ignored; case-sensitive.
std::optional<PortKind> LocalPortKind(std::u16string_view portName);

// The first network form the name matches: a UNC path (\\server\share)
// as it stands, else, in any letter case of the scheme and fixed parts,
// an IPP or HTTP URL on the default port (631, or 80 for "/ipp"), then an
// LPR port ("host:queue", optionally behind "lpr:"); host and queue keep
// the name's own case. Text after a URL's matched part is ignored.
std::optional<PortAddress> NetworkPortAddress(std::u16string_view portName);

// "wsd-" and a UUID-like group of hexadecimal digits, "." and four more.
bool IsWsdPortName(std::u16string_view portName);

// The server of a printer connection ("\\server\printer"); nothing for a
// local printer.
std::optional<std::u16string> PrinterServerName(std::u16string_view printerName);

}  // namespace kestrum
