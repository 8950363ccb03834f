/*
 * Checks that a verified TLS answer is remembered per address in the user's configuration and
 * found again whatever the letter case. The tests also go to the stored values directly: one reads
 * what was written, the other plants values that must not count.
 */
#include "device/link/verified_tls_devices.h"

#include <gtest/gtest.h>

#include "device/link/user_configuration.h"
#include "tests/winapi/store_test_root.h"

namespace {

using device::UserConfiguration;

class VerifiedTlsDevices : public testing::Test {
protected:
    testing_support::TemporaryMachineRoot root;
};

TEST_F(VerifiedTlsDevices, ARememberedDeviceIsKeptPerAddressInTheUsersConfiguration) {
    EXPECT_FALSE(device::AnsweredOverVerifiedTls(u"Printer-7.example"));
    ASSERT_TRUE(device::RememberVerifiedTlsAnswer(u"Printer-7.example"));
    EXPECT_TRUE(device::AnsweredOverVerifiedTls(u"printer-7.EXAMPLE"));
    EXPECT_FALSE(device::AnsweredOverVerifiedTls(u"printer-8.example"));
    ASSERT_TRUE(device::RememberVerifiedTlsAnswer(u"fd00::7"));
    EXPECT_TRUE(device::AnsweredOverVerifiedTls(u"FD00::7"));

    const UserConfiguration configuration(UserConfiguration::Access::Read);
    // The name was given as Printer-7.example, so the address is lowered before it becomes part of
    // the value name.
    EXPECT_EQ(configuration.Number(u"VerifiedTls:printer-7.example"), 1u);
    EXPECT_EQ(configuration.Number(u"VerifiedTls:fd00::7"), 1u);
}

TEST_F(VerifiedTlsDevices, OnlyTheNumberOneCounts) {
    UserConfiguration configuration(UserConfiguration::Access::Write);
    ASSERT_TRUE(configuration.SetNumber(u"VerifiedTls:a.example", 0));
    // The text "1" is not the number 1, so the value's type matters as well as its content.
    ASSERT_TRUE(configuration.SetText(u"VerifiedTls:b.example", u"1"));
    EXPECT_FALSE(device::AnsweredOverVerifiedTls(u"a.example"));
    EXPECT_FALSE(device::AnsweredOverVerifiedTls(u"b.example"));
    // Remembering replaces the 0 stored above, so an earlier value doesn't block a later answer.
    ASSERT_TRUE(device::RememberVerifiedTlsAnswer(u"a.example"));
    EXPECT_TRUE(device::AnsweredOverVerifiedTls(u"a.example"));
}

}  // namespace
