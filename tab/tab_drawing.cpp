// The tab close-up and the printed tab text share one layout: the text
// block is placed in the tab face P3 (top-left) to P1 (bottom-right).
#include "tab/tab_drawing.h"

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/region.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "settings/paper/paper_size_table.h"
#include "settings/util/wide_text.h"
#include "tab/printer_hdc_dc.h"
#include "tab/tab_fill_brushes.h"
#include "tab/tab_geometry.h"
#include "tab/tab_sheet_preview_layout.h"
#include "tab/tab_text_lines.h"

namespace tab {

namespace {

const wxColour kLightGrey(192, 192, 192);
const wxColour kCream(255, 251, 240);

// Room the previews keep around the tab.
constexpr int kPreviewMargin = 6;
// A font of this height is drawn one pixel higher.
constexpr int kAvoidedFontHeight = 70;
// Doubles as the assumed resolution where a context reports none; a point then equals a pixel.
constexpr int kPointsPerInch = 72;

int Round(double value) { return static_cast<int>(RoundHalfAwayFromZero(value)); }

void DrawLine(wxDC& dc, wxPoint from, wxPoint to) { dc.DrawLine(from, to); }

// The four corners of the face that carries the text.
struct TabFace {
    wxPoint p0;  // bottom-left
    wxPoint p1;  // bottom-right
    wxPoint p2;  // top-right
    wxPoint p3;  // top-left
};

// Sizes in 1/unit mm. ReadPaperPair lets no zero or negative size through, but the fields are
// unsigned, so tabWidth must be checked against baseWidth before the two are subtracted.
struct PaperPair {
    std::uint32_t tabWidth = 0;
    std::uint32_t tabLength = 0;
    std::uint32_t baseWidth = 0;
    std::uint32_t baseLength = 0;
};

std::optional<PaperPair> ReadPaperPair(std::int32_t pageSizeId, std::uint32_t unit) {
    // Both sizes start at zero because the lookups' results are not examined: a size that is not
    // filled in fails the check below.
    settings::PaperDimensions tabSize{0, 0};
    settings::PaperDimensions baseSize{0, 0};
    settings::GetPaperDimensions(pageSizeId, unit, settings::kDimensionsFromMicrometres, tabSize);
    settings::GetPaperDimensions(TabBasePaper(pageSizeId), unit, settings::kDimensionsFromMicrometres, baseSize);
    if (tabSize.width <= 0 || tabSize.height <= 0 || baseSize.width <= 0 || baseSize.height <= 0) return std::nullopt;
    return PaperPair{static_cast<std::uint32_t>(tabSize.width), static_cast<std::uint32_t>(tabSize.height),
                     static_cast<std::uint32_t>(baseSize.width), static_cast<std::uint32_t>(baseSize.height)};
}

// The corners are pixels inside the rectangle, hence the minus one: x 10 and width 100 give a
// right edge of 109.
TabFace PrintFace(const wxRect& rect) {
    const int right = rect.x + rect.width - 1;
    const int bottom = rect.y + rect.height - 1;
    return {{rect.x, bottom}, {right, bottom}, {right, rect.y}, {rect.x, rect.y}};
}

// The close-up's tab: as high as the rectangle allows, narrowed (and then
// centred vertically) where the tab extension does not fit the width.
struct PreviewFace {
    TabFace face;
    double pixelsPerUnit;
};

// The scale passed in makes the tab fill the height; if the width is then too great, the scale is
// recomputed from the width. With a 64 by 312 rectangle, extension 130 and tab height 400, the
// scale 0.75 would need 98 pixels where 52 are free, so it drops to 0.4, the height to 160 and the
// top to 76. The extension must not be zero, which DrawTab ensures.
std::optional<PreviewFace> FitPreviewFace(const wxRect& rect, double pixelsPerUnit, std::uint32_t extension,
                                          std::uint32_t tabHeight) {
    int width = Round(extension * pixelsPerUnit);
    int height = rect.height - 2 * kPreviewMargin;
    int top = kPreviewMargin;
    if (width > rect.width - 2 * kPreviewMargin) {
        width = rect.width - 2 * kPreviewMargin;
        pixelsPerUnit = static_cast<double>(width) / extension;
        height = Round(pixelsPerUnit * tabHeight);
        top = (rect.height - height) / 2;
        // A rectangle no wider than its two margins gives a zero or negative width, which ends
        // here as a zero scale or a height of at most zero.
        if (pixelsPerUnit == 0.0 || height <= 0) return std::nullopt;
    }
    const int left = rect.x + kPreviewMargin;
    const int faceTop = rect.y + top;
    return PreviewFace{
        {{left, faceTop + height}, {left + width, faceTop + height}, {left + width, faceTop}, {left, faceTop}},
        pixelsPerUnit};
}

// The shadow lies one pixel right of and below the lines it belongs to. With a tab, the sheet
// edge's shadow is interrupted between p0 and p3, where the tab joins the sheet.
void DrawFaceShadow(wxDC& dc, const wxRect& rect, const TabFace& face, bool withTab) {
    dc.SetPen(wxPen(kLightGrey, 2, wxPENSTYLE_SOLID));
    const int shadowX = rect.x + kPreviewMargin + 1;
    const wxPoint sheetBottom(shadowX, rect.y + rect.height - 1);
    if (!withTab) {
        DrawLine(dc, sheetBottom, {shadowX, 0});
        return;
    }
    DrawLine(dc, sheetBottom, {shadowX, face.p0.y});
    DrawLine(dc, {face.p0.x, face.p0.y + 1}, {face.p1.x + 1, face.p1.y + 1});
    DrawLine(dc, {face.p1.x + 1, face.p1.y + 1}, {face.p2.x + 1, face.p2.y + 1});
    DrawLine(dc, {shadowX, face.p3.y}, {shadowX, 0});
}

void DrawFaceFill(wxDC& dc, const wxRect& rect, const TabFace& face, bool withTab) {
    dc.SetBrush(wxBrush(kCream, wxBRUSHSTYLE_SOLID));
    // A pen in the fill colour makes the polygons' borders part of the fill.
    dc.SetPen(wxPen(kCream, 1, wxPENSTYLE_SOLID));
    if (withTab) {
        const wxPoint tabCorners[] = {face.p0, face.p1, face.p2, face.p3};
        dc.DrawPolygon(4, tabCorners, 0, 0, wxODDEVEN_RULE);
    }
    const int bottom = rect.y + rect.height - 1;
    // The visible strip of the sheet ends at x + 5, one pixel short of the edge line at
    // kPreviewMargin.
    const wxPoint edgeStrip[] = {{rect.x, rect.y}, {rect.x + 5, rect.y}, {rect.x + 5, bottom}, {rect.x, bottom}};
    dc.DrawPolygon(4, edgeStrip, 0, 0, wxODDEVEN_RULE);
}

// One path up the sheet edge, around the tab and on to the top. wxDC leaves out a line's end
// point, so each stroke starts where the last one ended, and the final one aims one pixel above
// the rectangle to include its first row.
void DrawFaceOutline(wxDC& dc, const wxRect& rect, const TabFace& face) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    const int edgeX = rect.x + kPreviewMargin;
    DrawLine(dc, {edgeX, rect.height}, face.p0);
    DrawLine(dc, face.p0, face.p1);
    DrawLine(dc, face.p1, face.p2);
    DrawLine(dc, face.p2, face.p3);
    DrawLine(dc, face.p3, {edgeX, rect.y - 1});
}

// The sheet edge and, in the tab preview, the tab; the tab preview then
// marks the fold across the tab's foot.
void DrawPreviewFrame(wxDC& dc, const wxRect& rect, const TabFace& face, bool withTab) {
    // The order matters: the fill covers shadow pixels that reach into the face, and the black
    // lines must come after both.
    DrawFaceShadow(dc, rect, face, withTab);
    DrawFaceFill(dc, rect, face, withTab);
    if (withTab) DrawFaceOutline(dc, rect, face);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (withTab) {
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        // The outline leaves the side between p3 and p0 open; this dotted line is what separates
        // tab and sheet.
        DrawLine(dc, face.p3, face.p0);
    } else {
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
        DrawLine(dc, {rect.x + kPreviewMargin, rect.y + rect.height - 1}, {rect.x + kPreviewMargin, 0});
    }
}

// Angles in degrees, counter-clockwise as DrawRotatedText takes them. Stacked letters stay upright
// and do not use the angle.
int TextAngle(std::uint8_t orientation) {
    if (orientation == kTextNormal) return 270;
    if (orientation == kTextFlipped) return 90;
    return 0;
}

// A font of `fontHeight` pixels per em, given in points at the context's
// resolution: the toolkit would find a pixel size by measuring on the
// screen, which a printer context does not have.
void SelectTabFont(wxDC& dc, int fontHeight, std::uint8_t bold, std::uint8_t italic, const char* faceName) {
    if (fontHeight <= 0) fontHeight = 1;
    if (fontHeight == kAvoidedFontHeight) fontHeight = kAvoidedFontHeight + 1;
    // Converts pixels to points: 50 pixels at 600 pixels per inch are 50 * 72 / 600 = 6 points.
    const int pixelsPerInch = dc.GetPPI().y > 0 ? dc.GetPPI().y : kPointsPerInch;
    wxFontInfo info(static_cast<double>(fontHeight) * kPointsPerInch / pixelsPerInch);
    info.Family(wxFONTFAMILY_DEFAULT).FaceName(wxString::FromUTF8(faceName)).Italic(italic == 1).Bold(bold == 1);
    dc.SetFont(wxFont(info));
}

// One line's extent along x and y as the orientation turns it.
wxSize MeasureLine(wxDC& dc, const wxString& line, std::uint8_t orientation) {
    wxCoord width = 0;
    wxCoord height = 0;
    wxCoord descent = 0;
    switch (orientation) {
    // The added descent moves the starting point, because LinePosition starts flipped text at the
    // lower end of its extent: text at the top begins a full descent lower, centred text half of
    // it, text at the bottom is unaffected.
    case kTextFlipped: dc.GetTextExtent(line, &width, &height, &descent); return {height, width + descent};
    case kTextHorizontal: dc.GetTextExtent(line, &width, &height); return {width, height};
    case kTextVertical: return DrawVerticalText(dc, line, {0, 0}, true);
    default: dc.GetTextExtent(line, &width, &height); return {height, width};
    }
}

// The offset is counted from the first line, and the extent is the size after turning. Only the
// axis across the lines gets an offset.
struct PlacedLine {
    wxString text;
    wxSize extent;
    wxPoint offset;
};

// Horizontal lines go down the face; turned ones across it, Normal ones
// (reading top to bottom) to the left.
std::vector<PlacedLine> LayOutLines(wxDC& dc, const std::u16string& text, std::uint8_t orientation,
                                    double lineSpacing) {
    std::vector<std::u16string> texts;
    SplitTabTextLines(text, texts);
    std::vector<PlacedLine> lines;
    for (const std::u16string& wide : texts) {
        PlacedLine line;
        // An empty line is measured as a space so that it has an extent and keeps its gap in the
        // block.
        line.text = wide.empty() ? wxString(" ") : wxString::FromUTF8(settings::WideToUtf8Text(wide));
        line.extent = MeasureLine(dc, line.text, orientation);
        // The step is taken from the previous line's extent, not this one's. With extents of 20
        // and a spacing of 1.5, three lines get the offsets 0, 30 and 60, or 0, -30 and -60 for
        // Normal text.
        if (!lines.empty()) {
            const PlacedLine& previous = lines.back();
            line.offset = previous.offset;
            if (orientation == kTextHorizontal) {
                line.offset.y += Round(previous.extent.y * lineSpacing);
            } else if (orientation == kTextFlipped || orientation == kTextVertical) {
                line.offset.x += Round(previous.extent.x * lineSpacing);
            } else {
                line.offset.x -= Round(previous.extent.x * lineSpacing);
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// Needs at least one line, because it reads the last one; DrawTabText returns earlier for an empty
// list.
wxSize BlockSize(const std::vector<PlacedLine>& lines, std::uint8_t orientation) {
    const PlacedLine& last = lines.back();
    wxSize block;
    for (const PlacedLine& line : lines) {
        if (orientation == kTextHorizontal) {
            block.x = std::max(block.x, line.extent.x);
        } else {
            block.y = std::max(block.y, line.extent.y);
        }
    }
    if (orientation == kTextHorizontal) {
        block.y = last.offset.y + last.extent.y;
    } else {
        // For Normal text of several lines this can be negative: offset -60 and extent 20 give
        // -40. LinePosition relies on the sign to centre a block that grows leftwards.
        block.x = last.offset.x + last.extent.x;
    }
    return block;
}

// Across the lines the block is centred as a whole; along the reading direction each line is
// placed by its own extent, so lines of different lengths are centred or aligned one by one.
wxPoint LinePosition(const PlacedLine& line, wxSize block, const TabFace& face, std::uint8_t orientation,
                     std::uint8_t position, int textShift) {
    const bool horizontal = orientation == kTextHorizontal;
    const int left = face.p3.x;
    const int right = face.p2.x;
    const int top = face.p2.y;
    const int bottom = face.p1.y;
    wxPoint at;
    // With left + right = 200, three Normal lines of extent 20 and block.x -40 give 120 before the
    // offset. After the next step the first line is anchored at 140 and the third at 80; as they
    // hang to the left, they fill 60 to 140, centred on 100.
    at.x = (left + right - (horizontal ? line.extent.x : block.x)) / 2 + line.offset.x + textShift;
    // Text turned by 270 degrees extends to the left of its anchor, so the anchor moves to the
    // line's right side.
    if (orientation == kTextNormal || orientation > kTextVertical) at.x += line.extent.x;
    const int height = horizontal ? block.y : line.extent.y;
    switch (position) {
    case kTextTop: at.y = top + line.offset.y; break;
    case kTextBottom: at.y = bottom - height + line.offset.y; break;
    default: at.y = line.offset.y + (top + bottom - height) / 2; break;
    }
    // Text turned by 90 degrees runs upwards from its anchor, so the anchor moves to the lower
    // end.
    if (orientation == kTextFlipped) at.y += line.extent.y;
    return at;
}

// Works in two passes, since no line can be placed before the whole block has been measured. The
// caller selects font and colours first.
void DrawTabText(wxDC& dc, const TabFace& face, std::uint8_t orientation, std::uint8_t position,
                 const std::u16string& text, double lineSpacing, int textShift, bool clipToFace) {
    const std::vector<PlacedLine> lines = LayOutLines(dc, text, orientation, lineSpacing);
    if (lines.empty()) return;
    // Set after the early return, so that every path that sets the clipping also removes it. The
    // region is in device coordinates, as the face is.
    if (clipToFace) dc.SetDeviceClippingRegion(wxRegion(wxRect(face.p3, face.p1)));
    const wxSize block = BlockSize(lines, orientation);
    const int angle = TextAngle(orientation);
    for (const PlacedLine& line : lines) {
        const wxPoint at = LinePosition(line, block, face, orientation, position, textShift);
        if (orientation == kTextVertical) {
            DrawVerticalText(dc, line.text, at, false);
        } else {
            dc.DrawRotatedText(line.text, at.x, at.y, angle);
        }
    }
    if (clipToFace) dc.DestroyClippingRegion();
}

void ClearContext(wxDC& dc) {
    // Applies to printer contexts, for which a handle is returned; Windows accepts world
    // transforms in this graphics mode only.
    if (const HDC printer = PrinterDcHandle(dc)) SetGraphicsMode(printer, GM_ADVANCED);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
}

}  // namespace

// Both modes end in the same DrawTabText call and differ in the face, the font height and the
// clipping. The context is cleared before the arguments are checked, so rejected arguments leave a
// blank picture and not the previous one.
void DrawTab(wxDC& dc, const wxRect& rect, std::uint8_t orientation, std::uint8_t position, std::int32_t pageSizeId,
             std::uint32_t unit, std::uint32_t tabHeight, std::int32_t textPosition, double lineSpacing,
             std::uint8_t bold, std::uint8_t italic, double fontSize, const char* faceName, const wxColour& textColour,
             const std::u16string& text, std::int32_t mode) {
    ClearContext(dc);
    // The negated comparison also rejects a font size that is not a number.
    if (!IsTabPaper(pageSizeId) || faceName == nullptr || tabHeight == 0 || !(fontSize > 0.0)) return;
    const bool printing = mode == kTabPrint;
    const int faceHeight = printing ? rect.height : rect.height - 2 * kPreviewMargin;
    if (faceHeight <= 0) return;
    const std::optional<PaperPair> papers = ReadPaperPair(pageSizeId, unit);
    if (!papers) return;
    // Pixels per 1/unit mm, taken from the tab's height; it scales the text shift and, in the
    // preview, the font.
    double pixelsPerUnit = static_cast<double>(faceHeight) / tabHeight;
    // The extension is the difference of the two unsigned widths, so it must be positive before it
    // is formed below.
    if (pixelsPerUnit == 0.0 || papers->tabWidth <= papers->baseWidth) return;

    TabFace face;
    int fontHeight = 0;
    if (printing) {
        face = PrintFace(rect);
        fontHeight = static_cast<int>(fontSize + 0.5);
    } else {
        const std::optional<PreviewFace> fitted =
            FitPreviewFace(rect, pixelsPerUnit, papers->tabWidth - papers->baseWidth, tabHeight);
        if (!fitted) return;
        face = fitted->face;
        // Font height and text shift must use the fitted scale; otherwise the text would not
        // shrink with a narrowed tab.
        pixelsPerUnit = fitted->pixelsPerUnit;
        const bool withTab = mode == kTabPreview;
        DrawPreviewFrame(dc, rect, face, withTab);
        if (!withTab) return;
        // Points to micrometres, to 1/unit mm, to pixels: 12 points are 4233.3 micrometres, 42.33
        // at unit 10, and 21 pixels at a scale of 0.5. The product starts with a double, so 25400
        // / 72 is not cut to an integer.
        fontHeight = Round(fontSize * 25400 / 72 * unit / 1000 * pixelsPerUnit);
    }
    SelectTabFont(dc, fontHeight, bold, italic, faceName);
    dc.SetTextForeground(textColour.IsOk() ? textColour : *wxBLACK);
    dc.SetTextBackground(printing ? *wxWHITE : kCream);
    // A positive text position moves the text right, a negative one left: 50 at a scale of 0.75
    // moves it 38 pixels.
    DrawTabText(dc, face, orientation, position, text, lineSpacing, Round(textPosition * pixelsPerUnit), !printing);
}

// The first pass finds the widest letter, which the column's centre depends on; the second draws
// or just adds up. Measuring and drawing share this code, so the measured size matches what is
// drawn. An empty line gives size 0 by 0.
wxSize DrawVerticalText(wxDC& dc, const wxString& line, wxPoint origin, bool measureOnly) {
    wxSize size(0, 0);
    for (const wxUniChar letter : line) {
        wxCoord width = 0;
        dc.GetTextExtent(wxString(letter), &width, nullptr);
        size.x = std::max(size.x, width);
    }
    const int centre = size.x / 2 + origin.x;
    int y = origin.y;
    wxCoord descent = 0;
    for (const wxUniChar letter : line) {
        wxCoord width = 0;
        wxCoord height = 0;
        dc.GetTextExtent(wxString(letter), &width, &height, &descent);
        if (!measureOnly) dc.DrawText(wxString(letter), centre - width / 2, y);
        // Letters are stacked without their descent, which is added once after the last: three
        // letters of height 20 and descent 4 take 3 * 16 + 4 = 52 pixels.
        y += height - descent;
        size.y += height - descent;
    }
    size.y += descent;
    return size;
}

// Defined here because the geometry header only declares wxDC and does not need the toolkit's
// headers.
void DeviceTabGeometry::DrawOutline(wxDC& dc) const {
    if (!dc.IsOk()) return;
    wxPoint corners[kTabPointCount];
    for (std::size_t i = 0; i < kTabPointCount; ++i) corners[i] = {points[i].x, points[i].y};
    dc.DrawPolygon(kTabPointCount, corners, 0, 0, wxODDEVEN_RULE);
}

void DrawTabSheetPreview(wxDC& dc, wxSize area, const wxFont& font, std::int32_t pageSizeId, std::uint32_t unit,
                         std::uint32_t spaceAbove, std::uint32_t spaceBelow, std::uint32_t tabHeight,
                         std::uint16_t tabCount, int shownTab) {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (!font.IsOk()) return;
    const std::optional<TabPreviewLayout> layout = LayoutTabSheetPreview(area.x, area.y, pageSizeId, unit, tabCount);
    if (!layout) return;
    // Drawn from last to first so that the first tab's sheet ends on top. The counter is signed,
    // so the loop can end below 0, and a count of 0 draws no sheet.
    for (int i = tabCount - 1; i >= 0; --i) {
        const TabGeometry sheet = ComputeTabGeometry(
            unit, layout->tabWidth, layout->tabLength, layout->baseWidth, layout->baseLength, spaceAbove, spaceBelow,
            tabHeight, tabCount, static_cast<std::uint32_t>(i), shownTab == i + 1 ? kShiftSheet : kNoShift);
        if (!sheet.valid) continue;
        DeviceTabGeometry device =
            ScaleTabGeometry(sheet, layout->scale, layout->scale, layout->offsetX, layout->offsetY);
        auto& outerLower = device.points[kTabLowerOuter];
        auto& outerUpper = device.points[kTabUpperOuter];
        // Pulls the tab's outer corners in by one pixel each, so 10 to 50 becomes 11 to 49, while
        // the foot points stay. The limit keeps the upper corner above the lower: a height of 3
        // shrinks to 1.
        if (outerLower.y - outerUpper.y > 2) {
            ++outerUpper.y;
            --outerLower.y;
        }
        // Copied after the corners were pulled in, so the shadow has the sheet's final shape, one
        // pixel to the right and below.
        DeviceTabGeometry shadow = device;
        for (auto& point : shadow.points) {
            ++point.x;
            ++point.y;
        }
        ++shadow.offsetX;
        ++shadow.offsetY;
        dc.SetPen(wxPen(kLightGrey, 1, wxPENSTYLE_SOLID));
        dc.SetBrush(wxBrush(kLightGrey, wxBRUSHSTYLE_SOLID));
        // The shadow goes down just before its own sheet, so it falls on the sheets already drawn
        // and its own sheet covers the rest.
        shadow.DrawOutline(dc);
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
        dc.SetBrush(TabFillBrush(static_cast<std::size_t>(i)));
        device.DrawOutline(dc);
    }
}

}  // namespace tab
