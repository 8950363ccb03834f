/*
 * Checks the writer and reader that step through a byte buffer, and the text reader that works on
 * a bare offset. The writer's and reader's offset moves on by the size of an item even when the
 * item does not fit, so a writer ends with the length it needed and a reader shows that it ran
 * past the end. A caller can therefore run a whole sequence of calls and ask once afterwards,
 * through Succeeded or Within.
 */
#include "settings/lists/byte_cursor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "settings/lists/terminated_text.h"

namespace settings {
namespace {

// Takes 1 + 2 + 4 + 3 = 10 bytes, the text's NUL included.
void WriteSample(ByteWriter& writer) {
    writer.PutByte(0x11);
    writer.PutBigEndian16(0x2233);
    writer.PutBigEndian32(0x44556677);
    writer.PutTerminatedText("ab");
}

const std::vector<std::uint8_t> kSample = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 'a', 'b', 0};

TEST(ByteWriter, StoresWhatFitsAndCountsEveryByte) {
    // Numbers are stored whole or not at all; text bytes one by one.
    struct Case {
        std::uint64_t length;
        std::vector<std::uint8_t> stored;
    };
    const Case cases[] = {
        {10, kSample},
        {12, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 'a', 'b', 0, 0xEE, 0xEE}},
        {8, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 'a'}},
        {6, {0x11, 0x22, 0x33, 0xEE, 0xEE, 0xEE}},
        {2, {0x11, 0xEE}},
        {0, {}},
    };
    for (const Case& c : cases) {
        // 0xEE marks bytes left untouched. With length 6 the 32-bit number would take offsets 3 to
        // 6, one too many, so nothing of it is stored; the offset still moves to 7, which leaves
        // no place for the text.
        std::vector<std::uint8_t> buffer(c.length, 0xEE);
        ByteWriter writer(buffer.data(), c.length);
        WriteSample(writer);
        EXPECT_EQ(buffer, c.stored) << c.length;
        EXPECT_EQ(writer.Offset(), kSample.size());
        EXPECT_EQ(writer.Succeeded(), c.length >= kSample.size()) << c.length;
    }
}

TEST(ByteWriter, NullBufferMeasuresAndOmissionFails) {
    ByteWriter measure(nullptr, 100);
    WriteSample(measure);
    EXPECT_EQ(measure.Offset(), kSample.size());
    EXPECT_TRUE(measure.Succeeded());
    // An omission is remembered apart from the offset, so the writer fails although 10 bytes fit
    // in 100.
    measure.MarkOmitted();
    EXPECT_FALSE(measure.Succeeded());
}

TEST(ByteWriter, TextStopsAtItsFirstNul) {
    std::vector<std::uint8_t> buffer(4, 0xEE);
    ByteWriter writer(buffer.data(), buffer.size());
    writer.PutTerminatedText(std::string_view("a\0b", 3));
    EXPECT_EQ(buffer, (std::vector<std::uint8_t>{'a', 0, 0xEE, 0xEE}));
}

TEST(ByteWriter, OffsetSaturatesInsteadOfWrapping) {
    std::uint8_t buffer[4] = {};
    // Wrapping would bring the offset to 2, which would look like a fit in 4 bytes.
    ByteWriter writer(buffer, sizeof buffer, std::numeric_limits<std::uint64_t>::max() - 1);
    writer.PutBigEndian32(0xFFFFFFFF);
    EXPECT_EQ(writer.Offset(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(writer.Succeeded());
    EXPECT_EQ(buffer[0], 0);
}

TEST(ByteReader, MissingItemsReadAsFallbackAndEndTheData) {
    const std::uint8_t data[] = {0x12, 0x34, 0x56};
    ByteReader reader(data, sizeof data);
    EXPECT_EQ(reader.GetByte(), 0x12);
    EXPECT_EQ(reader.GetBigEndian16(), 0x3456);
    EXPECT_TRUE(reader.Within());
    EXPECT_FALSE(reader.HasMore());
    EXPECT_EQ(reader.GetBigEndian32(0xFFFFFFFF), 0xFFFFFFFFu);
    EXPECT_EQ(reader.Offset(), 7u);
    EXPECT_FALSE(reader.Within());

    // Only one byte is left at offset 2, and the number needs two.
    ByteReader partial(data, sizeof data, 2);
    EXPECT_EQ(partial.GetBigEndian16(), 0) << "a number cut by the end reads as missing";
    EXPECT_FALSE(partial.Within());

    // A null pointer counts as no data, whatever length comes with it.
    ByteReader none(nullptr, 100);
    EXPECT_EQ(none.GetByte(5), 5);
    EXPECT_FALSE(none.Within());
}

TEST(ReadTerminatedText, TextOrDefault) {
    const std::uint8_t data[] = {'a', 'b', 0, 'c', 0, 'd', 'e'};
    struct Case {
        std::uint64_t offset;
        std::string text;
        std::uint64_t after;
    };
    // A NUL found at once gives an empty text, not the default. Without a NUL the default is
    // returned and the offset moves to the end, 7.
    const Case cases[] = {
        {0, "ab", 3},     {2, "", 3}, {3, "c", 5}, {5, "dflt", 7},  // no NUL before the end
        {7, "dflt", 7},                                             // at the end
        {20, "dflt", 20},                                           // past the end: the offset stays
    };
    for (const Case& c : cases) {
        std::uint64_t offset = c.offset;
        EXPECT_EQ(ReadTerminatedText(data, sizeof data, offset, "dflt"), c.text) << c.offset;
        EXPECT_EQ(offset, c.after) << c.offset;
    }
}

}  // namespace
}  // namespace settings
