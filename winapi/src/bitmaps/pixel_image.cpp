/*
 * Turns a device-independent bitmap held in a module's resources into a PixelImage and resizes it.
 * ResourceImage finds the resource and passes its bytes to ReadPackedDib, which checks the header
 * against the byte count before copying any row. Images come out with the top row first, whatever
 * order the source used, and ImageAtSize relies on no more than the stride and depth. Only
 * uncompressed 24 and 32 bit images are accepted.
 */
#include "bitmaps/pixel_image.h"

#include <algorithm>
#include <cstring>

#include "winapi/bitmaps.h"
#include "winapi/kernel.h"
#include "winapi/resources.h"

namespace winapi {

namespace {

constexpr LONG kLargestSide = 16384;

// Copying avoids an unaligned read. The bounds are not checked here, so the caller must first make
// sure the value fits.
template <class T>
T ReadAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

}  // namespace

std::optional<PixelImage> ReadPackedDib(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < sizeof(BITMAPINFOHEADER)) return std::nullopt;
    const auto header = ReadAt<BITMAPINFOHEADER>(bytes, 0);
    const bool fromTop = header.biHeight < 0;
    // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
    // bits.
    const std::int64_t height = fromTop ? -static_cast<std::int64_t>(header.biHeight) : header.biHeight;
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biSize > bytes.size() || header.biPlanes != 1 ||
        header.biCompression != BI_RGB || (header.biBitCount != 24 && header.biBitCount != 32) || header.biWidth <= 0 ||
        header.biWidth > kLargestSide || height <= 0 || height > kLargestSide) {
        return std::nullopt;
    }
    PixelImage image{header.biWidth, static_cast<LONG>(height), header.biBitCount, {}};
    const std::uint64_t stride = static_cast<std::uint64_t>(image.Stride());
    const std::uint64_t first = static_cast<std::uint64_t>(header.biSize) + std::uint64_t{header.biClrUsed} * 4;
    // Dividing the remaining bytes by the stride avoids a product that could overflow. With 20
    // bytes left and a stride of 8, two rows fit, so a height of 3 is refused.
    if (first > bytes.size() || (bytes.size() - first) / stride < static_cast<std::uint64_t>(height)) {
        return std::nullopt;
    }
    image.bits.resize(stride * static_cast<std::uint64_t>(height));
    for (std::int64_t row = 0; row < height; ++row) {
        // A positive header height means the bottom row is stored first: with 3 rows, row 0 is
        // taken from source row 2.
        const std::int64_t source = fromTop ? row : height - 1 - row;
        std::memcpy(image.bits.data() + row * stride, bytes.data() + first + source * stride, stride);
    }
    return image;
}

PixelImage ImageAtSize(PixelImage image, LONG width, LONG height) {
    if (width == 0) width = image.width;
    if (height == 0) height = image.height;
    if (width == image.width && height == image.height) return image;
    PixelImage scaled{width, height, image.bitsPerPixel, {}};
    const std::size_t pixelBytes = image.bitsPerPixel / 8;
    scaled.bits.assign(static_cast<std::size_t>(scaled.Stride()) * static_cast<std::size_t>(height), 0);
    for (LONG y = 0; y < height; ++y) {
        // Nearest-neighbour choice, rounded down: shrinking 4 rows to 2 takes rows 0 and 2. As y
        // is below height, the source row stays inside the image.
        const std::int64_t sourceY = std::int64_t{y} * image.height / height;
        for (LONG x = 0; x < width; ++x) {
            const std::int64_t sourceX = std::int64_t{x} * image.width / width;
            std::memcpy(scaled.bits.data() + y * scaled.Stride() + x * pixelBytes,
                        image.bits.data() + sourceY * image.Stride() + sourceX * pixelBytes, pixelBytes);
        }
    }
    return scaled;
}

std::optional<PixelImage> ResourceImage(HINSTANCE instance, LPCWSTR name, LPCWSTR type) {
    HRSRC const resource = FindResourceW(instance, name, type);
    if (resource == nullptr) return std::nullopt;
    const auto* data = static_cast<const std::uint8_t*>(LockResource(LoadResource(instance, resource)));
    std::optional<PixelImage> image = ReadPackedDib({data, SizeofResource(instance, resource)});
    // Set only for data that was found but refused; a failed lookup keeps the error from
    // FindResourceW.
    if (!image) SetLastError(ERROR_INVALID_DATA);
    return image;
}

}  // namespace winapi
