// What the device queries use of the embedded application: its device
// link, printer and installed options, and the handlers through which
// values found on the device reach the settings. The application core
// implements it; its handlers are PrinterDriverApp::SetInstalledStapler ...
// SetInstalledSquareFoldUnit and the UserSetMedia<Type|Weight|Color|
// Prepunched><Tray1..Tray11|RollFeeder> families.
#pragma once

#include <cstdint>
#include <string>

#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace device {

class DeviceLink;

// Values from the device go into the current settings and into every entry
// of the change history, without a change step of their own.
inline constexpr int kChangeScopeFromDevice = 2;

class DeviceQueryApplication {
public:
    virtual ~DeviceQueryApplication() = default;

    virtual DeviceLink& Link() = 0;
    virtual std::u16string PrinterName() const = 0;
    virtual settings::InstallableOptions& InstalledOptions() = 0;

    // The handler of one unit (bytes 1 to 17 of the installed options).
    virtual void SetInstalled(settings::InstalledUnit unit, std::uint8_t value, int changeScope) = 0;

    // The media handlers of tray 1 to 11, or of the roll feeder for 12.
    virtual void UserSetMediaType(int tray, std::int32_t value, int changeScope) = 0;
    virtual void UserSetMediaWeight(int tray, std::int32_t value, int changeScope) = 0;
    virtual void UserSetMediaColor(int tray, std::int32_t value, int changeScope) = 0;
    virtual void UserSetMediaPrepunched(int tray, std::int32_t value, int changeScope) = 0;

    // The option rules' search for a valid combination of units after one
    // flag changed (FitInstallableOptions), on scratch settings.
    virtual void FitInstallableOptions(settings::CoreData& scratch, settings::InstallableOptions& options,
                                       settings::InstalledUnit changed) = 0;
};

}  // namespace device
