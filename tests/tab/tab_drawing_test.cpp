// The printed tab text and the close-ups, drawn on a printer device
// context whose probe driver records every call. The probe's font has an
// ascent of 0.8 em and a descent of 0.2 em, and every glyph is 0.6 em wide.
#include "tab/tab_drawing.h"

#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/font.h>

#include <string>
#include <vector>

#include "tab/printer_hdc_dc.h"
#include "tab/tab_geometry.h"
#include "tests/tab/probe_printer_dc.h"

namespace {

using gdi_probe::ProbeCall;

using Corners = std::vector<std::pair<LONG, LONG>>;

Corners CornersOf(const ProbeCall& call) {
    Corners corners;
    for (const POINTL& point : call.points) corners.emplace_back(point.x, point.y);
    return corners;
}

struct TabText {
    std::uint8_t orientation = tab::kTextHorizontal;
    std::uint8_t position = tab::kTextTop;
    double fontSize = 100;
    std::u16string text = u"A";
    const char* face = "Helvetica";
    std::int32_t mode = tab::kTabPrint;
    wxRect rect{100, 200, 400, 300};
    std::uint32_t tabHeight = 403;
    std::int32_t textPosition = 0;
};

class TabDrawing : public tab_testing::ProbePrinterPage {
protected:
    void Draw(const TabText& t) {
        tab::PrinterHdcDC dc(dc_);
        tab::DrawTab(dc, t.rect, t.orientation, t.position, 31, 10, t.tabHeight, t.textPosition, 1.0, 0, 0, t.fontSize,
                     t.face, wxColour(), t.text, t.mode);
    }

