// The pixels of a bitmap or icon: rows of whole 32-bit words, top row
// first, blue, green, red (and alpha) in each pixel.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "winapi/loader.h"
#include "winapi/types.h"

namespace winapi {

struct PixelImage {
    LONG width = 0;
    LONG height = 0;
    WORD bitsPerPixel = 0;  // 24 or 32
    std::vector<BYTE> bits;

    LONG Stride() const { return ((width * bitsPerPixel + 31) / 32) * 4; }
};

// A packed DIB (BITMAPINFOHEADER, then the pixels), read within its bytes;
// nothing unless it is uncompressed with 24 or 32 bits a pixel and every
// row lies inside.
std::optional<PixelImage> ReadPackedDib(std::span<const std::uint8_t> bytes);

// The image at another size, each pixel from the nearest source pixel; a
// width or height of 0 keeps the image's own.
PixelImage ImageAtSize(PixelImage image, LONG width, LONG height);

// The packed DIB of resource `name` of `type`; nothing with the last error
// set (the resource's, or ERROR_INVALID_DATA).
std::optional<PixelImage> ResourceImage(HINSTANCE instance, LPCWSTR name, LPCWSTR type);

}  // namespace winapi
