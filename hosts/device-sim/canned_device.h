// A device with behaviour behind the simulator's routes: its description,
// the authentication capability, a relay-server screen, login and logout
// against one account, and an archive of stored forms with page images
// and a password-protected delete.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hosts/device-sim/device_simulator.h"

namespace device_sim {

struct StoredForm {
    std::uint32_t id = 0;
    std::string name;
    std::uint32_t pages = 1;
    std::string pageSize;
    std::string resolution;  // "600" or "1200"
};

struct CannedDeviceSettings {
    // The description sends SOAP requests to the TLS twin when set.
    bool soapOverTls = false;
    std::string authType = "Device";
    std::string trackType = "None";
    bool publicUsers = false;
    std::vector<std::string> servers;  // for the "Server" authentication type
    std::string userName = "operator";
    std::string password = "pa&ss<word>";
    // The delete password as the client enciphers it (upper-case hex).
    std::string deletePasswordHex;
    std::vector<StoredForm> forms;
    std::string pageImage;  // the bytes of every page image
};

// A 4 x 3 pixel PNG image.
std::string SamplePageImage();

class CannedDevice {
public:
    CannedDevice(DeviceSimulator& simulator, CannedDeviceSettings settings);

    // The forms as they are now (a delete takes one away).
    std::vector<StoredForm> Forms() const;
    // Keys handed out by logins that were not logged out yet.
    std::size_t OpenSessions() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace device_sim