    struct Text {
        std::u16string text;
        LONG x;
        LONG y;
        friend bool operator==(const Text&, const Text&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Text& t) {
            return out << std::string(t.text.begin(), t.text.end()) << " at " << t.x << "," << t.y;
        }
    };
    // Each text with the start of its baseline.
    std::vector<Text> Texts() const {
        std::vector<Text> texts;
        for (const ProbeCall& call : CallsNamed("TextOut"))
            texts.push_back({call.text, call.points[0].x, call.points[0].y});
        return texts;
    }
};

TEST_F(TabDrawing, PrintsEachLineOfTheTextInTheTabRectangle) {
    struct Case {
        const char* name;
        std::uint8_t orientation;
        std::uint8_t position;
        std::u16string text;
        std::vector<Text> expected;
    };
    // Face 100..499 x 200..499; 100-pixel letters 60 pixels wide.
    const Case cases[] = {
        {"two horizontal lines at the top",
         tab::kTextHorizontal,
         tab::kTextTop,
         u"A\r\nB",
         {{u"A", 269, 280}, {u"B", 269, 380}}},
        {"a horizontal line at the bottom", tab::kTextHorizontal, tab::kTextBottom, u"AB", {{u"AB", 239, 479}}},
        {"a trailing break adds a blank line",
         tab::kTextHorizontal,
         tab::kTextCenter,
         u"A\r\n",
         {{u"A", 269, 329}, {u" ", 269, 429}}},
        // Turned by 270 degrees: the line is 100 wide and 120 high, its
        // box's corner at (349, 289) and the baseline one ascent to its left.
        {"a normal line in the centre", tab::kTextNormal, tab::kTextCenter, u"AB", {{u"AB", 269, 289}}},
        // Turned by 90 degrees: 100 wide, 140 high with the descent.
        {"a flipped line at the top", tab::kTextFlipped, tab::kTextTop, u"AB", {{u"AB", 329, 340}}},
        {"upright letters stacked", tab::kTextVertical, tab::kTextTop, u"AB", {{u"A", 269, 280}, {u"B", 269, 360}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls_->clear();
        TabText text;
        text.orientation = c.orientation;
        text.position = c.position;
        text.text = c.text;
        Draw(text);
        EXPECT_EQ(Texts(), c.expected);
        EXPECT_TRUE(CallsNamed("FillPath").empty());
    }
}

TEST_F(TabDrawing, DrawsFontHeightsOf70And0AsTheirNeighbours) {
    const struct {
        double size;
        double em;
    } cases[] = {{69.6, 71}, {70.6, 71}, {0.3, 1}, {12.2, 12}};
    for (const auto& c : cases) {
        calls_->clear();
        TabText text;
        text.fontSize = c.size;
        Draw(text);
        const std::vector<ProbeCall> texts = CallsNamed("TextOut");
        ASSERT_EQ(texts.size(), 1u) << c.size;
        EXPECT_DOUBLE_EQ(texts[0].font.eM22, c.em) << c.size;
    }
}

TEST_F(TabDrawing, DrawsNothingForUnusableInput) {
    TabText empty;
    empty.text = u"";
    TabText noFace;
    noFace.face = nullptr;
    TabText noHeight;
    noHeight.tabHeight = 0;
    TabText noFont;
    noFont.fontSize = 0;
    TabText flat;
    flat.rect = {0, 0, 40, 12};
    flat.mode = tab::kTabPreview;
    for (const TabText& text : {empty, noFace, noHeight, noFont, flat}) Draw(text);
    EXPECT_TRUE(calls_->empty());
}

TEST_F(TabDrawing, ShrinksATabTooWideForThePreviewAndClipsItsText) {
    // A4 tab 1 sticks out 12.7 mm; 188 pixels for 40.3 mm would make it 59
    // pixels wide, but only 28 fit: the tab narrows to 28 x 89 pixels,
    // centred at y 55.
    TabText text;
    text.mode = tab::kTabPreview;
    text.rect = {0, 0, 40, 200};
    text.fontSize = 10;
    Draw(text);
    const Corners face{{6, 144}, {34, 144}, {34, 55}, {6, 55}};
    bool faceFilled = false;
    for (const ProbeCall& fill : CallsNamed("FillPath")) faceFilled = faceFilled || CornersOf(fill) == face;
    EXPECT_TRUE(faceFilled);
    const std::vector<ProbeCall> texts = CallsNamed("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].clip.rclBounds.left, 6);
    EXPECT_EQ(texts[0].clip.rclBounds.top, 55);
    EXPECT_EQ(texts[0].clip.rclBounds.right, 35);
    EXPECT_EQ(texts[0].clip.rclBounds.bottom, 145);
    // 10 points at 28 / 127 pixels per tenth of a millimetre: 7.78 pixels.
    EXPECT_DOUBLE_EQ(texts[0].font.eM22, 8);
}

TEST_F(TabDrawing, TheSheetEdgePreviewDrawsNoTabAndNoText) {
    TabText text;
    text.mode = tab::kSheetEdgePreview;
    text.rect = {0, 0, 100, 200};
    Draw(text);
    EXPECT_TRUE(CallsNamed("TextOut").empty());
    const std::vector<ProbeCall> fills = CallsNamed("FillPath");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(CornersOf(fills[0]), (Corners{{0, 0}, {5, 0}, {5, 199}, {0, 199}}));
}

TEST_F(TabDrawing, TheSheetPreviewDrawsTheFirstTabsSheetLastAndPullsTheShownOneOut) {
    {
        tab::PrinterHdcDC dc(dc_);
        tab::DrawTabSheetPreview(dc, {300, 310}, wxFont(wxFontInfo(10)), 31, 10, 100, 100, 403, 2, 2);
    }
    std::vector<COLORREF> sheetColours;
    std::vector<LONG> sheetLeft;
    for (const ProbeCall& fill : CallsNamed("FillPath")) {
        if (fill.colour == RGB(192, 192, 192)) continue;
        sheetColours.push_back(fill.colour);
        sheetLeft.push_back(fill.points[tab::kBodyTopLeft].x);
    }
    EXPECT_EQ(sheetColours, (std::vector<COLORREF>{RGB(253, 255, 0), RGB(255, 251, 240)}));
    // Half the 12.7 mm extension at 300 / 297000 pixels per micrometre.
    ASSERT_EQ(sheetLeft.size(), 2u);
    EXPECT_EQ(sheetLeft[0] - sheetLeft[1], 6);
}

}  // namespace
