/*
 * Checks the words that PJL uses for trays, media, tab paper and relay values, and the
 * comma-separated value of a per-page set built from them. The name lookups are called directly,
 * with fallbacks for numbers outside their tables. The fixture for per-page sets keeps one job
 * record; a test changes the record or the entry and reads back one field of the value, which
 * shows whether the entry or the job decided it.
 */
#include "plugin-render/pjl/pjl_value_names.h"

#include <gtest/gtest.h>

#include <string>

#include "plugin-render/pjl/pjl_per_page_set.h"
#include "settings/defaults/default_record.h"
#include "settings/lists/relay/relay_server_setting.h"
#include "settings/paper/tray_index_map.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

TEST(PjlValueNames, TraysMediaAndRelayTypes) {
    namespace slot = values::InputSlot;
    namespace pageSize = values::PageSize;
    // Automatic, the missing tray id and numbers out of range on both sides share one fallback.
    for (int tray : {int{slot::kAuto}, settings::kNoTrayId, 200, -1})
        EXPECT_EQ(ostrak::TrayPjlName(tray), "AUTO") << tray;
    EXPECT_EQ(ostrak::TrayPjlName(slot::kTray11), "TRAY11");
    EXPECT_EQ(ostrak::TrayPjlName(slot::kRollFeeder), "FEEDER");
    EXPECT_EQ(ostrak::TrayPjlName(15), "PITRAY3");
    EXPECT_EQ(ostrak::TrayPjlName(18), "PBTRAY");
    EXPECT_EQ(ostrak::MediaTypePjlName(values::MediaTypeAuto::kEmbossed), "EMBOSSED");
    // kCount lies just past the last real value, so it tests the upper bound; the -3 below tests
    // the lower one.
    EXPECT_EQ(ostrak::MediaTypePjlName(values::MediaTypeAuto::kCount), "NOSET");
    EXPECT_EQ(ostrak::MediaWeightPjlName(values::MediaWeightAuto::kThick7), "THICK7");
    EXPECT_EQ(ostrak::MediaColorPjlName(values::MediaColorAuto::kCount), "NOSET");
    EXPECT_EQ(ostrak::MediaColorPjlName(-3), "NOSET");
    EXPECT_EQ(ostrak::TabPaperPjlName(pageSize::kTNA4Tab1), "A4TAB");
    EXPECT_EQ(ostrak::TabPaperPjlName(pageSize::kTNA4Tab2), "A4TAB15MM");
    EXPECT_EQ(ostrak::TabPaperPjlName(pageSize::kTNLetterTab), "LETTERTAB");
    // Tab paper falls back to a real name instead of NOSET.
    EXPECT_EQ(ostrak::TabPaperPjlName(pageSize::kCount), "A4TAB");
    EXPECT_EQ(ostrak::RelayTypePjlName(settings::kRelayTextValue), "STRING");
    EXPECT_EQ(ostrak::RelayTypePjlName(settings::kRelayStaticTextValue), "STRING");
    EXPECT_EQ(ostrak::RelayTypePjlName(settings::kRelaySelectionValue), "STATICSELECT");
}

TEST(PjlValueNames, TrayMediaComeFromTheGivenMediaOrTheTraysFields) {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::MediaTypeTray4>(record, values::MediaTypeTray4::kBond);
    // An empty optional sends the lookup to the record's fields for the tray. Tray 4 has them;
    // tray 14 gets the fallbacks NOSET and OFF.
    const std::optional<settings::TrayMedia> none;
    EXPECT_EQ(ostrak::TrayMediaTypePjlName(4, record, none), "BOND");
    EXPECT_EQ(ostrak::TrayMediaTypePjlName(14, record, none), "NOSET");
    EXPECT_EQ(ostrak::TrayPrepunchedPjlName(14, record, none), "OFF");
    // Given media supply a name even for tray 14, which had none from the record, and serve tray 4
    // in the same way.
    const std::optional<settings::TrayMedia> coated = settings::TrayMedia{3, 6, 2, 1};
    EXPECT_EQ(ostrak::TrayMediaTypePjlName(14, record, coated), "COATED2");
    EXPECT_EQ(ostrak::TrayMediaWeightPjlName(4, record, coated), "THICK3");
    EXPECT_EQ(ostrak::TrayMediaColorPjlName(4, record, coated), "CLEAR");
    EXPECT_EQ(ostrak::TrayPrepunchedPjlName(4, record, coated), "ON");
}

