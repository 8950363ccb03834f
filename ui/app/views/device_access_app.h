// How an embedding reaches the device: the user's SNMP access settings,
// the device link, and the device's authentication capability with its
// copy in the printer's group of the user's configuration.
#pragma once

#include <cstdint>

#include "device/link/device_link.h"
#include "device/queries/device_tray_table.h"
#include "settings/lists/authentication/device_auth_capability.h"
#include "ui/app/device/snmp_access.h"

namespace kestrum {

// What the pages that talk to the device need of an application.
class DeviceAccessApp {
public:
    virtual const SnmpAccess& Snmp() const = 0;
    // Each changes one member of Snmp() (whose address names it to the
    // observers) as the preference setters do: stored at once, deleted
    // while it equals its default, the passwords in the protected form.
    // Texts are UTF-8, cut to the member between characters; null clears.
    virtual void SetSnmpVersion(std::uint8_t value) = 0;
    virtual void SetSnmpSecurityLevel(std::uint8_t value) = 0;
    virtual void SetSnmpContextName(const char* text) = 0;
    virtual void SetSnmpReadUserName(const char* text) = 0;
    virtual void SetSnmpCommunity(const char* text) = 0;
    virtual void SetSnmpAuthPw(const char* text) = 0;
    virtual void SetSnmpPrivPw(const char* text) = 0;
    virtual device::DeviceLink& Device() = 0;
    // Asks the device which paper each tray holds into `trays`; the media
    // it reports become the trays' media fields, as changes by the device.
    // True when it answered any value.
    virtual bool QueryTrayPapers(device::DeviceTrayTable& trays) = 0;
    virtual const settings::DeviceAuthCapability& AuthCapability() const = 0;
    // The same capability, for the values the user types into the relay
    // server's login screen.
    virtual settings::DeviceAuthCapability& EditAuthCapability() = 0;
    // True when the printer's group holds a protected capability that
    // unseals to its full size within its bounds, which is then taken; any
    // other stored value resets the capability, and none leaves it as it is.
    virtual bool LoadAuthCapability() = 0;
    // Keeps the capability sealed with the user's data protection, since
    // it holds the login values typed for the relay server.
    virtual void StoreAuthCapability() = 0;
    virtual void ForgetAuthCapability() = 0;
    // Asks the device for its capability (and for its relay-server screen
    // when one is pending); when every answer came, keeps it and applies it
    // to the live record (1). Otherwise forgets and resets it and leaves the
    // record alone (0): a device that cannot be asked says nothing about
    // what the settings may hold.
    virtual std::uint8_t RefreshAuthCapability() = 0;

protected:
    ~DeviceAccessApp() = default;
};

}  // namespace kestrum
