/*
 * Checks the order of page range texts such as "1-3,5" by comparing each pair in both directions,
 * so that equal texts show up as neither before the other.
 */
#include "ui/controls/model/page_range_compare.h"

#include <gtest/gtest.h>

namespace {

bool Before(const wchar_t* a, const wchar_t* b) {
    kestrum::PageRangeColumnCompare compare;
    return compare({0, nullptr, a}, {0, nullptr, b}, false);
}

TEST(PageRangeColumnCompare, OrdersRangeByRangeWithTheShorterListFirst) {
    const struct {
        const wchar_t* a;
        const wchar_t* b;
        bool before;
        bool after;
    } cases[] = {
        {L"1-3", L"1-3,5", true, false}, {L"5-2", L"2-5", false, false}, {L"2", L"10", true, false},
        {L"1-4", L"1-3", false, true},   {L"3,1", L"1,3", false, false}, {L"1,7", L"1,5-9", false, true},
        {L"", L"1", true, false},        {L"x", L"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Before(c.a, c.b), c.before) << c.a << " / " << c.b;
        EXPECT_EQ(Before(c.b, c.a), c.after) << c.b << " / " << c.a;
    }
}

}  // namespace
