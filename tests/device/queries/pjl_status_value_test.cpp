/*
 * Follows a device's status text through its two steps. PjlStatusValue finds the text set for a
 * key, and ReadPjlUnitWords turns known values of known keys into bit words, which MapUnitWords
 * then turns into unit settings. A missing key or an unknown value is no error: it gives an empty
 * text or a unit value of 0.
 */
#include "device/queries/pjl_status_value.h"

#include <gtest/gtest.h>

#include "device/queries/unit_words.h"

namespace {

TEST(PjlStatusValue, FindsTheFirstLineThatSetsTheKey) {
    const struct {
        const char* answer;
        const char* key;
        const char* value;
    } cases[] = {
        {"@PJL SET PUNCHKIT = \"QL-401(3H)\"\r\n", "PUNCHKIT", "QL-401(3H)"},
        {"PUNCHKIT=QL-401(3H)\r\n", "PUNCHKIT", "QL-401(3H)"},
        {"@PJL INFO TNOPTSTATUS\r\n\t PUNCHKIT \t=  QL-401(3H) \t\r\n", "PUNCHKIT", "QL-401(3H)"},
        {"STAPLEKIT=ENABLE\r\nPI=QK-391\r\n", "STAPLEKIT", "ENABLE"},
        {"SMARTPI=ENABLE\r\nPI=QK-391\r\n", "PI", "ENABLE"},  // the key ends a longer name first
        {"PFUNIT=QJ-386\r\nPFUNIT=QJ-381\r\n", "PFUNIT", "QJ-386"},
        {"PFUNIT=\" QJ-381 \"", "PFUNIT", "QJ-381"},
        {"PFUNIT=\"\"", "PFUNIT", ""},
        {"PFUNIT=\"", "PFUNIT", "\""},
        {"PFUNIT\r\n=QJ-381", "PFUNIT", ""},  // the value stays on the key's line
        {"INTRAY=FEEDER", "PFUNIT", ""},
        {"", "PFUNIT", ""},
    };
    // Blanks are trimmed both outside and inside a pair of quotes, so " QJ-381 " gives QJ-381. A
    // lone quote has no partner and stays as the value.
    for (const auto& c : cases) EXPECT_EQ(device::PjlStatusValue(c.answer, c.key), c.value) << c.answer;
}

TEST(PjlStatusValue, KnownValuesOfKnownKeysMakeTheUnitWords) {
    const struct {
        const char* answer;
        settings::InstalledUnit unit;
        std::uint8_t value;
    } cases[] = {
        {"@PJL SET PUNCHKIT = \"QL-401(3H)\"\r\n", settings::InstalledUnit::PunchUnit, 2},
        {"PUNCHKIT=QL-401(3H)\r\n", settings::InstalledUnit::PunchUnit, 2},
        {"PUNCHKIT=QL-401(9H)\r\n", settings::InstalledUnit::PunchUnit, 0},
        {"PFUNIT=QJ-381x2\r\nINTRAY=FEEDER\r\n", settings::InstalledUnit::PaperSources, 7},
        {"LARGESTACKERKIT=QF-352x2\r\n", settings::InstalledUnit::Stacker, 5},
        {"THIRDPARTYFINISHERUNIT=ENABLE\r\n", settings::InstalledUnit::ThirdPartyFinisher, 1},
        {"THIRDPARTYFINISHERUNIT=enable\r\n", settings::InstalledUnit::ThirdPartyFinisher, 0},
    };
    for (const auto& c : cases) {
        // Fresh words for each case keep the punch bits of one answer from hiding that QL-401(9H)
        // sets none. Values are compared with case, so "enable" gives 0.
        device::UnitWords words;
        device::ReadPjlUnitWords(c.answer, words);
        settings::InstallableOptions options;
        device::MapUnitWords(words, true, options);
        EXPECT_EQ(options[c.unit], c.value) << c.answer;
    }
}

}  // namespace
