/*
 * Checks the operations on page-range lists: normalising, subtracting, overlap, equality and
 * shifting. Results are mostly compared through Show, which gives readable failures and keeps the
 * order of the ranges visible. Several cases use swapped ranges such as 5..2, overlapping input or
 * the largest 16-bit page, because those are where the operations have rules of their own.
 */
#include "settings/lists/pages/page_range_list.h"

#include <gtest/gtest.h>

#include "tests/settings/lists/page_range_test_util.h"

namespace settings {
namespace {

using test::Ranges;
using test::Show;

TEST(PageRangeListNormalize, OrdersSortsAndMergesOverlappingAndTouchingRanges) {
    struct Case {
        PageRangeList input;
        PageRangeList expected;
    };
    // Touching ranges merge as well as overlapping ones: 1-2 and 3-4 become 1-4, while 1-2 and 4-5
    // stay apart because page 3 is missing. The last case ends at 65535, where adding one to the
    // end in 16 bits would wrap to 0 and the touch would be missed.
    const Case cases[] = {
        {Ranges({}), Ranges({})},
        {Ranges({{7, 9}, {1, 3}, {4, 4}, {2, 8}}), Ranges({{1, 9}})},
        {Ranges({{5, 2}}), Ranges({{2, 5}})},
        {Ranges({{1, 2}, {3, 4}}), Ranges({{1, 4}})},
        {Ranges({{1, 2}, {4, 5}}), Ranges({{1, 2}, {4, 5}})},
        {Ranges({{10, 20}, {12, 14}, {1, 1}, {21, 30}, {40, 40}}), Ranges({{1, 1}, {10, 30}, {40, 40}})},
        // A merged range that swallows later ones through its grown end.
        {Ranges({{1, 10}, {2, 3}, {9, 15}, {16, 16}, {18, 19}}), Ranges({{1, 16}, {18, 19}})},
        {Ranges({{65535, 65535}, {65534, 65534}}), Ranges({{65534, 65535}})},
    };
    for (const Case& c : cases) {
        PageRangeList list = c.input;
        list.Normalize();
        EXPECT_EQ(Show(list), Show(c.expected)) << Show(c.input);
    }
}

TEST(PageRangeListSubtract, CutsAndSplitsRanges) {
    struct Case {
        PageRangeList from;
        PageRangeList removed;
        PageRangeList expected;
    };
    // Taking 4-6 from 1-10 leaves 1-3 and 7-10, and the swapped 6..4 does the same. One removed
    // range may cut several ranges, and several may cut one. In the last case nothing is removed,
    // yet 5..1 and 3..8 come out as 1..8, so the result is normalised either way.
    const Case cases[] = {
        {Ranges({{1, 10}}), Ranges({{4, 6}}), Ranges({{1, 3}, {7, 10}})},
        {Ranges({{1, 10}}), Ranges({{1, 10}}), Ranges({})},
        {Ranges({{1, 10}}), Ranges({{1, 4}}), Ranges({{5, 10}})},
        {Ranges({{1, 10}}), Ranges({{8, 20}}), Ranges({{1, 7}})},
        {Ranges({{1, 10}}), Ranges({{6, 4}}), Ranges({{1, 3}, {7, 10}})},
        {Ranges({{1, 5}, {8, 12}}), Ranges({{3, 9}}), Ranges({{1, 2}, {10, 12}})},
        {Ranges({{1, 20}}), Ranges({{3, 3}, {10, 12}, {15, 15}}), Ranges({{1, 2}, {4, 9}, {13, 14}, {16, 20}})},
        {Ranges({{5, 1}, {3, 8}}), Ranges({{20, 30}}), Ranges({{1, 8}})},
    };
    for (const Case& c : cases) {
        PageRangeList list = c.from;
        list.Subtract(c.removed);
        EXPECT_EQ(Show(list), Show(c.expected)) << Show(c.from) << " minus " << Show(c.removed);
    }
}

TEST(PageRangeListSubtract, FromItself) {
    PageRangeList list = Ranges({{1, 3}, {7, 9}});
    // The argument is the list being changed, so Subtract must not lose the removed ranges while
    // it rewrites its own.
    list.Subtract(list);
    EXPECT_TRUE(list.Empty());
}

TEST(PageRangeListOverlaps, AnyRangeSharingAPage) {
    // One shared page at the edge, here 12, is enough.
    EXPECT_TRUE(Ranges({{1, 3}, {10, 12}}).Overlaps(Ranges({{12, 20}})));
    // A swapped range counts as the pages between its ends, so 9..5 contains 6.
    EXPECT_TRUE(Ranges({{9, 5}}).Overlaps(Ranges({{6, 6}})));
    EXPECT_FALSE(Ranges({{1, 3}, {10, 12}}).Overlaps(Ranges({{4, 9}, {13, 13}})));
    EXPECT_FALSE(Ranges({}).Overlaps(Ranges({{1, 9999}})));
}

TEST(PageRangeListEquals, SameRangesInSameOrder) {
    EXPECT_TRUE(Ranges({{1, 2}, {5, 5}}).Equals(Ranges({{1, 2}, {5, 5}})));
    // Equality compares stored ranges, not the set of pages, so lists have to be normalised first
    // if only their pages matter.
    EXPECT_FALSE(Ranges({{1, 2}, {5, 5}}).Equals(Ranges({{5, 5}, {1, 2}})));
    EXPECT_FALSE(Ranges({{1, 2}}).Equals(Ranges({{1, 3}})));
    EXPECT_FALSE(Ranges({{1, 2}}).Equals(Ranges({{1, 2}, {1, 2}})));
}

TEST(PageRangeListShift, MovesEndsWithZeroAndOverflowRules) {
    struct Case {
        PageRange range;
        std::uint16_t offset;
        PageRange expected;
    };
    // The ends move separately. An end past 65535 becomes 0 instead of wrapping: 65534 + 5 would
    // otherwise give 3. So 65530..65535 moved by 5 becomes 65535..0, left unordered by the list
    // form. A zero end moves like any other.
    const Case cases[] = {
        {{0, 3}, 5, {5, 8}}, {{65534, 65535}, 5, {0, 0}}, {{65530, 65535}, 5, {65535, 0}},
        {{4, 6}, 0, {4, 6}}, {{0, 0}, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        PageRangeList list = Ranges({c.range});
        list.Shift(c.offset);
        EXPECT_EQ(Show(list), Show(Ranges({c.expected}))) << c.range.first << ".." << c.range.last << " + " << c.offset;
    }
    // The single-range form orders the moved ends.
    EXPECT_EQ(ShiftPageRange({65530, 65535}, 5), (PageRange{0, 65535}));
    // Swapped input is ordered too: 9..4 moves to 10..5 and is returned as 5..10.
    EXPECT_EQ(ShiftPageRange({9, 4}, 1), (PageRange{5, 10}));
}

}  // namespace
}  // namespace settings
