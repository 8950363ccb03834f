/*
 * Checks that the job settings kept in the plug-in's device state never outlive what they were
 * made from. Each test asks for the settings, changes one source (the public DEVMODE, the private
 * part, printer data, a form or the printer itself) and asks again through the same state. Current
 * compares every such answer with a fresh build. The last tests cover the layout flag, which is
 * written into the DEVMODE besides the settings returned, and a part that is not current.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "driver-shared/devmode/core_private_part.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "plugin-render/device/job_settings.h"
#include "plugin-render/device/oem_pdev.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/record/installable_options.h"
#include "tests/plugin-render/golden_records.h"
#include "tests/plugin-render/render_test_support.h"
#include "winapi/registry.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

// A device of the printer whose DEVMODE holds a current private part, with
// the plug-in's state of it.
class KeptJobSettings : public render_test::PrinterRoot {
protected:
    void SetUp() override {
        PrinterRoot::SetUp();
        device.dwSize = sizeof device;
        device.hPrinter = printer.Handle();
        // The device points into the buffer instead of holding a copy, so a test can edit the
        // DEVMODE in place while the addresses stay the same. The cache therefore cannot go by the
        // pointers alone.
        device.pPublicDM = devmode.Public();
        device.pOEMDM = devmode.PluginPart().data();
        device.pdevOEM = &state;
    }

    // The kept settings, which must be those of a build at the same moment.
    settings::CoreData Current() {
        const settings::CoreData kept = state.settingsCache.Settings(device, state);
        // Whole records are compared, so a stale field fails the test even when the test itself
        // looks at another one.
        EXPECT_EQ(kept, ostrak::BuildJobSettings(&device, &state));
        return kept;
    }

    void WritePart(const settings::CoreData& record) {
        driver_shared::WritePartRecord(devmode.PluginPart().data(), record);
    }

    psdriver::DevmodeBuffer devmode = render_test::ApplicationDevmode(render_test::DefaultRecordOnA4());
    DEVOBJ device{};
    ostrak::OemPdev state;
};

TEST_F(KeptJobSettings, FollowsThePublicDevmode) {
    EXPECT_EQ(settings::Get<field::Orientation>(Current()), values::Orientation::kPort);
    devmode.Public()->dmOrientation = DMORIENT_LANDSCAPE;
    EXPECT_EQ(settings::Get<field::Orientation>(Current()), values::Orientation::kLand);
    // Going back to the first value must also be noticed, not answered with the landscape settings
    // kept last.
    devmode.Public()->dmOrientation = DMORIENT_PORTRAIT;
    EXPECT_EQ(settings::Get<field::Orientation>(Current()), values::Orientation::kPort);
}

TEST_F(KeptJobSettings, FollowsThePrivatePart) {
    EXPECT_EQ(settings::Get<field::Staple>(Current()), values::Staple::kNone);
    settings::CoreData record = render_test::DefaultRecordOnA4();
    settings::Set<field::Staple>(record, values::Staple::k1Staple);
    WritePart(record);
    EXPECT_EQ(settings::Get<field::Staple>(Current()), values::Staple::k1Staple);
    // The record still holds one staple, but with its version changed the part is no longer
    // current, so its values must not be used.
    static_cast<std::uint8_t*>(device.pOEMDM)[driver_shared::kPartVersionOffset] ^= 0xFF;
    EXPECT_EQ(settings::Get<field::Staple>(Current()), values::Staple::kNone);
}

TEST_F(KeptJobSettings, FollowsADevmodeElsewhere) {
    EXPECT_EQ(settings::Get<field::Orientation>(Current()), values::Orientation::kPort);
    psdriver::DevmodeBuffer other = render_test::ApplicationDevmode(render_test::DefaultRecordOnA4());
    other.Public()->dmOrientation = DMORIENT_LANDSCAPE;
    // Both pointers move to the other buffer while the first one stays unchanged, so comparing the
    // old memory with itself would miss this.
    device.pPublicDM = other.Public();
    device.pOEMDM = other.PluginPart().data();
    EXPECT_EQ(settings::Get<field::Orientation>(Current()), values::Orientation::kLand);
    // The private part alone, outside any public DEVMODE.
    std::vector<std::uint8_t> part = render_test::CurrentPart(render_test::FinishingRecord());
    device.pPublicDM = nullptr;
    device.pOEMDM = part.data();
    EXPECT_EQ(settings::Get<field::Staple>(Current()), values::Staple::k2StaplesNormal);
    // Here the address stays and only the content changes, with no public DEVMODE to give a hint.
    driver_shared::WritePartRecord(part.data(), render_test::DefaultRecordOnA4());
    EXPECT_EQ(settings::Get<field::Staple>(Current()), values::Staple::kNone);
}

TEST_F(KeptJobSettings, FollowsThePrinterData) {
    // Options of their own, so that no bin table of another test is in the
    // process-wide cache; the tray of bin 260 is not installed yet.
    std::vector<std::uint8_t> installed(settings::kInstallableOptionsSize, 0);
    installed[static_cast<std::size_t>(settings::InstalledUnit::TrimUnit)] = 11;
    StoreData(u"InstallableOptions", REG_BINARY, installed);
    // The driver module reports code 260 as "Tray 3". The slot stays automatic until the paper
    // source option says that the tray is there.
    devmode.Public()->dmDefaultSource = 260;
    EXPECT_EQ(settings::Get<field::InputSlot>(Current()), values::InputSlot::kAuto);
    installed[static_cast<std::size_t>(settings::InstalledUnit::PaperSources)] = 1;
    StoreData(u"InstallableOptions", REG_BINARY, installed);
    EXPECT_EQ(settings::Get<field::InputSlot>(Current()), values::InputSlot::kTray3);
}

TEST_F(KeptJobSettings, FollowsTheForms) {
    std::u16string name = u"Cache Card";
    DEVMODEW& publicPart = *devmode.Public();
    publicPart.dmFields = DM_PAPERSIZE | DM_FORMNAME;
    publicPart.dmPaperSize = DMPAPER_USER;
    // The copy below brings no terminator, so the zeroed field has to supply it.
    std::memset(publicPart.dmFormName, 0, sizeof publicPart.dmFormName);
    std::copy(name.begin(), name.end(), publicPart.dmFormName);
    EXPECT_EQ(settings::Get<field::CustomPageSizeWidth>(Current()), 0u);
    FORM_INFO_1W form{FORM_USER, name.data(), {100000, 150000}, {0, 0, 100000, 150000}};
    ASSERT_TRUE(AddFormW(printer.Handle(), 1, reinterpret_cast<LPBYTE>(&form))) << GetLastError();
    // The form is 100000 thousandths of a millimetre wide, which is 100 mm. The record counts ten
    // units to each thousandth, so the width becomes 1000000. Before the form existed it was 0.
    EXPECT_EQ(settings::Get<field::CustomPageSizeWidth>(Current()), 1000000u);
}

TEST_F(KeptJobSettings, FollowsThePrinter) {
    // Code 258 is the bin the driver module names "Tray 2".
    devmode.Public()->dmDefaultSource = 258;
    EXPECT_EQ(settings::Get<field::InputSlot>(Current()), values::InputSlot::kTray2);
    // A printer that is gone has no bins.
    ASSERT_TRUE(DeletePrinter(printer.Handle())) << GetLastError();
    EXPECT_EQ(settings::Get<field::InputSlot>(Current()), values::InputSlot::kAuto);
}

TEST_F(KeptJobSettings, SetsTheCoreLayoutFlagAsABuildDoes) {
    settings::CoreData record = render_test::DefaultRecordOnA4();
    settings::Set<field::NUpCount>(record, values::NUpCount::k2);
    WritePart(record);
    const auto flag = [this] {
        return driver_shared::GetCorePrivateByte(devmode.Public(), driver_shared::kCoreLayoutFlagOffset);
    };
    ASSERT_EQ(flag(), 0);
    state.settingsCache.Settings(device, state);
    EXPECT_EQ(flag(), 1);
    // The DEVMODE is again the one the settings were built from.
    driver_shared::SetCorePrivateByte(devmode.Public(), driver_shared::kCoreLayoutFlagOffset, 0);
    // Clearing the flag leaves the sources of the settings unchanged, but an answer from the kept
    // settings must still write the flag as a build would.
    state.settingsCache.Settings(device, state);
    EXPECT_EQ(flag(), 1);
    // Once a page has begun, the flag is only read.
    state.pageCount = 1;
    driver_shared::SetCorePrivateByte(devmode.Public(), driver_shared::kCoreLayoutFlagOffset, 0);
    state.settingsCache.Settings(device, state);
    EXPECT_EQ(flag(), 0);
}

TEST_F(KeptJobSettings, WithoutACurrentPartGivesTheDefaults) {
    static_cast<std::uint8_t*>(device.pOEMDM)[driver_shared::kPartSignatureOffset] ^= 0xFF;
    devmode.Public()->dmOrientation = DMORIENT_LANDSCAPE;
    // The landscape of the public DEVMODE is not applied either: without a current part the result
    // is the plain default record.
    EXPECT_EQ(Current(), settings::DefaultCoreData());
}

}  // namespace
