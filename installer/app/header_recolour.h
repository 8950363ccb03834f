// The header image of the wizard's inner pages is drawn on the key colour
// RGB(0, 128, 128), which becomes the window colour of the system it runs
// on.
#pragma once

#include <span>

#include "winapi/bitmaps.h"

namespace installer {

inline constexpr COLORREF kHeaderKeyColour = RGB(0, 128, 128);

// The rows of a 24-bit image as GetBitmapBits gives them.
struct ImageRows {
    LONG width;
    LONG height;
    LONG stride;
    WORD bitsPerPixel;
};

// Gives every pixel of exactly the key colour the colour `replacement`,
// in the pixels' own blue, green, red byte order. Only whole 24-bit pixels
// within each row's width and within `bits` are looked at; an image of
// another depth is left as it is.
void RecolourKeyPixels(std::span<BYTE> bits, const ImageRows& rows, COLORREF replacement);

// Reads the bitmap's bits, recolours them and writes them back; a bitmap
// whose bits cannot be read is left as it is.
void RecolourHeaderBitmap(HBITMAP bitmap, COLORREF replacement);

}  // namespace installer
