#include "resources/tools/pictograms.h"

#include <algorithm>

#include "resources/tools/palette.h"

namespace ui_resources {

namespace {

// Drawing on a grid of 48 by 48 units over the box, so that every
// pictogram keeps its proportions at any button size.
class Grid {
public:
    Grid(const Box& box, Raster& raster) : box_(box), raster_(raster) {}

    int X(int units) const { return box_.x + units * box_.width / 48; }
    int Y(int units) const { return box_.y + units * box_.height / 48; }
    int Length(int units) const { return std::max(1, units * std::min(box_.width, box_.height) / 48); }
    Box At(int x, int y, int width, int height) const {
        return Box{X(x), Y(y), std::max(1, X(x + width) - X(x)), std::max(1, Y(y + height) - Y(y))};
    }

    void Sheet(int x, int y, int width, int height) const {
        const Box sheet = At(x, y, width, height);
        raster_.Fill(sheet, kWhite);
        raster_.Frame(sheet, 1, kSheetEdge);
    }
    // Lines of text across the sheet's inside, every `step` units.
    void TextLines(int x, int y, int width, int height, int step) const {
        for (int row = y; row < y + height; row += step) {
            const int length = (row / step) % 3 == 2 ? width * 2 / 3 : width;
            raster_.Fill(Box{X(x), Y(row), std::max(1, X(x + length) - X(x)), Length(1)}, kTextLine);
        }
    }
    void Fill(int x, int y, int width, int height, Colour colour) const {
        raster_.Fill(At(x, y, width, height), colour);
    }
    void Frame(int x, int y, int width, int height, Colour colour) const {
        raster_.Frame(At(x, y, width, height), 1, colour);
    }
    void Line(int x0, int y0, int x1, int y1, int thickness, Colour colour) const {
        raster_.Line(X(x0), Y(y0), X(x1), Y(y1), Length(thickness), colour);
    }
    void DashedLine(int x0, int y0, int x1, int y1, Colour colour) const {
        raster_.DashedLine(X(x0), Y(y0), X(x1), Y(y1), Length(2), colour);
    }
    void Triangle(int x0, int y0, int x1, int y1, int x2, int y2, Colour colour) const {
        raster_.Triangle(X(x0), Y(y0), X(x1), Y(y1), X(x2), Y(y2), colour);
    }
    void Disc(int x, int y, int radius, Colour colour) const { raster_.Disc(X(x), Y(y), Length(radius), colour); }
    void Ring(int x, int y, int radius, int thickness, Colour colour) const {
        raster_.Ring(X(x), Y(y), Length(radius), Length(thickness), colour);
    }
    // An arrow from (x0, y) to (x1, y), its head at x1.
    void ArrowAcross(int x0, int x1, int y, Colour colour) const {
        const int head = x1 > x0 ? -6 : 6;
        Line(x0, y, x1 + head, y, 3, colour);
        Triangle(x1, y, x1 + head, y - 5, x1 + head, y + 5, colour);
    }

private:
    Box box_;
    Raster& raster_;
};

// A sheet with a picture and lines of text: the document as printed.
void DrawGeneral(const Grid& g) {
    g.Sheet(10, 4, 28, 40);
    g.Fill(14, 9, 20, 10, kPaleAccent);
    g.TextLines(14, 23, 20, 18, 4);
}

// Two pages side by side on one sheet.
void DrawLayout(const Grid& g) {
    g.Sheet(4, 9, 40, 30);
    for (int x : {8, 26}) {
        g.Frame(x, 13, 14, 22, kTextLine);
        g.TextLines(x + 2, 16, 10, 17, 4);
    }
}

// A stapled stack: two sheets, the staple across the top left corner.
void DrawFinishing(const Grid& g) {
    g.Sheet(12, 8, 28, 36);
    g.Sheet(8, 4, 28, 36);
    g.TextLines(13, 18, 18, 22, 4);
    g.Line(11, 14, 19, 6, 3, kMetal);
}

// A sheet folded in the middle, seen from its open side.
void DrawFold(const Grid& g) {
    g.Triangle(6, 14, 24, 8, 24, 40, kWhite);
    g.Triangle(6, 14, 6, 44, 24, 40, kWhite);
    g.Triangle(42, 14, 24, 8, 24, 40, kShade);
    g.Triangle(42, 14, 42, 44, 24, 40, kShade);
    g.Line(6, 14, 24, 8, 1, kSheetEdge);
    g.Line(24, 8, 42, 14, 1, kSheetEdge);
    g.Line(6, 44, 24, 40, 1, kSheetEdge);
    g.Line(24, 40, 42, 44, 1, kSheetEdge);
    g.Line(6, 14, 6, 44, 1, kSheetEdge);
    g.Line(42, 14, 42, 44, 1, kSheetEdge);
    g.Line(24, 8, 24, 40, 2, kAccent);
}

// Sheets coming out onto an output tray.
void DrawOutput(const Grid& g) {
    g.Fill(4, 34, 40, 6, kMetal);
    g.Fill(40, 24, 4, 12, kMetal);
    g.Sheet(10, 26, 28, 6);
    g.Sheet(12, 20, 28, 6);
    g.ArrowAcross(30, 6, 12, kAccent);
}

// A stack of paper, slightly fanned.
void DrawPaper(const Grid& g) {
    g.Sheet(14, 4, 26, 34);
    g.Sheet(11, 7, 26, 34);
    g.Sheet(8, 10, 26, 34);
}

// A booklet whose front cover is coloured.
void DrawCover(const Grid& g) {
    g.Sheet(14, 8, 26, 36);
    g.Fill(8, 4, 26, 36, kPaleAccent);
    g.Frame(8, 4, 26, 36, kAccent);
    g.Fill(12, 10, 18, 3, kAccent);
}

// A glued book: the cover wrapped round the spine.
void DrawPerfectBinding(const Grid& g) {
    g.Sheet(16, 8, 26, 34);
    g.Fill(8, 6, 8, 38, kAccent);
    g.Fill(16, 6, 26, 3, kAccent);
    g.Fill(16, 41, 26, 3, kAccent);
    g.TextLines(20, 14, 18, 24, 4);
}

// A tray with a sheet, and the arrow of a page sent to it.
void DrawPageTrays(const Grid& g) {
    g.Sheet(12, 6, 24, 22);
    g.TextLines(15, 10, 18, 14, 4);
    g.Fill(6, 30, 36, 4, kMetal);
    g.Fill(6, 34, 4, 10, kMetal);
    g.Fill(38, 34, 4, 10, kMetal);
    g.Fill(10, 40, 28, 4, kShade);
    g.Line(24, 28, 24, 37, 2, kAccent);
}

// A tab sheet: the sheet with its tab standing out on the right.
void DrawTabSheet(const Grid& g, bool withLines) {
    g.Sheet(6, 4, 30, 40);
    g.Fill(36, 12, 8, 12, kPaleAccent);
    g.Frame(35, 12, 9, 12, kAccent);
    if (withLines) g.TextLines(10, 10, 20, 30, 5);
}

void DrawPageTabs(const Grid& g) {
    g.Sheet(10, 8, 28, 36);
    g.Fill(38, 30, 6, 10, kShade);
    g.Frame(37, 30, 7, 10, kSheetEdge);
    DrawTabSheet(g, true);
}

// A tab sheet with the letter of its text on the tab.
void DrawTabSettings(const Grid& g) {
    DrawTabSheet(g, false);
    g.Line(37, 22, 40, 14, 1, kAccent);
    g.Line(40, 14, 43, 22, 1, kAccent);
    g.Line(38, 19, 42, 19, 1, kAccent);
    g.TextLines(10, 10, 20, 30, 5);
}

// Halftone dots growing across a sheet.
void DrawScreen(const Grid& g) {
    g.Sheet(4, 6, 40, 36);
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 4; ++row) g.Disc(10 + column * 7, 13 + row * 8, 1 + column / 2, kSheetEdge);
    }
}

