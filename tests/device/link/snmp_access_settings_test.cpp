/*
 * Checks how a user's SNMP access settings are stored and read back. StoreSnmpAccessSettings
 * writes the values that differ from the defaults, with the passwords protected, and
 * ReadSnmpAccessSettings fills what is missing from the defaults. The tests also go to
 * UserConfiguration directly, to see the stored form or to plant values the store function would
 * not write.
 */
#include "device/link/snmp_access_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "device/link/protected_config_text.h"
#include "device/link/user_configuration.h"
#include "settings/util/build_settings.h"
#include "tests/winapi/store_test_root.h"

namespace {

using device::UserConfiguration;

// The temporary root is set up anew for each test; the first test depends on finding no stored
// configuration in it.
class SnmpAccessSettings : public testing::Test {
protected:
    testing_support::TemporaryMachineRoot root;
};

TEST_F(SnmpAccessSettings, WithoutConfigurationTheFactoryDefaultsApply) {
    const device::SnmpAccessSettings settings = device::ReadSnmpAccessSettings();
    EXPECT_EQ(settings.snmpVersion, 0);
    EXPECT_EQ(settings.snmpSecurityLevel, 2);
    EXPECT_STREQ(settings.snmpCommunity, "public");
    EXPECT_STREQ(settings.snmpUserName, "initial");
    EXPECT_STREQ(settings.snmpContextName, "");
    // The default passwords come from the build settings, so they are compared with those and not
    // with fixed text.
    EXPECT_STREQ(settings.snmpAuthPw, settings::GetBuildSettings().snmpDefaultAuthPassword);
    EXPECT_STREQ(settings.snmpPrivPw, settings::GetBuildSettings().snmpDefaultPrivPassword);
}

TEST_F(SnmpAccessSettings, PasswordsAreStoredProtectedAndDefaultsNotAtAll) {
    device::SnmpAccessSettings settings = device::DefaultSnmpAccessSettings();
    settings.snmpVersion = 1;
    std::strcpy(settings.snmpAuthPw, "my-auth-password");
    std::strcpy(settings.snmpPrivPw, "my-priv-password");
    ASSERT_TRUE(device::StoreSnmpAccessSettings(settings));

    // Reads the raw values, because ReadSnmpAccessSettings would hide both the protection and the
    // missing entries.
    const UserConfiguration configuration(UserConfiguration::Access::Read);
    const std::optional<std::u16string> stored = configuration.Text(device::kSnmpAuthPwValue);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->find(u"my-auth"), std::u16string::npos);
    EXPECT_FALSE(configuration.Text(device::kSnmpCommunityValue).has_value()) << "equal to its default";
    EXPECT_FALSE(configuration.Number(device::kSnmpSecurityLevelValue).has_value());
    EXPECT_EQ(configuration.Number(device::kSnmpVersionValue), 1u);

    const device::SnmpAccessSettings read = device::ReadSnmpAccessSettings();
    EXPECT_STREQ(read.snmpAuthPw, "my-auth-password");
    EXPECT_STREQ(read.snmpPrivPw, "my-priv-password");
    EXPECT_EQ(read.snmpVersion, 1);

    ASSERT_TRUE(device::StoreSnmpAccessSettings(device::DefaultSnmpAccessSettings()));
    // Storing a default has to remove the earlier entry. If it were merely skipped, the old
    // password would come back at the next read.
    EXPECT_FALSE(UserConfiguration(UserConfiguration::Access::Read).Text(device::kSnmpAuthPwValue).has_value());
}

TEST_F(SnmpAccessSettings, ValuesOfEarlierVersionsAndOversizedValuesAreReadInBounds) {
    UserConfiguration configuration(UserConfiguration::Access::Write);
    ASSERT_TRUE(configuration.SetText(device::kSnmpPrivPwValue, u"plain-old-password"));
    ASSERT_TRUE(configuration.SetText(device::kSnmpCommunityValue, u"a-community-of-twenty"));
    ASSERT_TRUE(configuration.SetText(device::kSnmpContextNameValue, std::u16string(100, u'c')));
    ASSERT_TRUE(configuration.SetNumber(device::kSnmpVersionValue, 0x101));
    ASSERT_TRUE(configuration.SetNumber(device::kSnmpSecurityLevelValue, 0x200));

    const device::SnmpAccessSettings read = device::ReadSnmpAccessSettings();
    // Text that was stored without protection is taken as it is.
    EXPECT_STREQ(read.snmpPrivPw, "plain-old-password");
    // Too long a text is cut, not refused: 21 characters become 15 here, and the context name
    // below goes from 100 to 63.
    EXPECT_STREQ(read.snmpCommunity, "a-community-of-");
    EXPECT_EQ(std::string(read.snmpContextName), std::string(63, 'c'));
    EXPECT_EQ(read.snmpVersion, 1) << "low eight bits";
    // 0x200 has low eight bits of 0, so the level reads as 0 and does not fall back to the default
    // of 2. In the same way 0x101 gives version 1.
    EXPECT_EQ(read.snmpSecurityLevel, 0);
}

}  // namespace
