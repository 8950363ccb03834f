// Polygons and lines: paths in device pixels that the driver fills with
// the brush and strokes with the pen, within the clipping region.
#include <cmath>

#include "gdi/device_context.h"
#include "last_error_result.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// The context, when a page is open.
std::shared_ptr<DeviceContext> DrawingContext(HDC dc) {
    auto context = FindDeviceContext(dc);
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, std::shared_ptr<DeviceContext>());
    // A page is only ever open inside a document, so this one flag covers both.
    if (!context->inPage) return FailWith(ERROR_INVALID_PARAMETER, std::shared_ptr<DeviceContext>());
    return context;
}

// A pen's width in device pixels: its logical width under the transform's
// scale, at least one pixel.
double DeviceWidth(const DeviceContext& context) {
    const XFORM transform = context.Transform();
    // The scale is the square root of the determinant's size, that is, of how much the transform
    // enlarges areas. A pen of width 3 with eM11 = 2 and eM22 = 8 gets the scale 4 and is 12
    // pixels wide; a pure rotation changes nothing. Width 0 comes out as one pixel.
    const double scale =
        std::sqrt(std::fabs(double{transform.eM11} * transform.eM22 - double{transform.eM12} * transform.eM21));
    return std::max(1.0, context.pen->width * scale);
}

// Having nothing to draw is a success: a null pen, or a driver that offers no stroking, gives
// true. Only a refusal by the driver gives false. Fill follows the same rule with a hollow brush.
bool Stroke(DeviceContext& context, PATHOBJ& path) {
    if (context.pen->style == PS_NULL) return true;
    const auto stroke = context.DriverFunction<PFN_DrvStrokePath>(INDEX_DrvStrokePath);
    if (stroke == nullptr) return true;
    CLIPOBJ clip = ClipOf(context);
    BRUSHOBJ colour{context.pen->colour};
    LINEATTRS line{DeviceWidth(context), context.pen->style == PS_DOT || context.pen->style == PS_DASH
                                             ? LINE_STYLE_DOTTED
                                             : LINE_STYLE_SOLID};
    return stroke(&context.surface, &path, &clip, nullptr, &colour, nullptr, &line, 0) != FALSE;
}

bool Fill(DeviceContext& context, PATHOBJ& path) {
    if (context.brush->hollow) return true;
    const auto fill = context.DriverFunction<PFN_DrvFillPath>(INDEX_DrvFillPath);
    if (fill == nullptr) return true;
    CLIPOBJ clip = ClipOf(context);
    BRUSHOBJ colour{context.brush->colour};
    // The mode matters where an outline crosses itself: a five-pointed star drawn in one line
    // keeps an empty centre in alternate mode and is filled throughout in winding mode.
    const FLONG mode = context.fillMode == ALTERNATE ? FP_ALTERNATEMODE : FP_WINDINGMODE;
    return fill(&context.surface, &path, &clip, &colour, nullptr, 0, mode) != FALSE;
}

}  // namespace

BOOL Polygon(HDC dc, const POINT* points, int count) {
    const auto context = DrawingContext(dc);
    if (context == nullptr) return FALSE;
    if (points == nullptr || count < 2) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    const XFORM transform = context->Transform();
    PATHOBJ path;
    // The last point is joined to the first, so the caller need not repeat it.
    path.closed = true;
    for (int i = 0; i < count; ++i) path.points.push_back(ToDevicePixels(transform, points[i].x, points[i].y));
    // Filled before it is stroked, so the outline lies on top of the fill. Both results are taken
    // before they are tested, so the outline is drawn even when filling fails.
    const bool filled = Fill(*context, path);
    const bool stroked = Stroke(*context, path);
    return filled && stroked ? TRUE : FailWith(ERROR_INVALID_FUNCTION, FALSE);
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    const auto context = FindDeviceContext(dc);
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    if (previous != nullptr) *previous = context->position;
    // Kept in logical units and converted only by LineTo, so a transform set in between applies to
    // the start of the line too. No open page is needed here.
    context->position = {x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    const auto context = DrawingContext(dc);
    if (context == nullptr) return FALSE;
    const XFORM transform = context->Transform();
    PATHOBJ path;
    path.points = {ToDevicePixels(transform, context->position.x, context->position.y),
                   ToDevicePixels(transform, x, y)};
    // The position moves on even if the stroke then fails.
    context->position = {x, y};
    return Stroke(*context, path) ? TRUE : FailWith(ERROR_INVALID_FUNCTION, FALSE);
}
