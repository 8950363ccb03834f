/*
 * Fixes the byte layout of the private part and the rules for reading one that may be damaged or
 * cut short. The extent comes first: it says how many bytes may be read from the part's start. The
 * check for a current part and the search for the record both take that extent together with the
 * pointer and answer within it.
 */
#include "driver-shared/devmode/private_devmode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "hosts/ps-driver/devmode/devmode_buffer.h"
#include "settings/defaults/default_record.h"
#include "settings/record/byte_order.h"
#include "settings/schema/schema_signature.h"
#include "tests/driver-shared/driver_test_support.h"

namespace {

using driver_shared::PartBytes;

void StoreWord(std::vector<std::uint8_t>& part, std::uint32_t offset, std::uint32_t value) {
    settings::StoreLittleEndian32(part.data() + offset, value);
}

TEST(PrivateDevmode, FreshPartHasTheHeaderAndTheDefaultRecord) {
    // Filled with a value other than zero, so the zeros expected at bytes 20 to 22 must have been
    // written by the initialisation.
    std::vector<std::uint8_t> part(driver_shared::kPrivateDevmodeSize, 0xEE);
    driver_shared::InitPrivateDevmode(part.data());
    const std::uint8_t* p = part.data();
    EXPECT_EQ(settings::LoadLittleEndian32(p + 0), 25580u);
    EXPECT_EQ(std::memcmp(p + 4, "NTWD", 4), 0);
    EXPECT_EQ(settings::LoadLittleEndian32(p + 8), settings::SchemaSignature());
    EXPECT_EQ(settings::LoadLittleEndian32(p + 12), 0xFFFFFFFFu);
    EXPECT_EQ(settings::LoadLittleEndian32(p + 16), 11u);
    EXPECT_EQ(p[20], 0);
    EXPECT_EQ(p[21], 0);
    EXPECT_EQ(p[22], 0);
    EXPECT_EQ(driver_test::RecordOfPart(p), settings::DefaultCoreData());
    EXPECT_TRUE(driver_shared::IsCurrentPrivateDevmode({p, part.size()}));
}

TEST(PrivateDevmode, CurrentOnlyWithEveryHeaderWordAndTheWholePartAtHand) {
    // Every row spoils one word of a fresh part or shortens the extent. The size field may be
    // larger than the part but not smaller, while the other words must match exactly. The value in
    // the "other signature" row holds the letters of the tag in reverse byte order.
    const struct {
        const char* what;
        std::uint32_t offset;
        std::uint32_t value;
        std::uint64_t extent;
        bool current;
    } cases[] = {
        {"fresh", 0, 25580, 25580, true},
        {"larger size field", 0, 30000, 25580, true},
        {"size field one short", 0, 25579, 25580, false},
        {"other signature", 4, 0x4E545744, 25580, false},
        {"other version", 8, settings::SchemaSignature() ^ 1, 25580, false},
        {"no extension tag", 12, 0, 25580, false},
        {"other extension length", 16, 10, 25580, false},
        {"buffer one byte short", 0, 25580, 25579, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> part(driver_shared::kPrivateDevmodeSize);
        driver_shared::InitPrivateDevmode(part.data());
        StoreWord(part, c.offset, c.value);
        EXPECT_EQ(driver_shared::IsCurrentPrivateDevmode({part.data(), c.extent}), c.current);
    }
}

TEST(PrivateDevmode, RecordOffsetFollowsTheExtensionAndRejectsANegativeOne) {
    std::vector<std::uint8_t> part(64, 0);
    StoreWord(part, 12, 0xFFFFFFFF);
    StoreWord(part, 16, 11);
    // With the tag 0xFFFFFFFF at byte 12 the record follows the extension, which is counted from
    // that byte: 12 + 11 = 23, and below 12 + 40 = 52.
    EXPECT_EQ(driver_shared::PrivatePartRecordOffset({part.data(), 64}), 23u);
    StoreWord(part, 16, 40);
    EXPECT_EQ(driver_shared::PrivatePartRecordOffset({part.data(), 64}), 52u);
    // Negative when read as a signed number, so there is no offset at all.
    StoreWord(part, 16, 0x80000000);
    EXPECT_FALSE(driver_shared::PrivatePartRecordOffset({part.data(), 64}));
    // Without the tag the word at 16 is no length but the start of the record, so its present
    // value does not matter.
    StoreWord(part, 12, 7);
    EXPECT_EQ(driver_shared::PrivatePartRecordOffset({part.data(), 64}), 16u);
    EXPECT_FALSE(driver_shared::PrivatePartRecordOffset({part.data(), 15}));
}

TEST(PrivateDevmode, ExtentIsBoundedByTheDevmodeThePartLiesIn) {
    psdriver::DevmodeBuffer devmode(1000);
    std::uint8_t* part = devmode.PluginPart().data();
    const std::uint8_t* end = devmode.Bytes().data() + devmode.Bytes().size();
    settings::StoreLittleEndian32(part, 25580);
    // The smaller of the size field and the bytes left in the DEVMODE counts: 1000 of the claimed
    // 25580 here, and 400 once the field says 400.
    EXPECT_EQ(driver_shared::PrivatePartExtent(devmode.Public(), part), 1000u);
    settings::StoreLittleEndian32(part, 400);
    EXPECT_EQ(driver_shared::PrivatePartExtent(devmode.Public(), part), 400u);
    // Outside a DEVMODE only the size field tells.
    EXPECT_EQ(driver_shared::PrivatePartExtent(nullptr, part), 400u);
    // A part whose size field would run past the DEVMODE's end.
    EXPECT_EQ(driver_shared::PrivatePartExtent(devmode.Public(), end - 3), 0u);
    EXPECT_EQ(driver_shared::PrivatePartExtent(devmode.Public(), nullptr), 0u);
}

TEST(PrivateDevmode, APartBeyondTheDevmodeHasNoExtent) {
    // The DEVMODE claims 85 + 511 bytes of a longer buffer; the bytes after
    // them look like the size field of a whole part.
    std::vector<std::uint8_t> bytes(1000, 0);
    auto* devmode = reinterpret_cast<DEVMODEW*>(bytes.data());
    devmode->dmSize = 85;
    devmode->dmDriverExtra = 511;
    // Byte 596 of 1000: the vector goes on there, so only the DEVMODE's own size words can tell
    // that the part lies outside.
    std::uint8_t* end = bytes.data() + 85 + 511;
    settings::StoreLittleEndian32(end, 25580);
    EXPECT_EQ(driver_shared::PrivatePartExtent(devmode, end), 0u);
    EXPECT_EQ(driver_shared::PrivatePartExtent(devmode, end + 100), 0u);
    // Nor does a part that begins before the DEVMODE.
    auto* later = reinterpret_cast<DEVMODEW*>(bytes.data() + 8);
    later->dmSize = 85;
    later->dmDriverExtra = 511;
    // Written at byte 0, eight bytes ahead of the second DEVMODE, so a plausible size field is
    // there to be refused.
    settings::StoreLittleEndian32(bytes.data(), 25580);
    EXPECT_EQ(driver_shared::PrivatePartExtent(later, bytes.data()), 0u);
}

}  // namespace
