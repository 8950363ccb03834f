/*
 * Checks the PostScript text added to a job: entries in a feature dictionary, guarded calls to
 * procedures in it, the page trailer, the array of duplex ranges and the page ranges with flags.
 * The feature functions share a header flag passed by reference; the first one that writes while
 * it is false puts the dictionary's creation in front and sets it. Expected texts are compared
 * literally, line ends included.
 */
#include <gtest/gtest.h>

#include <string>

#include "plugin-render/pages/page_flag_ranges.h"
#include "plugin-render/postscript/pps_array.h"
#include "plugin-render/postscript/ps_feature_text.h"
#include "plugin-render/postscript/ps_page_code.h"
#include "plugin-render/postscript/ps_page_features.h"
#include "settings/record/enum_values.h"
#include "tests/plugin-render/golden_records.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using settings::Set;

// Creates the dictionary only if userdict does not have it yet, so a repeated header does not wipe
// entries already made.
constexpr char kHeader[] = "\r\nuserdict /DWTNFeatures known not { userdict /DWTNFeatures 100 dict put } if\r\n";

TEST(PsFeatureText, HeaderOnceThenEntriesAndGuardedCalls) {
    // One flag runs through all calls up to the fresh one, so only the first expected text carries
    // the header.
    bool header = false;
    EXPECT_EQ(ostrak::PsFeaturePut(header, "Zoom", "100"), std::string(kHeader) + "DWTNFeatures /Zoom 100 put\r\n");
    // An empty value removes the entry instead of storing nothing.
    EXPECT_EQ(ostrak::PsFeaturePut(header, "Gone", ""), "DWTNFeatures /Gone undef\r\n");
    EXPECT_EQ(ostrak::PsFeaturePut(header, "", "1"), "");
    // The explicit lengths keep the NUL inside the view; a plain literal would end there. A name
    // that starts with NUL and a value that is a lone NUL both write nothing, not even an undef.
    EXPECT_EQ(ostrak::PsFeaturePut(header, std::string_view("\0K", 2), "1"), "");
    EXPECT_EQ(ostrak::PsFeaturePut(header, "K", std::string_view("\0", 1)), "");
    // The call is wrapped in a known test, so a printer without the procedure skips it. The
    // arguments go in front of the lookup.
    EXPECT_EQ(ostrak::PsCallIfKnown(header, "Dwern_X", "1 2"),
              "DWTNFeatures /Dwern_X known { 1 2 DWTNFeatures /Dwern_X get exec } if\r\n");
    EXPECT_EQ(ostrak::PsCallIfKnown(header, "", ""), "");
    // A guarded call can be the first to write, and then brings the header itself.
    bool fresh = false;
    EXPECT_EQ(ostrak::PsCallIfKnown(fresh, "Dwern_Y", ""),
              std::string(kHeader) + "DWTNFeatures /Dwern_Y known { DWTNFeatures /Dwern_Y get exec } if\r\n");
}

// The page entries put a header still due in front of the call that ends
// them.
TEST(PsPageFeatures, AHeaderStillDueStandsInFrontOfTheClosingCall) {
    bool header = false;
    const std::string text = ostrak::BuildPageFeatures(header, render_test::DefaultRecordOnA4());
    EXPECT_TRUE(text.starts_with("DWTNFeatures /HiResPageSize [210000 297000] put\r\n"));
    EXPECT_TRUE(text.ends_with(std::string(kHeader) +
                               "DWTNFeatures /Dwern_NupP5 known { DWTNFeatures /Dwern_NupP5 get exec } if\r\n"));
}

TEST(PsPageFeatures, ACustomPageOfAStandardSizeHasNoPointSize) {
    settings::CoreData record = render_test::DefaultRecordOnA4();
    // kCount stands for a custom page here. Its size is in tenths of a micrometre, so 2100000 x
    // 2970000 comes out as 210000 x 297000, the measures of A4.
    Set<field::PageSize>(record, values::PageSize::kCount);
    Set<field::CustomPageSizeWidth>(record, 2100000);
    Set<field::CustomPageSizeHeight>(record, 2970000);
    // The header counts as already written.
    bool header = true;
    const std::string text = ostrak::BuildPageFeatures(header, record);
    EXPECT_NE(text.find("DWTNFeatures /HiResPageSize [210000 297000] put\r\n"), std::string::npos);
    EXPECT_NE(text.find("DWTNFeatures /HiResPageSizePpdPt undef\r\n"), std::string::npos);
}

TEST(PsPageCode, PageTrailerHexStringIsTheCommentInHex) {
    // Two hex digits for each character, in PostScript's angle brackets: both percent signs at
    // either end are 2525.
    EXPECT_EQ(ostrak::PageTrailerHexString(), "<2525445745524E50414745545241494C45522525>");
    // This builder takes no header flag, so its text brings the header along.
    EXPECT_EQ(ostrak::BuildPageTrailerCode(),
              "\r\n" + std::string(kHeader) +
                  "DWTNFeatures /Dwern_NupP3 known { DWTNFeatures /Dwern_NupP3 get exec } if\r\n"
                  "%%DWERNPAGETRAILER%%\r\n");
}

