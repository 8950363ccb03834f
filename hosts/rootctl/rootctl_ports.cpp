// The port monitors' ports and the PnP-X devices of Function Discovery, so
// that a printer's port can lead to a device address.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "hosts/rootctl/rootctl_commands.h"
#include "hosts/rootctl/rootctl_values.h"
#include "winapi/function_discovery.h"
#include "winapi/port_monitors.h"

namespace rootctl {

namespace {

constexpr char kTcpIpUsage[] = "tcpip-port PORT HOST raw|lpr [NUMBER] [QUEUE]";

// Accepts a word only if all of it is a decimal number that fits a DWORD. An empty word, a sign, a
// leading space or trailing text as in "9100x" gives nullopt, because from_chars either fails or
// stops before the end.
std::optional<DWORD> PortNumber(const std::string& word) {
    DWORD number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return number;
}

}  // namespace

int SetTcpIpPort(const Words& words) {
    // The size is tested first, so words[2] exists when it is read. Past this line the protocol
    // word is either "raw" or "lpr", which is why the choice below needs no third case.
    if (words.size() < 3 || words.size() > 5 || (words[2] != "raw" && words[2] != "lpr")) return Usage(kTcpIpUsage);
    winapi::StandardTcpIpPort port;
    port.hostAddress = Wide(words[1]);
    port.protocol = words[2] == "raw" ? PROTOCOL_RAWTCP_TYPE : PROTOCOL_LPR_TYPE;
    // The customary port of each protocol, taken from the protocol set just above and kept unless
    // NUMBER is given.
    port.portNumber = port.protocol == PROTOCOL_RAWTCP_TYPE ? 9100 : 515;
    if (words.size() > 3) {
        const std::optional<DWORD> number = PortNumber(words[3]);
        if (!number) return Usage(kTcpIpUsage);
        port.portNumber = *number;
    }
    // The optional words go by position, so a queue can be named only after a number: "tcpip-port
    // P HOST lpr 515 Q" repeats the default 515 to reach the queue.
    if (words.size() > 4) port.queue = Wide(words[4]);
    const DWORD error = winapi::SetStandardTcpIpPort(Wide(words[0]), port);
    if (error != 0) return Fail("tcpip-port " + words[0], error);
    std::printf("port %s: %s, %s port %lu\n", words[0].c_str(), words[1].c_str(), words[2].c_str(),
                static_cast<unsigned long>(port.portNumber));
    return 0;
}

// Ties a port name to a device by its PNPX-ID alone. The addresses come separately through
// AddPnpxDevice, under the same id; neither command here checks that the other has been run.
int SetWsdPort(const Words& words) {
    if (words.size() != 2) return Usage("wsd-port PORT PNPX-ID");
    const DWORD error = winapi::SetWsdPort(Wide(words[0]), Wide(words[1]));
    if (error != 0) return Fail("wsd-port " + words[0], error);
    std::printf("port %s: device %s\n", words[0].c_str(), words[1].c_str());
    return 0;
}

// Addresses are optional: with the id alone the device is added with an empty address list.
int AddPnpxDevice(const Words& words) {
    if (words.empty()) return Usage("pnpx-device PNPX-ID [ADDRESS...]");
    winapi::PnpxDevice device;
    device.pnpxId = Wide(words[0]);
    for (std::size_t i = 1; i < words.size(); ++i) device.ipAddresses.push_back(Wide(words[i]));
    // Set from two addresses up; with one address or none it is false.
    device.addressesAsVector = device.ipAddresses.size() > 1;
    const DWORD error = winapi::AddPnpxDevice(device);
    if (error != 0) return Fail("pnpx-device " + words[0], error);
    std::printf("device %s: %zu addresses\n", words[0].c_str(), device.ipAddresses.size());
    return 0;
}

}  // namespace rootctl
