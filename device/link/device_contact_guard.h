// The scope of one SNMP operation with the device: it starts with a clean
// contact record for the host and Windows Sockets started, and ends by
// recording whether the device answered.
#pragma once

#include <string>

namespace device {

class DeviceLink;

class DeviceContactGuard {
public:
    explicit DeviceContactGuard(const DeviceLink& link);
    ~DeviceContactGuard();
    DeviceContactGuard(const DeviceContactGuard&) = delete;
    DeviceContactGuard& operator=(const DeviceContactGuard&) = delete;

    bool ok = false;  // set once the device is known to have answered

private:
    std::u16string host_;
    bool socketsStarted_;
};

}  // namespace device
