/*
 * Turns the engine's drawing calls into PostScript text and document calls into steps of the
 * device's session. Each function finds its session through the surface or device handle, fails
 * when there is none, and keeps no state of its own. The text helpers build fragments that the
 * drawing functions join in a fixed order: saved state, clip, colour, line or font, then the
 * shape. DriverFunctionTable pairs the functions with their engine indices.
 */
#include "hosts/ps-driver/driver_functions.h"

#include <cstring>
#include <string>

#include "hosts/ps-driver/job/device_fonts.h"
#include "hosts/ps-driver/job/ps_number.h"
#include "hosts/ps-driver/ps_driver_session.h"
#include "hosts/ps-driver/sim_device.h"

namespace psdriver {

namespace {

PsDriverSession* SessionOf(const SURFOBJ* surface) {
    return surface != nullptr ? SimDeviceOf(surface->dhpdev)->session : nullptr;
}

PsDriverSession* SessionOf(DHPDEV device) { return device != nullptr ? SimDeviceOf(device)->session : nullptr; }

// Takes the low byte first, as iSolidColor has red there and setrgbcolor wants red, green, blue:
// 0x0000FF gives 1, 0 and 0.
std::string ColourText(const BRUSHOBJ& brush) {
    std::string text;
    for (const int shift : {0, 8, 16}) {
        AppendPsNumber(text, ((brush.iSolidColor >> shift) & 0xFF) / 255.0);
        text += ' ';
    }
    return text + "setrgbcolor ";
}

// The drawing state a call of the engine asks for, opened with gsave:
// its clipping rectangle and colour. Calls without them draw as they are.
std::string OpenState(const PsDriverSession& session, const CLIPOBJ* clip, const BRUSHOBJ* brush) {
    std::string text = "gsave ";
    if (clip != nullptr && clip->iDComplexity == DC_RECT) {
        const RECTL& box = clip->rclBounds;
        // The operands are the lower-left corner, width and height. Device y grows downwards, so
        // that corner is left and bottom: a box from (10, 20) to (110, 60) starts at (10, 60) and
        // is 100 by 40 pixels.
        text += session.PointText({box.left, box.bottom}) + " ";
        AppendPsNumber(text, session.PixelsToPoints(box.right - box.left, true));
        text += ' ';
        AppendPsNumber(text, session.PixelsToPoints(box.bottom - box.top, false));
        text += " rectclip ";
    }
    if (brush != nullptr) text += ColourText(*brush);
    return text;
}

// Scales the pixel width by the horizontal resolution. If a pixel is 0.12 points, a dotted line of
// width 5 is 0.6 points wide with the dash array [0.6 1.2], a gap twice as long as the dot.
std::string LineText(const PsDriverSession& session, const LINEATTRS& line) {
    const double width = session.PixelsToPoints(1, true) * line.width;
    std::string text;
    AppendPsNumber(text, width);
    text += " setlinewidth ";
    if (line.style == LINE_STYLE_DOTTED) {
        text += "[";
        AppendPsNumber(text, width);
        text += ' ';
        AppendPsNumber(text, 2 * width);
        text += "] 0 setdash ";
    }
    return text;
}

// The font's em in PostScript points, turned as the engine placed it: the
// em's y grows downwards on the page, a font's upwards.
std::string FontText(const PsDriverSession& session, const FONTOBJ& font) {
    // The two scales are kept apart because the resolutions may differ. An upright font with eM11
    // and eM22 of 100 and pixels of 0.12 points gets a scale of 12 each way; the off-diagonal
    // terms change sign for the turned y axis.
    const double x = session.PixelsToPoints(1, true);
    const double y = session.PixelsToPoints(1, false);
    const std::string name = DeviceFontFor(font).postScriptName;
    // DrvFont must leave a font on the stack, since makefont takes it together with the matrix.
    std::string text = "/" + name + " /" + name + ".Drv DrvFont [";
    for (const double value : {font.eM11 * x, -font.eM12 * y, -font.eM21 * x, font.eM22 * y}) {
        AppendPsNumber(text, value);
        text += ' ';
    }
    return text + "0 0] makefont setfont ";
}

// The first point becomes a moveto and later ones linetos, so three points of a closed path give
// moveto, lineto, lineto, closepath. An empty, open path gives a bare newpath.
std::string PathText(const PsDriverSession& session, const PATHOBJ& path) {
    std::string text = "newpath";
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        text += ' ';
        text += session.PointText(path.points[i]);
        text += i == 0 ? " moveto" : " lineto";
    }
    if (path.closed) text += " closepath";
    return text;
}

BOOL DrvStartDoc(SURFOBJ* surface, LPWSTR documentName, DWORD jobId) {
    PsDriverSession* session = SessionOf(surface);
    if (session == nullptr) return FALSE;
    session->BeginDocument(documentName != nullptr ? documentName : u"", jobId);
    return TRUE;
}

BOOL DrvStartPage(SURFOBJ* surface) {
    PsDriverSession* session = SessionOf(surface);
    if (session == nullptr) return FALSE;
    session->WritePageHeader();
    return TRUE;
}

BOOL DrvSendPage(SURFOBJ* surface) {
    PsDriverSession* session = SessionOf(surface);
    if (session == nullptr) return FALSE;
    session->EndDocumentPage();
    return TRUE;
}

BOOL DrvEndDoc(SURFOBJ* surface, FLONG flags) {
    PsDriverSession* session = SessionOf(surface);
    if (session == nullptr) return FALSE;
    // Only the abort bit of flags counts; it tells the session whether the document was cancelled
    // or finished.
    session->EndDocument((flags & ED_ABORTDOC) != 0);
    return TRUE;
}

ULONG DrvEscape(SURFOBJ*, ULONG escape, ULONG inputSize, void* input, ULONG, void*) {
    // Answers QUERYESCSUPPORT for the escapes it implements: the PostScript
    // ones of the pass-through family.
    if (escape != QUERYESCSUPPORT || input == nullptr || inputSize < sizeof(DWORD)) return 0;
    DWORD asked = 0;
    // Copied out because a void pointer promises no alignment for a DWORD.
    std::memcpy(&asked, input, sizeof asked);
    return asked == POSTSCRIPT_PASSTHROUGH || asked == POSTSCRIPT_DATA || asked == POSTSCRIPT_IDENTIFY ||
                   asked == POSTSCRIPT_IGNORE || asked == PASSTHROUGH
               ? 1
               : 0;
}

BOOL DrvStrokePath(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ* clip, XFORMOBJ*, BRUSHOBJ* brush, POINTL*, LINEATTRS* line,
                   MIX) {
    PsDriverSession* session = SessionOf(surface);
    if (session == nullptr || path == nullptr) return FALSE;
    // With no clip, brush or line there is no state to set, so the path is stroked in the current
    // graphics state without a gsave and grestore pair.
    if (clip == nullptr && brush == nullptr && line == nullptr) {
        session->WriteDriverText(PathText(*session, *path) + " stroke\n");
        return TRUE;
    }
    const std::string lineText = line != nullptr ? LineText(*session, *line) : std::string();
    // OpenState's gsave is closed by the grestore here, so clip, colour and line width do not leak
    // into later drawing.
    session->WriteDriverText(OpenState(*session, clip, brush) + lineText + PathText(*session, *path) +
                             " stroke grestore\n");
    return TRUE;
}

BOOL DrvFillPath(SURFOBJ* surface, PATHOBJ* path, CLIPOBJ* clip, BRUSHOBJ* brush, POINTL*, MIX, FLONG options) {
    PsDriverSession* session = SessionOf(surface);
    if (session == nullptr || path == nullptr) return FALSE;
    if (clip == nullptr && brush == nullptr) {
        session->WriteDriverText(PathText(*session, *path) + " fill\n");
        return TRUE;
    }
    // With alternate mode the even-odd rule applies: of two nested squares drawn in the same
    // direction, eofill leaves the inner one empty, while fill paints it.
    const char* fill = (options & FP_ALTERNATEMODE) != 0 ? " eofill" : " fill";
    session->WriteDriverText(OpenState(*session, clip, brush) + PathText(*session, *path) + fill + " grestore\n");
    return TRUE;
}

// Without a font the text is shown in 12-point Helvetica.
BOOL DrvTextOut(SURFOBJ* surface, STROBJ* string, FONTOBJ* font, CLIPOBJ* clip, RECTL*, RECTL*, BRUSHOBJ* foreground,
                BRUSHOBJ*, POINTL*, MIX) {
    PsDriverSession* session = SessionOf(surface);
    if (session == nullptr || string == nullptr) return FALSE;
    // The moveto has to follow the opened state, because rectclip empties the current path and
    // show would have no current point.
    const std::string shown = session->PointText(string->origin) + " moveto " + EncodedString(string->text) + " show";
    if (font == nullptr) {
        session->WriteDriverText("/Helvetica findfont 12 scalefont setfont " + shown + "\n");
        return TRUE;
    }
    session->WriteDriverText(OpenState(*session, clip, foreground) + FontText(*session, *font) + shown + " grestore\n");
    return TRUE;
}

LONG DrvQueryFontData(DHPDEV device, FONTOBJ* font, ULONG mode, HGLYPH, GLYPHDATA*, void* buffer, ULONG size) {
    if (SessionOf(device) == nullptr || font == nullptr || mode != QFD_MAXEXTENTS) return FD_ERROR;
    // Returns the size needed and writes nothing when the buffer is missing or too small. A filled
    // buffer gives the same return value, so a caller must go by the size it passed.
    if (buffer == nullptr || size < sizeof(DEVICE_FONT_METRICS)) return sizeof(DEVICE_FONT_METRICS);
    const DEVICE_FONT_METRICS metrics = FontMetrics(DeviceFontFor(*font));
    std::memcpy(buffer, &metrics, sizeof metrics);
    return sizeof metrics;
}

BOOL DrvQueryAdvanceWidths(DHPDEV device, FONTOBJ* font, ULONG mode, HGLYPH* glyphs, void* widths, ULONG count) {
    if (SessionOf(device) == nullptr || font == nullptr || mode != QAW_GETWIDTHS || glyphs == nullptr ||
        widths == nullptr) {
        return FALSE;
    }
    const DeviceFont& face = DeviceFontFor(*font);
    for (ULONG i = 0; i < count; ++i) {
        // The glyph handle is used as a UTF-16 code unit, so just its low 16 bits count. widths
        // must have room for count 16-bit values; a count of 0 succeeds and writes nothing.
        const std::uint16_t width = AdvanceWidth(face, static_cast<char16_t>(glyphs[i]));
        std::memcpy(static_cast<std::uint16_t*>(widths) + i, &width, sizeof width);
    }
    return TRUE;
}

// Stands for any blit by a rectfill of the target rectangle in the current colour; sources, mask,
// clip, brush and raster operation are not looked at.
BOOL DrvBitBlt(SURFOBJ* target, SURFOBJ*, SURFOBJ*, CLIPOBJ*, XLATEOBJ*, RECTL* targetRect, POINTL*, POINTL*, BRUSHOBJ*,
               POINTL*, ROP4) {
    PsDriverSession* session = SessionOf(target);
    if (session == nullptr || targetRect == nullptr) return FALSE;
    const POINTL lowerLeft{targetRect->left, targetRect->bottom};
    std::string text = session->PointText(lowerLeft);
    text += ' ';
    AppendPsNumber(text, session->PixelsToPoints(targetRect->right - targetRect->left, true));
    text += ' ';
    AppendPsNumber(text, session->PixelsToPoints(targetRect->bottom - targetRect->top, false));
    text += " rectfill\n";
    session->WriteDriverText(text);
    return TRUE;
}

// There is nothing to realise, since ColourText reads the colour straight from the brush.
BOOL DrvRealizeBrush(BRUSHOBJ*, SURFOBJ*, SURFOBJ*, SURFOBJ*, XLATEOBJ*, ULONG) { return TRUE; }

// The cast drops the function's signature, so the compiler cannot catch an index paired with the
// wrong function; the index alone tells the engine how to call it.
template <class Function>
DRVFN Row(ULONG index, Function function) {
    return {index, reinterpret_cast<PFN>(function)};
}

}  // namespace

