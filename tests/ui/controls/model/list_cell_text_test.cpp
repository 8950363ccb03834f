/*
 * Checks shortening a cell's text to a pixel width, using a measuring function supplied by the
 * caller.
 */
#include "ui/controls/model/list_cell_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every character 7 pixels wide, the ellipsis 9.
int Measure(const std::wstring& text) {
    int width = 0;
    for (wchar_t c : text) width += c == kestrum::kEllipsis ? 9 : 7;
    return width;
}

TEST(FitTextWithEllipsis, CutsCharactersUntilTheTextAndEllipsisFit) {
    struct Case {
        std::wstring text;
        int width;
        std::wstring fitted;
    };
    // "Letter" measures 42 and fits exactly. At 41, four letters and the ellipsis take 37 where
    // five would take 44. Below 9 not even the ellipsis fits and nothing remains.
    const Case cases[] = {
        {L"Letter", 42, L"Letter"},
        {L"Letter", 41, L"Lett\u2026"},
        {L"Letter", 22, L"L\u2026"},
        {L"Letter", 9, L"\u2026"},
        {L"Letter", 8, L""},
        {L"x", 0, L""},
        {L"", -1, L""},
        {L"ab\u2026", 16, L"a\u2026"},
    };
    for (const Case& c : cases) EXPECT_EQ(kestrum::FitTextWithEllipsis(c.text, c.width, Measure), c.fitted) << c.width;
}

}  // namespace
