/*
 * Checks the checksum over language names and installed language groups, and which language
 * indices count as available. The first two tests take whatever groups the running system reports.
 * The disabled test needs a process of its own, started with WINAPI_LANGUAGE_GROUPS already set,
 * because the groups are determined once and then kept.
 */
#include "settings/localisation/language_list.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <limits>

#include "tests/settings/localisation/language_file_fixture.h"

namespace settings {
namespace {

using localisation_testing::BuiltinLanguageNames;
using localisation_testing::ExpectedLanguageListChecksum;

LanguageGroupFlags AllGroups() {
    LanguageGroupFlags flags;
    flags.fill(1);
    return flags;
}

TEST(LanguageList, TheChecksumCoversTheLanguageNamesAndTheInstalledGroups) {
    EXPECT_EQ(LanguageListChecksum(), ExpectedLanguageListChecksum(BuiltinLanguageNames(), InstalledLanguageGroups()));
}

TEST(LanguageList, FileLanguagesAndUnknownIndicesAreAlwaysAvailable) {
    for (std::int32_t language :
         {8, 9, 1000, std::numeric_limits<std::int32_t>::max(), -1, std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_TRUE(IsLanguageAvailable(language)) << language;
    }
}

// WINAPI_LANGUAGE_GROUPS=1,9,15: Western Europe, Traditional Chinese and
// Indic.
TEST(DISABLED_RestrictedLanguageGroups, DecideTheAvailableLanguagesAndTheChecksumOnce) {
    LanguageGroupFlags expected{};
    expected[kGroupWesternEurope] = 1;
    expected[kGroupTraditionalChinese] = 1;
    expected[kGroupIndic] = 1;
    EXPECT_EQ(InstalledLanguageGroups(), expected);

    // Index 6 is simplified Chinese and 7 is Korean. Neither of their groups is in the expected
    // set, so both are unavailable, while traditional Chinese at index 5 stays.
    const bool available[] = {true, true, true, true, true, true, false, false};
    for (std::int32_t language = 0; language < 8; ++language) {
        EXPECT_EQ(IsLanguageAvailable(language), available[language]) << language;
    }
    const std::uint32_t checksum = LanguageListChecksum();
    EXPECT_EQ(checksum, ExpectedLanguageListChecksum(BuiltinLanguageNames(), expected));
    // Same names, different groups: a checksum that left the groups out would pass the line above
    // but fail here.
    EXPECT_NE(checksum, ExpectedLanguageListChecksum(BuiltinLanguageNames(), AllGroups()));

    // Kept for the life of the process, whatever the system says later.
    ASSERT_EQ(::unsetenv("WINAPI_LANGUAGE_GROUPS"), 0);
    EXPECT_EQ(InstalledLanguageGroups(), expected);
    EXPECT_FALSE(IsLanguageAvailable(6));
    EXPECT_EQ(LanguageListChecksum(), checksum);
}

}  // namespace
}  // namespace settings
