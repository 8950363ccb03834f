/*
 * Replaces the key colour in a bitmap by fetching its bits, changing the matching pixels in that
 * copy and writing the copy back. The pixel pass works on plain bytes and checks the layout it is
 * given, so it needs no bitmap handle.
 */
#include "installer/app/header_recolour.h"

#include <cstdint>
#include <vector>

namespace installer {

namespace {

constexpr std::size_t kPixelBytes = 3;

// Bytes lie blue first: RGB(0, 128, 128) is stored as 128, 128, 0.
bool IsKeyColour(const BYTE* pixel) {
    return pixel[0] == GetBValue(kHeaderKeyColour) && pixel[1] == GetGValue(kHeaderKeyColour) &&
           pixel[2] == GetRValue(kHeaderKeyColour);
}

}  // namespace

void RecolourKeyPixels(std::span<BYTE> bits, const ImageRows& rows, COLORREF replacement) {
    // A row may be padded but not shorter than its pixels: 5 pixels need 15 bytes, so a stride of
    // 16 passes and 14 does not. The product is taken in 64 bits so that it cannot overflow.
    if (rows.bitsPerPixel != 24 || rows.width <= 0 || rows.height <= 0 || rows.stride <= 0 ||
        static_cast<std::uint64_t>(rows.width) * kPixelBytes > static_cast<std::uint64_t>(rows.stride)) {
        return;
    }
    for (std::uint64_t row = 0; row < static_cast<std::uint64_t>(rows.height); ++row) {
        const std::uint64_t rowStart = row * static_cast<std::uint64_t>(rows.stride);
        for (std::uint64_t x = 0; x < static_cast<std::uint64_t>(rows.width); ++x) {
            const std::uint64_t at = rowStart + x * kPixelBytes;
            // Offsets only grow from here, so the first pixel past the end finishes the whole
            // image.
            if (at + kPixelBytes > bits.size()) return;
            BYTE* pixel = bits.data() + at;
            if (!IsKeyColour(pixel)) continue;
            pixel[0] = GetBValue(replacement);
            pixel[1] = GetGValue(replacement);
            pixel[2] = GetRValue(replacement);
        }
    }
}

void RecolourHeaderBitmap(HBITMAP bitmap, COLORREF replacement) {
    BITMAP record{};
    if (GetObjectW(bitmap, sizeof record, &record) != static_cast<int>(sizeof record) || record.bmHeight <= 0 ||
        record.bmWidthBytes <= 0) {
        return;
    }
    // One byte longer than the rows, zeroed, as the bits are read into it.
    std::vector<BYTE> bits(static_cast<std::size_t>(record.bmWidthBytes) * record.bmHeight + 1, 0);
    const LONG read = GetBitmapBits(bitmap, static_cast<LONG>(bits.size() - 1), bits.data());
    if (read <= 0) return;
    // Only the bytes really read are looked at, and the same number is written back.
    RecolourKeyPixels(std::span(bits.data(), static_cast<std::size_t>(read)),
                      {record.bmWidth, record.bmHeight, record.bmWidthBytes, record.bmBitsPixel}, replacement);
    SetBitmapBits(bitmap, static_cast<DWORD>(read), bits.data());
}

}  // namespace installer
