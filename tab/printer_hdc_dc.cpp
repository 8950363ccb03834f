/*
 * Lets wxWidgets drawing code work on a Windows printer context. Setters keep the wx object in the
 * base class's member, and those for fonts, pens, brushes and text colours also put a matching
 * object or colour into the context. Drawing calls turn logical coordinates into device ones and
 * hand them to GDI. Measuring and text output share the context's one font slot, so a call that
 * needs another font or angle reselects the current font afterwards. On destruction the context
 * gets its first pen, brush and font back but is not deleted.
 */
#include "tab/printer_hdc_dc.h"

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/region.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "settings/util/wide_text.h"

namespace tab {

namespace {

constexpr double kPointsPerInch = 72.0;

COLORREF ToColorRef(const wxColour& colour) { return RGB(colour.Red(), colour.Green(), colour.Blue()); }

std::u16string ToWide(const wxString& text) { return settings::Utf8ToWideText(text.utf8_string()); }

// Both dash lengths map to the one GDI dash, and a style not listed here draws solid. GDI keeps
// dots and dashes only for pens up to one unit wide; a wider pen comes out solid.
int PenStyle(const wxPen& pen) {
    switch (pen.GetStyle()) {
    case wxPENSTYLE_TRANSPARENT: return PS_NULL;
    case wxPENSTYLE_DOT: return PS_DOT;
    case wxPENSTYLE_LONG_DASH:
    case wxPENSTYLE_SHORT_DASH: return PS_DASH;
    default: return PS_SOLID;
    }
}

// The font's em in pixels at the printer's resolution.
LOGFONTW ToLogFont(const wxFont& font, double angle, int pixelsPerInch) {
    LOGFONTW logFont{};
    // The negative height asks GDI for the em height rather than the cell height. For example, 12
    // points at 600 pixels per inch give 12 * 600 / 72 = 100, so lfHeight is -100.
    logFont.lfHeight = -std::lround(font.GetFractionalPointSize() * pixelsPerInch / kPointsPerInch);
    // GDI counts angles in tenths of a degree, so 90 degrees become 900.
    logFont.lfEscapement = static_cast<LONG>(angle * 10);
    logFont.lfOrientation = logFont.lfEscapement;
    // Only two weights are passed on: semi-bold (600) still becomes normal, while bold (700) and
    // heavier become bold.
    logFont.lfWeight = font.GetWeight() >= wxFONTWEIGHT_BOLD ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = font.GetStyle() == wxFONTSTYLE_NORMAL ? 0 : 1;
    const std::u16string face = ToWide(font.GetFaceName());
    // A longer face name is cut to 31 units. The structure starts zeroed, so the last element
    // stays 0 and ends the string.
    std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), logFont.lfFaceName);
    return logFont;
}

// A graphics object made for the context, selected while it is current;
// the context gets its original object back at the end.
class SelectedObject {
public:
    explicit SelectedObject(HDC dc) : dc_(dc) {}
    // The context must still exist here. The original object goes back in first, because GDI does
    // not delete a pen, brush or font properly while it is selected.
    ~SelectedObject() {
        if (original_ != nullptr) SelectObject(dc_, original_);
        Release();
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

    void Select(HGDIOBJ object, bool owned) {
        HGDIOBJ previous = SelectObject(dc_, object);
        // Only the first selection records what the context held before; later ones return objects
        // made by this class, which must not be taken for the original.
        if (original_ == nullptr) original_ = previous;
        // By now the new object has replaced the old one in the context, so the old one can be
        // deleted.
        Release();
        current_ = object;
        owned_ = owned;
    }

private:
    void Release() {
        if (owned_ && current_ != nullptr) DeleteObject(current_);
    }

    HDC dc_;
    HGDIOBJ original_ = nullptr;
    HGDIOBJ current_ = nullptr;
    bool owned_ = false;
};

class PrinterHdcDCImpl : public wxDCImpl {
public:
    PrinterHdcDCImpl(wxDC* owner, HDC printer)
        : wxDCImpl(owner), printer_(printer), pen_(printer), brush_(printer), font_(printer) {
        // With a null context the wx object reports itself as not usable.
        m_ok = printer != nullptr;
    }

    void* GetHandle() const override { return printer_; }
    HDC Printer() const { return printer_; }

    bool CanDrawBitmap() const override { return false; }
    bool CanGetTextExtent() const override { return true; }
    void DoGetSize(int* width, int* height) const override {
        if (width != nullptr) *width = GetDeviceCaps(printer_, HORZRES);
        if (height != nullptr) *height = GetDeviceCaps(printer_, VERTRES);
    }
    void DoGetSizeMM(int* width, int* height) const override {
        if (width != nullptr) *width = GetDeviceCaps(printer_, HORZSIZE);
        if (height != nullptr) *height = GetDeviceCaps(printer_, VERTSIZE);
    }
    int GetDepth() const override { return 24; }
    wxSize GetPPI() const override {
        return {GetDeviceCaps(printer_, LOGPIXELSX), GetDeviceCaps(printer_, LOGPIXELSY)};
    }

