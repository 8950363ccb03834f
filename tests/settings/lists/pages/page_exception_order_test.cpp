/*
 * Checks the order that PageExceptionList::Sort gives its entries. The input is deliberately
 * mixed, and each paper name marks where its entry should end up, so the sorted names read as one
 * string show the whole order at once. Names with a digit added share a position or need special
 * attention.
 */
#include "settings/lists/pages/page_exception_order.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/settings/lists/page_exception_test_util.h"

namespace settings {
namespace {

using test::Entry;
using test::Tab;
using test::TabEntry;

TEST(PageExceptionList, SortFollowsTheEntryOrder) {
    // Each entry's paper name tells its expected position.
    struct Named {
        PageException entry;
        const char* name;
    };
    // Kind 1 comes first in input order, even with page 9 before page 1, then entries without
    // pages. The rest go by first page. On page 5, a tab with flag 1 leads, then ranges by their
    // end (5, 6, 9), then tabs with flag 2.
    const Named input[] = {
        {Entry(3, {{5, 9}}), "g"},
        {TabEntry({{5, 5}}, Tab(0, 0, 2, 0)), "i"},
        {Entry(4, {}), "c"},
        {Entry(1, {{9, 9}}), "a"},
        {Entry(2, {{5, 5}}), "e"},
        {Entry(3, {{5, 6}}), "f"},
        {TabEntry({{5, 5}}, Tab(0, 0, 1, 0)), "d"},
        {Entry(2, {}), "c2"},
        {Entry(1, {{1, 1}}), "b"},
        {Entry(3, {{9, 4}}), "h0"},  // first range 4-9 once ordered
        {Entry(3, {{12, 12}}), "j"},
        {TabEntry({{5, 5}}, Tab(0, 0, 2, 0)), "i2"},  // stays after the first of its kind
        {Entry(4, {{5, 9}}), "g2"},
    };
    PageExceptionList list;
    for (const Named& n : input) {
        list.entries.push_back(n.entry);
        list.entries.back().paperName = n.name;
    }
    list.Sort();
    std::string order;
    for (const PageException& entry : list.entries) order += entry.paperName + " ";
    // c before c2 and i before i2 show that equal entries keep their input order.
    EXPECT_EQ(order, "a b c c2 h0 d e f g g2 i i2 j ");
}

}  // namespace
}  // namespace settings
