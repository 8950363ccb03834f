#include "settings/paper/paper_variants.h"

#include <gtest/gtest.h>

#include <map>

#include "settings/paper/paper_size_table.h"

namespace settings {
namespace {

TEST(PageSizeFromTargetPaperSize, GivesThePaperWhoseTargetCodeMatches) {
    for (const PaperSizeInfo& row : StandardPaperSizes()) {
        EXPECT_EQ(PageSizeFromTargetPaperSize(row.targetCode), row.id) << row.targetCode;
    }
    EXPECT_EQ(PageSizeFromTargetPaperSize(20), 19);  // Postcard, out of id order in the table
    for (std::int32_t target : {0, 37, 38, -1}) EXPECT_EQ(PageSizeFromTargetPaperSize(target), 36) << target;
}

TEST(WidePageSize, MapsEachFamilyToItsWidePaper) {
    const std::map<std::int32_t, std::int32_t> wide = {
        {0, 20},  {7, 20},  {20, 20},                      // A3, SRA3, TNA3W
        {1, 21},  {8, 21},  {21, 21}, {31, 21}, {32, 21},  // A4, SRA4, TNA4W, TNA4Tab1, TNA4Tab2
        {2, 22},  {22, 22}, {3, 23},  {23, 23}, {4, 24},  {24, 24},
        {5, 25},  {25, 25}, {6, 26},  {26, 26}, {9, 27},  {27, 27},  // TabloidExtra
        {10, 28}, {28, 28},                                          // Tabloid
        {17, 29}, {29, 29}, {33, 29},                                // Letter, TNLetterW, TNLetterTab
        {18, 30}, {30, 30},                                          // Statement
    };
    for (std::int32_t id = -1; id <= 37; ++id) {
        const auto found = wide.find(id);
        EXPECT_EQ(WidePageSize(id), found == wide.end() ? 36 : found->second) << id;
    }
}

TEST(TabPaperPageSize, GivesTheThreeTabPapers) {
    EXPECT_EQ(TabPaperPageSize(0), 31);
    EXPECT_EQ(TabPaperPageSize(1), 32);
    EXPECT_EQ(TabPaperPageSize(2), 33);
    EXPECT_EQ(TabPaperPageSize(3), 36);
    EXPECT_EQ(TabPaperPageSize(-1), 36);
}

TEST(FullBleedRequirement, FollowsTheTargetThenThePage) {
    struct Case {
        std::int32_t page;
        std::int32_t target;
        std::int32_t expected;
    };
    const Case cases[] = {
        // no target: SRA3 forbids, tab and custom pages require, wide pages forbid
        {7, 0, 2},  {31, 0, 1},  {36, 0, 1},  {20, 0, 2},  {1, 0, 0},   {1, 8, 2},  // SRA3 target
        {1, 22, 1}, {21, 22, 2}, {33, 22, 1}, {36, 21, 1},                          // wide targets
        {1, 32, 1}, {20, 34, 1}, {1, 37, 1},                                        // tab targets and the custom target
        {21, 2, 2}, {31, 2, 0},  {7, 2, 0},   {1, 40, 0},  {30, 40, 2},  // other targets: the wide page test only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FullBleedRequirement(c.page, c.target), c.expected) << "page " << c.page << ", target " << c.target;
    }
}

}  // namespace
}  // namespace settings
