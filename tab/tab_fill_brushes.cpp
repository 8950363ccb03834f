/*
 * Builds a fixed set of solid brushes once, during static initialisation, and hands out references
 * to them by tab number, so that drawing a tab does not create a brush.
 */
#include "tab/tab_fill_brushes.h"

#include <wx/colour.h>

#include <array>
#include <cstdint>

namespace tab {

namespace {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

constexpr Rgb kTabFillColours[kTabFillBrushCount] = {
    {255, 251, 240}, {253, 255, 0},   {0, 0, 255}, {237, 219, 211}, {153, 51, 51}, {255, 255, 153},
    {51, 51, 204},   {237, 219, 211}, {255, 0, 0}, {153, 51, 204},  {204, 153, 0},
};

std::array<wxBrush, kTabFillBrushCount> MakeBrushes() {
    std::array<wxBrush, kTabFillBrushCount> brushes;
    for (std::size_t i = 0; i < kTabFillBrushCount; ++i) {
        const Rgb& colour = kTabFillColours[i];
        brushes[i] = wxBrush(wxColour(colour.red, colour.green, colour.blue));
    }
    return brushes;
}

const std::array<wxBrush, kTabFillBrushCount> g_tabFillBrushes = MakeBrushes();

}  // namespace

// The remainder keeps the index inside the array: tabs 0 and 11 share entry 0, and tab 13 gets
// entry 2.
const wxBrush& TabFillBrush(std::size_t tab) { return g_tabFillBrushes[tab % kTabFillBrushCount]; }

}  // namespace tab