    // The font is built at angle 0, so the measuring calls that follow see upright text.
    void SetFont(const wxFont& font) override {
        m_font = font;
        SelectFont(0);
    }
    void SetPen(const wxPen& pen) override {
        m_pen = pen;
        // An invalid pen is remembered in m_pen, but the context goes on drawing with the pen
        // selected before.
        if (!pen.IsOk()) return;
        pen_.Select(CreatePen(PenStyle(pen), pen.GetWidth(), ToColorRef(pen.GetColour())), true);
    }
    void SetBrush(const wxBrush& brush) override {
        m_brush = brush;
        if (!brush.IsOk()) return;
        if (brush.IsTransparent()) {
            // A stock object belongs to the system, so it is selected as not owned and never
            // deleted here.
            brush_.Select(GetStockObject(NULL_BRUSH), false);
        } else {
            // Any other brush becomes a solid one in its colour; hatches and stipples are not
            // carried over.
            brush_.Select(CreateSolidBrush(ToColorRef(brush.GetColour())), true);
        }
    }
    // The brush is only remembered, since Clear paints nothing with it.
    void SetBackground(const wxBrush& brush) override { m_backgroundBrush = brush; }
    void SetBackgroundMode(int mode) override {
        m_backgroundMode = mode;
        SetBkMode(printer_, mode == wxBRUSHSTYLE_SOLID ? OPAQUE : TRANSPARENT);
    }
    void SetTextForeground(const wxColour& colour) override {
        wxDCImpl::SetTextForeground(colour);
        if (colour.IsOk()) SetTextColor(printer_, ToColorRef(colour));
    }
    void SetTextBackground(const wxColour& colour) override {
        wxDCImpl::SetTextBackground(colour);
        if (colour.IsOk()) SetBkColor(printer_, ToColorRef(colour));
    }
    void SetPalette(const wxPalette&) override {}
    // The mode is only remembered; the context's raster operation does not change.
    void SetLogicalFunction(wxRasterOperationMode function) override { m_logicalFunction = function; }

    wxCoord GetCharHeight() const override { return Metrics().tmHeight; }
    wxCoord GetCharWidth() const override { return Metrics().tmAveCharWidth; }
    void DoGetTextExtent(const wxString& string, wxCoord* x, wxCoord* y, wxCoord* descent, wxCoord* externalLeading,
                         const wxFont* theFont) const override {
        auto* self = const_cast<PrinterHdcDCImpl*>(this);
        // Measuring is const for callers but has to swap the font in the context, hence the cast.
        // A null or invalid font means measuring with whatever font is selected now.
        if (theFont != nullptr && theFont->IsOk()) self->SelectFontOf(*theFont, 0);
        const std::u16string text = ToWide(string);
        // The zero size is what callers get if the measuring call fails.
        SIZE size{0, 0};
        GetTextExtentPoint32W(printer_, text.c_str(), static_cast<int>(text.size()), &size);
        const TEXTMETRICW metrics = Metrics();
        if (x != nullptr) *x = size.cx;
        if (y != nullptr) *y = size.cy;
        if (descent != nullptr) *descent = metrics.tmDescent;
        if (externalLeading != nullptr) *externalLeading = metrics.tmExternalLeading;
        // Puts the current font back, so that a measurement with a foreign font does not alter
        // later text.
        if (theFont != nullptr && theFont->IsOk()) self->SelectFont(0);
    }

    void Clear() override {}

    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override {
        // GDI takes clip regions in device units, so the box is converted first; the base class is
        // given the logical values for its own record.
        SelectRectangle(
            wxRect(LogicalToDeviceX(x), LogicalToDeviceY(y), LogicalToDeviceXRel(w), LogicalToDeviceYRel(h)));
        wxDCImpl::DoSetClippingRegion(x, y, w, h);
    }
    void DoSetDeviceClippingRegion(const wxRegion& region) override {
        // Only the bounding box counts: a region of another shape clips to the rectangle around
        // it.
        const wxRect box = region.GetBox();
        SelectRectangle(box);
        wxDCImpl::DoSetClippingRegion(DeviceToLogicalX(box.x), DeviceToLogicalY(box.y), DeviceToLogicalXRel(box.width),
                                      DeviceToLogicalYRel(box.height));
    }
    void DestroyClippingRegion() override {
        // A null region removes the whole clip, including one set on the context before it was
        // wrapped.
        SelectClipRgn(printer_, nullptr);
        wxDCImpl::DestroyClippingRegion();
    }

