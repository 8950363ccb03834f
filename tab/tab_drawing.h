// Drawing one tab: the printed tab text in its rectangle, or the on-screen
// close-up of the tab with its text, which shows the printed layout.
#pragma once

#include <wx/dc.h>

#include <cstdint>
#include <string>

namespace tab {

// How DrawTab draws; any other value draws the sheet edge alone.
enum TabDrawMode : std::int32_t {
    kTabPreview = 0,
    kTabPrint = 1,
    kSheetEdgePreview = 2,
};

// Tab1Orientation / Tab2Orientation.
enum TabTextOrientation : std::uint8_t {
    kTextNormal = 0,      // turned by 270 degrees, reading top to bottom
    kTextFlipped = 1,     // turned by 90 degrees, reading bottom to top
    kTextHorizontal = 2,  // not turned
    kTextVertical = 3,    // upright letters stacked top to bottom
};

// Tab1Position / Tab2Position; other values count as centred.
enum TabTextPosition : std::uint8_t {
    kTextTop = 0,
    kTextCenter = 1,
    kTextBottom = 2,
};

// rect in pixels; tabHeight and textPosition in 1/unit mm; lineSpacing is
// the distance from line to line as a multiple of a line's extent; bold and
// italic are 1 for yes; fontSize is the character height in pixels when
// printing, in points in the previews; an invalid colour draws black.
void DrawTab(wxDC& dc, const wxRect& rect, std::uint8_t orientation, std::uint8_t position, std::int32_t pageSizeId,
             std::uint32_t unit, std::uint32_t tabHeight, std::int32_t textPosition, double lineSpacing,
             std::uint8_t bold, std::uint8_t italic, double fontSize, const char* faceName, const wxColour& textColour,
             const std::u16string& text, std::int32_t mode);

// The letters of the line stacked top to bottom in a column centred on the
// widest letter, starting at the origin; returns the column's size and
// draws nothing when measuring.
wxSize DrawVerticalText(wxDC& dc, const wxString& line, wxPoint origin, bool measureOnly);

// The picture of a whole tab set in a window of the area's size: every
// sheet with its tab, the first tab's sheet on top and the shown tab's
// sheet (1-based; 0 none) pulled out.
void DrawTabSheetPreview(wxDC& dc, wxSize area, const wxFont& font, std::int32_t pageSizeId, std::uint32_t unit,
                         std::uint32_t spaceAbove, std::uint32_t spaceBelow, std::uint32_t tabHeight,
                         std::uint16_t tabCount, int shownTab);

}  // namespace tab