class PerPageSetValue : public testing::Test {
protected:
    // The defaults are a valid page text and side, so a test only passes what it is about. The
    // record is read at the time of the call, so changes made to it before count.
    std::string value(ostrak::PerPageSetEntry entry, std::optional<std::string_view> pages = "3",
                      std::optional<std::string_view> side = "LEFT") {
        return ostrak::BuildPerPageSetValue(entry, side, pages, record);
    }
    // The fields 3 (duplex), 9 (tab), 10 (staple) and 11 (punch).
    static std::string field(const std::string& value, int index) {
        // Fields count from 1, and each round moves to just behind the next comma. The page text
        // may hold commas but stands last, so it does not shift the fields before it. An index
        // past the last field would make npos + 1 wrap to 0 and start over at the first one.
        std::size_t at = 0;
        for (int i = 1; i < index; ++i) at = value.find(',', at) + 1;
        return value.substr(at, value.find(',', at) - at);
    }

    settings::CoreData record = settings::DefaultCoreData();
};

TEST_F(PerPageSetValue, DuplexFollowsThePageTypeBeforeTheJob) {
    // The job must be two-sided here: only then does an OFF prove that the page type overruled it.
    ASSERT_EQ(settings::Get<field::Duplex>(record), values::Duplex::kTrue);
    const std::pair<std::uint8_t, const char*> cases[] = {{0, "ON"}, {1, "OFF"}, {2, "OFF"}, {3, "OFF"},
                                                          {4, "ON"}, {5, "OFF"}, {6, "ON"},  {7, "ON"}};
    for (const auto& [type, duplex] : cases) {
        ostrak::PerPageSetEntry entry;
        entry.pageType = type;
        EXPECT_EQ(field(value(entry), 3), duplex) << int(type);
    }
    ostrak::PerPageSetEntry blank;
    blank.pageType = 1;
    // One value is compared in full, which fixes the order of its 13 fields that the index lookups
    // rely on.
    EXPECT_EQ(value(blank), "BLANK,LEFT,OFF,AUTO,NOSET,NOSET,NOSET,OFF,NONE,OFF,OFF,CONT,3");
}

TEST_F(PerPageSetValue, OnlyPrintedTabsCarryTheirTabCount) {
    // Tab set 0 takes its count from the first field and tab set 1 from the second. Five tabs give
    // TAB5, a single tab gives TAB without a number.
    settings::Set<field::Tab1NumOfTabs>(record, 5);
    settings::Set<field::Tab2NumOfTabs>(record, 1);
    ostrak::PerPageSetEntry tab;
    tab.pageType = 5;
    tab.tabSet = 0;
    EXPECT_EQ(field(value(tab), 9), "TAB5");
    tab.tabSet = 1;
    EXPECT_EQ(field(value(tab), 9), "TAB");
    tab.tabSet = 2;
    EXPECT_EQ(field(value(tab), 9), "NONE");
    // The same tab set 0 that gave TAB5 for page type 5 gives NONE for type 6, so the type is
    // checked before the set.
    tab.pageType = 6;
    tab.tabSet = 0;
    EXPECT_EQ(field(value(tab), 9), "NONE");
}