// A form laid over a page: the frame of the form in colour.
void DrawForms(const Grid& g) {
    g.Sheet(8, 4, 32, 40);
    g.Frame(11, 7, 26, 34, kAccent);
    g.Fill(11, 7, 26, 6, kPaleAccent);
    g.Line(11, 24, 37, 24, 1, kAccent);
    g.TextLines(14, 28, 20, 10, 4);
}

// The printed image moved on its sheet.
void DrawShifting(const Grid& g) {
    g.Sheet(4, 6, 40, 36);
    g.Frame(8, 12, 18, 24, kTextLine);
    g.Fill(18, 12, 18, 24, kPaleAccent);
    g.Frame(18, 12, 18, 24, kAccent);
    g.ArrowAcross(10, 30, 40, kAccent);
}

// A stamp over its mark.
void DrawStamp(const Grid& g) {
    g.Sheet(4, 30, 40, 14);
    g.Fill(14, 36, 20, 3, kWarm);
    g.Fill(12, 24, 24, 5, kMetal);
    g.Fill(20, 10, 8, 14, kMetal);
    g.Disc(24, 8, 6, kMetal);
}

// Three steps joined by arrows.
void DrawWorkflow(const Grid& g) {
    g.Sheet(2, 16, 12, 16);
    g.Sheet(34, 16, 12, 16);
    g.Disc(24, 24, 5, kAccent);
    g.ArrowAcross(14, 19, 24, kSheetEdge);
    g.ArrowAcross(29, 34, 24, kSheetEdge);
}

