/*
 * Sends SNMP version 1 GETs to a host and drops the results. The calls for a connection or three
 * texts come down to SendSnmpProbe, which opens one session per text.
 */
#include "installer/network/device_probe.h"

#include "device/snmp/snmp_library.h"
#include "device/snmp/snmp_session.h"
#include "device/snmp/snmp_target.h"
#include "installer/network/ansi_text.h"

namespace installer {

namespace {

constexpr char kProbeCommunity[] = "public";
constexpr char kProbedObject[] = "1.3.6.1.4.1.18334.1.1.1.5.6.1.0";
constexpr int kProbeRequests = 5;
// One hundredth of a second, 10 ms; with no retries set below, a silent host costs little time.
constexpr std::uint32_t kProbeTimeoutHundredths = 1;

void ProbeText(std::u16string_view text, std::uint16_t agentPort) { SendSnmpProbe(AnsiFromWide(text), agentPort); }

}  // namespace

void SendSnmpProbe(const std::string& host, std::uint16_t agentPort) {
    // The port is appended after a colon, as in "printer:161", so a host text must not hold one
    // itself.
    if (host.empty() || host.find(':') != std::string::npos) return;
    device::snmp::SnmpTarget target;
    target.address = host + ":" + std::to_string(agentPort);
    target.access = device::snmp::SnmpCommunityAccess{kProbeCommunity, device::snmp::SnmpCommunityVersion::V1};
    target.timeoutHundredths = kProbeTimeoutHundredths;
    target.retries = 0;

    // Declared before the session so that it is released after it.
    const device::snmp::SnmpLibraryLock lock;
    const auto session = device::snmp::SnmpSession::Open(lock, target);
    if (session == nullptr) return;
    for (int request = 0; request < kProbeRequests; ++request) session->Get({kProbedObject});
}

void ProbeHostTexts(std::u16string_view hostName, std::u16string_view address, std::u16string_view typed,
                    std::uint16_t agentPort) {
    ProbeText(hostName, agentPort);
    // Compared as text, not as resolved hosts: three equal texts give one burst, three different
    // ones give three.
    if (address != hostName) ProbeText(address, agentPort);
    if (typed != address && typed != hostName) ProbeText(typed, agentPort);
}

void ProbeConnection(const ConnectionGroup& connection, std::uint16_t agentPort) {
    ProbeHostTexts(connection.HostName, connection.Address, connection.Host, agentPort);
}

}  // namespace installer