TEST_F(PerPageSetValue, StapleAndPunchCodesAndTheJobsOwn) {
    struct Case {
        std::uint8_t staple, binding, stitch, code;
        const char* word;
    };
    // Code 1 is OFF and code 7 a fixed word, while code 4 picks its corner from the job's binding:
    // right gives RIGHT1POINT, top gives LEFT1POINT. Code 0 uses the job's own staple, or its
    // stitch where no staple is set, and is OFF if both are none.
    const Case staples[] = {
        {values::Staple::kNone, values::Binding::kLeft, values::Stitch::kNone, 1, "OFF"},
        {values::Staple::kNone, values::Binding::kLeft, values::Stitch::kNone, 7, "ANY2POINTPITCH1"},
        {values::Staple::kNone, values::Binding::kRight, values::Stitch::kNone, 4, "RIGHT1POINT"},
        {values::Staple::kNone, values::Binding::kTop, values::Stitch::kNone, 4, "LEFT1POINT"},
        {values::Staple::k1StapleRight, values::Binding::kLeft, values::Stitch::kNone, 0, "RIGHT1POINT"},
        {values::Staple::k1Staple, values::Binding::kRight, values::Stitch::kNone, 8, "RIGHT1POINT"},
        {values::Staple::k2StaplesWide, values::Binding::kLeft, values::Stitch::kNone, 0, "ANY2POINTPITCH3"},
        {values::Staple::kNone, values::Binding::kLeft, values::Stitch::k2Positions, 0, "CENTER"},
        {values::Staple::kNone, values::Binding::kLeft, values::Stitch::k4Positions, 0, "CENTER4POINT"},
        {values::Staple::kNone, values::Binding::kLeft, values::Stitch::kNone, 0, "OFF"},
    };
    for (const Case& c : staples) {
        // All three fields are set for each case because the record is shared by the whole loop.
        settings::Set<field::Staple>(record, c.staple);
        settings::Set<field::Binding>(record, c.binding);
        settings::Set<field::Stitch>(record, c.stitch);
        ostrak::PerPageSetEntry entry;
        entry.stapleCode = c.code;
        EXPECT_EQ(field(value(entry), 10), c.word) << int(c.staple) << " " << int(c.code);
    }
    const std::pair<std::uint8_t, const char*> jobPunches[] = {
        {values::Punch::kNone, "OFF"}, {values::Punch::k2Holes, "2"}, {values::Punch::kGBCStreampunch, "10"}};
    for (const auto& [punch, word] : jobPunches) {
        settings::Set<field::Punch>(record, punch);
        // An entry with default values leaves the punch to the job.
        EXPECT_EQ(field(value({}), 11), word);
    }
    // With a job of four holes, the "10" and "OFF" below can only come from the entry's own codes
    // 5 and 1.
    settings::Set<field::Punch>(record, values::Punch::k4Holes);
    ostrak::PerPageSetEntry own;
    own.punchCode = 6;
    EXPECT_EQ(field(value(own), 11), "4");
    own.punchCode = 5;
    EXPECT_EQ(field(value(own), 11), "10");
    own.punchCode = 1;
    EXPECT_EQ(field(value(own), 11), "OFF");
}

TEST_F(PerPageSetValue, PageTextOfTwentyCharactersAtMostAndASide) {
    // Exactly at the limit. One character more empties the whole value; the text is not cut, which
    // could have named a wrong page.
    const std::string twenty = "1,3,5,7,9,11,13,1517";
    ASSERT_EQ(twenty.size(), 20u);
    EXPECT_TRUE(value({}, twenty).ends_with(",CONT," + twenty));
    EXPECT_EQ(value({}, twenty + "9"), "");
    EXPECT_EQ(value({}, std::nullopt), "");
    // Empty page text is valid and leaves the last field empty, while missing text gives no value.
    // For the side, empty and missing both give none.
    EXPECT_TRUE(value({}, "").ends_with(",CONT,"));
    EXPECT_EQ(value({}, "3", ""), "");
    EXPECT_EQ(value({}, "3", std::nullopt), "");
}

}  // namespace
