// Where the in-place editor goes over a cell of a client area 300 x 200.
#include "ui/controls/model/list_editor_rect.h"

#include <gtest/gtest.h>

namespace {

using kestrum::ListRect;

TEST(ListEditorRect, TheEditorStaysInsideTheClientAreaAndIsAtLeast100Wide) {
    struct Case {
        const char* name;
        ListRect cell;
        ListRect editor;
    };
    // The expected values follow from fitting the cell first and then moving it by -2 and +1. A
    // cell at 250 widened to 100 must start at 200 to end at 300, which gives 198. At the bottom,
    // 200 - 19 is 181, which gives 182. Cutting at the left takes the hidden 50 off the width,
    // whereas the height stays 19 at the top.
    const Case cases[] = {
        {"a cell well inside", {40, 30, 150, 19}, {38, 31, 150, 19}},
        {"a narrow cell is widened", {40, 30, 60, 19}, {38, 31, 100, 19}},
        {"scrolled off to the left", {-50, 30, 200, 19}, {-2, 31, 150, 19}},
        {"cut at the right edge", {200, 30, 150, 19}, {198, 31, 100, 19}},
        {"narrow at the right edge moves left", {250, 30, 40, 19}, {198, 31, 100, 19}},
        {"above the top", {40, -5, 150, 19}, {38, 1, 150, 19}},
        {"below the bottom", {40, 190, 150, 19}, {38, 182, 150, 19}},
    };
    for (const Case& c : cases) EXPECT_EQ(kestrum::EditorRectForCell(c.cell, 300, 200), c.editor) << c.name;
}

TEST(ListEditorRect, AClientNarrowerThanTheMinimumPutsTheEditorPastTheLeftEdge) {
    // The minimum width wins over the client: 80 - 100 is -20, and the shift makes it -22.
    EXPECT_EQ(kestrum::EditorRectForCell({10, 30, 50, 19}, 80, 200), (ListRect{-22, 31, 100, 19}));
}

}  // namespace
