/*
 * Checks that media values and installed units reported by a device pass through the query object
 * into the settings engine. They change the live record and the existing history snapshots but add
 * no undo step of their own.
 */
#include "ui/app/device/app_device_queries.h"

#include <gtest/gtest.h>

#include "device/link/device_link.h"
#include "tests/ui/app/engine/engine_fixture.h"

namespace engine_test {
namespace {

class DeviceQueries : public EngineTest {
protected:
    device::DeviceLink link;
    wxString printerName = "Office";
    // Built from the three objects above it and the engine of the base class, so it must be
    // declared after them: members are initialised in order of declaration.
    kestrum::AppDeviceQueries queries{engine, link, printerName};
};

TEST_F(DeviceQueries, TheMediaOfEachTrayReachItsFieldsAsChangesByTheProgram) {
    // A user change comes first to give the history one snapshot that the device's values can
    // reach.
    engine.UserSet<field::Orientation>(values::Orientation::kLand);
    queries.UserSetMediaType(3, values::MediaTypeTray3::kCoated, device::kChangeScopeFromDevice);
    queries.UserSetMediaWeight(12, values::MediaWeightRollFeeder::kThick, device::kChangeScopeFromDevice);
    queries.UserSetMediaColor(0, 1, device::kChangeScopeFromDevice);
    queries.UserSetMediaPrepunched(13, 1, device::kChangeScopeFromDevice);
    EXPECT_EQ(settings::Get<field::MediaTypeTray3>(engine.Live()), values::MediaTypeTray3::kCoated);
    EXPECT_EQ(settings::Get<field::MediaWeightRollFeeder>(engine.Live()), values::MediaWeightRollFeeder::kThick);
    ASSERT_EQ(engine.History().Snapshots().size(), 1u);
    EXPECT_EQ(settings::Get<field::MediaTypeTray3>(engine.History().Snapshots()[0].settings),
              values::MediaTypeTray3::kCoated);
    EXPECT_EQ(queries.PrinterName(), u"Office");
}

TEST_F(DeviceQueries, AUnitTheDeviceReportsGoesThroughItsHandler) {
    queries.SetInstalled(settings::InstalledUnit::Stacker, 2, device::kChangeScopeFromDevice);
    EXPECT_EQ(engine.Installed()[settings::InstalledUnit::Stacker], 2);
    // One report leads to exactly one store through the host.
    EXPECT_EQ(host.storedUnits, 1);
    EXPECT_TRUE(engine.History().Snapshots().empty());
}

}  // namespace
}  // namespace engine_test
