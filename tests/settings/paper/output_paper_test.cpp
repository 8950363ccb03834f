/*
 * Checks how a job's page settings are turned into the sheet that leaves the printer: its paper,
 * size, name, orientation and feed direction. Most tests describe a job with the local Job struct
 * and call MakeOutputPaper through Sheet, then compare the result with ExpectSheet.
 * SheetPaperForLayout is tested on its own for the step from page to sheet, and GetOutputPaper for
 * reading the same inputs from a record. Page sizes go in as tenths of a micrometre and sheet
 * sizes come out in whole micrometres.
 */
#include "settings/paper/output_paper.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "settings/record/core_data_fields.h"

namespace settings {
namespace {

constexpr std::int32_t kA3 = 0, kA4 = 1, kStatement = 18, kLetter = 17, kCustom = 36;
constexpr std::int32_t kLayoutNone = 0, kLayout2in1 = 3;
constexpr std::int32_t kPort = 0, kLand = 1;
constexpr std::int32_t kLeft = 0, kTop = 2;

// A job described by its record fields, all at their first value.
struct Job {
    // The tests set members by designated initialisers, which must follow the order of
    // declaration, so moving a member breaks the rows that name it.
    std::int32_t pageSize = kA4;
    std::uint32_t customWidth = 0;
    std::uint32_t customHeight = 0;
    const char* pageSizeName = nullptr;
    std::int32_t pageSizeType = 0;
    std::int32_t feedDir = 0;
    std::int32_t target = 0;
    std::uint32_t customTargetWidth = 0;
    std::uint32_t customTargetHeight = 0;
    const char* targetName = nullptr;
    std::int32_t layout = kLayoutNone;
    std::int32_t nUpCount = 0;
    std::int32_t orientation = kPort;
    std::int32_t binding = kLeft;