// A padlock.
void DrawAuthentication(const Grid& g) {
    g.Ring(24, 18, 9, 3, kMetal);
    g.Fill(10, 20, 28, 24, kWarm);
    g.Frame(10, 20, 28, 24, kSheetEdge);
    g.Disc(24, 30, 3, kSheetEdge);
    g.Fill(23, 30, 2, 8, kSheetEdge);
}

// The device with its optional units: a printer body and a unit beside it.
void DrawConfiguration(const Grid& g) {
    g.Fill(4, 18, 28, 20, kShade);
    g.Frame(4, 18, 28, 20, kSheetEdge);
    g.Sheet(10, 10, 16, 8);
    g.Fill(8, 30, 20, 3, kMetal);
    g.Fill(34, 22, 10, 16, kPaleAccent);
    g.Frame(34, 22, 10, 16, kAccent);
    g.Fill(4, 38, 40, 3, kMetal);
}

// The sign of information.
void DrawAbout(const Grid& g) {
    g.Disc(24, 24, 20, kAccent);
    g.Disc(24, 13, 3, kWhite);
    g.Fill(21, 20, 6, 18, kWhite);
}

}  // namespace

void DrawPictogram(Pictogram pictogram, const Box& box, Raster& raster) {
    const Grid g(box, raster);
    switch (pictogram) {
    case Pictogram::General: DrawGeneral(g); break;
    case Pictogram::Layout: DrawLayout(g); break;
    case Pictogram::Finishing: DrawFinishing(g); break;
    case Pictogram::Fold: DrawFold(g); break;
    case Pictogram::Output: DrawOutput(g); break;
    case Pictogram::Paper: DrawPaper(g); break;
    case Pictogram::Cover: DrawCover(g); break;
    case Pictogram::PerfectBinding: DrawPerfectBinding(g); break;
    case Pictogram::PageTrays: DrawPageTrays(g); break;
    case Pictogram::PageTabs: DrawPageTabs(g); break;
    case Pictogram::TabSettings: DrawTabSettings(g); break;
    case Pictogram::Screen: DrawScreen(g); break;
    case Pictogram::Forms: DrawForms(g); break;
    case Pictogram::Shifting: DrawShifting(g); break;
    case Pictogram::Stamp: DrawStamp(g); break;
    case Pictogram::Workflow: DrawWorkflow(g); break;
    case Pictogram::Authentication: DrawAuthentication(g); break;
    case Pictogram::Configuration: DrawConfiguration(g); break;
    case Pictogram::About: DrawAbout(g); break;
    }
}

}  // namespace ui_resources
