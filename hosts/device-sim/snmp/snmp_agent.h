// The simulated device's SNMP agent: Debian's snmpd on a loopback UDP port,
// serving the device's enterprise subtree 1.3.6.1.4.1.18334 from a fixture
// file through the pass_persist handler device-snmp-subtree, to a read
// community and to version-3 users (HMAC-MD5 authentication, DES privacy).
// Everything it needs lies in a private temporary folder; no system
// configuration is read. Stopped (and its folder removed) by Stop or the
// destructor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/process/child_process.h"

namespace device_sim {

// The least security level at which a version-3 user may read.
enum class SnmpUserLevel { NoAuth, Auth, Priv };

struct SnmpAgentUser {
    std::string name;
    std::string authPassword;  // unused for NoAuth
    std::string privPassword;  // unused unless Priv
    SnmpUserLevel level = SnmpUserLevel::Priv;
};

struct SnmpAgentOptions {
    // The fixture text (subtree_fixture.h); empty takes the default fixture
    // of the simulated device.
    std::string fixture;
    std::string community = "public";
    std::vector<SnmpAgentUser> users;
    // Listen on [::1] instead of 127.0.0.1.
    bool ipv6 = false;
};

class SnmpAgent {
public:
    explicit SnmpAgent(SnmpAgentOptions options);
    ~SnmpAgent();
    SnmpAgent(const SnmpAgent&) = delete;
    SnmpAgent& operator=(const SnmpAgent&) = delete;

    // Starts the agent on a free port and waits (at most 10 s) until it
    // serves; false, with the reason in Error(), when it cannot.
    bool Start();
    void Stop();

    std::uint16_t Port() const { return port_; }
    const std::string& Error() const { return error_; }
    // The handler's log of requests, one "get OID" or "getnext OID" a line.
    std::vector<std::string> RequestLog() const;

    // The fixture the simulated device serves unless told otherwise.
    static std::string DefaultFixture();

private:
    bool WriteFolder();
    bool Launch();
    hostprocess::ChildCommand SnmpdCommand(const std::string& program, const std::string& log) const;
    // Waits (at most 10 s) until the log says that snmpd serves.
    bool AwaitServing(const std::string& log);

    SnmpAgentOptions options_;
    std::string folder_;
    std::uint16_t port_ = 0;
    hostprocess::ChildProcess snmpd_;
    std::string error_;
};

}  // namespace device_sim
