// Bitmap handles over pixel images: a new handle for an image, and the
// bitmap resource at a size.
#pragma once

#include "bitmaps/pixel_image.h"
#include "winapi/bitmaps.h"

namespace winapi {

HBITMAP InsertBitmap(PixelImage image);
// The bitmap resource at the given size (0: its own).
HBITMAP LoadBitmapImage(HINSTANCE instance, LPCWSTR name, LONG width, LONG height);

}  // namespace winapi
