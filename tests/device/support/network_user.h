// Test support: holds one network-library reference while it lives.
#pragma once

#include "device/net/network_libraries.h"

namespace device_test {

class NetworkUser {
public:
    NetworkUser() { device::AcquireNetworkLibraries(); }
    ~NetworkUser() { device::ReleaseNetworkLibraries(); }
    NetworkUser(const NetworkUser&) = delete;
    NetworkUser& operator=(const NetworkUser&) = delete;
};

}  // namespace device_test
