// The numbers of the custom size dialog: lengths in the four units, the
// unit labels with their ranges, the conversions and the paper record.
#include "ui/pages/paper/paper_extensions_units.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kestrum::CustomSize;
using kestrum::CustomSizeUnitOf;

// Same scale as the dialog's spins, 5000 units to the millimetre: 210 * 5000 = 1050000, 297 * 5000
// = 1485000 and 215.9 * 5000 = 1079500.
constexpr std::int32_t kA4Width = 1050000;
constexpr std::int32_t kA4Height = 1485000;
constexpr std::int32_t kLetterWidth = 1079500;

// A length in dialog units, the id of the unit to show it in, and the expected text without a unit
// name.
struct LengthCase {
    std::int32_t value;
    std::int32_t unit;
    const char* text;
};

// The number of decimals belongs to the unit. Inches show three but drop a zero in the third
// place: 1050000 / 127000 gives 8.268, while 1079500 / 127000 gives 8.50. Points are whole
// numbers: 1050000 / 1764 = 595.2 shows as 595.
TEST(CustomLengthText, ShowsEachUnitWithItsDecimals) {
    const LengthCase cases[] = {
        {kA4Width, kestrum::kCustomUnitMillimetres, "210.0"},
        {kA4Width, kestrum::kCustomUnitCentimetres, "21.00"},
        {kA4Width, kestrum::kCustomUnitInches, "8.268"},
        {kA4Width, kestrum::kCustomUnitPoints, "595"},
        {kA4Height, kestrum::kCustomUnitInches, "11.693"},
        {kA4Height, kestrum::kCustomUnitPoints, "842"},
        {kLetterWidth, kestrum::kCustomUnitInches, "8.50"},
        {kLetterWidth, kestrum::kCustomUnitPoints, "612"},
        {kLetterWidth, kestrum::kCustomUnitMillimetres, "215.9"},
        {kestrum::kMaximumCustomSize.width, kestrum::kCustomUnitPoints, "918"},
        {kestrum::kMinimumCustomSize.width, kestrum::kCustomUnitCentimetres, "9.50"},
    };
    for (const LengthCase& c : cases) {
        EXPECT_EQ(kestrum::FormatCustomLength(c.value, CustomSizeUnitOf(c.unit)), c.text)
            << c.value << " in unit " << c.unit;
    }
}

// The valid ids are 1 to 4, so 0 and 5 are the nearest ones outside. The lookup falls back instead
// of failing, and a pair formatted with such an id still gets a usable text.
TEST(CustomLengthText, AnUnknownUnitIdShowsMillimetres) {
    EXPECT_EQ(CustomSizeUnitOf(0).id, kestrum::kCustomUnitMillimetres);
    EXPECT_EQ(CustomSizeUnitOf(5).id, kestrum::kCustomUnitMillimetres);
    EXPECT_EQ(kestrum::FormatCustomSizePair({kA4Width, kA4Height}, CustomSizeUnitOf(9)), "(210.0 x 297.0)");
}

struct RangeCase {
    std::int32_t unit;
    const char16_t* width;
    const char16_t* height;
};

// The unit text is copied as the caller passes it, so "mm" stands before inches and points too;
// only the two limits are converted.
TEST(CustomUnitRange, FollowsTheUnitTextWithTheLimits) {
    const RangeCase cases[] = {
        {kestrum::kCustomUnitMillimetres, u"mm [95.0\u2026324.0]", u"mm [133.0\u2026483.3]"},
        {kestrum::kCustomUnitCentimetres, u"mm [9.50\u202632.40]", u"mm [13.30\u202648.33]"},
        {kestrum::kCustomUnitInches, u"mm [3.74\u202612.756]", u"mm [5.236\u202619.028]"},
        {kestrum::kCustomUnitPoints, u"mm [269\u2026918]", u"mm [377\u20261370]"},
    };
    for (const RangeCase& c : cases) {
        const kestrum::CustomSizeUnit& unit = CustomSizeUnitOf(c.unit);
        EXPECT_EQ(
            kestrum::FormatUnitRange(u"mm", kestrum::kMinimumCustomSize.width, kestrum::kMaximumCustomSize.width, unit),
            c.width)
            << c.unit;
        EXPECT_EQ(kestrum::FormatUnitRange(u"mm", kestrum::kMinimumCustomSize.height,
                                           kestrum::kMaximumCustomSize.height, unit),
                  c.height)
            << c.unit;
    }
}

TEST(CustomSizeUnits, ConvertHalfUpBetweenTheRecordsUnits) {
    EXPECT_EQ(kestrum::DialogUnitsToMicrometres(kA4Width), 210000);
    // Five dialog units make a micrometre: 7 / 5 = 1.4 goes down to 1 and 8 / 5 = 1.6 goes up to
    // 2. In the other direction a tenth of a millimetre is 500 units, so nothing is lost.
    EXPECT_EQ(kestrum::DialogUnitsToMicrometres(7), 1);
    EXPECT_EQ(kestrum::DialogUnitsToMicrometres(8), 2);
    EXPECT_EQ(kestrum::TenthsToDialogUnits(2100), kA4Width);
    EXPECT_EQ(kestrum::TenthsToDialogUnits(0), 0);
}

TEST(CustomSizeUnits, ACustomPageSizeOpensAtTheSizeOfA4) {
    // These ids are the page size values of the settings and not the driver's paper numbers: 1 is
    // A4 here, but Letter in a driver's list. 36, the custom page size, has no fixed size and
    // takes that of A4.
    EXPECT_EQ(kestrum::StandardPaperSize(36), (CustomSize{kA4Width, kA4Height}));
    EXPECT_EQ(kestrum::StandardPaperSize(1), (CustomSize{kA4Width, kA4Height}));
    EXPECT_EQ(kestrum::StandardPaperSize(17), (CustomSize{kLetterWidth, 1397000}));
}

TEST(CustomPaperRecord, HoldsTheNamedSizeAsACustomPaper) {
    // Sizes are stored in micrometres: 1620000 / 5 = 324000, and 665002 / 5 = 133000.4, which
    // rounds to 133000.
    const settings::PaperEntry paper = kestrum::MakeCustomPaper("Poster", {1620000, 665002});
    EXPECT_EQ(paper.kind, 0u);
    EXPECT_EQ(paper.paperId, 36u);
    EXPECT_EQ(paper.width, 324000u);
    EXPECT_EQ(paper.height, 133000u);
    EXPECT_EQ(paper.name, "Poster");
    EXPECT_EQ(paper.paperCode, 0u);
}

TEST(CustomPaperRecord, CutsALongNameBeforeTheCharacterThatDoesNotFit) {
    // The name has 126 + 2 + 2 = 130 bytes. The first accented character would end at byte 128,
    // which is too long, and a cut after byte 127 would leave half a character, so the name ends
    // at byte 126.
    std::string name(126, 'a');
    name += "\xC3\xA9\xC3\xA9";  // two two-byte characters from byte 126 on
    const settings::PaperEntry paper = kestrum::MakeCustomPaper(name, kestrum::kMinimumCustomSize);
    EXPECT_EQ(paper.name, std::string(126, 'a'));
}

}  // namespace
