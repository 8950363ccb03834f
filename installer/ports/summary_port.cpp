#include "installer/ports/summary_port.h"

#include "installer/ports/unc_path.h"
#include "settings/platform/os_class.h"

namespace installer {

namespace {

// The host named in the share form: the address, else the name typed when
// no name was found, else the name found.
const std::u16string& ShareHost(const ConnectionGroup& connection) {
    if (!connection.Address.empty()) return connection.Address;
    return connection.HostName.empty() ? connection.Host : connection.HostName;
}

}  // namespace

std::u16string SummaryPortText(const PrinterGroup& printer, const ConnectionGroup& connection, std::int32_t osClass) {
    if (!printer.PortName.empty()) return printer.PortName;
    if (SplitUncPath(connection.Address)) return connection.Address;
    if (osClass < settings::kOsClassWindows2000) return u"\\\\" + ShareHost(connection) + u"\\print";
    return connection.Host + u":9100";
}

}  // namespace installer
