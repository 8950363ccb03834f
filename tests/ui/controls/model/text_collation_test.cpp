#include "ui/controls/model/text_collation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kestrum::CollatesBefore;

// Each pair with the order it must have: -1 the first sorts before the
// second, 0 neither sorts before the other, 1 the second sorts first.
TEST(CollatesBefore, IgnoresCaseWidthAndKanaType) {
    struct Case {
        std::wstring a;
        std::wstring b;
        int order;
    };
    const Case cases[] = {
        {L"Paper", L"PAPER", 0},
        {L"\uFF30aper", L"paper", 0},        // full-width P
        {L"\uFF41\uFF22\uFF43", L"ABC", 0},  // full-width a, B, c
        {L"a\u3000b", L"a b", 0},            // ideographic space
        {L"\u3042", L"\u30A2", 0},           // hiragana a, katakana a
        {L"\uFF71", L"\u30A2", 0},           // half-width katakana a
        {L"\uFF71", L"\u3042", 0},
        {L"\uFF9E", L"\u309B", 0},  // half-width voiced mark
        {L"apple", L"Banana", -1},
        {L"Banana", L"apple", 1},
        {L"\uFF41pple", L"BANANA", -1},
        {L"a", L"ab", -1},
        {L"", L"a", -1},
        {L"", L"", 0},
        {L"\u30A2", L"\u30A4", -1},  // katakana a before i
        {L"\u3044", L"\uFF71", 1},   // hiragana i after half-width a
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CollatesBefore(c.a, c.b), c.order < 0) << static_cast<int>(&c - cases);
        EXPECT_EQ(CollatesBefore(c.b, c.a), c.order > 0) << static_cast<int>(&c - cases);
    }
}

TEST(FoldForCollation, FoldsEachCharacterOnItsOwn) {
    EXPECT_EQ(kestrum::FoldForCollation(L"A\uFF21\uFF76\u304B\u3000z"), L"aa\u30AB\u30AB z");
}

}  // namespace
