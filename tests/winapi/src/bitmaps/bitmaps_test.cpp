/*
 * Checks how bitmaps and icons are loaded from the program's resources, how their pixels are read
 * and overwritten, and how their handles end, followed by the system colours. The helpers build on
 * each other: RecordOf gets the dimensions, BitsOf uses them to size a buffer and copy the pixels,
 * and ExpectPixel compares one pixel with the formula the resources were drawn by. Bitmaps are
 * released with DeleteObject and icons with DestroyIcon, and an icon's colour bitmap needs a
 * release of its own.
 */
#include "winapi/bitmaps.h"

#include <gtest/gtest.h>

#include <vector>

#include "winapi/icons.h"
#include "winapi/kernel.h"
#include "winapi/resources.h"
#include "winapi/spooler.h"
#include "winapi/system_colors.h"

namespace {

// The program's resources (tests/winapi/image_resources.cpp): pixel (x, y)
// has blue 16 * y + x, green 100 + x, red 200 and alpha 50 + y.
BITMAP RecordOf(HGDIOBJ bitmap) {
    // On success GetObjectW returns the number of bytes it wrote, so a full record is expected to
    // give its own size.
    BITMAP record{};
    EXPECT_EQ(GetObjectW(bitmap, sizeof record, &record), static_cast<int>(sizeof record));
    return record;
}

// Asks for four bytes more than the image has and expects only the image's size back. The surplus
// keeps its 0xEE filling unless the call writes too far. For the 3 by 2 bitmap with a stride of 12
// that is a buffer of 28 bytes and a result of 24.
std::vector<BYTE> BitsOf(HBITMAP bitmap) {
    const BITMAP record = RecordOf(bitmap);
    std::vector<BYTE> bits(static_cast<std::size_t>(record.bmWidthBytes) * record.bmHeight + 4, 0xEE);
    EXPECT_EQ(GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data()), static_cast<LONG>(bits.size() - 4));
    return bits;
}

void ExpectPixel(const std::vector<BYTE>& bits, const BITMAP& record, LONG x, LONG y) {
    // Rows are found by the stride, not by width times pixel size, because they may end in
    // padding. Pixel (2, 1) of the 24-bit image lies at 1 * 12 + 2 * 3 = 18, and its blue value is
    // 16 * 1 + 2 = 18 as well.
    const BYTE* pixel = bits.data() + y * record.bmWidthBytes + x * (record.bmBitsPixel / 8);
    EXPECT_EQ(pixel[0], 16 * y + x) << x << "," << y;
    EXPECT_EQ(pixel[1], 100 + x) << x << "," << y;
    EXPECT_EQ(pixel[2], 200) << x << "," << y;
    if (record.bmBitsPixel == 32) {
        EXPECT_EQ(pixel[3], 50 + y) << x << "," << y;
    }
}

TEST(Bitmaps, LoadRowsTopFirstInTheResourcesOwnDepth) {
    // Rows are padded to a multiple of four bytes: three 24-bit pixels take 9 bytes and are stored
    // in 12, while two 32-bit pixels fill their 8 exactly.
    const struct {
        WORD id;
        LONG width, height, stride;
        WORD bitsPerPixel;
    } cases[] = {{1, 3, 2, 12, 24}, {2, 2, 2, 8, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Both loaders must give the same result; a width and height of 0 ask LoadImageW for the
        // resource's own size.
        for (HBITMAP bitmap : {LoadBitmapW(nullptr, MAKEINTRESOURCEW(c.id)),
                               static_cast<HBITMAP>(LoadImageW(nullptr, MAKEINTRESOURCEW(c.id), IMAGE_BITMAP, 0, 0,
                                                               LR_CREATEDIBSECTION))}) {
            ASSERT_NE(bitmap, nullptr);
            // Without a buffer GetObjectW returns the size the record needs.
            EXPECT_EQ(GetObjectW(bitmap, 0, nullptr), static_cast<int>(sizeof(BITMAP)));
            const BITMAP record = RecordOf(bitmap);
            EXPECT_EQ(record.bmWidth, c.width);
            EXPECT_EQ(record.bmHeight, c.height);
            EXPECT_EQ(record.bmWidthBytes, c.stride);
            EXPECT_EQ(record.bmBitsPixel, c.bitsPerPixel);
            EXPECT_EQ(record.bmPlanes, 1);
            const std::vector<BYTE> bits = BitsOf(bitmap);
            for (LONG y = 0; y < c.height; ++y) {
                for (LONG x = 0; x < c.width; ++x) ExpectPixel(bits, record, x, y);
            }
            EXPECT_EQ(bits.back(), 0xEE);
            EXPECT_TRUE(DeleteObject(bitmap));
            // The first deletion ends the handle, so a second one is an error and not a silent
            // success.
            EXPECT_FALSE(DeleteObject(bitmap));
            EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
        }
    }
}

TEST(Bitmaps, ScaleToTheSizeAsked) {
    auto bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, MAKEINTRESOURCEW(1), IMAGE_BITMAP, 6, 4, 0));
    ASSERT_NE(bitmap, nullptr);
    const BITMAP record = RecordOf(bitmap);
    EXPECT_EQ(record.bmWidth, 6);
    EXPECT_EQ(record.bmHeight, 4);
    const std::vector<BYTE> bits = BitsOf(bitmap);
    // The 3 by 2 image is doubled to 6 by 4, so the last pixel (5, 3) comes from source pixel (2,
    // 1) with blue 18. The factor 3 is the byte size of a 24-bit pixel.
    const BYTE* lastPixel = bits.data() + 3 * record.bmWidthBytes + 5 * 3;
    EXPECT_EQ(lastPixel[0], 16 * 1 + 2);
    DeleteObject(bitmap);
}

