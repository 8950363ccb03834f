// The world transform of a device context and the mapping of logical
// points to device pixels.
#include <cmath>

#include "gdi/device_context.h"
#include "last_error_result.h"
#include "winapi/kernel.h"

namespace winapi {

namespace {

// `first` applied, then `second`.
XFORM Combine(const XFORM& first, const XFORM& second) {
    // Points are row vectors, so the order of the operands matters. Scaling by 2 and then shifting
    // by 10 gives an offset of 10 and takes x = 3 to 16; shifting first gives an offset of 20 and
    // takes it to 26.
    return {first.eM11 * second.eM11 + first.eM12 * second.eM21,
            first.eM11 * second.eM12 + first.eM12 * second.eM22,
            first.eM21 * second.eM11 + first.eM22 * second.eM21,
            first.eM21 * second.eM12 + first.eM22 * second.eM22,
            first.eDx * second.eM11 + first.eDy * second.eM21 + second.eDx,
            first.eDx * second.eM12 + first.eDy * second.eM22 + second.eDy};
}

LONG RoundHalfAway(double value) {
    // Halves move away from zero on both sides: 2.5 becomes 3 and -2.5 becomes -3.
    return static_cast<LONG>(value < 0 ? std::ceil(value - 0.5) : std::floor(value + 0.5));
}

std::shared_ptr<DeviceContext> AdvancedContext(HDC dc) {
    auto context = FindDeviceContext(dc);
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, std::shared_ptr<DeviceContext>());
    // The world transform can be changed only in advanced mode. The last error is set here for
    // both failures, so callers just return FALSE on null.
    if (context->graphicsMode != GM_ADVANCED)
        return FailWith(ERROR_INVALID_PARAMETER, std::shared_ptr<DeviceContext>());
    return context;
}

}  // namespace

void TransformPoint(const XFORM& transform, double x, double y, double& deviceX, double& deviceY) {
    deviceX = x * transform.eM11 + y * transform.eM21 + transform.eDx;
    deviceY = x * transform.eM12 + y * transform.eM22 + transform.eDy;
}

// Rounding comes once, after the whole transform, so that errors of the single steps do not add
// up.
POINTL ToDevicePixels(const XFORM& transform, double x, double y) {
    double deviceX = 0;
    double deviceY = 0;
    TransformPoint(transform, x, y, deviceX, deviceY);
    return {RoundHalfAway(deviceX), RoundHalfAway(deviceY)};
}

CLIPOBJ ClipOf(const DeviceContext& context) {
    CLIPOBJ clip;
    // Without a clip the object keeps its default state. A clip box is handed on as it was
    // selected, without passing through the world transform.
    if (context.clip) {
        clip.iDComplexity = DC_RECT;
        clip.rclBounds = {context.clip->left, context.clip->top, context.clip->right, context.clip->bottom};
    }
    return clip;
}

}  // namespace winapi

using namespace winapi;

int SetGraphicsMode(HDC dc, int mode) {
    const auto context = FindDeviceContext(dc);
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, 0);
    if (mode != GM_COMPATIBLE && mode != GM_ADVANCED) return FailWith(ERROR_INVALID_PARAMETER, 0);
    const int previous = context->graphicsMode;
    // The world transform is left as it is when the mode changes.
    context->graphicsMode = mode;
    return previous;
}

BOOL SetWorldTransform(HDC dc, const XFORM* transform) {
    const auto context = AdvancedContext(dc);
    if (context == nullptr) return FALSE;
    if (transform == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    context->world = *transform;
    return TRUE;
}

BOOL GetWorldTransform(HDC dc, XFORM* transform) {
    // Reading works in either mode, unlike setting, so AdvancedContext is not used here.
    const auto context = FindDeviceContext(dc);
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    if (transform == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    *transform = context->world;
    return TRUE;
}

BOOL ModifyWorldTransform(HDC dc, const XFORM* transform, DWORD mode) {
    const auto context = AdvancedContext(dc);
    if (context == nullptr) return FALSE;
    // This mode ignores the given matrix, so it is handled before the null check and the caller
    // may pass null.
    if (mode == MWT_IDENTITY) {
        context->world = kIdentityTransform;
        return TRUE;
    }
    if (transform == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    // Left multiplication applies the new transform to points before the current one, right
    // multiplication after it. With a world that scales by 2, a shift of 10 moves device points by
    // 20 in the first case and by 10 in the second. An unknown mode fails with the world
    // unchanged.
    if (mode == MWT_LEFTMULTIPLY) context->world = Combine(*transform, context->world);
    else if (mode == MWT_RIGHTMULTIPLY) context->world = Combine(context->world, *transform);
    else return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    return TRUE;
}

BOOL LPtoDP(HDC dc, POINT* points, int count) {
    const auto context = FindDeviceContext(dc);
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    if (points == nullptr || count < 0) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    // The transform is fetched once and holds for the whole array, which is overwritten in place.
    // A count of zero succeeds, but a null array fails even then.
    const XFORM transform = context->Transform();
    for (int i = 0; i < count; ++i) {
        const POINTL device = ToDevicePixels(transform, points[i].x, points[i].y);
        points[i] = {device.x, device.y};
    }
    return TRUE;
}
