#include "ui/controls/model/label_wrap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kestrum::WrapTextToWidth;

// Every character 10 pixels wide, the zero width space none, "W" 30.
int Measure(std::u32string_view piece) {
    int width = 0;
    for (char32_t c : piece) width += c == 0x200B ? 0 : c == U'W' ? 30 : 10;
    return width;
}

TEST(WrapTextToWidth, LaysWordsIntoLinesOfTheWidth) {
    struct Case {
        std::u32string text;
        unsigned width;
        std::u32string wrapped;
    };
    const Case cases[] = {
        {U"one two", 40, U"one\ntwo"},
        {U"one two", 70, U"one two"},
        {U"one two three", 70, U"one two\nthree"},
        {U"one\r\n\r\ntwo", 200, U"one\ntwo"},
        {U"one\rtwo", 200, U"one\ntwo"},
        {U"  one \t  two  ", 200, U"one two"},
        {U"one\ntwo three", 200, U"one\ntwo three"},
        // A word wider than the width is never cut between its letters: it stands whole on
        // a line of its own ("Querformat" beside a narrow radio button).
        {U"abcdefgh", 30, U"abcdefgh"},
        {U"ab abcdefgh cd", 50, U"ab\nabcdefgh\ncd"},
        {U"aWb", 20, U"aWb"},
        {U"x Wab", 20, U"x\nWab"},
        // A zero width space takes the cut, and a hyphen marks it.
        {U"abc\u200Bdefg", 50, U"abc-\ndefg"},
        {U"ab-\u200Bcdefg", 50, U"ab-\ncdefg"},
        {U"ab\u200Bcd\u200Befghij\u200Bk", 40, U"ab\u200Bcd-\nefghij-\nk"},
        // Beside the characters of a script without blanks a line may end anywhere.
        {U"\u65E5\u672C\u8A9E\u30C6\u30AD\u30B9\u30C8", 30, U"\u65E5\u672C\u8A9E\n\u30C6\u30AD\u30B9\n\u30C8"},
        {U"A4\u7528\u7D19", 20, U"A4\n\u7528\u7D19"},
        // Korean sets blanks between its words: a word of Hangul stays whole ("Italic", "Font Style").
        {U"\uAE30\uC6B8\uC784\uAF34", 20, U"\uAE30\uC6B8\uC784\uAF34"},
        {U"\uAE00\uAF34 \uC2A4\uD0C0\uC77C", 40, U"\uAE00\uAF34\n\uC2A4\uD0C0\uC77C"},
        {U"", 10, U""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapTextToWidth(Measure, c.text, c.width), c.wrapped)
            << std::string(c.text.begin(), c.text.end()) << " at " << c.width;
    }
}

TEST(WrapTextToWidth, LeavesTheTextAsItIsWithoutAMeasure) {
    EXPECT_EQ(WrapTextToWidth(nullptr, U"one\r\ntwo", 1), U"one\r\ntwo");
}

}  // namespace
