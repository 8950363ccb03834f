/*
 * Exercises a fixed-layout block of printer fields, first through its raw bytes and then through
 * its setters and getters. A paper travels both ways: SetPaper writes a PaperEntry into the block,
 * and GetPaperEntry builds one from it. The entry holds sizes in thousandths of a millimetre and
 * the block in tenths, so A4's width is 210000 in one and 2100 in the other. Bits 0x4 and 0x8 of
 * the fields word say whether the paper length and width count. The custom size is a separate pair
 * of values that does not touch those bits.
 */
#include "ui/interface/dev_mode_summary.h"

#include <gtest/gtest.h>

#include <cstring>

#include "settings/platform/locale_defaults.h"

namespace {

TEST(DevModeSummary, KeepsItsFieldsAtTheirOffsetsLittleEndian) {
    summary::DevModeSummary block;
    // Stored low byte first, 0x10202 becomes 02 02 01 00, so bytes 0 and 2 tell the two byte
    // orders apart.
    block.SetFields(0x10202);
    block.SetPaperCode(0x7FFF);
    // Four different byte values, so that 04 at offset 154 and 01 at offset 157 fix both the place
    // and the order.
    block.SetCustomHeight(0x01020304);
    block.SetFormName(std::u16string(70, u'F'));
    const std::uint8_t* bytes = block.Bytes();
    EXPECT_EQ(bytes[0], 0x02);
    EXPECT_EQ(bytes[2], 0x01);
    EXPECT_EQ(bytes[4], 0xFF);
    EXPECT_EQ(bytes[5], 0x7F);
    EXPECT_EQ(bytes[154], 0x04);
    EXPECT_EQ(bytes[157], 0x01);
    EXPECT_EQ(bytes[16], 'F');
    EXPECT_EQ(bytes[16 + 2 * 63], 'F');
    // The name starts at byte 16 with two bytes a unit, so 64 units end at byte 143. Byte 144 must
    // stay 0 although 70 units were given. A full name has no terminator inside its 64 units, so
    // FormName() has to stop by count.
    EXPECT_EQ(bytes[16 + 2 * 64], 0);
    EXPECT_EQ(block.FormName(), std::u16string(64, u'F'));
}

TEST(DevModeSummary, DefaultsToTheLocalesPaperFromTheFormSource) {
    summary::DevModeSummary block;
    summary::InitDevModeSummary(block);
    // 0x202 has neither 0x4 nor 0x8: a fresh block names its paper by code alone, while the custom
    // size below is still filled in.
    EXPECT_EQ(block.Fields(), 0x202u);
    EXPECT_EQ(block.DefaultSource(), 15u);
    struct Expected {
        std::int32_t paperId;
        std::uint32_t code;
        std::uint32_t width;
        std::uint32_t height;
    };
    // Each row pairs a paper id with the code and size in tenths of a millimetre expected for it.
    // A run has a single locale default, so the loop skips the rows with other ids.
    const Expected expected[] = {{17, 1, 2159, 2794}, {12, 5, 2159, 3556}, {0, 8, 2970, 4200}, {1, 9, 2100, 2970}};
    for (const Expected& paper : expected) {
        if (paper.paperId != settings::LocaleDefaultPageSize()) continue;
        EXPECT_EQ(block.PaperCode(), paper.code);
        EXPECT_EQ(block.CustomWidth(), paper.width);
        EXPECT_EQ(block.CustomHeight(), paper.height);
    }
}

TEST(NearestDmPaperCode, TakesAnExactSizeFirstThenTheClosestAreaWithinAMillimetre) {
    EXPECT_EQ(summary::NearestDmPaperCode(2100, 2970), 9u);    // A4
    EXPECT_EQ(summary::NearestDmPaperCode(2159, 2794), 1u);    // Letter, the lowest of its codes
    EXPECT_EQ(summary::NearestDmPaperCode(2105, 2975), 9u);    // within 1 mm of A4
    EXPECT_EQ(summary::NearestDmPaperCode(2120, 2970), 256u);  // 2 mm off
}

}  // namespace

