// Mapping tab entries onto new section pages: which entry lands where, with
// its settings, and which entries come and go.
#include "rules/page_entries/tab_section_mapping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rules/page_entries/tab_entry_builders.h"

namespace settings::testing {
namespace {

// Serves both for the entries a case starts with and for those it expects afterwards, so a row
// reads as pairs of page and text, in page order.
struct PlacedEntry {
    std::uint16_t page;
    std::string text;  // the tab text marks which entry it was; new entries have none
};

struct SectionCase {
    const char* title;
    std::vector<PlacedEntry> before;
    PageRangeList sections;
    std::vector<PlacedEntry> after;
};

// Gives every built entry the same non-zero settings: tab kind 1, flag 2 and one tab. The test
// relies on these to tell a moved entry from a new one, whose kind and flag are 0 and whose tab
// list is empty.
PageExceptionList EntriesOf(const std::vector<PlacedEntry>& placed) {
    PageExceptionList list;
    for (const PlacedEntry& entry : placed) list.entries.push_back(TabEntry(entry.page, 1, 2, 1, entry.text));
    return list;
}

class SectionMapping : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionMapping, PlacesEntriesOnTheSectionPages) {
    const SectionCase& c = GetParam();
    PageExceptionList entries = EntriesOf(c.before);
    rules::ApplySections(entries, c.sections);
    // Must stop the test on a mismatch, because the loop steps the expected iterator once per
    // entry and would run past its end.
    ASSERT_EQ(entries.entries.size(), c.after.size());
    auto expected = c.after.begin();
    for (const PageException& entry : entries.entries) {
        // Start and end must be the same page: sections 3 to 5 give three entries, not one entry
        // with a range.
        EXPECT_EQ(entry.pages, Pages({{expected->page, expected->page}})) << expected->page;
        EXPECT_EQ(entry.tab.text, expected->text) << expected->page;
        EXPECT_EQ(entry.kind, kTabSheetKind);
        // A moved entry keeps its settings; a new one has none.
        const bool isNew = expected->text.empty();
        EXPECT_EQ(entry.tab.kind, isNew ? 0 : 1);
        EXPECT_EQ(entry.tab.flag, isNew ? 0 : 2);
        EXPECT_EQ(entry.tabs.size(), isNew ? 0u : 1u);
        ++expected;
    }
}

// The last three rows differ in how the mean page moves. From 10, 20, 30 to 5, 12 it falls: 5
// takes 10, then 12 takes 20, although 10 was nearer, and 30 is dropped. From 2, 8 to 6, 7, 9 it
// rises: 8 goes to 7, leaving 6 for 2. From 4, 6 to 1, 5, 9 it stays 5: 4 wins the tie for 5, and
// 6 goes to 9, three pages away, rather than 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SectionMapping,
    ::testing::Values(SectionCase{"a range without entries creates one entry per page",
                                  {},
                                  Pages({{3, 5}}),
                                  {{3, ""}, {4, ""}, {5, ""}}},
                      SectionCase{"a dropped page removes its entry, the others keep theirs",
                                  {{3, "a"}, {4, "b"}, {5, "c"}},
                                  Pages({{3, 3}, {5, 5}}),
                                  {{3, "a"}, {5, "c"}}},
                      SectionCase{"an entry off the sections moves to a new page, further pages get new entries",
                                  {{3, "a"}, {7, "b"}},
                                  Pages({{3, 3}, {5, 5}, {9, 9}}),
                                  {{3, "a"}, {5, "b"}, {9, ""}}},
                      SectionCase{"equal counts take the pages in order",
                                  {{3, "a"}, {5, "b"}, {9, "c"}},
                                  Pages({{2, 2}, {4, 4}, {6, 6}}),
                                  {{2, "a"}, {4, "b"}, {6, "c"}}},
                      SectionCase{"no sections remove every entry", {{3, "a"}, {5, "b"}}, Pages({}), {}},
                      SectionCase{"lower new pages: each free page in turn takes its nearest entry",
                                  {{10, "a"}, {20, "b"}, {30, "c"}},
                                  Pages({{5, 5}, {12, 12}}),
                                  {{5, "a"}, {12, "b"}}},
                      SectionCase{"higher new pages: the last nearer pair found moves first",
                                  {{2, "a"}, {8, "b"}},
                                  Pages({{6, 7}, {9, 9}}),
                                  {{6, "a"}, {7, "b"}, {9, ""}}},
                      SectionCase{"equal means: the nearest pair overall moves first",
                                  {{4, "a"}, {6, "b"}},
                                  Pages({{1, 1}, {5, 5}, {9, 9}}),
                                  {{1, ""}, {5, "a"}, {9, "b"}}}),
    [](const ::testing::TestParamInfo<SectionCase>& info) { return "case" + std::to_string(info.index); });

// Two entries on two pages are placed in order, so without sorting "c" from page 9 would land on
// page 1 ahead of "a" from page 3.
TEST(SectionMapping, SortsTheEntriesFirst) {
    PageExceptionList entries = ListOf({TabEntry(9, 0, 0, 0, "c"), TabEntry(3, 0, 0, 0, "a")});
    rules::ApplySections(entries, Pages({{1, 2}}));
    EXPECT_EQ(FirstPages(entries), (std::vector<std::uint16_t>{1, 2}));
    EXPECT_EQ(entries.entries.front().tab.text, "a");
}

}  // namespace
}  // namespace settings::testing
