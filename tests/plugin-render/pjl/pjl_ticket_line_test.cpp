/*
 * Pins down the exact bytes of a single "@PJL SET" line, and the search for a non-digit on which
 * number values depend. A table pairs key, value and quoting mode with the full expected line.
 */
#include "plugin-render/pjl/pjl_ticket_line.h"

#include <gtest/gtest.h>

namespace {

using ostrak::PjlQuoting;

struct LineCase {
    const char* key;
    std::string value;
    PjlQuoting quoting;
    std::string line;
};

// Under Rule, plain words and signed numbers stay bare, as does an empty value; a blank, point,
// comma, non-ASCII byte or misplaced sign brings quotes. An empty key gives no line. The value of
// two quote characters is still quoted after both are removed, so the choice rests on the value as
// passed in. Tabs stay, other control characters go.
const LineCase kLines[] = {
    {"", "X", PjlQuoting::Always, ""},
    {"KEY", "", PjlQuoting::Rule, "@PJL SET KEY=\r\n"},
    {"KEY", "", PjlQuoting::Always, "@PJL SET KEY=\"\"\r\n"},
    {"N", "N2", PjlQuoting::Rule, "@PJL SET N=N2\r\n"},
    {"N", "-12", PjlQuoting::Rule, "@PJL SET N=-12\r\n"},
    {"N", "-", PjlQuoting::Rule, "@PJL SET N=-\r\n"},
    {"N", "-12a", PjlQuoting::Rule, "@PJL SET N=\"-12a\"\r\n"},
    {"N", "12-", PjlQuoting::Rule, "@PJL SET N=\"12-\"\r\n"},
    {"N", "two words", PjlQuoting::Rule, "@PJL SET N=\"two words\"\r\n"},
    {"N", "1.5", PjlQuoting::Rule, "@PJL SET N=\"1.5\"\r\n"},
    {"N", "caf\xC3\xA9", PjlQuoting::Rule, "@PJL SET N=\"caf\xC3\xA9\"\r\n"},
    {"N", "1,BLACK,ALLPAGES,7", PjlQuoting::Rule, "@PJL SET N=\"1,BLACK,ALLPAGES,7\"\r\n"},
    // Nothing of a value ends the string or the command.
    {"N", "say \"hi\"\r\nnext", PjlQuoting::Always, "@PJL SET N=\"say hinext\"\r\n"},
    {"N", "\"\"", PjlQuoting::Rule, "@PJL SET N=\"\"\r\n"},
    {"N", "A\x1B%-12345X@PJL", PjlQuoting::Rule, "@PJL SET N=\"A%-12345X@PJL\"\r\n"},
    {"N", std::string("a\tb\x01\x7F", 5), PjlQuoting::Always, "@PJL SET N=\"a\tb\"\r\n"},
};

TEST(PjlSetLine, QuotesByRuleAndLeavesNothingThatEndsTheLine) {
    for (const LineCase& c : kLines) {
        EXPECT_EQ(ostrak::PjlSetLine(c.key, c.value, c.quoting), c.line) << testing::PrintToString(c.value);
    }
}

// The first character is skipped whatever it is, and the result is an index into the whole text:
// "x12y" gives 3 for the y.
TEST(FindNonDigitAfterSign, LooksPastTheFirstCharacter) {
    EXPECT_EQ(ostrak::FindNonDigitAfterSign("-"), std::nullopt);
    EXPECT_EQ(ostrak::FindNonDigitAfterSign("-123"), std::nullopt);
    EXPECT_EQ(ostrak::FindNonDigitAfterSign("x12y"), 3u);
    EXPECT_EQ(ostrak::FindNonDigitAfterSign("--"), 1u);
}

}  // namespace
