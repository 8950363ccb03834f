// Text in the driver's device fonts: the font's em as the selected height,
// turned by the escapement and the world transform; its metrics from the
// driver in thousandths of an em.
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "gdi/device_context.h"
#include "last_error_result.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

constexpr double kPointsPerInch = 72.0;
// Used when the selected height is zero: at 600 pixels per inch, 12 points give an em of 12 * 600
// / 72 = 100.
constexpr double kDefaultPoints = 12.0;
constexpr LONG kThousandths = 1000;
// What a driver that tells nothing of its fonts is taken to have.
constexpr DEVICE_FONT_METRICS kAssumedMetrics{800, 200};
constexpr USHORT kAssumedWidth = 500;

// The font's em in logical units.
double EmHeight(const DeviceContext& context, const DEVICE_FONT_METRICS& metrics) {
    // The sign of lfHeight chooses its meaning. A negative height is the em itself; a positive one
    // is the whole cell, ascent plus descent, and has to be scaled down to the em. With an ascent
    // of 900 and a descent of 300, a height of 120 gives 120 * 1000 / 1200 = 100. The lower bound
    // of 1 keeps a driver that reports zero for both from causing a division by zero.
    const LONG height = context.font->font.lfHeight;
    if (height < 0) return -height;
    if (height > 0) return height * double{kThousandths} / std::max<LONG>(1, metrics.ascent + metrics.descent);
    return kDefaultPoints * context.info.ulLogPixelsY / kPointsPerInch;
}

FONTOBJ BaseFont(const DeviceContext& context) {
    FONTOBJ font;
    const LOGFONTW& selected = context.font->font;
    // A face name that fills the whole array has no terminator. The view is therefore bounded by
    // LF_FACESIZE, and a failed search for the terminator takes all of it.
    const std::u16string_view face(selected.lfFaceName, LF_FACESIZE);
    font.faceName = std::u16string(face.substr(0, face.find(u'\0')));
    font.weight = selected.lfWeight == 0 ? FW_NORMAL : selected.lfWeight;
    font.italic = selected.lfItalic != 0;
    return font;
}

DEVICE_FONT_METRICS Metrics(DeviceContext& context, FONTOBJ& font) {
    DEVICE_FONT_METRICS metrics = kAssumedMetrics;
    const auto query = context.DriverFunction<PFN_DrvQueryFontData>(INDEX_DrvQueryFontData);
    // A driver that fails may have written part of the metrics already, so the assumed ones are
    // put back whole.
    if (query != nullptr &&
        query(context.device, &font, QFD_MAXEXTENTS, 0, nullptr, &metrics, sizeof metrics) == FD_ERROR) {
        metrics = kAssumedMetrics;
    }
    return metrics;
}

// The advance of the text in thousandths of an em.
LONG Advance(DeviceContext& context, FONTOBJ& font, std::u16string_view text) {
    if (text.empty()) return 0;
    // Each UTF-16 unit is passed as one glyph, so a surrogate pair counts as two.
    std::vector<HGLYPH> glyphs(text.begin(), text.end());
    std::vector<USHORT> widths(text.size(), kAssumedWidth);
    const auto query = context.DriverFunction<PFN_DrvQueryAdvanceWidths>(INDEX_DrvQueryAdvanceWidths);
    if (query != nullptr &&
        !query(context.device, &font, QAW_GETWIDTHS, glyphs.data(), widths.data(), static_cast<ULONG>(glyphs.size()))) {
        // As in Metrics, nothing of a failed answer is kept. Three characters then advance by 3 *
        // 500 = 1500 thousandths.
        widths.assign(text.size(), kAssumedWidth);
    }
    LONG total = 0;
    for (const USHORT width : widths) total += width;
    return total;
}

// The em of the text turned by the escapement, then by the world transform.
void PlaceFont(const DeviceContext& context, double em, FONTOBJ& font) {
    // lfEscapement counts tenths of a degree, so 900 is a quarter turn.
    const double angle = context.font->font.lfEscapement / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(angle) * em;
    const double s = std::sin(angle) * em;
    // Only the turning and scaling part of the transform goes into the font; its offsets reach the
    // text through the start point that TextOutW computes. With an identity transform, an em of
    // 100 and an escapement of 900, c is 0 and s is 100, which gives the rows (0, -100) and (100,
    // 0): the baseline runs up the page, as device y grows downwards.
    const XFORM w = context.Transform();
    // The em's baseline (1, 0) turns to (cos, -sin), its downward (0, 1) to (sin, cos).
    font.eM11 = c * w.eM11 - s * w.eM21;
    font.eM12 = c * w.eM12 - s * w.eM22;
    font.eM21 = s * w.eM11 + c * w.eM21;
    font.eM22 = s * w.eM12 + c * w.eM22;
}

