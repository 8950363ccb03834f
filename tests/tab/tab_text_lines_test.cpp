/*
 * Checks how a text is cut into lines: a run of line breaks makes one cut, and the lines are
 * appended to what the caller's vector already holds.
 */
#include "tab/tab_text_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(TabTextLines, CutsAtRunsOfLineBreaks) {
    struct Case {
        std::u16string text;
        std::vector<std::u16string> lines;
    };
    const Case cases[] = {
        {u"", {}},
        {u"A", {u"A"}},
        {u"A\r\n", {u"A", u""}},
        {u"A\r\n\r\nB", {u"A", u"B"}},
        {u"A\rB\nC", {u"A", u"B", u"C"}},
        {u"\nA", {u"A"}},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> lines{u"kept"};
        EXPECT_EQ(tab::SplitTabTextLines(c.text, lines), c.lines.size());
        // Leaves just the appended lines to compare.
        lines.erase(lines.begin());
        EXPECT_EQ(lines, c.lines);
    }
}

}  // namespace
