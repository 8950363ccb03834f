// The graphics objects behind pen, brush, font and region handles, and the
// stock objects, made once per process and never deleted.
#pragma once

#include <memory>

#include "bitmaps/gdi_objects.h"
#include "handles/handle_table.h"
#include "winapi/gdi.h"

namespace winapi {

class PenObject final : public GdiObject {
public:
    PenObject(int style, int width, COLORREF colour) : style(style), width(width), colour(colour) {}
    const int style;
    const int width;  // logical units; 0: one device pixel
    const COLORREF colour;
};

class BrushObject final : public GdiObject {
public:
    BrushObject(bool hollow, COLORREF colour) : hollow(hollow), colour(colour) {}
    const bool hollow;
    const COLORREF colour;
};

class FontObject final : public GdiObject {
public:
    explicit FontObject(const LOGFONTW& font) : font(font) {}
    const LOGFONTW font;
};

class RegionObject final : public GdiObject {
public:
    explicit RegionObject(const RECT& box) : box(box) {}
    RECT box;  // empty when right <= left or bottom <= top
};

template <class T>
std::shared_ptr<T> FindGdiObject(HGDIOBJ object) {
    return FindHandleOf<T>(reinterpret_cast<HANDLE>(object));
}

inline HGDIOBJ GdiHandle(HANDLE handle) { return reinterpret_cast<HGDIOBJ>(handle); }

// Null for an index that names no stock object.
HGDIOBJ StockObject(int index);

}  // namespace winapi