std::u16string_view TextOf(LPCWSTR text, int count) {
    return text != nullptr && count > 0 ? std::u16string_view(text, static_cast<std::size_t>(count))
                                        : std::u16string_view();
}

// The product is a double, so nothing is cut off before the rounding: an em of 12.5 and 500
// thousandths give 6.25, hence 6.
LONG Scaled(double em, LONG thousandths) { return static_cast<LONG>(std::lround(em * thousandths / kThousandths)); }

}  // namespace

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count) {
    const auto context = FindDeviceContext(dc);
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    // Text is accepted only while a page is open. A null text is allowed only with a count of
    // zero.
    if (!context->inPage || count < 0 || (text == nullptr && count > 0))
        return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    const auto textOut = context->DriverFunction<PFN_DrvTextOut>(INDEX_DrvTextOut);
    // A driver without a text function, or an empty text, counts as success with nothing drawn.
    // The test follows the parameter checks, so bad arguments still fail.
    if (textOut == nullptr || count == 0) return TRUE;
    // The order of these steps matters: the em depends on the driver's metrics, and the font's
    // matrix depends on the em.
    FONTOBJ font = BaseFont(*context);
    const DEVICE_FONT_METRICS metrics = Metrics(*context, font);
    const double em = EmHeight(*context, metrics);
    PlaceFont(*context, em, font);
    // The cell's top-left corner lies one ascent above the baseline's start.
    const double angle = context->font->font.lfEscapement / 10.0 * std::numbers::pi / 180.0;
    // With an em of 100 and an ascent of 800 this is 80 logical units. Unturned text then starts
    // at (x, y + 80), and text turned by 900 starts at (x + 80, y).
    const double ascent = em * metrics.ascent / kThousandths;
    STROBJ string{std::u16string(TextOf(text, count)),
                  ToDevicePixels(context->Transform(), x + ascent * std::sin(angle), y + ascent * std::cos(angle))};
    CLIPOBJ clip = ClipOf(*context);
    BRUSHOBJ colour{context->textColour};
    return textOut(&context->surface, &string, &font, &clip, nullptr, nullptr, &colour, nullptr, nullptr, 0)
               ? TRUE
               : FailWith(ERROR_INVALID_FUNCTION, FALSE);
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size) {
    const auto context = FindDeviceContext(dc);
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    if (size == nullptr || count < 0 || (text == nullptr && count > 0)) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    FONTOBJ font = BaseFont(*context);
    const DEVICE_FONT_METRICS metrics = Metrics(*context, font);
    const double em = EmHeight(*context, metrics);
    // The matrix is set before the widths are asked for, because the driver receives this font in
    // Advance as well. The extent itself is scaled from the em in logical units, along the text's
    // own baseline and not as a box around turned text.
    PlaceFont(*context, em, font);
    *size = {Scaled(em, Advance(*context, font, TextOf(text, count))), Scaled(em, metrics.ascent + metrics.descent)};
    return TRUE;
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics) {
    const auto context = FindDeviceContext(dc);
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    if (metrics == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    FONTOBJ font = BaseFont(*context);
    const DEVICE_FONT_METRICS face = Metrics(*context, font);
    const double em = EmHeight(*context, face);
    PlaceFont(*context, em, font);
    *metrics = TEXTMETRICW{};
    metrics->tmHeight = Scaled(em, face.ascent + face.descent);
    metrics->tmAscent = Scaled(em, face.ascent);
    // Taken as the difference so that ascent and descent add up to the height. With 750 and 250
    // thousandths and an em of 14, rounding each alone would give 11 + 4 = 15 for a height of 14;
    // this gives 3.
    metrics->tmDescent = metrics->tmHeight - metrics->tmAscent;
    // The advances of two sample letters serve as the average and the largest width; no other
    // characters are measured.
    metrics->tmAveCharWidth = Scaled(em, Advance(*context, font, u"x"));
    metrics->tmMaxCharWidth = Scaled(em, Advance(*context, font, u"W"));
    metrics->tmWeight = font.weight;
    metrics->tmItalic = font.italic ? 1 : 0;
    metrics->tmFirstChar = u' ';
    metrics->tmLastChar = u'\xFF';
    metrics->tmDefaultChar = u'?';
    metrics->tmBreakChar = u' ';
    return TRUE;
}
