// The tray list's rules without windows: the rows each paper-source value
// gives, the list's height by its rows, the order that keeps Auto first,
// when the device's paper name still applies, the weight text without its
// unit and the name row of each tray.
#include "ui/pages/paper/paper_tray_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "settings/localisation/builtin_text_table.h"

namespace {

using kestrum::AutoRowPrecedes;
using kestrum::TrayRowsFor;

// Both ends are included, so Range(0, 2) gives 0, 1, 2. A first value above the last gives an
// empty list.
std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last) {
    std::vector<std::int32_t> trays;
    for (std::int32_t tray = first; tray <= last; ++tray) trays.push_back(tray);
    return trays;
}

// Takes the list by value and returns the changed copy. Joined(Range(0, 5), 12) gives trays 0 to 5
// and then 12, leaving out 6 to 11.
std::vector<std::int32_t> Joined(std::vector<std::int32_t> trays, std::int32_t extra) {
    trays.push_back(extra);
    return trays;
}

TEST(PaperTrayRows, EachPaperSourceValueGivesItsTrays) {
    const struct {
        std::uint8_t paperSources;
        std::vector<std::int32_t> rows;
    } cases[] = {
        {0, Range(0, 2)},
        {1, Range(0, 5)},
        {2, Range(0, 5)},
        {3, Range(0, 8)},
        {4, Range(0, 8)},
        {5, Range(0, 11)},
        {6, Joined(Range(0, 5), 12)},
        {7, Joined(Range(0, 8), 12)},
        {8, Range(0, 12)},
        {200, Range(0, 12)},
    };
    // Each case starts from fresh options, so no value carries over to the next. The values 6 and
    // 7 add row 12 to a shorter range, and 200 shows that a value above 8 is treated like 8.
    for (const auto& c : cases) {
        settings::InstallableOptions installed;
        installed.Set(settings::InstalledUnit::PaperSources, c.paperSources);
        EXPECT_EQ(TrayRowsFor(installed), c.rows) << "paper sources " << int(c.paperSources);
    }
}

TEST(PaperTrayRows, TheListIsAsTallAsItsRowsUpToSix) {
    const struct {
        int rows;
        int height;
    } cases[] = {{0, 30}, {1, 50}, {3, 90}, {6, 150}, {7, 150}, {13, 150}};
    for (const auto& c : cases) {
        // With rows of 20 and a header of 22 the height is 30 plus 20 for each row, up to six
        // rows. Three rows give 30 + 60 = 90, six give 150, and 7 or 13 rows stay at 150.
        EXPECT_EQ(kestrum::TrayListHeight(20, 22, c.rows), c.height) << c.rows << " rows";
    }
}

TEST(PaperTrayRows, TheAutoRowGoesFirstInBothDirections) {
    constexpr std::int64_t kAuto = kestrum::kAutoTray;
    // The third argument says whether the list sorts in descending order. The list then reverses
    // the answer it gets, so the rule returns it already reversed and Auto still ends up first.
    EXPECT_EQ(AutoRowPrecedes(kAuto, 3, false), true);
    EXPECT_EQ(AutoRowPrecedes(kAuto, 3, true), false) << "the list reverses the answer";
    EXPECT_EQ(AutoRowPrecedes(3, kAuto, false), false);
    EXPECT_EQ(AutoRowPrecedes(3, kAuto, true), true) << "the list reverses the answer";
    // No value means that neither row is Auto, which leaves the order to the comparison of the
    // sorted column.
    EXPECT_EQ(AutoRowPrecedes(2, 3, false), std::nullopt);
    EXPECT_EQ(AutoRowPrecedes(3, 2, true), std::nullopt);
}

TEST(PaperTrayRows, TheDevicesPaperNameAppliesWhileTheMediaAgree) {
    device::DeviceTrayInfo reported;
    // A reported value counts only when its known flag is set. Colour and punching have no flag
    // here, so the record's colour 4 is compared with nothing.
    reported.trayNameKnown = 1;
    reported.typeKnown = 1;
    reported.type = 1;  // Plain
    reported.weightKnown = 1;
    reported.weight = 3;
    settings::TrayMedia media;
    media.mediaType = 1;
    media.mediaWeight = 3;
    media.mediaColor = 4;
    media.mediaPrepunched = 0;
    EXPECT_TRUE(kestrum::DevicePaperNameApplies(reported, media)) << "colour and punching were not reported";

    settings::TrayMedia coated = media;
    coated.mediaType = 2;
    EXPECT_FALSE(kestrum::DevicePaperNameApplies(reported, coated)) << "the record holds another type";

    settings::TrayMedia open = media;
    // A default TrayMedia holds the value for a type left open. It agrees with whatever type the
    // device reports.
    open.mediaType = settings::TrayMedia{}.mediaType;
    EXPECT_TRUE(kestrum::DevicePaperNameApplies(reported, open)) << "the record leaves the type open";

    device::DeviceTrayInfo punched = reported;
    punched.prepunchedKnown = 1;
    punched.prepunched = 1;
    // Once the device reports punching, its 1 contradicts the 0 in the record and the name no
    // longer applies.
    EXPECT_FALSE(kestrum::DevicePaperNameApplies(punched, media));
}

TEST(PaperTrayRows, AWeightLosesOnlyTheUnitItEndsWith) {
    const struct {
        std::wstring weight;
        std::wstring unit;
        std::wstring shown;
    } cases[] = {
        {L"64-80 g/m\u00b2", L"g/m\u00b2", L"64-80"}, {L"62-74 g/m2", L"g/m\u00b2", L"62-74 g/m2"},
        {L"  81-91 lb Bond ", L"Bond ", L"81-91 lb"}, {L"Bond", L"Bond", L"Bond"},
        {L"No Setting", L"g/m\u00b2", L"No Setting"}, {L"g/m\u00b2", L"g/m\u00b2 extra", L"g/m\u00b2"},
    };
    // Spaces around the weight and after the unit do not count. The unit stays when removing it
    // would leave nothing, as for Bond, when it is spelled differently, as in g/m2, and when it is
    // longer than the text.
    for (const auto& c : cases) EXPECT_EQ(kestrum::WeightWithoutUnit(c.weight, c.unit), c.shown);
}

TEST(PaperTrayRows, EachTrayIsNamedByItsOwnRow) {
    const struct {
        std::int32_t tray;
        const char* key;
    } cases[] = {{0, "L10N_PAPER_LBL_AUTO"},        {1, "L10N_PAPER_LBL_TRAY1"}, {11, "L10N_PAPER_LBL_TRAY11"},
                 {12, "L10N_PAPER_LBL_ROLLFEEDER"}, {13, "L10N_PAPER_LBL_AUTO"}, {-1, "L10N_PAPER_LBL_AUTO"}};
    // Trays outside 0 to 12 fall back to the name of Auto, as 13 and -1 show. The keys are C
    // strings, so they are compared by content and not by address.
    for (const auto& c : cases) EXPECT_STREQ(settings::BuiltinTextKey(kestrum::TrayNameRow(c.tray)), c.key) << c.tray;
}

}  // namespace