TEST(Bitmaps, SetBitsWritesFromTheStartUpToTheBitmapsSize) {
    HBITMAP bitmap = LoadBitmapW(nullptr, MAKEINTRESOURCEW(1));
    const std::vector<BYTE> ones(100, 1);
    // Of the 100 bytes offered only the 24 that the bitmap holds are taken, and the return value
    // tells how many.
    EXPECT_EQ(SetBitmapBits(bitmap, 100, ones.data()), 24);
    // A shorter write starts at the first byte again and leaves the rest alone, so bytes 2 to 23
    // keep the 1 of the call before.
    EXPECT_EQ(SetBitmapBits(bitmap, 2, std::vector<BYTE>(2, 7).data()), 2);
    const std::vector<BYTE> bits = BitsOf(bitmap);
    EXPECT_EQ(bits[0], 7);
    EXPECT_EQ(bits[1], 7);
    EXPECT_EQ(bits[2], 1);
    EXPECT_EQ(bits[23], 1);
    DeleteObject(bitmap);
}

TEST(Bitmaps, RefuseResourcesThatAreNotWholeUncompressedImages) {
    // These two resources exist but are refused for their data, which gives another error than the
    // unknown number 99 below.
    for (const WORD id : {WORD{3}, WORD{4}}) {
        EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCEW(id)), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);
    }
    EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCEW(99)), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
    EXPECT_EQ(LoadImageW(nullptr, MAKEINTRESOURCEW(1), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
    EXPECT_EQ(GetObjectW(reinterpret_cast<HGDIOBJ>(0x77), sizeof(BITMAP), nullptr), 0);
}

TEST(Icons, LoadWithTheirAlphaAndGiveACopyOfTheirPixels) {
    for (HICON icon : {LoadIconW(nullptr, MAKEINTRESOURCEW(1)),
                       static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(1), IMAGE_ICON, 0, 0, 0))}) {
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        EXPECT_TRUE(info.fIcon);
        EXPECT_EQ(info.hbmMask, nullptr);
        // GetIconInfo hands out a copy that the caller owns: deleting it below leaves the icon
        // alive, as the later DestroyIcon shows.
        const BITMAP record = RecordOf(info.hbmColor);
        EXPECT_EQ(record.bmWidth, 2);
        EXPECT_EQ(record.bmBitsPixel, 32);
        const std::vector<BYTE> bits = BitsOf(info.hbmColor);
        ExpectPixel(bits, record, 1, 1);
        EXPECT_TRUE(DeleteObject(info.hbmColor));
        // An icon handle is refused by DeleteObject and survives the attempt, so DestroyIcon can
        // still succeed once.
        EXPECT_FALSE(DeleteObject(icon));
        EXPECT_TRUE(DestroyIcon(icon));
        EXPECT_FALSE(DestroyIcon(icon));
    }
    HICON large = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, LR_DEFAULTSIZE));
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(large, &info));
    EXPECT_EQ(RecordOf(info.hbmColor).bmHeight, 32);
    DeleteObject(info.hbmColor);
    DestroyIcon(large);
    EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(2)), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);
}

TEST(SystemColors, StartAsAFreshInstallationAndFollowSetSysColors) {
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
    EXPECT_EQ(GetSysColor(1000), 0u);
    const INT elements[] = {COLOR_WINDOW, 77};
    const COLORREF values[] = {RGB(1, 2, 3), RGB(4, 5, 6)};
    // One unknown element, here 77, refuses the whole call, so the valid COLOR_WINDOW before it is
    // not changed either. The next call passes a count of 1 and thus never reads the 77.
    EXPECT_FALSE(SetSysColors(2, elements, values));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    ASSERT_TRUE(SetSysColors(1, elements, values));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(1, 2, 3));
    EXPECT_EQ(GetRValue(RGB(1, 2, 3)), 1);
    EXPECT_EQ(GetBValue(RGB(1, 2, 3)), 3);
    // The colours outlast the test, so white is put back for whatever runs later in the same
    // process and expects the starting value.
    const COLORREF white = RGB(255, 255, 255);
    SetSysColors(1, elements, &white);
}

}  // namespace