namespace {

// Builds an entry with its size in thousandths of a millimetre. The fields not set here, such as
// paperId, keep the defaults of PaperEntry.
settings::PaperEntry Entry(std::uint32_t kind, std::uint32_t code, std::uint32_t width, std::uint32_t height,
                           std::string name = "Paper") {
    settings::PaperEntry entry;
    entry.kind = kind;
    entry.paperCode = code;
    entry.width = width;
    entry.height = height;
    entry.name = std::move(name);
    return entry;
}

TEST(NearestDmPaperCode, ExactSizesThenTheNearestAreaWithinAMillimetreElseNone) {
    struct Case {
        std::uint32_t width;
        std::uint32_t height;
        std::uint32_t code;
    };
    // Sizes are tenths of a millimetre, so the limit is 10 on each side. 2110 x 2980 is exactly 10
    // off A4 both ways and still matches, while 2111 is 11 off and fails even though the height is
    // exact. 256 is the answer when nothing is near.
    const Case cases[] = {
        {2100, 2970, 9},    // A4, exact
        {2970, 2100, 77},   // A4 rotated has its own code
        {2105, 2975, 9},    // 0.5 mm off A4 each way
        {2110, 2980, 9},    // 1 mm off: still near
        {2111, 2970, 256},  // beyond 1 mm
        {1100, 2200, 27},   // DL and code 100 share the size: the first code
        {2160, 2795, 1},    // near Letter, which four codes share: the lowest
        {0, 0, 48},         // the two codes without a size
        {99999, 99999, 256},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(summary::NearestDmPaperCode(c.width, c.height), c.code) << c.width << " x " << c.height;
    }
}

TEST(DevModeSummaryPaper, ADeviceCustomPaperOrAUserSizeCarriesItsSizeRoundedHalfUp) {
    struct Case {
        settings::PaperEntry entry;
        std::uint32_t fields;
        std::uint32_t width;
        std::uint32_t length;
    };
    // Dividing by 100 rounds half up: 210049 gives 2100 and 210050 gives 2101. Carrying a size
    // adds 0xC to the fields, turning 0x10202 into 0x1020E. Kind 1, code 256 and kind 2 with code
    // 0 do so; code 9 and 0x7FFF do not. In the last row, adding 50 to 4294967295 in 32 bits would
    // wrap and give 0 instead of 42949673, and a height of 1 rounds to 0 but keeps its flag.
    const Case cases[] = {
        {Entry(0, 9, 210000, 297000, "A4"), 0x10202, 0, 0}, {Entry(1, 0, 210049, 297049), 0x1020E, 2100, 2970},
        {Entry(1, 0, 210050, 297050), 0x1020E, 2101, 2971}, {Entry(0, 256, 100000, 150000), 0x1020E, 1000, 1500},
        {Entry(2, 0x7FFF, 100000, 150000), 0x10202, 0, 0},  {Entry(2, 0, 4294967295u, 1), 0x1020E, 42949673, 0},
    };
    for (const Case& c : cases) {
        summary::DevModeSummary block;
        summary::InitDevModeSummary(block);
        // A leftover size and both size flags are planted first, so the rows that expect 0 show
        // that SetPaper clears them and does not merely leave them unset.
        block.SetPaperLength(1234);
        block.SetPaperWidth(5678);
        block.SetFields(block.Fields() | 0xC);
        // Read before SetPaper because the paper source and the custom size must survive a change
        // of paper.
        const std::uint32_t source = block.DefaultSource();
        const std::uint32_t customWidth = block.CustomWidth();
        block.SetPaper(c.entry);
        EXPECT_EQ(block.Fields(), c.fields) << c.entry.width;
        EXPECT_EQ(block.PaperWidth(), c.width) << c.entry.width;
        EXPECT_EQ(block.PaperLength(), c.length) << c.entry.width;
        EXPECT_EQ(block.PaperCode(), c.entry.paperCode);
        EXPECT_EQ(block.FormName(), std::u16string(c.entry.name.begin(), c.entry.name.end()));
        EXPECT_EQ(block.DefaultSource(), source);
        EXPECT_EQ(block.CustomWidth(), customWidth);
    }
}

TEST(DevModeSummaryPaper, AFormNameIsCutTo64UnitsWithoutSplittingACharacter) {
    summary::DevModeSummary block;
    // The last four bytes are one UTF-8 character that needs two UTF-16 units, making 65 units in
    // all. A plain cut at 64 would keep half of the pair, so the whole character goes and 63 units
    // remain.
    block.SetPaper(Entry(0, 9, 0, 0, std::string(63, 'n') + "\xF0\x9F\x93\x84"));
    EXPECT_EQ(block.FormName(), std::u16string(63, u'n'));
    block.SetPaper(Entry(0, 9, 0, 0, std::string(70, 'n')));
    EXPECT_EQ(block.FormName(), std::u16string(64, u'n'));
}

TEST(DevModeSummaryPaper, TheSummarysPaperAsAnEntry) {
    struct Case {
        const char* what;
        std::uint32_t code;
        std::uint32_t fields;
        std::uint32_t width;
        std::uint32_t length;
        const char16_t* name;
        std::uint32_t kind;
        std::uint32_t paperId;
    };
    // The code is tried first, then a name or a size can identify the paper. Kind 2 with paper id
    // 36 is the result when none of them does. Code 117 ends there even with A4's size present,
    // whereas code 118 lets the size decide and gives id 1.
    const Case cases[] = {
        {"A4 by its code", 9, 0x10002, 0, 0, u"A4", 0, 1},
        {"the PostScript custom size", 0x7FFF, 0x1000E, 2100, 2970, u"", 2, 1},
        {"a size without a code", 256, 0x1000E, 2100, 2970, u"", 0, 1},
        {"no code, no size, a name", 0, 0x10002, 0, 0, u"Letter", 0, 17},
        {"nothing to go by", 0, 0x10002, 0, 0, u"", 2, 36},
        {"code 118 skips its own size", 118, 0x1000E, 2100, 2970, u"", 0, 1},
        {"code 117 stands for its own size", 117, 0x1000E, 2100, 2970, u"", 2, 36},
        {"sizes without their flags", 256, 0x10002, 2100, 2970, u"", 2, 36},
    };
    for (const Case& c : cases) {
        summary::DevModeSummary block;
        block.SetFields(c.fields);
        block.SetPaperCode(c.code);
        block.SetPaperWidth(c.width);
        block.SetPaperLength(c.length);
        block.SetFormName(c.name);
        settings::PaperEntry entry;
        // The call succeeds even for the row with nothing to go by, which yields the custom entry.
        EXPECT_TRUE(block.GetPaperEntry(&entry));
        EXPECT_EQ(entry.kind, c.kind) << c.what;
        EXPECT_EQ(entry.paperId, c.paperId) << c.what;
        // The entry keeps the block's own code, even where the size found the paper: code 256
        // stays 256 beside paper id 1.
        EXPECT_EQ(entry.paperCode, c.code) << c.what;
        // A size is handed over only under its flag, times 100, so 2100 becomes 210000. A paper
        // found by code alone gets 0 here, not the known size of that paper.
        EXPECT_EQ(entry.width, (c.fields & 0x8) != 0 ? c.width * 100 : 0) << c.what;
        EXPECT_EQ(entry.height, (c.fields & 0x4) != 0 ? c.length * 100 : 0) << c.what;
        EXPECT_EQ(entry.name, std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name))) << c.what;
    }
}

