/*
 * Brackets a device operation with contact records and socket start-up; leaving early without
 * setting ok records a failure.
 */
#include "device/link/device_contact_guard.h"

#include "device/link/device_contact_records.h"
#include "device/link/device_link.h"
#include "winapi/winsock.h"

namespace device {

DeviceContactGuard::DeviceContactGuard(const DeviceLink& link) : host_(link.host) {
    RecordDeviceContact(host_, true);
    WSADATA data{};
    socketsStarted_ = WSAStartup(MAKEWORD(1, 1), &data) == 0;
}

DeviceContactGuard::~DeviceContactGuard() {
    // Only a successful start may be paired with a cleanup.
    if (socketsStarted_) WSACleanup();
    RecordDeviceContact(host_, ok);
}

}  // namespace device
