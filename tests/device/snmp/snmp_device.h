// Test support: the simulated device's SNMP agent on a loopback port, a
// machine root of the test's own (the user's SNMP access settings live in
// its registry), and device links that reach the agent.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "device/link/device_contact_records.h"
#include "device/link/device_link.h"
#include "device/link/snmp_access_settings.h"
#include "hosts/device-sim/snmp/snmp_agent.h"
#include "tests/winapi/store_test_root.h"

namespace device_test {

// The version-3 user the agent knows, with authentication and privacy.
inline constexpr char kAgentUser[] = "operator";
inline constexpr char kAgentAuthPassword[] = "auth-secret-1";
inline constexpr char kAgentPrivPassword[] = "priv-secret-2";
// A user allowed to read with authentication alone.
inline constexpr char kAgentAuthOnlyUser[] = "viewer";

enum class SnmpAccess { Community, UserAuthPriv };

inline device_sim::SnmpAgentOptions AgentOptions(std::string fixture = {}) {
    device_sim::SnmpAgentOptions options;
    options.fixture = std::move(fixture);
    options.users = {{kAgentUser, kAgentAuthPassword, kAgentPrivPassword, device_sim::SnmpUserLevel::Priv},
                     {kAgentAuthOnlyUser, kAgentAuthPassword, "", device_sim::SnmpUserLevel::Auth}};
    return options;
}

// Stores the user's access settings in the current machine root.
inline void StoreAccess(SnmpAccess access) {
    device::SnmpAccessSettings settings = device::DefaultSnmpAccessSettings();
    if (access == SnmpAccess::UserAuthPriv) {
        settings.snmpVersion = device::kSnmpVersionUser;
        settings.snmpSecurityLevel = device::kSnmpLevelAuthPriv;
        std::snprintf(settings.snmpUserName, sizeof settings.snmpUserName, "%s", kAgentUser);
        std::snprintf(settings.snmpAuthPw, sizeof settings.snmpAuthPw, "%s", kAgentAuthPassword);
        std::snprintf(settings.snmpPrivPw, sizeof settings.snmpPrivPw, "%s", kAgentPrivPassword);
    }
    ASSERT_TRUE(device::StoreSnmpAccessSettings(settings));
}

class SnmpDevice {
public:
    explicit SnmpDevice(device_sim::SnmpAgentOptions options = AgentOptions()) : agent_(std::move(options)) {
        started_ = agent_.Start();
        EXPECT_TRUE(started_) << agent_.Error();
    }

    bool Started() const { return started_; }
    device_sim::SnmpAgent& Agent() { return agent_; }

    // A link to the agent with a clean contact record.
    device::DeviceLink Link(const std::u16string& host = u"127.0.0.1") {
        device::DeviceLink link;
        link.host = host;
        link.ports.snmp = agent_.Port();
        device::RecordDeviceContact(host, true);
        return link;
    }

private:
    testing_support::TemporaryMachineRoot root_;
    device_sim::SnmpAgent agent_;
    bool started_ = false;
};

}  // namespace device_test
