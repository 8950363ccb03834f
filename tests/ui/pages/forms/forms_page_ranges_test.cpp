// What pages typed into one per-page row leave of another row.
#include "ui/pages/forms/forms_page_ranges.h"

#include <gtest/gtest.h>

namespace {

using kestrum::TypedPagesOverlap;

TEST(TypedPages, TakeTheirPagesFromTheOtherRow) {
    struct Case {
        const char* row;
        const char* typed;
        TypedPagesOverlap overlap;
        const char* remainder;
    };
    // The typed text is read loosely: "9-4" counts as 4-9 and so covers the whole row, and "10 1"
    // names the two pages 10 and 1, which leaves 2-9. Typed pages past the row's end don't matter,
    // so 1-20 takes all of 1-10, while empty text takes nothing.
    const Case cases[] = {
        {"1-10", "5", TypedPagesOverlap::Partial, "1-4,6-10"}, {"1-10", "1-10", TypedPagesOverlap::Complete, ""},
        {"1-10", "1-20", TypedPagesOverlap::Complete, ""},     {"1-10", "11-12", TypedPagesOverlap::None, "1-10"},
        {"1-10", "", TypedPagesOverlap::None, "1-10"},         {"1-3,7", "2;7", TypedPagesOverlap::Partial, "1,3"},
        {"4-9", "9-4", TypedPagesOverlap::Complete, ""},       {"1-10", "10 1", TypedPagesOverlap::Partial, "2-9"},
    };
    for (const Case& c : cases) {
        const kestrum::TypedPagesEffect effect = kestrum::EffectOfTypedPages(c.row, c.typed);
        EXPECT_EQ(effect.overlap, c.overlap) << c.row << " against " << c.typed;
        EXPECT_EQ(effect.remainder, c.remainder) << c.row << " against " << c.typed;
    }
}

// Repairing sorts the ranges and turns reversed ones round, so "7, 1-3" becomes "1-3,7".
TEST(TypedPages, AreStoredAsTheirRepairedText) {
    EXPECT_EQ(kestrum::RepairedPagesText("7, 1-3"), "1-3,7");
    EXPECT_EQ(kestrum::RepairedPagesText("5"), "5");
    EXPECT_EQ(kestrum::RepairedPagesText("3-1"), "1-3");
}

TEST(TypedPages, PrintablePagesAtTheStart) {
    // A single number is enough for a start; empty text is not.
    EXPECT_TRUE(kestrum::StartsWithPrintablePages("1-4,6"));
    EXPECT_TRUE(kestrum::StartsWithPrintablePages("9999"));
    EXPECT_FALSE(kestrum::StartsWithPrintablePages(""));
}

}  // namespace
