/*
 * Checks the record that DefaultCoreData hands out: its header, the values and texts of its
 * fields, the zero bytes behind the texts, and what threads racing for the first call get to see.
 * Most expected values are literals kept apart from the tested code. The exceptions follow the
 * machine or the build: page size and tab paper start from LocaleDefaultPageSize, and the password
 * text comes from GetBuildSettings. The tests read the one shared record through const references,
 * so none of them can disturb another.
 */
#include "settings/defaults/default_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "settings/defaults/field_defaults.h"
#include "settings/platform/locale_defaults.h"
#include "settings/schema/schema_signature.h"
#include "settings/util/build_settings.h"
#include "tests/settings/record/record_test_support.h"

namespace settings {
namespace {

using testing::FieldNamed;
using testing::FieldText;

// The tab paper that goes with the locale's page size: the letter tab for
// Letter and Legal, the A4 tab for A3 and A4.
struct LocaleTabDefaults {
    // An index as Tab1PageSize and Tab2PageSize store it. Its numbering is not that of PageSize:
    // the letter tab is 2 here, while the inch pages are 17 and 12 there.
    std::uint32_t pageSize;
    std::uint32_t height;
};

LocaleTabDefaults ExpectedTabDefaults() {
    const std::int32_t pageSize = LocaleDefaultPageSize();
    // Every index other than these two takes the A4 tab, so a page size of 1 gives {0, 403000} and
    // 17 gives {2, 343000}.
    const bool inch = pageSize == 17 || pageSize == 12;
    return inch ? LocaleTabDefaults{2, 343000} : LocaleTabDefaults{0, 403000};
}

TEST(DefaultCoreData, HoldsTheHeaderOfThisSchemaAndNoFavourite) {
    const CoreData& record = DefaultCoreData();
    // Two calls must return the same object, since callers may hold on to the reference instead of
    // copying the record.
    EXPECT_EQ(&record, &DefaultCoreData());
    EXPECT_EQ(record.SchemaSignature(), SchemaSignature());
    EXPECT_EQ(record.FavoriteIndex(), 0);
    EXPECT_EQ(record.FavoriteCheck(), 0xFFFFFFFFu);
    EXPECT_EQ(record.Bytes()[5], 0xFF);
}

TEST(DefaultCoreData, HoldsTheDefaultOfEveryNamedField) {
    const CoreData& record = DefaultCoreData();
    const LocaleTabDefaults tab = ExpectedTabDefaults();
    struct Case {
        const char* field;
        std::uint32_t value;
    };
    // Values are compared as raw unsigned bits, which is why JobForm, Prepend and Append are
    // written as 0xFFFFFFFF and not as -1.
    const Case cases[] = {
        {"PageSize", static_cast<std::uint32_t>(LocaleDefaultPageSize())},
        {"Duplex", 1},
        {"PrintedSideFirst", 1},
        {"SquareFoldStrength", 2},
        {"CreaseSide", 1},
        {"Zoom", 100},
        {"DivideOutputPages", 1},
        {"OffsetPagesCount", 1},
        {"SlitPositionTop", 80000},
        {"CreasePosition1Value", 70000},
        {"CreasePosition4Value", 100000},
        {"MediaTypeTray5", 0},
        {"FrontCoverMediaType", 10},
        {"FrontCoverMediaWeight", 11},
        {"FrontCoverMediaColor", 7},
        {"FrontCoverMediaPrepunched", 2},
        {"BackCoverMediaType", 10},
        {"BackCoverMediaWeight", 11},
        {"BackCoverMediaColor", 7},
        {"BackCoverMediaPrepunched", 2},
        {"PIFrontSheets", 1},
        {"PerfectBindTrimSpine", 100000},
        {"TabImageShiftRange", 125000},
        {"Tab1PageSize", tab.pageSize},
        {"Tab2PageSize", tab.pageSize},
        {"Tab1NumOfTabs", 5},
        {"Tab2SpaceAbove", 340000},
        {"Tab1Height", tab.height},
        {"Tab2Height", tab.height},
        {"Tab1FontSize", 120},
        {"Tab2LineSpacing", 12},
        {"Tab1Position", 1},
        {"Tab2Position", 1},
        {"Resolution", 1},
        {"ScreenDot", 10},
        {"ScreenFreq", 20},
        {"ScreenAngle", 6},
        {"OtherScreenDot", 10},
        {"OtherScreenFreq", 18},
        {"OtherScreenAngle", 6},
        {"ImageDensity", 5},
        {"JobForm", 0xFFFFFFFF},
        {"JobFormResolution", 2},
        {"JobFormPageCount", 0},
        {"Prepend", 0xFFFFFFFF},
        {"PrependResolution", 2},
        {"Append", 0xFFFFFFFF},
        {"AppendResolution", 2},
        {"PrintPosition", 1},
        {"PageNumberingStartPage", 1},
        {"SetNumberingStartingNumber", 1},
        {"UserAuthenticationServer", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadFieldBits(record, FieldNamed(c.field)), c.value) << c.field;
}

TEST(DefaultCoreData, WritesDefaultTextsBoundedAndClearsEverythingElse) {
    const CoreData& record = DefaultCoreData();
    // Read from the build settings so that the test holds whichever text the build carries.
    const std::string password = GetBuildSettings().defaultPasswordText;
    struct Case {
        const char* field;
        std::string text;
    };
    const Case cases[] = {
        {"PageSizeName", ""},
        {"InputSlotPaperName", ""},
        {"FrontCoverPaperName", ""},
        {"Tab1FontName", DefaultTabFontName()},
        {"Tab2FontName", "Arial"},
        {"ToneCurve", "OFF"},
        {"OtherToneCurve", ""},
        {"WaitModeSecurePrintId", "NoName"},
        {"OutputMethodUserboxNumber", "0"},
        {"UserAuthenticationUserName", "NoName"},
        {"AccountTrackDepartmentName", "NoName"},
        {"RelayServerScreenId", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FieldText(record, c.field), c.text) << c.field;
    // Compared without printing: the build's password text is not shown.
    for (const char* field : {"WaitModePassword", "UserAuthenticationPassword", "AccountTrackPassword"})
        EXPECT_TRUE(FieldText(record, field) == password) << field;
    for (const FieldInfo& f : kCoreDataFields) {
        if (f.kind != FieldKind::A) continue;
        const std::uint8_t* bytes = record.Bytes() + f.offset;
        // For a text the check starts at the end of its characters, so "NoName" must be followed
        // by zeros from byte 6 on. A byte block has no text and must be zero from byte 0.
        const std::size_t used = f.storage == FieldStorage::Text ? FieldText(record, f.name).size() : 0;
        for (std::size_t i = used; i < f.size; ++i) ASSERT_EQ(bytes[i], 0) << f.name << " byte " << i;
    }
}

// Each test runs in a process of its own under CTest, so these callers are the
// first: none may see a record before it is complete.
TEST(DefaultCoreData, RacingFirstCallersAllSeeTheFinishedRecord) {
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    // Both vectors get their full size before a thread starts. Each thread then writes only its
    // own element, and no lock is needed.
    std::vector<CoreData> seen(kThreads);
    std::vector<const CoreData*> addresses(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value, because the loop changes it while earlier threads are
        // still running.
        threads.emplace_back([&, t] {
            // Holds each thread until all eight have arrived, so that the first calls overlap as
            // closely as possible.
            start.arrive_and_wait();
            const CoreData& record = DefaultCoreData();
            addresses[t] = &record;
            // The copy is taken at once, inside the thread. A look through the reference after the
            // join would show the finished record even if this caller had been given it half
            // filled.
            seen[t] = record;
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(addresses[t], &DefaultCoreData());
        EXPECT_EQ(std::memcmp(seen[t].Bytes(), DefaultCoreData().Bytes(), kCoreDataSize), 0) << "thread " << t;
    }
    // Equal copies alone could all be equally empty; the signature shows that the record they
    // match was really filled.
    EXPECT_EQ(DefaultCoreData().SchemaSignature(), SchemaSignature());
}

}  // namespace
}  // namespace settings
