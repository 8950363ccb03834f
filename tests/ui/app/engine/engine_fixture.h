// A change engine over a host that records what the engine asks of it,
// with the installed units a finishing job needs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "settings/lists/authentication/device_auth_capability.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/record/installable_options.h"
#include "ui/app/engine/changes/change_engine.h"
#include "ui/app/engine/changes/change_engine_host.h"

namespace engine_test {

namespace field = settings::field;
namespace values = settings::values;

// Counts or stores the calls instead of acting on them, and answers queries from plain fields. The
// fields are public so that a test can set an answer before a step and read the counters after it.
class RecordingHost final : public kestrum::ChangeEngineHost {
public:
    void SendChangedToSheet() override { ++sheetChanges; }
    // Windows are kept in call order and with repeats, so a window asked for twice shows up twice.
    void WatchOwnerWindow(kestrum::WindowRef window) override { watched.push_back(window); }
    bool SettingsReadOnly() const override { return readOnly; }
    const settings::DeviceAuthCapability& AuthCapability() const override { return capability; }
    std::uint8_t CapabilityKept() const override { return 0; }
    void StoreInstalledOptions() override { ++storedUnits; }
    void ForgetBinList() override { ++forgottenBinLists; }
    void AfterNotification() override { ++notifications; }

    int sheetChanges = 0;
    int storedUnits = 0;
    int forgottenBinLists = 0;
    int notifications = 0;
    bool readOnly = false;
    std::vector<kestrum::WindowRef> watched;
    settings::DeviceAuthCapability capability;
};

// One notification an observer received.
struct Heard {
    int flags;
    std::vector<std::uint64_t> values;
    // True when Notify got a null pointer for the values; this sets such a call apart from one
    // that passed an empty list.
    bool group;

    friend bool operator==(const Heard&, const Heard&) = default;
};

// An observer that records what it hears, owned by the given windows, and
// runs `onNotify` when told.
class RecordingObserver final : public kestrum::SettingsObserver {
public:
    explicit RecordingObserver(std::vector<kestrum::WindowRef> owners = {}) : owners_(std::move(owners)) {}

    // Appends, so windows already in the list stay there.
    void GetOwnerWindows(std::vector<kestrum::WindowRef>& windows) const override {
        windows.insert(windows.end(), owners_.begin(), owners_.end());
    }
    void Notify(int flags, const kestrum::ObservedValues* values) override {
        heard.push_back({flags, values != nullptr ? *values : kestrum::ObservedValues{}, values == nullptr});
        // The call is recorded before the callback runs, so a notification set off by onNotify
        // comes later in `heard` than the one that caused it.
        if (onNotify) onNotify(flags);
    }

    std::vector<Heard> heard;
    std::function<void(int flags)> onNotify;

private:
    std::vector<kestrum::WindowRef> owners_;
};

class EngineTest : public testing::Test {
protected:
    EngineTest() {
        engine.Installed().Set(settings::InstalledUnit::Known, 1);
        engine.Installed().Set(settings::InstalledUnit::Stapler, 1);
        engine.Installed().Set(settings::InstalledUnit::MultiFolder, 1);
        engine.Installed().Set(settings::InstalledUnit::PunchUnit, 2);
    }

    template <class F>
    const void* Address() const {
        return engine.FieldAddress<F>();
    }

    // Must stay above `engine`: members are built in the order of declaration and destroyed in
    // reverse, so the host exists before the engine is given it and is still there while the
    // engine is destroyed.
    RecordingHost host;
    kestrum::ChangeEngine engine{host};
};

}  // namespace engine_test
