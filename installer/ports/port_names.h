// The names of the ports and printers the installer creates: the Standard
// TCP/IP port of a host with its suffix search, and a printer name that no
// local printer bears yet.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "installer/wizard/wizard_state.h"
#include "winapi/types.h"

namespace installer {

// The text limits of the TCP/IP port record (its fields keep a terminator).
inline constexpr std::size_t kPortNameCharacters = 63;
inline constexpr std::size_t kHostAddressCharacters = 48;
inline constexpr std::size_t kIpAddressCharacters = 15;
inline constexpr std::int32_t kLastPortSuffix = 9999;
inline constexpr DWORD kRawTcpPortNumber = 9100;
inline constexpr DWORD kRawTcpProtocol = 1;

// Nothing but digits, dots and blanks (the empty text too).
bool IsNumericAddress(std::u16string_view text);

// The base without blanks and tabs, "IP_" before a numeric one, cut to 63
// characters; for a suffix 1..9999 "_" and the suffix appended, the name
// cut first so that both fit in 63.
std::u16string TcpIpPortName(std::u16string_view base, std::int32_t suffix);

// The texts of the port record of a host, cut to the record's limits.
struct TcpIpPortTexts {
    std::u16string portName;
    std::u16string hostAddress;  // the address the user typed, else the host name
    std::u16string ipAddress;
};
TcpIpPortTexts MakeTcpIpPortTexts(std::u16string_view base, const ConnectionGroup& connection, std::int32_t suffix);

// What the port monitor knows of an existing port.
struct ExistingTcpIpPort {
    DWORD portNumber = 0;
    DWORD protocol = 0;
    std::u16string ipAddress;
    std::u16string hostAddress;
};
// The configuration of the port of that name; nothing when there is none.
using TcpIpPortReader = std::function<std::optional<ExistingTcpIpPort>(const std::u16string& portName)>;

struct TcpIpPortChoice {
    TcpIpPortTexts texts;
    bool exists = false;  // a port of this device is there already: reuse it
};

// Tries the base name, then the suffixes 1..9999, and takes the first
// name that no port has, or whose port serves the same device (raw TCP on
// 9100 with the same IP address or host address). ERROR_ALREADY_EXISTS
// when every name is taken by another device's port.
DWORD ChooseTcpIpPort(std::u16string_view base, const ConnectionGroup& connection, const TcpIpPortReader& readPort,
                      TcpIpPortChoice& choice);

// The names of the local printers, listed afresh on each call.
using PrinterNameLister = std::function<std::vector<std::u16string>()>;

// The wanted name cut to 31 characters (OS class 0 and 1) or 220, without
// backslashes, commas and exclamation marks, "NiceTry" when nothing is
// left; while a local printer has the name (exactly), a number in the
// name's last "(...)" is counted up ("Name(7) old" gives "Name(8)"), or
// "(2)", "(3)", ... is appended.
std::u16string MakeUniquePrinterName(std::u16string_view wanted, std::int32_t osClass,
                                     const PrinterNameLister& listNames);

}  // namespace installer
