/*
 * Works out names for TCP/IP ports and printers that do not clash with those in use. Both searches
 * get the system's view through a function passed in, a port reader or a lister of printer names,
 * and try candidates in turn. A port name may be shared when the port behind it serves the same
 * device, whereas a printer name must be unused. Port searches end with an error after the last
 * suffix; printer names are counted up until one is free.
 */
#include "installer/ports/port_names.h"

#include <limits>

#include "installer/ports/printer_name_rules.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

namespace installer {

namespace {

constexpr std::u16string_view kRefusedInPrinterNames = u"\\,!";
constexpr char16_t kNameWhenNoneIsLeft[] = u"NiceTry";

std::u16string Cut(std::u16string_view text, std::size_t characters) {
    return std::u16string(text.substr(0, characters));
}

std::u16string Decimal(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// The host address of the record: the address when the user typed it
// (it begins with the base), else the name found for the host.
std::u16string HostAddressOf(std::u16string_view base, const ConnectionGroup& connection) {
    if (connection.HostName.empty()) return connection.Address.empty() ? connection.Host : connection.Address;
    if (connection.Address.empty()) return connection.HostName;
    return connection.Address.starts_with(base) ? connection.Address : connection.HostName;
}

bool ServesTheSameDevice(const ExistingTcpIpPort& port, const TcpIpPortTexts& texts) {
    // Port number and protocol must both match, but either the IP address or the host address is
    // enough. The existing texts are cut to the lengths MakeTcpIpPortTexts uses, or a long host
    // address would never equal its shortened form.
    return port.portNumber == kRawTcpPortNumber && port.protocol == kRawTcpProtocol &&
           (Cut(port.ipAddress, kIpAddressCharacters) == texts.ipAddress ||
            Cut(port.hostAddress, kHostAddressCharacters) == texts.hostAddress);
}

// Like the C library's reading of a signed decimal: white space, a sign,
// digits up to the first other character; 0 without digits. The value
// stops growing at the largest 64-bit number.
std::int64_t LeadingNumber(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
    std::int64_t value = 0;
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const int digit = text[i] - u'0';
        // Tests before multiplying, so nothing overflows. At 922337203685477580 a digit 7 still
        // fits and gives exactly the largest value, while an 8 lowers the bound to
        // 922337203685477579 and the value stops at the largest.
        value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
    }
    return negative ? -value : value;
}

bool IsTaken(const std::u16string& name, const PrinterNameLister& listNames) {
    // Lists the names afresh for each candidate, so a printer added in the meantime counts too.
    for (const std::u16string& taken : listNames()) {
        if (taken == name) return true;
    }
    return false;
}

// The next name to try after `name`: its last "(number)" counted up, else
// "(k)" appended.
std::u16string NextPrinterName(const std::u16string& name, std::int32_t& appended) {
    const std::size_t close = name.rfind(u')');
    const std::size_t open = name.rfind(u'(');
    // The bracket must have text before it: "Laser(2)" becomes "Laser(3)", but "(2)" has no base
    // name and gets a number appended.
    if (open != std::u16string::npos && close != std::u16string::npos && open > 0 && open < close) {
        const std::int64_t number = LeadingNumber(std::u16string_view(name).substr(open + 1, close - open - 1));
        // The largest number cannot be counted up without overflow, so such a name gets a new
        // "(k)" instead.
        if (number < std::numeric_limits<std::int64_t>::max())
            return name.substr(0, open) + u"(" + Decimal(number + 1) + u")";
    }
    return name + u"(" + Decimal(++appended) + u")";
}

}  // namespace

bool IsNumericAddress(std::u16string_view text) {
    // Looks only at the characters, not at the form of an address; empty text passes as well.
    return text.find_first_not_of(u"0123456789. ") == std::u16string_view::npos;
}

std::u16string TcpIpPortName(std::u16string_view base, std::int32_t suffix) {
    std::u16string name;
    for (const char16_t c : base) {
        if (c != u' ' && c != u'\t') name += c;
    }
    // Tested after blanks are gone: "12 34" becomes "1234" and then "IP_1234".
    if (IsNumericAddress(name)) name = u"IP_" + name;
    name = Cut(name, kPortNameCharacters);
    if (suffix >= 1 && suffix <= kLastPortSuffix) {
        const std::u16string ending = u"_" + Decimal(suffix);
        // Cut a second time to make room for the ending, so that the suffix survives in a long
        // name. Suffix 12 needs three characters for "_12".
        name = Cut(name, kPortNameCharacters - ending.size()) + ending;
    }
    return name;
}

TcpIpPortTexts MakeTcpIpPortTexts(std::u16string_view base, const ConnectionGroup& connection, std::int32_t suffix) {
    return {TcpIpPortName(base, suffix), Cut(HostAddressOf(base, connection), kHostAddressCharacters),
            Cut(connection.Address, kIpAddressCharacters)};
}

DWORD ChooseTcpIpPort(std::u16string_view base, const ConnectionGroup& connection, const TcpIpPortReader& readPort,
                      TcpIpPortChoice& choice) {
    // Suffix 0 is the bare name. If "office" belongs to another device and "office_1" cannot be
    // read, the choice is "office_1" with `exists` false.
    for (std::int32_t suffix = 0; suffix <= kLastPortSuffix; ++suffix) {
        TcpIpPortTexts texts = MakeTcpIpPortTexts(base, connection, suffix);
        const std::optional<ExistingTcpIpPort> existing = readPort(texts.portName);
        if (!existing || ServesTheSameDevice(*existing, texts)) {
            choice = TcpIpPortChoice{std::move(texts), existing.has_value()};
            return ERROR_SUCCESS;
        }
    }
    return ERROR_ALREADY_EXISTS;
}

std::u16string MakeUniquePrinterName(std::u16string_view wanted, std::int32_t osClass,
                                     const PrinterNameLister& listNames) {
    std::u16string name;
    // The length limit applies to the wanted text before the refused characters drop out, so the
    // result may be shorter than the limit.
    for (const char16_t c : Cut(wanted, PrinterNameLimit(osClass))) {
        if (kRefusedInPrinterNames.find(c) == std::u16string_view::npos) name += c;
    }
    if (name.empty()) name = kNameWhenNoneIsLeft;
    // Counted up before use, so the first number appended is 2.
    std::int32_t appended = 1;
    while (IsTaken(name, listNames)) name = NextPrinterName(name, appended);
    return name;
}

}  // namespace installer
