// The Options page's plain parts: the languages the language choice
// offers, the state of the SNMPv3 password entries by security level, and
// the table of the Device tab's unit controls.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "settings/platform/os_class.h"
#include "settings/record/text_rows.h"
#include "ui/app/engine/changes/settings_observer.h"
#include "ui/pages/options/options_access_rules.h"
#include "ui/pages/options/options_language_list.h"
#include "ui/pages/options/options_tables.h"

namespace {

namespace flags = kestrum::change_flags;
using kestrum::SnmpPassword;

bool WesternOnly(std::int32_t language) { return language <= 4 || language >= 8; }
bool Everything(std::int32_t) { return true; }
bool Nothing(std::int32_t language) { return language >= 8; }

TEST(OfferedLanguages, CountsFollowTheSystemAndItsLanguageGroups) {
    const struct {
        const char* what;
        std::int32_t count;
        std::int32_t osClass;
        bool (*installed)(std::int32_t);
        std::int32_t select;
        std::vector<std::int32_t> languages;
        int selectedItem;
    } cases[] = {
        {"Windows 7 lists every language",
         10,
         settings::kOsClassWindows7,
         Nothing,
         9,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         9},
        {"XP without East Asian support", 10, settings::kOsClassWindowsXp, WesternOnly, 8, {0, 1, 2, 3, 4, 8, 9}, 5},
        {"XP with every group", 10, settings::kOsClassWindowsXp, Everything, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 3},
        {"a language not offered is not selected", 8, settings::kOsClassWindowsXp, WesternOnly, 7, {0, 1, 2, 3, 4}, -1},
        {"past the list the default is selected", 8, settings::kOsClassVista, Nothing, 8, {0, 1, 2, 3, 4, 5, 6, 7}, 2},
    };
    for (const auto& c : cases) {
        const kestrum::OfferedLanguages offered =
            kestrum::ListOfferedLanguages(c.count, c.osClass, c.select, 2, c.installed);
        EXPECT_EQ(offered.languages, c.languages) << c.what;
        EXPECT_EQ(offered.selectedItem, c.selectedItem) << c.what;
    }
}

TEST(SnmpPasswordState, FollowsTheSecurityLevel) {
    const struct {
        std::uint8_t level;
        int authentication;
        int privacy;
    } cases[] = {
        {0, flags::kDisabled, flags::kDisabled},
        {1, flags::kEnabled, flags::kDisabled},
        {2, flags::kEnabled, flags::kEnabled},
        {3, flags::kDisabled, flags::kDisabled},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kestrum::SnmpPasswordStateFlags(SnmpPassword::Authentication, c.level), c.authentication)
            << int{c.level};
        EXPECT_EQ(kestrum::SnmpPasswordStateFlags(SnmpPassword::Privacy, c.level), c.privacy) << int{c.level};
    }
}

TEST(UnitControlRows, EveryUnitOnceWithNotInstalledFirst) {
    std::set<settings::InstalledUnit> units;
    for (const kestrum::UnitControlRow& row : kestrum::UnitControlRows()) {
        EXPECT_TRUE(units.insert(row.unit).second) << row.optionName;
        ASSERT_GE(row.values.valueCount, 2u) << row.optionName;
        EXPECT_EQ(row.values.defaultIndex, 0u) << row.optionName;
        EXPECT_STREQ(row.values.entries[0].valueName, "None") << row.optionName;
        if (row.kind == kestrum::UnitControlKind::CheckBox) {
            EXPECT_EQ(row.values.valueCount, 2u) << row.optionName;
        }
    }
    EXPECT_EQ(units.size(), 17u);
    EXPECT_EQ(units.count(settings::InstalledUnit::Known), 0u);
}

TEST(UnitControlRows, TheChoicesListTheUnitsKinds) {
    const struct {
        const char* optionName;
        std::uint32_t index;
        const char* valueName;
        std::int64_t row;
        std::uint32_t count;
    } cases[] = {
        {"PUNCHUNIT", 3, "QL_401_24", settings::text::L10N_OPT_PUNCHUNIT_QL_401_24, 5},
        {"STACKER", 6, "QF_352_352_352", settings::text::L10N_OPT_STACKER_QF_352_352_352, 7},
        {"PAPERSOURCES", 7, "QJ_381_381_ROLLFEEDER", settings::text::L10N_OPT_PAPERSOURCES_QJ_381_381_ROLLFEEDER, 8},
        {"THIRDPARTYFINISHER", 1, "Present", settings::text::L10N_OPT_THIRDPARTYFINISHER_PRESENT, 2},
    };
    for (const auto& c : cases) {
        const kestrum::UnitControlRow* found = nullptr;
        for (const kestrum::UnitControlRow& row : kestrum::UnitControlRows()) {
            if (std::string(row.optionName) == c.optionName) found = &row;
        }
        ASSERT_NE(found, nullptr) << c.optionName;
        ASSERT_LT(c.index, found->values.valueCount) << c.optionName;
        EXPECT_STREQ(found->values.entries[c.index].valueName, c.valueName);
        EXPECT_EQ(found->values.entries[c.index].textId, c.row) << c.optionName;
        EXPECT_EQ(found->values.valueCount, c.count) << c.optionName;
    }
}

}  // namespace
