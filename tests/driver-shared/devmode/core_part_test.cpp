/*
 * Checks the functions that reach into the core part, the private bytes that follow a DEVMODE's
 * public part: single bytes, the custom page size, and the layout flag at offset 124. Access
 * depends on the "PRIV" tag at the start of that part and on the lengths given in dmSize and
 * dmDriverExtra. The tests therefore alter those three things around the exact limits and check
 * that a refused call changes nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "driver-shared/devmode/core_layout_flag.h"
#include "driver-shared/devmode/core_private_part.h"
#include "hosts/ps-driver/devmode/core_part_model.h"
#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "settings/defaults/default_record.h"
#include "settings/lists/pages/page_exception.h"
#include "settings/record/byte_order.h"
#include "settings/record/core_data_fields.h"

namespace {

namespace field = settings::field;

// A DEVMODE whose extra bytes are only the core part, of the given length.
psdriver::DevmodeBuffer DevmodeWithCorePart(WORD driverExtra) {
    // Only the stated length changes, not the buffer behind it, so a test can set a limit anywhere
    // inside memory that exists.
    psdriver::DevmodeBuffer devmode(0);
    devmode.Public()->dmDriverExtra = driverExtra;
    return devmode;
}

// A default record with one tab sheet entry, for page 3, and the given image shift; the layout
// flag depends on these two together.
settings::CoreData WithTabEntry(std::uint8_t tabImageShift) {
    settings::CoreData record = settings::DefaultCoreData();
    settings::PageExceptionList list;
    settings::PageException tab;
    tab.kind = settings::kTabSheetKind;
    tab.pages.ranges.push_back({3, 3});
    list.entries.push_back(tab);
    // The list affects the record only once it is encoded into the field's bytes.
    EXPECT_TRUE(
        list.Encode(settings::FieldBytes<field::PageSpecificTrays>(record).data(), field::PageSpecificTrays::kSize));
    settings::Set<field::TabImageShift>(record, tabImageShift);
    return record;
}

// Offsets start at 0, so a part of 124 bytes ends at offset 123 and refuses offset 124, while one
// of 125 bytes accepts it.
TEST(CorePrivatePart, BytesAreTouchedOnlyInsideAPrivPart) {
    psdriver::DevmodeBuffer exact = DevmodeWithCorePart(124);
    EXPECT_FALSE(driver_shared::SetCorePrivateByte(exact.Public(), 124, 1));
    EXPECT_FALSE(driver_shared::GetCorePrivateByte(exact.Public(), 124));
    // Where the flag's byte lies outside the part, the update reports 0.
    EXPECT_EQ(driver_shared::UpdateCoreLayoutFlag(exact.Public(), &settings::DefaultCoreData()), 0);

    psdriver::DevmodeBuffer longer = DevmodeWithCorePart(125);
    EXPECT_TRUE(driver_shared::SetCorePrivateByte(longer.Public(), 124, 7));
    EXPECT_EQ(longer.CorePart()[124], 7);

    // Length alone is not enough: with another tag the same write is refused and the 7 stays.
    std::memcpy(longer.CorePart().data(), "PRIX", 4);
    EXPECT_FALSE(driver_shared::SetCorePrivateByte(longer.Public(), 124, 1));
    EXPECT_EQ(longer.CorePart()[124], 7);
    EXPECT_FALSE(driver_shared::GetCorePrivateByte(nullptr, 0));
}

// The second value ends at byte 380 of the DEVMODE. The public part's 220 bytes plus 160 extra
// just reach that, while 159 extra give 379 and are refused.
TEST(CorePrivatePart, CustomPageSizeIsReadAndWrittenOnlyInAFullDevmodeWithBothValuesInThePart) {
    const struct {
        const char* what;
        WORD size;
        WORD driverExtra;
        const char* tag;
        bool touched;
    } cases[] = {
        {"full public part, both values inside", sizeof(DEVMODEW), 160, "PRIV", true},
        {"size plus extra 379", sizeof(DEVMODEW), 159, "PRIV", false},
        {"shorter public part", sizeof(DEVMODEW) - 4, 320, "PRIV", false},
        {"foreign core part", sizeof(DEVMODEW), 320, "PRIX", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        psdriver::DevmodeBuffer devmode(0);
        psdriver::SetCoreCustomPageSize(devmode.CorePart(), 210000, 297000);
        std::memcpy(devmode.CorePart().data(), c.tag, 4);
        devmode.Public()->dmSize = c.size;
        devmode.Public()->dmDriverExtra = c.driverExtra;
        // The eight bytes include the four of the tag, so this case is refused for its public size
        // and not for a missing tag.
        if (c.size != sizeof(DEVMODEW)) {
            // Keep the core part where the shorter public part says it is.
            std::memmove(devmode.Bytes().data() + c.size, devmode.CorePart().data(), 8);
        }
        // Taken after the case is set up and before the read, so the comparison below covers both
        // the read and the write.
        const std::vector<std::uint8_t> before(devmode.Bytes().begin(), devmode.Bytes().end());
        const auto size = driver_shared::ReadCoreCustomPageSize(devmode.Public());
        ASSERT_EQ(size.has_value(), c.touched);
        EXPECT_EQ(driver_shared::WriteCoreCustomPageSize(devmode.Public(), {100, 200}), c.touched);
        if (c.touched) {
            // The size was read before the write, so it still holds the old values while the
            // buffer already has the new ones.
            EXPECT_EQ(size->width, 210000u);
            EXPECT_EQ(size->length, 297000u);
            EXPECT_EQ(settings::LoadLittleEndian32(devmode.Bytes().data() + 372), 100u);
            EXPECT_EQ(settings::LoadLittleEndian32(devmode.Bytes().data() + 376), 200u);
        } else {
            EXPECT_TRUE(std::equal(before.begin(), before.end(), devmode.Bytes().begin()));
        }
    }
}

// A layout, an n-up setting or a tab sheet entry raises the flag, except that a tab entry with
// image shift 1 leaves it at 0.
TEST(CoreLayoutFlag, FollowsLayoutNupAndTabSheetsWithoutImageShift) {
    settings::CoreData nup = settings::DefaultCoreData();
    settings::Set<field::NUpCount>(nup, 1);
    settings::CoreData layout = settings::DefaultCoreData();
    settings::Set<field::Layout>(layout, 2);
    const struct {
        const char* what;
        settings::CoreData record;
        std::uint8_t flag;
    } cases[] = {
        {"defaults", settings::DefaultCoreData(), 0},
        {"n-up", nup, 1},
        {"layout", layout, 1},
        {"tab entry without image shift", WithTabEntry(0), 1},
        {"tab entry with image shift", WithTabEntry(1), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        psdriver::DevmodeBuffer devmode = DevmodeWithCorePart(psdriver::kCorePartLength);
        // Neither possible result, so the cases that expect 0 also prove that the byte was
        // written.
        devmode.CorePart()[124] = 0xEE;
        EXPECT_EQ(driver_shared::UpdateCoreLayoutFlag(devmode.Public(), &c.record), c.flag);
        EXPECT_EQ(devmode.CorePart()[124], c.flag);
    }
}

}  // namespace
