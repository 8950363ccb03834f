// Pens, brushes and fonts, the stock objects, and selecting them and the
// colours and modes into a device context; deleting a GDI object of any
// kind, bitmaps too.
#include <map>
#include <mutex>

#include "gdi/device_context.h"
#include "last_error_result.h"
#include "winapi/kernel.h"

namespace winapi {

namespace {

// The objects for "nothing" are real ones: the null brush is hollow and the null pen has the style
// PS_NULL, which Fill and Stroke skip. Pens of width 0 are drawn one pixel wide under any
// transform.
std::shared_ptr<GdiObject> MakeStockObject(int index) {
    switch (index) {
    case WHITE_BRUSH: return std::make_shared<BrushObject>(false, RGB(255, 255, 255));
    case BLACK_BRUSH: return std::make_shared<BrushObject>(false, RGB(0, 0, 0));
    case NULL_BRUSH: return std::make_shared<BrushObject>(true, 0);
    case WHITE_PEN: return std::make_shared<PenObject>(PS_SOLID, 0, RGB(255, 255, 255));
    case BLACK_PEN: return std::make_shared<PenObject>(PS_SOLID, 0, RGB(0, 0, 0));
    case NULL_PEN: return std::make_shared<PenObject>(PS_NULL, 0, 0);
    case DEVICE_DEFAULT_FONT: return std::make_shared<FontObject>(LOGFONTW{});
    default: return nullptr;
    }
}

}  // namespace

HGDIOBJ StockObject(int index) {
    static std::mutex lock;
    // Allocated and never freed, so the map is still there for calls made while other statics are
    // destroyed at exit.
    static std::map<int, HGDIOBJ>* const made = new std::map<int, HGDIOBJ>;
    // Held from the search to the insertion, so two threads asking for the same index get one
    // object and one handle.
    std::lock_guard guard(lock);
    if (const auto found = made->find(index); found != made->end()) return found->second;
    std::shared_ptr<GdiObject> object = MakeStockObject(index);
    if (object == nullptr) return nullptr;
    // Must be set before the handle exists, as DeleteObject relies on it to leave the object
    // alone.
    object->stock = true;
    const HGDIOBJ handle = GdiHandle(InsertHandle(object));
    made->emplace(index, handle);
    return handle;
}

}  // namespace winapi

using namespace winapi;

HGDIOBJ GetStockObject(int object) {
    const HGDIOBJ stock = StockObject(object);
    return stock != nullptr ? stock : FailWith(ERROR_INVALID_PARAMETER, HGDIOBJ{nullptr});
}

// The kind is found by trying each type in turn, since a lookup as the wrong type gives null. The
// handle returned is the one replaced; callers select it back before deleting their own object.
// Regions and bitmaps match none of the three and are refused.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    const auto context = FindDeviceContext(dc);
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, HGDIOBJ{nullptr});
    if (auto pen = FindGdiObject<PenObject>(object))
        return context->Select(context->pen, context->penHandle, object, pen);
    if (auto brush = FindGdiObject<BrushObject>(object)) {
        return context->Select(context->brush, context->brushHandle, object, brush);
    }
    if (auto font = FindGdiObject<FontObject>(object)) {
        return context->Select(context->font, context->fontHandle, object, font);
    }
    return FailWith(ERROR_INVALID_HANDLE, HGDIOBJ{nullptr});
}

BOOL DeleteObject(HGDIOBJ object) {
    // Looked up as the base class, so that one call serves every kind of object.
    const auto found = FindGdiObject<GdiObject>(object);
    if (found == nullptr) return FailWith(ERROR_INVALID_HANDLE, FALSE);
    // Reported as deleted, though the shared object stays.
    if (found->stock) return TRUE;
    // The count covers all contexts: a pen selected into two of them can be deleted only after
    // both have selected another pen or have been destroyed.
    if (found->selections > 0) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    RemoveHandleOf<GdiObject>(reinterpret_cast<HANDLE>(object));
    return TRUE;
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    // Relies on the pen styles being consecutive numbers from PS_SOLID to PS_NULL. A negative
    // width is taken as 0, the one-pixel pen.
    if (style < PS_SOLID || style > PS_NULL) return FailWith(ERROR_INVALID_PARAMETER, HPEN{nullptr});
    return reinterpret_cast<HPEN>(InsertHandle(std::make_shared<PenObject>(style, width < 0 ? 0 : width, colour)));
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return reinterpret_cast<HBRUSH>(InsertHandle(std::make_shared<BrushObject>(false, colour)));
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
    if (font == nullptr) return FailWith(ERROR_INVALID_PARAMETER, HFONT{nullptr});
    LOGFONTW kept = *font;
    // A face name that fills the whole array would have no end mark. The last place is overwritten
    // in the copy, so at most LF_FACESIZE - 1 characters count and the caller's structure stays as
    // it was.
    kept.lfFaceName[LF_FACESIZE - 1] = u'\0';
    return reinterpret_cast<HFONT>(InsertHandle(std::make_shared<FontObject>(kept)));
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    const auto context = FindDeviceContext(dc);
    // Failure needs a value of its own here, because 0 is a valid colour, black.
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, CLR_INVALID);
    const COLORREF previous = context->textColour;
    context->textColour = colour;
    return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    const auto context = FindDeviceContext(dc);
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, CLR_INVALID);
    const COLORREF previous = context->backgroundColour;
    context->backgroundColour = colour;
    return previous;
}

int SetBkMode(HDC dc, int mode) {
    const auto context = FindDeviceContext(dc);
    // Here 0 can stand for failure, as neither of the two valid modes is 0.
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, 0);
    if (mode != TRANSPARENT && mode != OPAQUE) return FailWith(ERROR_INVALID_PARAMETER, 0);
    const int previous = context->backgroundMode;
    context->backgroundMode = mode;
    return previous;
}

int SetPolyFillMode(HDC dc, int mode) {
    const auto context = FindDeviceContext(dc);
    if (context == nullptr) return FailWith(ERROR_INVALID_HANDLE, 0);
    if (mode != ALTERNATE && mode != WINDING) return FailWith(ERROR_INVALID_PARAMETER, 0);
    const int previous = context->fillMode;
    // Fill reads the mode at the moment of drawing, so a change affects later polygons only.
    context->fillMode = mode;
    return previous;
}
