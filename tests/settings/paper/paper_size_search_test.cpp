/*
 * Checks how a measured sheet is matched to the closest standard paper, given in points or in
 * other units. A paper matches if both sides are within 1 pt, the closest by area wins, and rows
 * that tie with it stay as candidates. Without a match the id is 36, and the candidate list is
 * empty.
 */
#include "settings/paper/paper_size_search.h"

#include <gtest/gtest.h>

#include <vector>

namespace settings {
namespace {

TEST(MatchPaperSizePt, AcceptsOnePointEitherWayButNeverTurns) {
    struct Case {
        double width;
        double height;
        std::int32_t expected;
    };
    const Case cases[] = {
        {595, 842, 1},                   // A4
        {596, 843, 1},                   // 1 pt off in both, bounds inclusive
        {594, 841, 1},  {597, 842, 36},  // 2 pt off
        {842, 595, 36},                  // A4 turned
        {648, 792, 11},                  // "9x11"; "TNLetterTab" (647 x 792) is within 1 pt but farther by area
        {647, 792, 33}, {612, 792, 17},  // Letter
        {100, 100, 36},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchPaperSizePt(c.width, c.height).bestId, c.expected) << c.width << " x " << c.height;
    }
}

TEST(MatchPaperSizePt, KeepsEveryRowThatTiesWithTheClosestInTableOrder) {
    // 647.5 lies half a point from both 648 and 647, so the areas differ by 396 square points each
    // way. Both rows stay, and bestId is the first of them.
    const PaperSizeMatch tie = MatchPaperSizePt(647.5, 792);
    EXPECT_EQ(tie.bestId, 11);
    EXPECT_EQ(std::vector<std::int32_t>(tie.Candidates().begin(), tie.Candidates().end()),
              (std::vector<std::int32_t>{11, 33}));

    const PaperSizeMatch single = MatchPaperSizePt(648, 792);
    EXPECT_EQ(std::vector<std::int32_t>(single.Candidates().begin(), single.Candidates().end()),
              (std::vector<std::int32_t>{11}));

    EXPECT_TRUE(MatchPaperSizePt(597, 842).Candidates().empty());
}

TEST(MatchPaperSize, RescalesOtherUnitsToMicrometresFirst) {
    // 210000 x 297000 um is 595.28 x 841.89 pt.
    EXPECT_EQ(MatchPaperSize(2100000, 2970000, 10000).bestId, 1);
    // The last argument counts units per millimetre: 210000 at 1000 is 210 mm, the same width as
    // 2100000 at 10000.
    EXPECT_EQ(MatchPaperSize(210000, 297000, 1000).bestId, 1);
    EXPECT_EQ(MatchPaperSize(210, 297, 1).bestId, 1);
    EXPECT_EQ(MatchPaperSize(210, 297, 0).bestId, 1);  // a unit of 0 counts as 1
    EXPECT_EQ(MatchPaperSize(2159000, 2794000, 10000).bestId, 17);
    EXPECT_EQ(MatchPaperSize(2970000, 2100000, 10000).bestId, 36);
}

}  // namespace
}  // namespace settings
