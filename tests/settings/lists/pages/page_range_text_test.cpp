/*
 * Checks the conversion between typed page ranges and lists. ParsePageRanges repairs the text,
 * returns it in tidy form and, if given a list, fills it with the same ranges; FormatPageRanges
 * writes a list back as text. The cases cover odd separators, pages out of bounds, a limit on the
 * number of pages, and ranges that cannot be shown.
 */
#include "settings/lists/pages/page_range_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/settings/lists/page_range_test_util.h"

namespace settings {
namespace {

using test::Ranges;
using test::Show;

TEST(ParsePageRanges, RepairsTypedText) {
    struct Case {
        std::string text;
        std::string repaired;
    };
    // Numbers above 9999 are cut to 9999, so "99999-3" becomes "3-9999" once ordered. Zeros and
    // other characters vanish, and text without a usable number gives an empty result.
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {" 3, 1-2 ;7", "1-3,7"},
        {"10-5", "5-10"},
        {"5-5,8", "5,8"},
        {"0", ""},
        {"00", ""},
        {"abc", ""},
        {"007", "7"},
        {"100", "100"},
        {"12345", "9999"},
        {"99999-3", "3-9999"},
        {"5-0", "1-5"},  // the zero goes, and the missing end counts as page 1
        {"1 2", "1-2"},
        {"1 -5", "1-5"},
        {"-5", "5"},
        {"5-", "5"},
        {"3-5-8", "3-8"},  // a further "-" starts the second number afresh
        {"1,3,2", "1-3"},
        {"x7y", "7"},
        {"\t 4 \n", "4"},
        // Every run of a separator collapses, so no empty item (page 1) appears.
        {"5,,7,,9", "5,7,9"},
        {"5;;7  9--12", "5,7,9-12"},
        {",,;;5", "5"},
        {"2,-,7", "1-2,7"},  // an item with no numbers counts as page 1
    };
    for (const Case& c : cases) {
        // The page already in the list must be gone afterwards, even for empty text, so parsing
        // replaces the content.
        PageRangeList list = Ranges({{1, 1}});
        EXPECT_EQ(ParsePageRanges(c.text, &list, kNoPageLimit), c.repaired) << '\'' << c.text << '\'';
        EXPECT_EQ(FormatPageRanges(list), c.repaired) << '\'' << c.text << '\'';
    }
}

TEST(ParsePageRanges, FillsTheListNormalised) {
    PageRangeList list;
    ParsePageRanges("9, 1-3, 2-4", &list, kNoPageLimit);
    EXPECT_EQ(Show(list), Show(Ranges({{1, 4}, {9, 9}})));
    // The list may be null when just the repaired text is wanted.
    EXPECT_EQ(ParsePageRanges("4-2", nullptr, kNoPageLimit), "2-4");
}

TEST(ParsePageRanges, LimitKeepsTheHighestPages) {
    struct Case {
        std::string text;
        std::uint64_t limit;
        std::string repaired;
    };
    // Pages are counted from the top down. For "1-2,5-7" and limit 4, the range 5-7 uses three,
    // which leaves one for page 2, so 1-2 is shortened from its start. A limit of 0 leaves
    // nothing.
    const Case cases[] = {
        {"3-5", 1, "5"},         {"1-100", 30, "71-100"},   {"1-10", 0, ""},           {"1-2,5-7", 3, "5-7"},
        {"1-2,5-7", 4, "2,5-7"}, {"1-2,5-7", 5, "1-2,5-7"}, {"1-2,5-7", 6, "1-2,5-7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParsePageRanges(c.text, nullptr, c.limit), c.repaired) << c.text << " limit " << c.limit;
    }
}

TEST(FormatPageRange, ValidRangesOnly) {
    struct Case {
        PageRange range;
        std::string text;
    };
    // Swapped ends are ordered first. An end of 0 or above 9999 makes the whole range empty text;
    // it is not cut to fit.
    const Case cases[] = {
        {{3, 3}, "3"}, {{2, 7}, "2-7"}, {{7, 2}, "2-7"}, {{0, 3}, ""}, {{1, 10000}, ""}, {{9999, 9999}, "9999"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatPageRange(c.range), c.text) << c.range.first << ".." << c.range.last;
    // Ranges keep their list order, so 9 stays before 5, and the invalid 0..0 leaves no stray
    // comma.
    EXPECT_EQ(FormatPageRanges(Ranges({{3, 1}, {0, 0}, {9, 9}, {5, 5}})), "1-3,9,5");
}

}  // namespace
}  // namespace settings
