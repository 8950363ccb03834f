/*
 * Copies Windows bitmaps and icons into toolkit images pixel by pixel. Icons go through their
 * colour bitmap, so both share one conversion; a failed query, or a depth other than 24 or 32
 * bits, gives an invalid image.
 */
#include "installer/mfc/toolkit_images.h"

#include <wx/image.h>

#include <vector>

#include "winapi/icons.h"

namespace mfc {

wxBitmap ToWxBitmap(HBITMAP bitmap) {
    BITMAP record{};
    if (GetObjectW(bitmap, sizeof record, &record) != static_cast<int>(sizeof record) ||
        (record.bmBitsPixel != 24 && record.bmBitsPixel != 32)) {
        return wxBitmap();
    }
    std::vector<BYTE> bits(static_cast<std::size_t>(record.bmWidthBytes) * record.bmHeight);
    if (GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data()) != static_cast<LONG>(bits.size())) {
        return wxBitmap();
    }
    const bool withAlpha = record.bmBitsPixel == 32;
    wxImage image(record.bmWidth, record.bmHeight);
    if (withAlpha) image.InitAlpha();
    for (LONG y = 0; y < record.bmHeight; ++y) {
        for (LONG x = 0; x < record.bmWidth; ++x) {
            // Rows are stepped by bmWidthBytes because they may be padded: at 24 bits and 5 pixels
            // wide, 15 bytes become 16, so pixel (2, 1) starts at 16 + 6 = 22. The bytes are in
            // blue, green, red order.
            const BYTE* pixel = bits.data() + y * record.bmWidthBytes + x * (record.bmBitsPixel / 8);
            image.SetRGB(x, y, pixel[2], pixel[1], pixel[0]);
            if (withAlpha) image.SetAlpha(x, y, pixel[3]);
        }
    }
    return wxBitmap(image);
}

wxIcon ToWxIcon(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return wxIcon();
    wxIcon result;
    result.CopyFromBitmap(ToWxBitmap(info.hbmColor));
    DeleteObject(info.hbmColor);
    return result;
}

}  // namespace mfc
