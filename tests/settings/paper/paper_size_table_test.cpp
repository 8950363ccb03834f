/*
 * Checks the lookup of standard papers by id and the reading of their dimensions in the caller's
 * unit. The source argument chooses between a row's points and its micrometres, and the result is
 * scaled to the requested units per millimetre. An id without a row gives a null pointer from the
 * lookup and leaves the caller's dimensions unchanged.
 */
#include "settings/paper/paper_size_table.h"

#include <gtest/gtest.h>

namespace settings {
namespace {

TEST(FindPaperSize, FindsEveryStandardIdAndNothingElse) {
    for (std::int32_t id = 0; id < kStandardPaperCount; ++id) {
        const PaperSizeInfo* row = FindPaperSize(id);
        ASSERT_NE(row, nullptr) << id;
        // A non-null row is not enough: it must carry the id that was asked for.
        EXPECT_EQ(row->id, id);
    }
    for (std::int32_t id : {kCustomPaperId, -1, 37, 255}) EXPECT_EQ(FindPaperSize(id), nullptr) << id;
}

TEST(GetPaperDimensions, ChoosesPointsOrMicrometresAndConvertsUnits) {
    struct Case {
        std::int32_t paperId;
        std::uint32_t unitsPerMillimetre;
        std::int32_t source;
        PaperDimensions expected;
    };
    // A point is 25.4 / 72 mm, so 595 pt is 209.90277 mm, or 2099027 at 10000 units per millimetre
    // once the fraction is cut.
    const Case cases[] = {
        {1, 10000, kDimensionsFromMicrometres, {2100000, 2970000}},
        {1, 10000, kDimensionsFromPoints, {2099027, 2970388}},                    // 595 x 842 pt, cut toward zero
        {1, 10000, kDimensionsFromPointsUnlessWindowsPaper, {2100000, 2970000}},  // A4 has Windows code 9
        {7, 10000, kDimensionsFromPointsUnlessWindowsPaper, {3199694, 4501444}},  // SRA3 has none: 907 x 1276 pt
        {1, 1000, 7, {210000, 297000}},                                           // any other source: micrometres
        {17, 1, kDimensionsFromMicrometres, {216, 279}},                          // 215.9 mm rounds up, 279.4 mm down
        {17, 100, kDimensionsFromMicrometres, {21590, 27940}},
    };
    for (const Case& c : cases) {
        // Starts from values no case expects, so a call that writes nothing fails.
        PaperDimensions size{-7, -7};
        GetPaperDimensions(c.paperId, c.unitsPerMillimetre, c.source, size);
        EXPECT_EQ(size.width, c.expected.width)
            << c.paperId << " in 1/" << c.unitsPerMillimetre << " source " << c.source;
        EXPECT_EQ(size.height, c.expected.height)
            << c.paperId << " in 1/" << c.unitsPerMillimetre << " source " << c.source;
    }
}

TEST(GetPaperDimensions, LeavesThePairAloneForAnIdWithoutARow) {
    for (std::int32_t id : {kCustomPaperId, 40, -1}) {
        // Two different values, so that a swapped or copied side would show as well.
        PaperDimensions size{-7, 11};
        GetPaperDimensions(id, 10000, kDimensionsFromPoints, size);
        EXPECT_EQ(size.width, -7) << id;
        EXPECT_EQ(size.height, 11) << id;
    }
}

}  // namespace
}  // namespace settings
