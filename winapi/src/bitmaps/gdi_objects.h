// The objects behind bitmap and icon handles. GDI objects of every kind
// (bitmaps here, pens, brushes, fonts and regions in gdi/gdi_objects.h)
// derive from GdiObject, which DeleteObject removes.
#pragma once

#include <atomic>
#include <memory>

#include "bitmaps/pixel_image.h"
#include "handles/handle_table.h"
#include "winapi/bitmaps.h"
#include "winapi/user.h"

namespace winapi {

class GdiObject : public KernelObject {
public:
    bool ClosesWithCloseHandle() const override { return false; }
    // A stock object is made once per process and never deleted.
    bool stock = false;
    // Device contexts that have it selected.
    std::atomic<int> selections{0};
};

class BitmapObject : public GdiObject {
public:
    explicit BitmapObject(PixelImage image) : image(std::move(image)) {}
    PixelImage image;
};

class IconObject : public KernelObject {
public:
    explicit IconObject(PixelImage image) : image(std::move(image)) {}
    bool ClosesWithCloseHandle() const override { return false; }
    const PixelImage image;
};

}  // namespace winapi
