// Test support: the application side of the device queries, recording
// every handler call in order. The unit-combination search leaves the
// units as the query set them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "device/link/device_link.h"
#include "device/queries/device_query_application.h"

namespace device_test {

// One handler call reduced to plain values, so that a test can compare a whole run with a written
// list of expected calls.
struct HandlerCall {
    std::string handler;  // "SetInstalled", "UserSetMediaType", ...
    int target;           // the unit's byte, or the tray
    std::int32_t value;
    int changeScope;

    // Compares the four fields, so a call with the right value but another change scope counts as
    // different.
    friend bool operator==(const HandlerCall&, const HandlerCall&) = default;
};

// GoogleTest finds this by argument-dependent lookup when it prints a mismatch, so it has to stay
// in the namespace of HandlerCall.
inline std::ostream& operator<<(std::ostream& out, const HandlerCall& call) {
    return out << call.handler << "(" << call.target << ", " << call.value << ", " << call.changeScope << ")";
}

class RecordingApplication : public device::DeviceQueryApplication {
public:
    explicit RecordingApplication(device::DeviceLink link, std::u16string printerName = u"")
        : link_(std::move(link)), printerName_(std::move(printerName)) {}

    // Hands out the application's own link, so a test sees here what a query changed in it; the
    // link the test passed in was moved or copied.
    device::DeviceLink& Link() override { return link_; }
    std::u16string PrinterName() const override { return printerName_; }
    settings::InstallableOptions& InstalledOptions() override { return installed_; }

    // Only records the call: the value is not written to installed_, so a test that needs both has
    // to check both.
    void SetInstalled(settings::InstalledUnit unit, std::uint8_t value, int changeScope) override {
        calls.push_back({"SetInstalled", static_cast<int>(unit), value, changeScope});
    }
    void UserSetMediaType(int tray, std::int32_t value, int changeScope) override {
        calls.push_back({"UserSetMediaType", tray, value, changeScope});
    }
    void UserSetMediaWeight(int tray, std::int32_t value, int changeScope) override {
        calls.push_back({"UserSetMediaWeight", tray, value, changeScope});
    }
    void UserSetMediaColor(int tray, std::int32_t value, int changeScope) override {
        calls.push_back({"UserSetMediaColor", tray, value, changeScope});
    }
    void UserSetMediaPrepunched(int tray, std::int32_t value, int changeScope) override {
        calls.push_back({"UserSetMediaPrepunched", tray, value, changeScope});
    }
    void FitInstallableOptions(settings::CoreData&, settings::InstallableOptions&,
                               settings::InstalledUnit changed) override {
        fittedUnits.push_back(static_cast<int>(changed));
    }

    std::vector<HandlerCall> calls;
    // Kept apart from calls, so the order of fits relative to the other handlers is not recorded.
    std::vector<int> fittedUnits;

private:
    device::DeviceLink link_;
    std::u16string printerName_;
    settings::InstallableOptions installed_;
};

}  // namespace device_test