TEST(DevModeSummaryPaper, SizesMatchWithinTheToleranceOnlyWhenTheSummaryHasThem) {
    summary::DevModeSummary block;
    block.SetFields(0xE);
    block.SetPaperWidth(2100);
    block.SetPaperLength(2970);
    EXPECT_TRUE(block.SizeMatches(210000, 297000, 0));
    // 2100 tenths stand for 210000, so both sides differ by exactly 500: the tolerance is
    // inclusive, and 501 on the next line is too much.
    EXPECT_TRUE(block.SizeMatches(210500, 296500, 500));
    EXPECT_FALSE(block.SizeMatches(210501, 297000, 500));
    // A requested width of 0 does not match, although the tolerance is larger than the whole
    // difference.
    EXPECT_FALSE(block.SizeMatches(0, 297000, 1000000));
    block.SetFields(0x6);
    EXPECT_FALSE(block.SizeMatches(210000, 297000, 0)) << "no width flag";
    block.SetFields(0xE);
    // A stored length of 0 counts as having no size, even with its flag set.
    block.SetPaperLength(0);
    EXPECT_FALSE(block.SizeMatches(210000, 297000, 1000000)) << "no length";
}

TEST(DevModeSummaryPaper, TheCustomSizeIsRescaledToTenthsHalfUp) {
    summary::DevModeSummary block;
    block.SetFields(0x202);
    struct Case {
        std::uint32_t width, height, units, tenthsWidth, tenthsHeight;
    };
    // The third number is the count of units in a millimetre, so the result is value * 10 / units:
    // 2970500 at 10000 is 2970.5 and becomes 2971. Units of 0 act like 1, turning 21 into 210
    // without a division by zero.
    for (const Case& c : {Case{210000, 297000, 1000, 2100, 2970}, Case{2100499, 2970500, 10000, 2100, 2971},
                          Case{21, 29, 0, 210, 290}, Case{210, 297, 1, 2100, 2970}}) {
        block.SetCustomSize(c.width, c.height, c.units);
        EXPECT_EQ(block.CustomWidth(), c.tenthsWidth) << c.width;
        EXPECT_EQ(block.CustomHeight(), c.tenthsHeight) << c.height;
    }
    EXPECT_EQ(block.Fields(), 0x202u);
}

}  // namespace
