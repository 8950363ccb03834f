/*
 * Checks the fixed byte layout of a stored paper entry by encoding one, looking at single bytes
 * and decoding it again, and checks how names at the limit of their field are treated.
 */
#include "settings/paper/paper_entry.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using Record = std::array<std::uint8_t, settings::kPaperEntrySize>;

TEST(PaperEntry, TheRecordKeepsItsFieldsAtTheirOffsetsLittleEndian) {
    settings::PaperEntry entry{1, 36, 0x01020304, 330000, "Poster", 0x7FFF};
    Record record;
    // Filled with a non-zero pattern first, so that padding the encoder failed to clear would
    // show.
    record.fill(0xEE);
    settings::EncodePaperEntry(entry, record);
    EXPECT_EQ(record[0], 1);
    EXPECT_EQ(record[4], 36);
    EXPECT_EQ(record[8], 0x04);
    EXPECT_EQ(record[11], 0x01);
    EXPECT_EQ(std::memcmp(&record[16], "Poster\0\0", 8), 0);
    EXPECT_EQ(record[143], 0) << "the name field is zero-filled";
    EXPECT_EQ(record[144], 0xFF);
    EXPECT_EQ(record[145], 0x7F);
    EXPECT_EQ(settings::DecodePaperEntry(record), entry);
}

TEST(PaperEntry, ANameIsCutToItsFieldAtACharacterBoundaryAndReadWithoutATerminator) {
    settings::PaperEntry entry;
    entry.name = std::string(126, 'a') + "\xC3\xA9";  // 128 bytes: the last character does not fit
    Record record;
    settings::EncodePaperEntry(entry, record);
    EXPECT_EQ(settings::DecodePaperEntry(record).name, std::string(126, 'a'));
    EXPECT_EQ(settings::BoundedPaperName(entry.name), std::string(126, 'a'));

    // Reading is more lenient than writing: the encoder leaves room for a terminator, but a field
    // full of 128 characters is read whole.
    std::memset(&record[16], 'z', settings::kPaperEntryNameSize);
    EXPECT_EQ(settings::DecodePaperEntry(record).name, std::string(128, 'z'));
}

}  // namespace
