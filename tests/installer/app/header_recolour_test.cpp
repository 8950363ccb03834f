#include "installer/app/header_recolour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "winapi/bitmaps.h"

namespace {

using installer::ImageRows;
using installer::RecolourKeyPixels;

constexpr COLORREF kWindow = RGB(0xF1, 0xF2, 0xF3);  // bytes F3 F2 F1 in memory

TEST(RecolourKeyPixels, ReplacesOnlyTheExactKeyColour) {
    const struct {
        std::vector<BYTE> pixel;  // blue, green, red
        std::vector<BYTE> after;
    } cases[] = {
        {{0x80, 0x80, 0x00}, {0xF3, 0xF2, 0xF1}}, {{0x80, 0x80, 0x01}, {0x80, 0x80, 0x01}},
        {{0x7F, 0x80, 0x00}, {0x7F, 0x80, 0x00}}, {{0x80, 0x81, 0x00}, {0x80, 0x81, 0x00}},
        {{0x00, 0x80, 0x80}, {0x00, 0x80, 0x80}}, {{0x00, 0x00, 0x00}, {0x00, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        std::vector<BYTE> bits = c.pixel;
        bits.push_back(0);  // the row's padding to 4 bytes
        RecolourKeyPixels(bits, ImageRows{1, 1, 4, 24}, kWindow);
        EXPECT_EQ(std::vector<BYTE>(bits.begin(), bits.begin() + 3), c.after);
        EXPECT_EQ(bits[3], 0);
    }
}

TEST(RecolourKeyPixels, LooksAtWholePixelsOfEachRowOnly) {
    // Two rows of one pixel and a padding byte that, with the next row's
    // first bytes, reads like the key colour.
    std::vector<BYTE> bits = {0x11, 0x22, 0x33, 0x80, 0x80, 0x00, 0x44, 0x00};
    RecolourKeyPixels(bits, ImageRows{1, 2, 4, 24}, kWindow);
    EXPECT_EQ(bits, (std::vector<BYTE>{0x11, 0x22, 0x33, 0x80, 0x80, 0x00, 0x44, 0x00}));

    // Rows of two pixels (stride 8) cut short inside the second row's
    // second pixel: its first pixel is recoloured, nothing past the end.
    std::vector<BYTE> rows = {0x80, 0x80, 0x00, 0x80, 0x80, 0x00, 0, 0, 0x80, 0x80, 0x00, 0x80, 0x80};
    RecolourKeyPixels(rows, ImageRows{2, 2, 8, 24}, kWindow);
    EXPECT_EQ(rows, (std::vector<BYTE>{0xF3, 0xF2, 0xF1, 0xF3, 0xF2, 0xF1, 0, 0, 0xF3, 0xF2, 0xF1, 0x80, 0x80}));
}

TEST(RecolourKeyPixels, LeavesImagesOfOtherDepthsOrWithBrokenRowsAlone) {
    const std::vector<BYTE> key = {0x80, 0x80, 0x00, 0xFF, 0x80, 0x80, 0x00, 0xFF};
    for (const ImageRows& rows :
         {ImageRows{2, 1, 8, 32}, ImageRows{3, 1, 8, 24}, ImageRows{2, 1, 0, 24}, ImageRows{2, -1, 8, 24}}) {
        std::vector<BYTE> bits = key;
        RecolourKeyPixels(bits, rows, kWindow);
        EXPECT_EQ(bits, key);
    }
}

}  // namespace
