// What the change engine needs of the application around it: the host
// sheet, the toolkit's windows, the device's capability and the printer.
#pragma once

#include <cstdint>

#include "settings/lists/authentication/device_auth_capability.h"
#include "ui/app/engine/changes/settings_observer.h"

namespace kestrum {

class ChangeEngineHost {
public:
    // Tells the host property sheet that the settings changed (so that it
    // enables Apply); nothing before the host page exists.
    virtual void SendChangedToSheet() = 0;
    // The window owns an observer from now on: its end must reach
    // ChangeEngine::OnObservedWindowDestroyed, once per window.
    virtual void WatchOwnerWindow(WindowRef window) = 0;
    // The host embedded the settings read-only.
    virtual bool SettingsReadOnly() const = 0;
    // The device's authentication capability and whether it was kept from
    // the device's answer (1) or not (0).
    virtual const settings::DeviceAuthCapability& AuthCapability() const = 0;
    virtual std::uint8_t CapabilityKept() const = 0;
    // Writes the installed options to the printer.
    virtual void StoreInstalledOptions() = 0;
    // The installed options changed: the bin list is built again on its
    // next use.
    virtual void ForgetBinList() = 0;
    // A notification went out: the main dialog brings its favourites box's
    // buttons up to date.
    virtual void AfterNotification() = 0;

protected:
    ~ChangeEngineHost() = default;
};

}  // namespace kestrum
