/*
 * Checks that tabs take their fill from eleven solid brushes in rotation, so the brush follows
 * from the tab index modulo 11. Index 23, for example, leaves 1 and takes the second colour. The
 * brushes are shared: index 11 yields the same object as index 0, not just an equal colour.
 */
#include "tab/tab_fill_brushes.h"

#include <gtest/gtest.h>
#include <wx/brush.h>
#include <wx/colour.h>

namespace {

// Indexes 3 and 7 have the same colour, so the eleven brushes show ten different colours.
TEST(TabFillBrushes, TabsTakeTheElevenColoursInTurn) {
    const struct {
        std::size_t tab;
        unsigned char red, green, blue;
    } cases[] = {{0, 255, 251, 240}, {1, 253, 255, 0},    {2, 0, 0, 255},     {3, 237, 219, 211}, {4, 153, 51, 51},
                 {5, 255, 255, 153}, {6, 51, 51, 204},    {7, 237, 219, 211}, {8, 255, 0, 0},     {9, 153, 51, 204},
                 {10, 204, 153, 0},  {11, 255, 251, 240}, {12, 253, 255, 0},  {23, 253, 255, 0}};
    for (const auto& c : cases) {
        const wxBrush& brush = tab::TabFillBrush(c.tab);
        EXPECT_EQ(brush.GetStyle(), wxBRUSHSTYLE_SOLID) << c.tab;
        EXPECT_EQ(brush.GetColour(), wxColour(c.red, c.green, c.blue)) << c.tab;
    }
}

TEST(TabFillBrushes, TheTwelfthTabSharesTheBrushOfTheFirst) {
    EXPECT_EQ(&tab::TabFillBrush(11), &tab::TabFillBrush(0));
}

}  // namespace
