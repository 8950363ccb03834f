// The application as the device queries see it: the device link, the
// printer, the installed options, and the handlers through which what the
// device reports reaches the settings (as changes by the program).
#pragma once

#include <wx/string.h>

#include "device/queries/device_query_application.h"
#include "ui/app/engine/changes/change_engine.h"

namespace kestrum {

class AppDeviceQueries final : public device::DeviceQueryApplication {
public:
    AppDeviceQueries(ChangeEngine& engine, device::DeviceLink& link, const wxString& printerName)
        : engine_(engine), link_(link), printerName_(printerName) {}

    device::DeviceLink& Link() override { return link_; }
    std::u16string PrinterName() const override;
    settings::InstallableOptions& InstalledOptions() override { return engine_.Installed(); }

    void SetInstalled(settings::InstalledUnit unit, std::uint8_t value, int changeScope) override;
    void UserSetMediaType(int tray, std::int32_t value, int changeScope) override;
    void UserSetMediaWeight(int tray, std::int32_t value, int changeScope) override;
    void UserSetMediaColor(int tray, std::int32_t value, int changeScope) override;
    void UserSetMediaPrepunched(int tray, std::int32_t value, int changeScope) override;

    void FitInstallableOptions(settings::CoreData& scratch, settings::InstallableOptions& options,
                               settings::InstalledUnit changed) override;

private:
    ChangeEngine& engine_;
    device::DeviceLink& link_;
    const wxString& printerName_;
};

}  // namespace kestrum