    // The arguments go by position and many share a type, so the compiler would not notice two of
    // them swapped. A null name stands for no name.
    OutputPaper Sheet() const {
        return MakeOutputPaper(pageSize, customWidth, customHeight, pageSizeName, pageSizeType, feedDir, target,
                               customTargetWidth, customTargetHeight, targetName, layout, nUpCount, orientation,
                               binding);
    }
};

void ExpectSheet(const OutputPaper& paper, std::int32_t paperId, std::uint32_t width, std::uint32_t height,
                 std::int32_t source) {
    EXPECT_EQ(paper.paperId, paperId);
    EXPECT_EQ(paper.width, width);
    EXPECT_EQ(paper.height, height);
    EXPECT_EQ(paper.source, source);
}

TEST(MakeOutputPaper, StandardPagesAreMeasuredFromTheirPointSizes) {
    // A4 is 595 by 842 points: 595 * 25400 / 72 = 209902.8, rounded to 209903, and not the nominal
    // 210000.
    ExpectSheet(Job{.pageSize = kA4}.Sheet(), kA4, 209903, 297039, kSheetFromPageSize);
    ExpectSheet(Job{.pageSize = kLetter}.Sheet(), kLetter, 215900, 279400, kSheetFromPageSize);
}

TEST(MakeOutputPaper, ALayoutPutsTwoPagesOnTheDoubleSizeTurned) {
    // Two A4 pages side by side need twice 595, or 1190 points, which is the long side of A3:
    // 419806 micrometres.
    ExpectSheet(Job{.pageSize = kA4, .layout = kLayout2in1}.Sheet(), kA3, 297039, 419806, kSheetFromPageSize);
    ExpectSheet(Job{.pageSize = kStatement, .layout = 9}.Sheet(), kLetter, 215900, 279400, kSheetFromPageSize);
    // A layout outside 0 to 9 counts as none.
    ExpectSheet(Job{.pageSize = kA4, .layout = 12}.Sheet(), kA4, 209903, 297039, kSheetFromPageSize);
    ExpectSheet(Job{.pageSize = kA4, .layout = -1}.Sheet(), kA4, 209903, 297039, kSheetFromPageSize);
}

TEST(MakeOutputPaper, ACustomPageOfAStandardSizeBecomesThatPaperUnlessBuiltIn) {
    // The size of 210 by 297 mm is recognised as A4, and the sheet then takes the measure of the
    // standard paper, 209903, while keeping the user's name.
    const OutputPaper found =
        Job{.pageSize = kCustom, .customWidth = 2100000, .customHeight = 2970000, .pageSizeName = "My A4"}.Sheet();
    ExpectSheet(found, kA4, 209903, 297039, kSheetFromPageSize);
    EXPECT_STREQ(found.name, "My A4");

    // With type 2 the same size is not looked up, so the sheet stays custom and has exactly the
    // width given.
    const OutputPaper builtIn = Job{.pageSize = kCustom,
                                    .customWidth = 2100000,
                                    .customHeight = 2970000,
                                    .pageSizeName = "My A4",
                                    .pageSizeType = 2}
                                    .Sheet();
    ExpectSheet(builtIn, kCustom, 210000, 297000, kSheetFromPageSize);
    EXPECT_STREQ(builtIn.name, "My A4");

    // 1234565 tenths are 123456.5 and become 123457; 2000004 are 200000.4 and become 200000.
    const OutputPaper odd =
        Job{.pageSize = kCustom, .customWidth = 1234565, .customHeight = 2000004, .pageSizeName = "Odd"}.Sheet();
    ExpectSheet(odd, kCustom, 123457, 200000, kSheetFromPageSize);  // halves round up
}

TEST(MakeOutputPaper, ACustomPageUnderALayoutIsTurnedAndDoubledWithoutItsName) {
    // The page of 100 by 150 mm is turned, so its height becomes the sheet's width of 150 mm, and
    // its width is doubled to 200 mm.
    const OutputPaper paper = Job{.pageSize = kCustom,
                                  .customWidth = 1000000,
                                  .customHeight = 1500000,
                                  .pageSizeName = "Half",
                                  .pageSizeType = 2,
                                  .layout = kLayout2in1}
                                  .Sheet();
    ExpectSheet(paper, kCustom, 150000, 200000, kSheetFromPageSize);
    EXPECT_STREQ(paper.name, "");
}

TEST(MakeOutputPaper, ATargetPaperGivesTheSheetWithItsMicrometreSize) {
    // Target numbers are one above page size numbers, as 0 means no target: 2 is A4 and 37 the
    // custom paper. The target is already the sheet, so the layout does not enlarge it.
    ExpectSheet(Job{.pageSize = kA3, .target = 2, .layout = kLayout2in1}.Sheet(), kA4, 210000, 297000,
                kSheetFromTargetPaperSize);
    const OutputPaper custom =
        Job{.target = 37, .customTargetWidth = 1234567, .customTargetHeight = 2345674, .targetName = "Poster"}.Sheet();
    ExpectSheet(custom, kCustom, 123457, 234567, kSheetFromTargetPaperSize);
    EXPECT_STREQ(custom.name, "Poster");
    // A target index without a paper.
    ExpectSheet(Job{.target = 40, .targetName = "Any"}.Sheet(), kCustom, 0, 0, kSheetFromTargetPaperSize);
    const OutputPaper named = Job{.target = 2, .targetName = "Named A4"}.Sheet();
    EXPECT_STREQ(named.name, "Named A4");
}

TEST(MakeOutputPaper, NamesAreCutToTheFieldBetweenCharacters) {
    // After 126 letters one byte is left before the terminator, so the two-byte character is
    // dropped whole; half of it would be invalid UTF-8.
    std::string longName(126, 'x');
    longName += "\xC3\xA9\xC3\xA9";  // the first two-byte character no longer fits whole
    const OutputPaper paper = Job{.target = 37, .targetName = longName.c_str()}.Sheet();
    EXPECT_EQ(std::string(paper.name), std::string(126, 'x'));
    EXPECT_EQ(paper.name[kOutputPaperNameSize - 1], '\0');
}

TEST(MakeOutputPaper, TurnsTheSheetForLayoutsAndTwoSixOrEightPagesPerSheet) {
    struct Case {
        std::int32_t layout;
        std::int32_t nUpCount;
        std::int32_t orientation;
        std::int32_t expected;
    };
    // The N-up value is an index, not a number of pages: 1 already means 2-up. Values 1, 2, 5 and
    // 8 turn the sheet, and so does a layout. An index of 13 or -1 makes the orientation unknown,
    // even under a layout that would turn the sheet.
    const Case cases[] = {
        {kLayoutNone, 0, kPort, kSheetPortrait},
        {kLayoutNone, 0, kLand, kSheetLandscape},
        {kLayout2in1, 0, kPort, kSheetLandscape},
        {kLayout2in1, 3, kLand, kSheetPortrait},
        {kLayoutNone, 1, kPort, kSheetLandscape},
        {kLayoutNone, 2, kPort, kSheetLandscape},
        {kLayoutNone, 5, kLand, kSheetPortrait},
        {kLayoutNone, 8, kPort, kSheetLandscape},
        {kLayoutNone, 3, kPort, kSheetPortrait},
        {kLayoutNone, 4, kLand, kSheetLandscape},
        {kLayoutNone, 9, kPort, kSheetPortrait},
        {kLayoutNone, 12, kLand, kSheetLandscape},
        {kLayoutNone, 13, kPort, kSheetOrientationUnknown},
        {kLayoutNone, 0, 2, kSheetOrientationUnknown},
        {kLayout2in1, -1, kPort, kSheetOrientationUnknown},
        {12, 1, kPort, kSheetLandscape},
    };
    for (const Case& c : cases) {
        const Job job{.layout = c.layout, .nUpCount = c.nUpCount, .orientation = c.orientation};
        EXPECT_EQ(job.Sheet().sheetOrientation, c.expected)
            << "layout " << c.layout << ", N-up " << c.nUpCount << ", orientation " << c.orientation;
    }
}

TEST(MakeOutputPaper, ResolvesAnAutoFeedByOrientationAndTopBinding) {
    struct Case {
        std::int32_t feedDir;
        std::int32_t orientation;
        std::int32_t nUpCount;
        std::int32_t binding;
        std::int32_t expected;
    };
    // Feed 0 is automatic: 1 for a portrait sheet and 2 for a landscape one, exchanged when the
    // binding is at the top. With an unknown orientation the result is 1 and the top binding
    // exchanges nothing. Other feed values pass through unchanged, even 7.
    const Case cases[] = {
        {0, kPort, 0, kLeft, 1}, {0, kLand, 0, kLeft, 2}, {0, kPort, 0, kTop, 2},
        {0, kLand, 0, kTop, 1},  {0, kPort, 1, kLeft, 2},  // 2-up turns the sheet to landscape
        {0, kPort, 13, kTop, 1},                           // unknown orientation
        {1, kLand, 0, kLeft, 1}, {2, kPort, 0, kLeft, 2}, {7, kPort, 0, kLeft, 7},
    };
    for (const Case& c : cases) {
        const Job job{.feedDir = c.feedDir, .nUpCount = c.nUpCount, .orientation = c.orientation, .binding = c.binding};
        EXPECT_EQ(job.Sheet().feedDirection, c.expected) << "feed " << c.feedDir << ", orientation " << c.orientation
                                                         << ", N-up " << c.nUpCount << ", binding " << c.binding;
    }
}

TEST(SheetPaperForLayout, FillsOnlyTheOutputsGiven) {
    std::int32_t id = -5;
    SheetPaperForLayout(kLayout2in1, kA4, {0, 0}, &id, nullptr);
    EXPECT_EQ(id, kA3);

    SheetSize size{1, 1};
    SheetPaperForLayout(kLayout2in1, kA4, {0, 0}, nullptr, &size);
    // These are tenths of a micrometre with the fraction dropped: 842 * 254000 / 72 = 2970388.9
    // gives 2970388.
    EXPECT_EQ(size.width, 2970388u);
    EXPECT_EQ(size.height, 4198055u);
}

TEST(SheetPaperForLayout, AnIdWithoutARowKeepsItsSizeAndUnderALayoutItsId) {
    // Start values that no paper has, so an output left alone can be told from one that was
    // written.
    std::int32_t id = -5;
    SheetSize size{1, 2};
    SheetPaperForLayout(kLayout2in1, 40, {300, 400}, &id, &size);
    EXPECT_EQ(id, -5);
    EXPECT_EQ(size.width, 1u);
    EXPECT_EQ(size.height, 2u);

    // Without a layout the id is handed on even though no paper has it; only the size stays
    // untouched.
    SheetPaperForLayout(kLayoutNone, 40, {300, 400}, &id, &size);
    EXPECT_EQ(id, 40);
    EXPECT_EQ(size.width, 1u);

    // The custom id takes the size passed in, since it has no fixed one.
    SheetPaperForLayout(kLayoutNone, kCustom, {300, 400}, &id, &size);
    EXPECT_EQ(id, kCustom);
    EXPECT_EQ(size.width, 300u);
    EXPECT_EQ(size.height, 400u);
}

TEST(GetOutputPaper, ReadsTheRecordsFields) {
    CoreData record;
    Set<field::PageSize>(record, kCustom);
    Set<field::CustomPageSizeWidth>(record, 2159000);
    Set<field::CustomPageSizeHeight>(record, 2794000);
    Set<field::Orientation>(record, kLand);
    // Copies 14 bytes, the 13 characters and their terminator.
    std::memcpy(FieldBytes<field::PageSizeName>(record).data(), "Custom Letter", 14);

    OutputPaper paper = GetOutputPaper(record);
    ExpectSheet(paper, kLetter, 215900, 279400, kSheetFromPageSize);
    EXPECT_STREQ(paper.name, "Custom Letter");
    EXPECT_EQ(paper.feedDirection, 2);

    // The target now outranks the Letter-sized page, and the page's name goes with it. The feed
    // stays 2 by another route: the portrait sheet alone would give 1, and the top binding
    // exchanges that for 2.
    Set<field::TargetPaperSize>(record, 37);
    Set<field::CustomTargetPaperSizeWidth>(record, 3000000);
    Set<field::CustomTargetPaperSizeHeight>(record, 4000000);
    Set<field::Layout>(record, kLayout2in1);
    Set<field::Binding>(record, kTop);
    paper = GetOutputPaper(record);
    ExpectSheet(paper, kCustom, 300000, 400000, kSheetFromTargetPaperSize);
    EXPECT_STREQ(paper.name, "");
    EXPECT_EQ(paper.feedDirection, 2);  // the layout turns the landscape page to a portrait sheet
}

TEST(GetOutputPaper, AnUnterminatedNameFieldStaysWithinTheSheetsName) {
    CoreData record;
    Set<field::PageSize>(record, kCustom);
    Set<field::PageSizeType>(record, 2);
    auto name = FieldBytes<field::PageSizeName>(record);
    // Fills the field to its last byte, so reading the name must stop at the field's end and not
    // wait for a terminator.
    std::memset(name.data(), 'n', name.size());

    const OutputPaper paper = GetOutputPaper(record);
    EXPECT_EQ(std::string(paper.name), std::string(kOutputPaperNameSize - 1, 'n'));
}

}  // namespace
}  // namespace settings
