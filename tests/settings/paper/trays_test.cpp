/*
 * Checks the way back from an option's tray index to a tray id, and the reading of a tray's media
 * settings from a record. Trays may share an index within a column; the first of them is the
 * answer, and kNoTrayId stands for no tray at all. The media tests fill the record by field name
 * with different values per tray, so that a read from the wrong tray shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/paper/tray_index_map.h"
#include "settings/paper/tray_media.h"
#include "settings/record/core_data_fields.h"

namespace settings {
namespace {

TEST(TrayIdFromPerfectBindTray, FindsTheFirstTrayWithThatIndex) {
    struct Case {
        std::int32_t index;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0, 1},          {11, 12},        {12, 13}, {13, 14},
        {14, 15},        {16, 17},        {17, 18}, {18, 0},  // one past the option's values: only Auto carries it
        {19, kNoTrayId}, {-1, kNoTrayId},
    };
    for (const Case& c : cases) EXPECT_EQ(TrayIdFromPerfectBindTray(c.index), c.expected) << c.index;
}

TEST(TrayIdFromPageTray, TheColumnHoldsTheTrayIdItself) {
    for (std::int32_t tray = 0; tray < kTrayIdCount; ++tray) EXPECT_EQ(TrayIdFromPageTray(tray), tray);
    EXPECT_EQ(TrayIdFromPageTray(19), kNoTrayId);
    EXPECT_EQ(TrayIdFromPageTray(-1), kNoTrayId);
}

TEST(TrayIdFromOptionIndex, SharedIndicesGiveTheFirstTray) {
    EXPECT_EQ(TrayIdFromOptionIndex(TrayColumn::InputSlot, 13), 13);
    // Tray 0 is searched first, so an index it shares with a later tray gives 0.
    EXPECT_EQ(TrayIdFromOptionIndex(TrayColumn::PIFrontCoverTray, 6), 0);
    EXPECT_EQ(TrayIdFromOptionIndex(TrayColumn::PIBackCoverTray, 2), 14);
    EXPECT_EQ(TrayIdFromOptionIndex(TrayColumn::HeaderPage, 1), 0);
    EXPECT_EQ(TrayIdFromOptionIndex(TrayColumn::FrontCoverTray, 13), 0);
    EXPECT_EQ(TrayIdFromOptionIndex(TrayColumn::Tab2Tray, 11), 0);
    EXPECT_EQ(TrayIdFromOptionIndex(TrayColumn::Tab1Tray, 10), 11);
}

// The position is the tray id, from 0 for Auto to 12 for RollFeeder. The names complete the field
// names built below, so neither order nor spelling may change.
const std::string kTrayNames[] = {"Auto",  "Tray1", "Tray2", "Tray3",  "Tray4",  "Tray5",     "Tray6",
                                  "Tray7", "Tray8", "Tray9", "Tray10", "Tray11", "RollFeeder"};

// An unknown name fails the test instead of leaving the record incomplete unnoticed. FAIL()
// returns from the function, which therefore has to return void.
void SetByName(CoreData& record, const std::string& name, std::uint8_t value) {
    for (const FieldInfo& info : kCoreDataFields) {
        if (info.name == name) {
            WriteFieldBits(record, info, value);
            return;
        }
    }
    FAIL() << "no field " << name;
}

// Each tray's media fields hold values of their own.
CoreData RecordWithMediaPerTray() {
    CoreData record;
    // Tray 3 gets 3, 23, 43 and 63. With 13 trays, steps of 20 keep the four ranges apart, so
    // mixed-up fields show as well as mixed-up trays.
    for (std::uint8_t tray = 0; tray < std::size(kTrayNames); ++tray) {
        SetByName(record, "MediaType" + kTrayNames[tray], tray);
        SetByName(record, "MediaWeight" + kTrayNames[tray], 20 + tray);
        SetByName(record, "MediaColor" + kTrayNames[tray], 40 + tray);
        SetByName(record, "MediaPrepunched" + kTrayNames[tray], 60 + tray);
    }
    return record;
}

TEST(GetTrayMedia, ReadsTheTraysOwnFieldsAndTheAutoTraysForAnyOtherTray) {
    const CoreData record = RecordWithMediaPerTray();
    for (std::int32_t tray = 0; tray <= 12; ++tray) {
        EXPECT_EQ(GetTrayMedia(tray, record), (TrayMedia{tray, 20 + tray, 40 + tray, 60 + tray})) << tray;
    }
    for (std::int32_t tray : {13, 18, -1, 255})
        EXPECT_EQ(GetTrayMedia(tray, record), (TrayMedia{0, 20, 40, 60})) << tray;
}

TEST(TrayMedia, AFreshValueHoldsTheValueCountsThatMeanAnyMedia) { EXPECT_EQ(TrayMedia{}, (TrayMedia{10, 11, 7, 2})); }

}  // namespace
}  // namespace settings
