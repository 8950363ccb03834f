/*
 * Pins down the byte layout of the settings record and the ways of reading and writing it. A
 * hand-written table of names, offsets, sizes and kinds is compared with the field table the code
 * uses, and further tests check storage types, byte order, the header, copying and text reads.
 * Typed access goes through Get and Set with a field type, while runtime access takes a FieldInfo
 * entry; both work on the same bytes. Offsets in the byte comparisons are written out as numbers,
 * so that they don't depend on the table being tested.
 */
#include "settings/record/core_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "settings/record/core_data_fields.h"

namespace settings {
namespace {

// One row of the expected layout. Rows are matched by position as well as by name, so a new field
// has to be inserted at the same place in both tables.
struct ExpectedField {
    std::string_view name;
    // Counted from the start of the record, header included. The first field starts at 9, after
    // the header's 4 + 1 + 4 bytes, and the fields follow without padding: PageSize at 9 takes 1
    // byte, so CustomPageSizeWidth is at 10 and, with 4 bytes, puts CustomPageSizeHeight at 14.
    std::uint32_t offset;
    // Size in the record. Changing one moves each later offset by the same amount, so the rows
    // after it need new offsets too.
    std::uint32_t bytes;
    // Compared with the character value of FieldInfo's kind. The kind doesn't fix the size: 'S'
    // covers fields of 1 and of 4 bytes, and 'R' covers 2 and 4.
    char kind;
};

// The record layout as published; a change here is a schema change.
constexpr ExpectedField kExpectedFields[] = {
    {"PageSize", 9, 1, 'S'},
    {"CustomPageSizeWidth", 10, 4, 'R'},
    {"CustomPageSizeHeight", 14, 4, 'R'},
    {"PageSizeType", 18, 1, 'S'},
    {"PageSizeName", 19, 128, 'A'},
    {"Orientation", 147, 1, 'S'},
    {"InputSlot", 148, 1, 'S'},
    {"InputSlotPaperName", 149, 89, 'A'},
    {"Layout", 238, 1, 'S'},
    {"Duplex", 239, 1, 'S'},
    {"Binding", 240, 1, 'S'},
    {"Gutter", 241, 4, 'R'},
    {"Creep", 245, 4, 'R'},
    {"NUpCount", 249, 1, 'S'},
    {"TargetPaperSize", 250, 1, 'S'},
    {"CustomTargetPaperSizeWidth", 251, 4, 'R'},
    {"CustomTargetPaperSizeHeight", 255, 4, 'R'},
    {"TargetPaperSizeType", 259, 1, 'S'},
    {"TargetPaperSizeName", 260, 128, 'A'},
    {"ScaleToFit", 388, 1, 'S'},
    {"Zoom", 389, 2, 'R'},
    {"FullBleed", 391, 1, 'S'},
    {"Rotate180", 392, 1, 'S'},
    {"BookletBlankInsertion", 393, 1, 'S'},
    {"OutputBin", 394, 1, 'S'},
    {"Staple", 395, 1, 'S'},
    {"Punch", 396, 1, 'S'},
    {"RingBinding", 397, 1, 'S'},
    {"PrintedSideFirst", 398, 1, 'S'},
    {"PrintedSideLast", 399, 1, 'S'},
    {"FeedDir", 400, 1, 'S'},
    {"FaceUp", 401, 1, 'S'},
    {"NTo1", 402, 1, 'S'},
    {"Collate", 403, 1, 'S'},
    {"DivideOutput", 404, 1, 'S'},
    {"DivideOutputPages", 405, 2, 'R'},
    {"OffsetCopies", 407, 1, 'S'},
    {"OffsetCopiesCount", 408, 2, 'R'},
    {"OffsetPages", 410, 1, 'S'},
    {"OffsetPagesCount", 411, 2, 'R'},
    {"Pile", 413, 1, 'S'},
    {"ThirdPartyFinisherMode", 414, 1, 'S'},
    {"Fold", 415, 1, 'S'},
    {"FoldDirection", 416, 1, 'S'},
    {"Stitch", 417, 1, 'S'},
    {"Trim", 418, 1, 'S'},
    {"SquareFold", 419, 1, 'S'},
    {"SquareFoldStrength", 420, 1, 'S'},
    {"Slit", 421, 1, 'S'},
    {"SlitPositionTop", 422, 4, 'R'},
    {"SlitPositionBottom", 426, 4, 'R'},
    {"SlitMargin", 430, 4, 'R'},
    {"Crease", 434, 1, 'S'},
    {"CreaseSide", 435, 1, 'S'},
    {"CreasePosition1Value", 436, 4, 'R'},
    {"CreasePosition2Value", 440, 4, 'R'},
    {"CreasePosition3Value", 444, 4, 'R'},
    {"CreasePosition4Value", 448, 4, 'R'},
    {"MediaTypeAuto", 452, 1, 'S'},
    {"MediaWeightAuto", 453, 1, 'S'},
    {"MediaColorAuto", 454, 1, 'S'},
    {"MediaPrepunchedAuto", 455, 1, 'S'},
    {"MediaTypeTray1", 456, 1, 'S'},
    {"MediaWeightTray1", 457, 1, 'S'},
    {"MediaColorTray1", 458, 1, 'S'},
    {"MediaPrepunchedTray1", 459, 1, 'S'},
    {"MediaTypeTray2", 460, 1, 'S'},
    {"MediaWeightTray2", 461, 1, 'S'},
    {"MediaColorTray2", 462, 1, 'S'},
    {"MediaPrepunchedTray2", 463, 1, 'S'},
    {"MediaTypeTray3", 464, 1, 'S'},
    {"MediaWeightTray3", 465, 1, 'S'},
    {"MediaColorTray3", 466, 1, 'S'},
    {"MediaPrepunchedTray3", 467, 1, 'S'},
    {"MediaTypeTray4", 468, 1, 'S'},
    {"MediaWeightTray4", 469, 1, 'S'},
    {"MediaColorTray4", 470, 1, 'S'},
    {"MediaPrepunchedTray4", 471, 1, 'S'},
    {"MediaTypeTray5", 472, 1, 'S'},
    {"MediaWeightTray5", 473, 1, 'S'},
    {"MediaColorTray5", 474, 1, 'S'},
    {"MediaPrepunchedTray5", 475, 1, 'S'},
    {"MediaTypeTray6", 476, 1, 'S'},
    {"MediaWeightTray6", 477, 1, 'S'},
    {"MediaColorTray6", 478, 1, 'S'},
    {"MediaPrepunchedTray6", 479, 1, 'S'},
    {"MediaTypeTray7", 480, 1, 'S'},
    {"MediaWeightTray7", 481, 1, 'S'},
    {"MediaColorTray7", 482, 1, 'S'},
    {"MediaPrepunchedTray7", 483, 1, 'S'},
    {"MediaTypeTray8", 484, 1, 'S'},
    {"MediaWeightTray8", 485, 1, 'S'},
    {"MediaColorTray8", 486, 1, 'S'},
    {"MediaPrepunchedTray8", 487, 1, 'S'},
    {"MediaTypeTray9", 488, 1, 'S'},
    {"MediaWeightTray9", 489, 1, 'S'},
    {"MediaColorTray9", 490, 1, 'S'},
    {"MediaPrepunchedTray9", 491, 1, 'S'},
    {"MediaTypeTray10", 492, 1, 'S'},
    {"MediaWeightTray10", 493, 1, 'S'},
    {"MediaColorTray10", 494, 1, 'S'},
    {"MediaPrepunchedTray10", 495, 1, 'S'},
    {"MediaTypeTray11", 496, 1, 'S'},
    {"MediaWeightTray11", 497, 1, 'S'},
    {"MediaColorTray11", 498, 1, 'S'},
    {"MediaPrepunchedTray11", 499, 1, 'S'},
    {"MediaTypeRollFeeder", 500, 1, 'S'},
    {"MediaWeightRollFeeder", 501, 1, 'S'},
    {"MediaColorRollFeeder", 502, 1, 'S'},
    {"MediaPrepunchedRollFeeder", 503, 1, 'S'},
    {"HeaderPage", 504, 1, 'S'},
    {"PIFrontCoverTray", 505, 1, 'S'},
    {"PIFrontSheets", 506, 2, 'R'},
    {"FrontCoverTray", 508, 1, 'S'},
    {"FrontCoverPrinted", 509, 1, 'S'},
    {"FrontCoverPaperName", 510, 89, 'A'},
    {"FrontCoverMediaType", 599, 1, 'S'},
    {"FrontCoverMediaWeight", 600, 1, 'S'},
    {"FrontCoverMediaColor", 601, 1, 'S'},
    {"FrontCoverMediaPrepunched", 602, 1, 'S'},
    {"BackCoverTray", 603, 1, 'S'},
    {"BackCoverPrinted", 604, 1, 'S'},
    {"BackCoverPaperName", 605, 89, 'A'},
    {"BackCoverMediaType", 694, 1, 'S'},
    {"BackCoverMediaWeight", 695, 1, 'S'},
    {"BackCoverMediaColor", 696, 1, 'S'},
    {"BackCoverMediaPrepunched", 697, 1, 'S'},
    {"PIBackCoverTray", 698, 1, 'S'},
    {"PIBackSheets", 699, 2, 'R'},
    {"PerfectBindMode", 701, 1, 'S'},
    {"PerfectBindTrim", 702, 1, 'S'},
    {"PerfectBindTrimSpine", 703, 4, 'R'},
    {"PerfectBindDuplex", 707, 1, 'S'},
    {"PerfectBindTray", 708, 1, 'S'},
    {"PerfectBindPaperName", 709, 89, 'A'},
    {"PerfectBindSlit", 798, 1, 'S'},
    {"PerfectBindSlitPositionTop", 799, 4, 'R'},
    {"PerfectBindSlitPositionBottom", 803, 4, 'R'},
    {"PerfectBindCrease", 807, 1, 'S'},
    {"ChapterMode", 808, 1, 'S'},
    {"ChapterPages", 809, 122, 'A'},
    {"PageSpecificTrays", 931, 21202, 'A'},
    {"TabImageShift", 22133, 1, 'S'},
    {"TabImageShiftRange", 22134, 4, 'R'},
    {"Tab1Tray", 22138, 1, 'S'},
    {"Tab2Tray", 22139, 1, 'S'},
    {"Tab1PageSize", 22140, 1, 'S'},
    {"Tab2PageSize", 22141, 1, 'S'},
    {"Tab1NumOfTabs", 22142, 2, 'R'},
    {"Tab2NumOfTabs", 22144, 2, 'R'},
    {"Tab1SpaceAbove", 22146, 4, 'R'},
    {"Tab2SpaceAbove", 22150, 4, 'R'},
    {"Tab1Height", 22154, 4, 'R'},
    {"Tab2Height", 22158, 4, 'R'},
    {"Tab1SpaceBelow", 22162, 4, 'R'},
    {"Tab2SpaceBelow", 22166, 4, 'R'},
    {"Tab1FontName", 22170, 51, 'A'},
    {"Tab2FontName", 22221, 51, 'A'},
    {"Tab1FontBold", 22272, 1, 'S'},
    {"Tab2FontBold", 22273, 1, 'S'},
    {"Tab1FontItalic", 22274, 1, 'S'},
    {"Tab2FontItalic", 22275, 1, 'S'},
    {"Tab1FontSize", 22276, 2, 'R'},
    {"Tab2FontSize", 22278, 2, 'R'},
    {"Tab1LineSpacing", 22280, 2, 'R'},
    {"Tab2LineSpacing", 22282, 2, 'R'},
    {"Tab1Orientation", 22284, 1, 'S'},
    {"Tab2Orientation", 22285, 1, 'S'},
    {"Tab1Position", 22286, 1, 'S'},
    {"Tab2Position", 22287, 1, 'S'},
    {"Tab1TextPosition", 22288, 4, 'R'},
    {"Tab2TextPosition", 22292, 4, 'R'},
    {"Resolution", 22296, 1, 'S'},
    {"Screening", 22297, 1, 'S'},
    {"ScreenDot", 22298, 1, 'S'},
    {"ScreenFreq", 22299, 1, 'S'},
    {"ScreenAngle", 22300, 1, 'S'},
    {"ToneCurve", 22301, 253, 'A'},
    {"OtherScreening", 22554, 1, 'S'},
    {"OtherScreenDot", 22555, 1, 'S'},
    {"OtherScreenFreq", 22556, 1, 'S'},
    {"OtherScreenAngle", 22557, 1, 'S'},
    {"OtherToneCurve", 22558, 253, 'A'},
    {"PrintQuality", 22811, 1, 'S'},
    {"ImageDensity", 22812, 1, 'S'},
    {"Smoothing", 22813, 1, 'S'},
    {"Thinning", 22814, 1, 'S'},
    {"ThinObject", 22815, 1, 'S'},
    {"UseCieColor", 22816, 1, 'S'},
    {"JobForm", 22817, 4, 'S'},
    {"JobFormPageCount", 22821, 4, 'R'},
    {"JobFormResolution", 22825, 1, 'S'},
    {"FormPrintPattern", 22826, 1, 'S'},
    {"PageSpecificForms", 22827, 1028, 'A'},
    {"Prepend", 23855, 4, 'S'},
    {"PrependPageCount", 23859, 4, 'R'},
    {"PrependResolution", 23863, 1, 'S'},
    {"Append", 23864, 4, 'S'},
    {"AppendPageCount", 23868, 4, 'R'},
    {"AppendResolution", 23872, 1, 'S'},
    {"ImageShiftType", 23873, 1, 'S'},
    {"ShiftFrontBack", 23874, 1, 'S'},
    {"HorizontalShift", 23875, 4, 'R'},
    {"VerticalShift", 23879, 4, 'R'},
    {"HorizontalShiftBack", 23883, 4, 'R'},
    {"VerticalShiftBack", 23887, 4, 'R'},
    {"PrintPosition", 23891, 1, 'S'},
    {"DateStamp", 23892, 1, 'S'},
    {"PageNumberingMode", 23893, 1, 'S'},
    {"PageNumberingStartPage", 23894, 4, 'R'},
    {"PageNumberingStartingNumber", 23898, 4, 'R'},
    {"SetNumberingMode", 23902, 1, 'S'},
    {"SetNumberingStartingNumber", 23903, 2, 'R'},
    {"CopyProtection", 23905, 1, 'S'},
    {"BackPattern", 23906, 1, 'S'},
    {"PatternIndex", 23907, 1, 'S'},
    {"Tandem", 23908, 1, 'S'},
    {"SendEMail", 23909, 1, 'S'},
    {"SendEMailAddress", 23910, 251, 'A'},
    {"WaitMode", 24161, 1, 'S'},
    {"WaitModeSecurePrintId", 24162, 9, 'A'},
    {"WaitModePassword", 24171, 9, 'A'},
    {"OutputMethod", 24180, 1, 'S'},
    {"OutputMethodUserboxNumber", 24181, 10, 'A'},
    {"OutputMethodFileName", 24191, 121, 'A'},
    {"UserAuthentication", 24312, 1, 'S'},
    {"UserAuthenticationPublic", 24313, 1, 'S'},
    {"UserAuthenticationServer", 24314, 1, 'S'},
    {"UserAuthenticationUserName", 24315, 257, 'A'},
    {"UserAuthenticationPassword", 24572, 65, 'A'},
    {"AccountTrack", 24637, 1, 'S'},
    {"AccountTrackDepartmentName", 24638, 9, 'A'},
    {"AccountTrackPassword", 24647, 9, 'A'},
    {"RelayServerSettings", 24656, 884, 'A'},
    {"RelayServerScreenId", 25540, 17, 'A'},
};

TEST(CoreDataLayout, FieldTableMatchesPublishedLayout) {
    // Stops the test on a mismatch, because the loop uses one index for both tables and would read
    // past the end of a shorter expected table.
    ASSERT_EQ(std::size(kExpectedFields), kCoreDataFields.size());
    for (std::size_t i = 0; i < kCoreDataFields.size(); ++i) {
        const FieldInfo& f = kCoreDataFields[i];
        SCOPED_TRACE(f.name);
        // The index stored in an entry must be its position. The tests below rely on this when
        // they look up an entry through a field type's kIndex.
        EXPECT_EQ(f.index, i);
        EXPECT_EQ(f.name, kExpectedFields[i].name);
        EXPECT_EQ(f.offset, kExpectedFields[i].offset);
        EXPECT_EQ(f.size, kExpectedFields[i].bytes);
        // The kind's enumerators have the letters as their values, so a cast is enough for the
        // comparison.
        EXPECT_EQ(static_cast<char>(f.kind), kExpectedFields[i].kind);
    }
}

TEST(CoreDataLayout, StorageAndScaleOfNumbersFollowTheirUnits) {
    // Gutter and Zoom share kind 'R' but differ in width, sign and scale, so the kind alone
    // doesn't tell how to read a number.
    EXPECT_EQ(kCoreDataFields[field::Gutter::kIndex].storage, FieldStorage::I32);
    EXPECT_EQ(kCoreDataFields[field::Gutter::kIndex].scale, 10000u);
    EXPECT_EQ(kCoreDataFields[field::Zoom::kIndex].storage, FieldStorage::U16);
    EXPECT_EQ(kCoreDataFields[field::Zoom::kIndex].scale, 1u);
    // Two bytes wide like Zoom, yet with a scale of 10 instead of 1: the scale doesn't follow from
    // the width either.
    EXPECT_EQ(kCoreDataFields[field::Tab1FontSize::kIndex].scale, 10u);
    // An 'S' field of four bytes is stored as one unsigned 32-bit number, not as a byte array.
    EXPECT_EQ(kCoreDataFields[field::JobForm::kIndex].storage, FieldStorage::U32);
    // ChapterPages and ToneCurve are both of kind 'A', but one is stored as raw bytes and the
    // other as text.
    EXPECT_EQ(kCoreDataFields[field::ChapterPages::kIndex].storage, FieldStorage::Bytes);
    EXPECT_EQ(kCoreDataFields[field::ToneCurve::kIndex].storage, FieldStorage::Text);
    // Signedness isn't limited to numbers: this text field reports signed, while the next one,
    // also of kind 'A', does not.
    EXPECT_TRUE(kCoreDataFields[field::ToneCurve::kIndex].IsSigned());
    EXPECT_FALSE(kCoreDataFields[field::PageSpecificTrays::kIndex].IsSigned());

    int signedNumbers = 0;
    // Each comparison adds 0 or 1. The total of 1 + 1 + 1 + 2 + 4 = 9 catches a field that changes
    // between signed and unsigned without touching the layout table, which holds no sign.
    for (const FieldInfo& f : kCoreDataFields) signedNumbers += f.storage == FieldStorage::I32;
    EXPECT_EQ(signedNumbers, 9);  // Gutter, Creep, SlitMargin, two tab text positions, four shifts
}

TEST(CoreData, ZeroConstructedRecordIsAllZeroHeaderIncluded) {
    CoreData record;
    // Goes over the raw bytes, so the nine header bytes, which no field entry covers, are checked
    // as well. ASSERT ends the test at the first wrong byte instead of reporting thousands.
    for (std::size_t i = 0; i < kCoreDataSize; ++i) ASSERT_EQ(record.Bytes()[i], 0) << "byte " << i;
}

TEST(CoreData, NumbersAreStoredBigEndianAtTheirOffsets) {
    CoreData record;
    // Four different bytes, so that any wrong order shows up in the comparison below.
    Set<field::CustomPageSizeWidth>(record, 0x01020304u);
    Set<field::Zoom>(record, 0xABCD);
    // A negative value for a signed field: -2 is 0xFFFFFFFE in two's complement.
    Set<field::Gutter>(record, -2);
    // All bits set in an unsigned field; it must not come back as -1 further down.
    Set<field::JobForm>(record, 0xFFFFFFFFu);
    Set<field::PageSize>(record, 36);

    const std::uint8_t* b = record.Bytes();
    // The highest byte comes first: 0x01020304 is stored as 01 02 03 04 from offset 10. The length
    // is passed explicitly, since these literals are raw bytes and not text.
    EXPECT_EQ(0, std::memcmp(b + 10, "\x01\x02\x03\x04", 4));
    EXPECT_EQ(0, std::memcmp(b + 389, "\xAB\xCD", 2));
    EXPECT_EQ(0, std::memcmp(b + 241, "\xFF\xFF\xFF\xFE", 4));
    EXPECT_EQ(0, std::memcmp(b + 22817, "\xFF\xFF\xFF\xFF", 4));
    // PageSize is a single byte, so it has no byte order; it sits directly behind the header.
    EXPECT_EQ(b[9], 36);

    EXPECT_EQ(Get<field::CustomPageSizeWidth>(record), 0x01020304u);
    EXPECT_EQ(Get<field::Zoom>(record), 0xABCD);
    EXPECT_EQ(Get<field::Gutter>(record), -2);
    // The runtime reader has to apply the sign itself from the entry's storage type: the same four
    // bytes give -2 as a value and 0xFFFFFFFE as bits.
    EXPECT_EQ(ReadFieldValue(record, kCoreDataFields[field::Gutter::kIndex]), -2);
    EXPECT_EQ(ReadFieldBits(record, kCoreDataFields[field::Gutter::kIndex]), 0xFFFFFFFEu);
    // 4294967295 doesn't fit a signed 32-bit number, so the value reader must return a wider type
    // to serve both this field and negative ones.
    EXPECT_EQ(ReadFieldValue(record, kCoreDataFields[field::JobForm::kIndex]), 0xFFFFFFFFll);
}

TEST(CoreData, RuntimeWritesTouchOnlyTheFieldsBytes) {
    CoreData record;
    for (const FieldInfo& f : kCoreDataFields) {
        // Text and byte arrays have no single number to write, so they are left out.
        if (!f.IsNumber()) continue;
        // Starts again from the zeroed record for each field, so that bytes written for an earlier
        // field can't hide a stray write.
        CoreData copy = record;
        // Passes 32 set bits whatever the field's width; a narrow field must take just its own
        // bytes and not spill into its neighbours.
        WriteFieldBits(copy, f, 0xFFFFFFFFu);
        for (std::size_t i = 0; i < kCoreDataSize; ++i) {
            // For Zoom, at offset 389 with 2 bytes, positions 389 and 390 must become 0xFF, while
            // 388 and 391 stay 0.
            const bool inside = i >= f.offset && i < f.offset + f.size;
            ASSERT_EQ(copy.Bytes()[i], inside ? 0xFF : 0) << f.name << " byte " << i;
        }
    }
}

TEST(CoreData, HeaderFavouriteCheckIsLittleEndian) {
    CoreData record;
    record.SetSchemaSignature(0x11223344u);
    record.SetFavoriteIndex(7);
    record.SetFavoriteCheck(0xA1B2C3D4u);
    // The header mixes byte orders. The signature is stored highest byte first in bytes 0 to 3,
    // the favourite index is byte 4, and the check is stored lowest byte first in bytes 5 to 8, so
    // 0xA1B2C3D4 appears as D4 C3 B2 A1.
    EXPECT_EQ(0, std::memcmp(record.Bytes(), "\x11\x22\x33\x44\x07\xD4\xC3\xB2\xA1", 9));
    // Reading back must undo the matching order; swapping the two orders in the getters alone
    // would fail here.
    EXPECT_EQ(record.SchemaSignature(), 0x11223344u);
    EXPECT_EQ(record.FavoriteCheck(), 0xA1B2C3D4u);
}

TEST(CoreData, CopiesCarryTheHeaderAndSelfCopyIsHarmless) {
    CoreData source;
    // One value in the header and one in a field, so the copy has to carry both parts.
    source.SetSchemaSignature(0xDEADBEEFu);
    Set<field::Duplex>(source, 1);
    CoreData copy(source);
    EXPECT_EQ(copy, source);
    // Checked apart from the equality above, which would still pass if the comparison ignored the
    // header.
    EXPECT_EQ(copy.SchemaSignature(), 0xDEADBEEFu);

    // Assigning through a reference makes it a self-assignment without writing copy = copy, which
    // some compilers warn about.
    CoreData& alias = copy;
    copy = alias;
    // The record must come through unchanged, neither cleared nor partly overwritten.
    EXPECT_EQ(copy, source);
}

TEST(CoreData, TextFieldReadsStopAtNulOrArrayEnd) {
    CoreData record;
    // A writable view into the record, not a copy: what is written to it below is what GetText
    // reads.
    auto bytes = FieldBytes<field::WaitModePassword>(record);
    // Seven bytes, including the NUL in the middle. The read must stop at index 3 and ignore the
    // "def" left behind it.
    std::memcpy(bytes.data(), "abc\0def", 7);
    EXPECT_EQ(GetText<field::WaitModePassword>(record), "abc");
    // Fills all nine bytes and leaves no NUL. The text must then end with the array and not run on
    // into the next field at offset 24180.
    std::memset(bytes.data(), 'x', bytes.size());
    EXPECT_EQ(GetText<field::WaitModePassword>(record), std::string_view("xxxxxxxxx"));
}

}  // namespace
}  // namespace settings