// One record setup and the array text expected from it; empty chapters leave the chapter mode as
// it was.
struct PpsCase {
    std::uint8_t layout;
    std::uint8_t duplex;
    settings::PageRangeList chapters;
    std::vector<settings::PageException> entries;
    const char* array;
};

TEST(PpsArray, DuplexRangesOfTheRepeatLayouts) {
    // Each pair is the first page of a range and 1 for two-sided or 0 for one-sided; a range runs
    // up to the next pair. The plain repeat layout gives no array at all. Chapters start new
    // ranges even when the sides stay the same, as at 5 and 9. One-sided pages 3-4 add the pair 3
    // 0, and the chapter at 5 goes back to 1.
    const PpsCase cases[] = {
        {values::Layout::k2Repeat, values::Duplex::kTrue, {}, {}, ""},
        {values::Layout::k2RepeatReverseLeft, values::Duplex::kTrue, {}, {}, "[ [ 1 1 ] ]"},
        {values::Layout::k2RepeatReverseBottom, values::Duplex::kFalse, {}, {}, "[ [ 1 0 ] ]"},
        {values::Layout::k2RepeatReverseLeft,
         values::Duplex::kTrue,
         render_test::Pages({{5, 5}, {9, 9}}),
         {},
         "[ [ 1 1 ][ 5 1 ][ 9 1 ] ]"},
        {values::Layout::k2RepeatReverseRight,
         values::Duplex::kTrue,
         render_test::Pages({{5, 5}, {9, 9}}),
         {render_test::PageEntry(3, 0, render_test::Pages({{3, 4}}))},
         "[ [ 1 1 ][ 3 0 ][ 5 1 ][ 9 1 ] ]"},
        // Pages on the job's own tray and sides change nothing.
        {values::Layout::k2RepeatReverseTop,
         values::Duplex::kTrue,
         {},
         {render_test::PageEntry(4, 0, render_test::Pages({{3, 4}}))},
         "[ [ 1 1 ] ]"},
        // A tray of their own makes them a range of their own.
        {values::Layout::k2RepeatReverseTop,
         values::Duplex::kFalse,
         {},
         {render_test::PageEntry(0, 2, render_test::Pages({{3, 4}}))},
         "[ [ 1 0 ][ 3 0 ][ 5 0 ] ]"},
        // Blank sheets at page 4 split the two-sided range 2-6 at 5 and,
        // 5 - 2 being odd, nowhere else.
        {values::Layout::k2RepeatReverseLeft,
         values::Duplex::kFalse,
         {},
         {render_test::PageEntry(4, 0, render_test::Pages({{2, 6}})),
          render_test::PageEntry(2, 0, render_test::Pages({{4, 4}}))},
         "[ [ 1 0 ][ 2 1 ][ 5 1 ][ 7 0 ] ]"},
    };
    for (const PpsCase& c : cases) {
        settings::CoreData record = render_test::DefaultRecordOnA4();
        Set<field::Layout>(record, c.layout);
        Set<field::Duplex>(record, c.duplex);
        if (!c.chapters.Empty()) {
            Set<field::ChapterMode>(record, values::ChapterMode::kTrue);
            render_test::SetChapterPages(record, c.chapters);
        }
        render_test::SetPageEntries(record, c.entries);
        EXPECT_EQ(ostrak::BuildPpsArray(record), c.array) << c.array;
    }
}

TEST(PageFlagRanges, AssignCutsBackSplitsAroundAndReplaces) {
    // Begins as one range over pages 1-9999. Assigning 30-40 splits it, and 5-35 then cuts the
    // lower part back to 1-4 and the middle one to 36-40. The reversed pair 20, 10 leaves no
    // trace.
    ostrak::PageFlagRanges ranges(true);
    ranges.Assign(20, 10, false);
    ranges.Assign(30, 40, true);
    ranges.Assign(5, 35, false);
    // The leading bool is true only for what remains of the initial range. It keeps 36-40 apart
    // from 41-9999 although both carry the flag true.
    const std::vector<ostrak::PageFlagRange> expected = {
        {true, 1, 4, true}, {false, 5, 35, false}, {false, 36, 40, true}, {true, 41, 9999, true}};
    EXPECT_EQ(std::vector<ostrak::PageFlagRange>(ranges.Ranges().begin(), ranges.Ranges().end()), expected);
    // Splitting returns the part below the page, here 36-37. Afterwards a range begins at 38, and
    // splitting it there again just returns that range.
    const auto lower = ranges.SplitAt(ranges.Find(38), 38);
    EXPECT_EQ(*lower, (ostrak::PageFlagRange{false, 36, 37, true}));
    EXPECT_EQ(ranges.SplitAt(ranges.Find(38), 38)->first, 38u);
}

}  // namespace
