/*
 * Runs the device queries against a simulated SNMP device and checks both what they return and
 * what they pass on to the application. A recording application keeps the handler calls with their
 * arguments, so the tests can compare them exactly and in order. The parameterised tests hold the
 * same expectations for community and user access. The remaining ones cover a closed contact gate,
 * a device that knows only its identity and one whose identity has the wrong type.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "device/link/device_contact_records.h"
#include "device/queries/installed_options_query.h"
#include "device/queries/paper_entry.h"
#include "device/queries/paper_name_entry.h"
#include "device/queries/tone_curve_name.h"
#include "device/queries/tray_papers_query.h"
#include "settings/lists/screen_defaults.h"
#include "tests/device/queries/recording_application.h"
#include "tests/device/snmp/snmp_device.h"

namespace {

using device_test::HandlerCall;
using device_test::RecordingApplication;
using device_test::SnmpAccess;
using device_test::SnmpDevice;
using settings::InstalledUnit;

// Expected as the last argument of each recorded handler call; it marks the change as coming from
// the device.
constexpr int kScope = device::kChangeScopeFromDevice;

// Every query reads the same device through each kind of access.
class DeviceQueries : public testing::TestWithParam<SnmpAccess> {
protected:
    // The access is stored before the test body makes its link and sends a query.
    void SetUp() override {
        ASSERT_TRUE(device.Started());
        device_test::StoreAccess(GetParam());
    }

    SnmpDevice device;
};

TEST_P(DeviceQueries, InstalledOptionsComeFromTheUnitWordsAndArePassedOnWhenTheyChange) {
    RecordingApplication application(device.Link());
    settings::InstallableOptions options;
    // Set beforehand to show that the query leaves this flag alone: it is the leading 1 in the
    // expected bytes.
    options.Set(InstalledUnit::Known, 1);
    ASSERT_TRUE(device::QueryInstalledOptions(&application, &options));
    // The position is the unit number: the 7 at index 6 returns below as SetInstalled for unit 6
    // with value 7.
    const std::uint8_t expected[settings::kInstallableOptionsSize] = {1, 1, 2, 1, 0, 0, 7, 0, 0, 1, 1, 0, 1};
    EXPECT_TRUE(std::equal(options.Bytes().begin(), options.Bytes().end(), std::begin(expected)));
    EXPECT_EQ(application.fittedUnits, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));

    // The refresh compares the device's units with those the application holds. These start at
    // zero, so units that read zero, such as 4 and 5, cause no call.
    ASSERT_TRUE(device::RefreshInstalledOptions(&application));
    const std::vector<HandlerCall> changed = {
        {"SetInstalled", 1, 1, kScope},  {"SetInstalled", 2, 2, kScope}, {"SetInstalled", 3, 1, kScope},
        {"SetInstalled", 6, 7, kScope},  {"SetInstalled", 9, 1, kScope}, {"SetInstalled", 10, 1, kScope},
        {"SetInstalled", 12, 1, kScope},
    };
    EXPECT_EQ(application.calls, changed);
    EXPECT_EQ(application.InstalledOptions()[InstalledUnit::PaperSources], 7);
    EXPECT_EQ(application.InstalledOptions()[InstalledUnit::Known], 0) << "the known flag is the handlers' business";

    // The first refresh has updated the application's options, so the second finds no difference
    // to pass on.
    application.calls.clear();
    EXPECT_TRUE(device::RefreshInstalledOptions(&application));
    EXPECT_TRUE(application.calls.empty()) << "the same units again change nothing";
}

TEST_P(DeviceQueries, TraysGiveSizesNamesAndMediaAndOnlyKnownMediaReachTheSettings) {
    RecordingApplication application(device.Link());
    device::DeviceTrayTable table;
    ASSERT_TRUE(device::QueryTrayPapers(&application, &table));

    EXPECT_EQ(table[0].sizeKnown, 1);
    EXPECT_EQ(table[0].size, 2) << "A4";
    EXPECT_EQ(table[0].trayName, "Tray 1");
    // 37 appears here beside a known custom name and further down in trays whose size is not
    // known, so the size code alone doesn't tell these cases apart.
    EXPECT_EQ(table[1].size, 37);
    EXPECT_EQ(table[1].customNameKnown, 1);
    EXPECT_EQ(table[1].customName, "Poster 330x480");
    // The flag says that the device answered, not that the code was understood; the size stays 0
    // for a code without a match.
    EXPECT_EQ(table[2].sizeKnown, 1) << "a code the table does not know";
    EXPECT_EQ(table[2].size, 0);
    EXPECT_EQ(table[2].customNameKnown, 0);
    EXPECT_EQ(table[3].sizeKnown, 0);
    EXPECT_EQ(table[3].size, 37);
    EXPECT_EQ(table[3].customName, "Banner");
    // The device did answer, with an empty name. That is kept apart from a name that was never
    // given.
    EXPECT_EQ(table[3].trayNameKnown, 1);
    EXPECT_EQ(table[3].trayName, "");
    EXPECT_EQ(table[4].size, 18) << "Letter";
    EXPECT_EQ(table[5].sizeKnown, 0);
    EXPECT_EQ(table[5].size, 37);
    EXPECT_EQ(table[5].typeKnown, 0);
    EXPECT_EQ(table[5].type, 10);
    EXPECT_EQ(table[11].size, 1) << "A3 in the roll feeder";

    // Tray 3 reports codes outside every table: known, none, not applied.
    EXPECT_EQ((std::vector<int>{table[2].typeKnown, table[2].type, table[2].weightKnown, table[2].weight,
                                table[2].colorKnown, table[2].color, table[2].prepunchedKnown, table[2].prepunched}),
              (std::vector<int>{1, 10, 1, 11, 1, 7, 1, 2}));
    // Tray numbers count from 1, so table[11] is tray 12 here. The calls are grouped by property,
    // with types for all trays first, then weights, colors and punching, and the trays rise within
    // each group. Tray 4 has only a usable type and so appears once.
    const std::vector<HandlerCall> applied = {
        {"UserSetMediaType", 1, 1, kScope},        {"UserSetMediaType", 2, 2, kScope},
        {"UserSetMediaType", 4, 8, kScope},        {"UserSetMediaType", 12, 9, kScope},
        {"UserSetMediaWeight", 1, 3, kScope},      {"UserSetMediaWeight", 2, 5, kScope},
        {"UserSetMediaWeight", 12, 10, kScope},    {"UserSetMediaColor", 1, 1, kScope},
        {"UserSetMediaColor", 2, 3, kScope},       {"UserSetMediaColor", 12, 6, kScope},
        {"UserSetMediaPrepunched", 1, 0, kScope},  {"UserSetMediaPrepunched", 2, 1, kScope},
        {"UserSetMediaPrepunched", 12, 0, kScope},
    };
    EXPECT_EQ(application.calls, applied);
}

TEST_P(DeviceQueries, ThePaperCatalogueKeepsTheFirstOfEachNameWithKnownMediaOnly) {
    device::DeviceLink link = device.Link();
    // The list starts with three blank entries and must end with exactly the five expected ones,
    // so the query replaces the contents instead of appending.
    std::vector<device::PaperNameEntry> papers(3);
    ASSERT_TRUE(link.QueryPaperNames(papers));
    struct Paper {
        std::string name;
        int number, type, weight, color, prepunched;
        bool operator==(const Paper&) const = default;
    };
    std::vector<Paper> read;
    for (const auto& paper : papers) {
        read.push_back({paper.name, paper.paperNumber, paper.type, paper.weight, paper.color, paper.prepunched});
        EXPECT_EQ(paper.userFlag, 0);
    }
    // The paper number keeps its low 16 bits, so 70000 is read as 4464. Media values that are
    // absent or not recognised are 0, as for "Bare" and "Odd values", and such papers still stay
    // in the list.
    const std::vector<Paper> expected = {
        {"Plain 80", 101, 1, 3, 1, 0}, {"Gloss 200", 70000 & 0xFFFF, 3, 7, 2, 1},
        {"Bare", 0, 0, 0, 0, 0},       {"Odd values", 200, 0, 0, 0, 0},
        {"Last row", 256, 5, 0, 0, 0},
    };
    EXPECT_TRUE(read == expected);
}

TEST_P(DeviceQueries, CustomSizesNeedANameAndBothDimensions) {
    device::DeviceLink link = device.Link();
    // The two blank entries must be replaced, not added to. The size is asserted before the
    // elements are read.
    std::vector<device::PaperEntry> sizes(2);
    ASSERT_TRUE(link.QueryCustomPaperSizes(sizes));
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_STREQ(sizes[0].name, "Poster 330x480");
    // The stored dimensions are a thousand times the figures in the name: 330 becomes 330000.
    EXPECT_EQ(sizes[0].width, 330000);
    EXPECT_EQ(sizes[0].length, 480000);
    EXPECT_STREQ(sizes[1].name, "Card");
    // Custom sizes share one kind and one paper id and have no Windows paper code, so their name
    // and dimensions are what tells them apart.
    for (const auto& size : sizes) {
        EXPECT_EQ(size.kind, device::kPaperKindDeviceCustom);
        EXPECT_EQ(size.paperId, 36);
        EXPECT_EQ(size.windowsPaperCode, 0);
    }
}

TEST_P(DeviceQueries, ScreenDefaultsFillOnlyWhatTheDeviceGave) {
    device::DeviceLink link = device.Link();
    settings::ScreenDefaults defaults;
    // Both sets start with values the device doesn't report, so a field that the query skipped can
    // be recognised afterwards. valid starts as false, so a true must come from the query.
    for (settings::ScreenDefaultSet* entry : {&defaults.dpi600, &defaults.dpi1200}) {
        *entry = {9, 99, 99, 99, {}, false};
        std::strcpy(entry->toneCurve, "caller's curve");
    }
    ASSERT_TRUE(link.QueryScreenDefaults(defaults));
    const settings::ScreenDefaultSet& kindSix = defaults.dpi600;
    EXPECT_TRUE(kindSix.valid);
    EXPECT_EQ(kindSix.method, 3) << "Dot";
    EXPECT_EQ(kindSix.frequency, 19) << "110 lpi is nearest to 109";
    // The other fields of the same set are filled, so one value that can't be matched doesn't
    // discard the rest.
    EXPECT_EQ(kindSix.dot, 99) << "an unknown dot shape leaves the caller's";
    EXPECT_EQ(kindSix.angle, 6);
    EXPECT_STREQ(kindSix.toneCurve, "OFF");
    const settings::ScreenDefaultSet& kindEight = defaults.dpi1200;
    EXPECT_TRUE(kindEight.valid);
    EXPECT_EQ(kindEight.method, 1) << "Text";
    EXPECT_EQ(kindEight.frequency, 20);
    EXPECT_EQ(kindEight.dot, 11) << "Ellipse";
    EXPECT_EQ(kindEight.angle, 1);
    EXPECT_STREQ(kindEight.toneCurve, "Curve A");
}

TEST_P(DeviceQueries, ToneCurveNamesAreBoundedByTheirValueAndTheirArray) {
    device::DeviceLink link = device.Link();
    std::vector<device::ToneCurveName> curves;
    ASSERT_TRUE(link.QueryToneCurves(curves));
    std::vector<std::string> names;
    for (const auto& curve : curves) names.push_back(curve.name);
    // The long name is cut to 511 characters, and the names after it still arrive complete, so the
    // cut doesn't disturb the reading of later entries.
    EXPECT_EQ(names, (std::vector<std::string>{"Standard", "High contrast", std::string(511, 'x'), "Low", "Soft",
                                               "Last curve"}));
}

INSTANTIATE_TEST_SUITE_P(Access, DeviceQueries, testing::Values(SnmpAccess::Community, SnmpAccess::UserAuthPriv),
                         [](const auto& info) {
                             // The names appear in the test names, where GoogleTest accepts only
                             // letters, digits and underscores.
                             return info.param == SnmpAccess::Community ? "Community" : "UserAuthPriv";
                         });

TEST(DeviceQueriesOf, AClosedGateOrAMissingDeviceLeavesEverythingUntouched) {
    device_test::SnmpDevice device;
    ASSERT_TRUE(device.Started());
    RecordingApplication application(device.Link());
    device::DeviceLink& link = application.Link();
    // Recording a failed contact for this host closes the gate, although the simulated device is
    // running and would answer.
    device::RecordDeviceContact(link.host, false);

    // The containers and fields start with recognisable contents, because a refused query must
    // neither clear nor fill them.
    std::vector<device::PaperNameEntry> papers(1);
    std::vector<device::PaperEntry> sizes(1);
    std::vector<device::ToneCurveName> curves(1);
    settings::ScreenDefaults defaults;
    defaults.dpi600.valid = true;
    device::DeviceTrayTable table;
    settings::InstallableOptions options;
    options.Set(InstalledUnit::Stapler, 1);
    EXPECT_FALSE(link.QueryPaperNames(papers));
    EXPECT_FALSE(link.QueryCustomPaperSizes(sizes));
    EXPECT_FALSE(link.QueryToneCurves(curves));
    EXPECT_FALSE(link.QueryScreenDefaults(defaults));
    EXPECT_FALSE(device::QueryTrayPapers(&application, &table));
    EXPECT_FALSE(device::QueryInstalledOptions(&application, &options));
    EXPECT_EQ(papers.size() + sizes.size() + curves.size(), 3u);
    EXPECT_TRUE(defaults.dpi600.valid);
    // A query that got as far as asking would leave 37 here, as the next test shows; 0 means that
    // the table wasn't even reset.
    EXPECT_EQ(table[0].size, 0);
    EXPECT_EQ(options[InstalledUnit::Stapler], 1);
    EXPECT_TRUE(application.calls.empty());
    EXPECT_TRUE(device.Agent().RequestLog().empty()) << "nothing is sent past a closed gate";

    // A default link names no device. The null application and the null table below must also end
    // in false without being dereferenced.
    RecordingApplication noDevice{device::DeviceLink{}};
    EXPECT_FALSE(device::QueryInstalledOptions(&noDevice, &options));
    EXPECT_FALSE(device::RefreshInstalledOptions(nullptr));
    EXPECT_FALSE(device::QueryTrayPapers(&noDevice, nullptr));
}

TEST(DeviceQueriesOf, ADeviceThatOnlyKnowsItsIdentity) {
    // The agent's data is a single object, the identity, so every further request finds nothing.
    device_test::SnmpDevice device(device_test::AgentOptions("1.3.6.1.4.1.18334.1.1.1.5.6.1.0 integer 0\n"));
    ASSERT_TRUE(device.Started());
    RecordingApplication application(device.Link());
    device::DeviceTrayTable table;
    EXPECT_FALSE(device::QueryTrayPapers(&application, &table)) << "nothing answered";
    for (const auto& tray : table) {
        // The query fails but has already reset the table: each tray has size 37 and no flag set.
        // Callers must check the result before they use the entries.
        EXPECT_EQ(tray.size, 37);
        EXPECT_EQ(tray.sizeKnown + tray.typeKnown + tray.trayNameKnown, 0);
    }
    settings::ScreenDefaults defaults;
    // No set could be filled, so the query fails instead of reporting empty defaults.
    EXPECT_FALSE(application.Link().QueryScreenDefaults(defaults));
    std::vector<device::PaperNameEntry> papers(2);
    EXPECT_FALSE(application.Link().QueryPaperNames(papers)) << "a catalogue that did not answer is no catalogue";
    EXPECT_EQ(papers.size(), 2u) << "the list stays";

    settings::InstallableOptions options;
    // Unlike the tray query, this one succeeds on the identity alone; units that don't answer
    // count as not fitted.
    EXPECT_TRUE(device::QueryInstalledOptions(&application, &options));
    EXPECT_EQ(options, settings::InstallableOptions()) << "no units, no punch details, no second word";
}

TEST(DeviceQueriesOf, ADeviceWhoseIdentityIsNoNumber) {
    // The same object as in the test before, but holding a string. The text 12 looks like a
    // number, yet the type of the answer makes the query fail.
    device_test::SnmpDevice device(device_test::AgentOptions("1.3.6.1.4.1.18334.1.1.1.5.6.1.0 string 12\n"));
    ASSERT_TRUE(device.Started());
    RecordingApplication application(device.Link());
    settings::InstallableOptions options;
    EXPECT_FALSE(device::QueryInstalledOptions(&application, &options));
    EXPECT_FALSE(device::RefreshInstalledOptions(&application));
    // With no readable identity the refresh must stop before it reports units as removed or
    // changed.
    EXPECT_TRUE(application.calls.empty());
}

}  // namespace