    bool DoFloodFill(wxCoord, wxCoord, const wxColour&, wxFloodFillStyle) override { return false; }
    bool DoGetPixel(wxCoord, wxCoord, wxColour*) const override { return false; }
    // LineTo leaves out its end point, so at a scale of 1 this line marks just the pixel at x.
    void DoDrawPoint(wxCoord x, wxCoord y) override { DoDrawLine(x, y, x + 1, y); }
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override {
        MoveToEx(printer_, LogicalToDeviceX(x1), LogicalToDeviceY(y1), nullptr);
        LineTo(printer_, LogicalToDeviceX(x2), LogicalToDeviceY(y2));
    }
    void DoDrawArc(wxCoord, wxCoord, wxCoord, wxCoord, wxCoord, wxCoord) override {}
    void DoDrawEllipticArc(wxCoord, wxCoord, wxCoord, wxCoord, double, double) override {}
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override {
        const wxPoint corners[] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
        // Drawn as a polygon, so the selected pen and brush both apply. Polygon closes the outline
        // itself, so four corners are enough.
        DoDrawPolygon(4, corners, 0, 0, wxODDEVEN_RULE);
    }
    void DoDrawRoundedRectangle(wxCoord, wxCoord, wxCoord, wxCoord, double) override {}
    void DoDrawEllipse(wxCoord, wxCoord, wxCoord, wxCoord) override {}
    void DoCrossHair(wxCoord, wxCoord) override {}
    void DoDrawIcon(const wxIcon&, wxCoord, wxCoord) override {}
    void DoDrawBitmap(const wxBitmap&, wxCoord, wxCoord, bool) override {}
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override { DoDrawRotatedText(text, x, y, 0.0); }
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override {
        // GDI keeps the text angle in the font, so turned text needs a font of its own.
        SelectFont(angle);
        const std::u16string wide = ToWide(text);
        TextOutW(printer_, LogicalToDeviceX(x), LogicalToDeviceY(y), wide.c_str(), static_cast<int>(wide.size()));
        if (angle != 0.0) SelectFont(0);
    }
    bool DoBlit(wxCoord, wxCoord, wxCoord, wxCoord, wxDC*, wxCoord, wxCoord, wxRasterOperationMode, bool, wxCoord,
                wxCoord) override {
        return false;
    }
    void DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) override {
        // Protects the read of points[0]; a single point only moves the pen position and draws
        // nothing.
        if (n < 1) return;
        MoveToEx(printer_, LogicalToDeviceX(points[0].x + xoffset), LogicalToDeviceY(points[0].y + yoffset), nullptr);
        for (int i = 1; i < n; ++i) {
            LineTo(printer_, LogicalToDeviceX(points[i].x + xoffset), LogicalToDeviceY(points[i].y + yoffset));
        }
    }
    void DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                       wxPolygonFillMode fillStyle) override {
        std::vector<POINT> corners;
        for (int i = 0; i < n; ++i) {
            corners.push_back({LogicalToDeviceX(points[i].x + xoffset), LogicalToDeviceY(points[i].y + yoffset)});
        }
        // The fill mode stays set in the context, so it is chosen anew for each polygon.
        SetPolyFillMode(printer_, fillStyle == wxODDEVEN_RULE ? ALTERNATE : WINDING);
        Polygon(printer_, corners.data(), n);
    }

private:
    TEXTMETRICW Metrics() const {
        TEXTMETRICW metrics{};
        // Describes the font selected at this moment; if the call fails, all metrics are 0.
        GetTextMetricsW(printer_, &metrics);
        return metrics;
    }
    void SelectFont(double angle) {
        // Until a valid font is set, the context keeps the font it came with.
        if (m_font.IsOk()) SelectFontOf(m_font, angle);
    }
    void SelectFontOf(const wxFont& font, double angle) {
        const LOGFONTW logFont = ToLogFont(font, angle, GetDeviceCaps(printer_, LOGPIXELSY));
        font_.Select(CreateFontIndirectW(&logFont), true);
    }
    void SelectRectangle(const wxRect& box) {
        // The right and bottom edges are exclusive: x = 10 with width 5 covers pixels 10 to 14.
        HRGN region = CreateRectRgn(box.x, box.y, box.x + box.width, box.y + box.height);
        SelectClipRgn(printer_, region);
        // SelectClipRgn works with a copy, so the region can be deleted straight away.
        DeleteObject(region);
    }

    HDC printer_;
    SelectedObject pen_;
    SelectedObject brush_;
    SelectedObject font_;
};

}  // namespace

// The wxDC base owns the implementation and deletes it, which is what puts the context's original
// objects back.
PrinterHdcDC::PrinterHdcDC(HDC printer) : wxDC(new PrinterHdcDCImpl(this, printer)) {}

HDC PrinterDcHandle(const wxDC& dc) {
    const auto* impl = dynamic_cast<const PrinterHdcDCImpl*>(dc.GetImpl());
    return impl != nullptr ? impl->Printer() : nullptr;
}

}  // namespace tab