std::vector<DRVFN> DriverFunctionTable(const std::set<ULONG>& withheld) {
    const DRVFN all[] = {
        Row(INDEX_DrvStartDoc, &DrvStartDoc),
        Row(INDEX_DrvStartPage, &DrvStartPage),
        Row(INDEX_DrvSendPage, &DrvSendPage),
        Row(INDEX_DrvEndDoc, &DrvEndDoc),
        Row(INDEX_DrvEscape, &DrvEscape),
        Row(INDEX_DrvStrokePath, &DrvStrokePath),
        Row(INDEX_DrvFillPath, &DrvFillPath),
        Row(INDEX_DrvTextOut, &DrvTextOut),
        Row(INDEX_DrvBitBlt, &DrvBitBlt),
        Row(INDEX_DrvRealizeBrush, &DrvRealizeBrush),
        Row(INDEX_DrvQueryFontData, &DrvQueryFontData),
        Row(INDEX_DrvQueryAdvanceWidths, &DrvQueryAdvanceWidths),
    };
    // A withheld index gets no row at all rather than a null pointer, so withholding
    // INDEX_DrvBitBlt leaves 11 of the 12 rows.
    std::vector<DRVFN> table;
    for (const DRVFN& function : all) {
        if (withheld.count(function.iFunc) == 0) table.push_back(function);
    }
    return table;
}

}  // namespace psdriver
