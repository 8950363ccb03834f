/*
 * Covers the two directions between a record and what a device reports about authentication.
 * ApplyStoredRelayValues takes the relay values stored in a record and puts them into the settings
 * of a device's screen, matching them by position and type. AuthenticationChangeFromCapability
 * goes the other way and derives from the device's answer, and in part from the record's present
 * choice, what should change. The helpers build records through the real encoder, so the stored
 * block has the layout the code under test reads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "settings/lists/authentication/authentication_change.h"
#include "settings/lists/relay/relay_server_settings_block.h"
#include "settings/lists/relay/relay_value_text.h"
#include "settings/lists/relay/stored_relay_values.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "tests/settings/lists/relay_test_util.h"

namespace settings {
namespace {

// Looks the index up by name, so the tests do not depend on the order of the enumeration's values.
std::uint8_t UserAuthentication(const char* name) {
    return static_cast<std::uint8_t>(kUserAuthenticationValues.IndexFromValueName(name));
}

std::uint8_t AccountTrack(const char* name) {
    return static_cast<std::uint8_t>(kAccountTrackValues.IndexFromValueName(name));
}

// The choice of RelayServer matters: with another kind of authentication ApplyStoredRelayValues
// reports success without looking at the stored block.
CoreData RecordWithRelayValues(const std::vector<RelayServerSetting>& stored) {
    CoreData record;
    Set<field::UserAuthentication>(record, UserAuthentication("RelayServer"));
    // Encodes straight into the record's own bytes. A failed encoding is reported here, before it
    // can show up as a puzzling mismatch later.
    EXPECT_TRUE(EncodeRelayServerSettings(stored, FieldBytes<field::RelayServerSettings>(record).data()));
    return record;
}

// Offers the choices A and B. The chosen id is not checked against them, which lets a test store a
// selection such as "Z".
RelayServerSetting Selection(const std::string& chosen) {
    RelayServerSetting selection = test::TextSetting(kRelaySelectionValue, "s", chosen);
    selection.SetChoice(0, "A", "Alpha");
    selection.SetChoice(1, "B", "Beta");
    selection.SetChoiceCount(2);
    return selection;
}

// The names differ from those the stored settings use, so a match cannot come from the names.
std::vector<RelayServerSetting> DeviceScreen() {
    return {test::TextSetting(kRelayTextValue, "user", ""),
            test::NumberSetting("pin", 0),
            test::ToggleSetting("keep", 0),
            test::DateTimeSetting("when", {2000, 1, 1, 0, 0, 0, 0}),
            Selection("A"),
            test::TextSetting(kRelayStaticTextValue, "note", "")};
}

TEST(ApplyStoredRelayValues, CarriesMatchingValuesOver) {
    const CoreData record =
        RecordWithRelayValues({test::TextSetting(kRelayTextValue, "u", "jane"), test::NumberSetting("p", 1234),
                               test::ToggleSetting("k", 1), test::DateTimeSetting("w", {2012, 5, 17, 9, 30, -1, 2}),
                               Selection("B"), test::TextSetting(kRelayStaticTextValue, "n", "memo")});
    DeviceAuthCapability capability;
    capability.SetRelaySettings(DeviceScreen());

    EXPECT_TRUE(ApplyStoredRelayValues(capability, record));
    const std::vector<RelayServerSetting> screen = capability.RelaySettings();
    // The fourth entry is still the device's own date: the stored one from 2012, with -1 among its
    // parts, is not carried over, and the call succeeds all the same.
    const char* expected[] = {"jane", "1234", "true", "2000,1,1,0,0,0,0", "B", "memo"};
    for (std::size_t i = 0; i < screen.size(); ++i) EXPECT_EQ(RelaySettingValueText(screen[i]), expected[i]) << i;
    EXPECT_EQ(screen[0].Name(), "user") << "names stay those of the device's screen";
}

TEST(ApplyStoredRelayValues, MismatchLeavesTheScreenAsQueried) {
    DeviceAuthCapability capability;
    capability.SetRelaySettings(DeviceScreen());
    const DeviceAuthCapability queried = capability;

    // One stored setting against six on the screen. Its text "jane" would show up in the first
    // setting if values were copied before the counts were compared.
    const CoreData tooFew = RecordWithRelayValues({test::TextSetting(kRelayTextValue, "u", "jane")});
    EXPECT_FALSE(ApplyStoredRelayValues(capability, tooFew));
    std::vector<RelayServerSetting> swapped = DeviceScreen();
    // Swaps the number and the toggle, so the count agrees and only the types at positions 1 and 2
    // do not.
    std::swap(swapped[1], swapped[2]);
    const CoreData otherTypes = RecordWithRelayValues(swapped);
    EXPECT_FALSE(ApplyStoredRelayValues(capability, otherTypes));
    EXPECT_EQ(capability.RelaySettings(), queried.RelaySettings());

    // The same block that was just refused is no obstacle once the record does not use relay
    // authentication: there is nothing to apply, and that counts as success.
    CoreData notRelay = otherTypes;
    Set<field::UserAuthentication>(notRelay, UserAuthentication("MainBody"));
    EXPECT_TRUE(ApplyStoredRelayValues(capability, notRelay));
}

TEST(ApplyStoredRelayValues, ChoiceMustBeOfferedAndToggleCanTurnOff) {
    // A stored toggle of 0 is a real value and must overwrite the device's 1; it does not mean
    // that nothing was stored.
    const CoreData record = RecordWithRelayValues({Selection("Z"), test::ToggleSetting("k", 0)});
    DeviceAuthCapability capability;
    capability.SetRelaySettings({Selection("A"), test::ToggleSetting("keep", 1)});
    EXPECT_TRUE(ApplyStoredRelayValues(capability, record));
    EXPECT_EQ(capability.RelaySettings()[0].SelectionId(), "A") << "Z is none of the choices";
    EXPECT_EQ(capability.RelaySettings()[1].ToggleValue(), 0);
}

TEST(AuthenticationChangeFromCapability, KindsFromTheDeviceAnswer) {
    struct Case {
        std::int32_t authType;
        const char* current;
        const char* expected;
    };
    // Types 1 to 4 decide the result whatever the record holds. Type 0 keeps MainBody and Off but
    // turns ExternalServer into Off, and the unlisted type 9 gives Off.
    const Case cases[] = {
        {1, "RelayServer", "Off"}, {2, "Off", "MainBody"},       {3, "Off", "ExternalServer"},
        {4, "Off", "RelayServer"}, {0, "ExternalServer", "Off"}, {0, "MainBody", "MainBody"},
        {0, "Off", "Off"},         {9, "RelayServer", "Off"},
    };
    for (const Case& c : cases) {
        CoreData record;
        Set<field::UserAuthentication>(record, UserAuthentication(c.current));
        DeviceAuthCapability capability;
        capability.SetAuthType(c.authType);
        const AuthenticationChange change = AuthenticationChangeFromCapability(capability, record);
        EXPECT_EQ(change.userAuthentication, UserAuthentication(c.expected)) << c.authType << " " << c.current;
    }
}

TEST(AuthenticationChangeFromCapability, TrackingPublicUsersAndRelayBlock) {
    struct Case {
        std::int32_t trackType;
        const char* current;
        const char* expected;
    };
    // Type 0 keeps the record's setting, so it appears with both values. Types 1 and 4 override
    // it, which is why their rows start from the opposite value.
    const Case cases[] = {{1, "True", "False"}, {0, "True", "True"}, {0, "False", "False"}, {4, "False", "True"}};
    for (const Case& c : cases) {
        CoreData record;
        Set<field::AccountTrack>(record, AccountTrack(c.current));
        DeviceAuthCapability capability;
        capability.SetTrackType(c.trackType);
        EXPECT_EQ(AuthenticationChangeFromCapability(capability, record).accountTrack, AccountTrack(c.expected))
            << c.trackType << " " << c.current;
    }

    DeviceAuthCapability capability;
    capability.SetPublicMode(1);
    capability.SetRelayScreenId("screen7");
    capability.SetRelaySettings({test::NumberSetting("n", 300)});
    AuthenticationChange change = AuthenticationChangeFromCapability(capability, CoreData{});
    EXPECT_FALSE(change.userAuthenticationPublic.has_value()) << "public mode 1 leaves the option as it is";
    EXPECT_EQ(change.relayServerScreenId, "screen7");
    ASSERT_TRUE(change.relayServerSettings.has_value());
    // Starts zeroed, so the comparison below covers the whole block, including bytes the encoder
    // may leave alone.
    std::array<std::uint8_t, kRelayServerSettingsSize> expected{};
    EncodeRelayServerSettings(capability.RelaySettings(), expected.data());
    EXPECT_EQ(*change.relayServerSettings, expected);

    capability.SetPublicMode(2);
    change = AuthenticationChangeFromCapability(capability, CoreData{});
    // An empty optional is unequal to any value, so this checks in one step that mode 2 sets the
    // option and that it sets it to "False".
    EXPECT_EQ(change.userAuthenticationPublic,
              static_cast<std::uint8_t>(kUserAuthenticationPublicValues.IndexFromValueName("False")));
}

}  // namespace
}  // namespace settings
