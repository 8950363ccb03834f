/*
 * Exercises the preview's image operations on images a few pixels wide: fitting, copying, pasting
 * with alpha, aligning, filling n-up grids and clearing. A test builds its images with the support
 * helpers, runs an operation, then compares single pixels or the set of positions whose alpha is
 * not 0. Targets mostly start fully transparent, so whatever shows up afterwards was pasted. The
 * grid tests rest on the centring and alignment rules checked before them, since a cell is
 * recognised by where its image lands. Several tests keep a second wxImage on the same
 * reference-counted pixels to show that writing to one leaves the other alone.
 */
#include "ui/preview/image_operations.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "tests/ui/preview/image_test_support.h"

namespace {

using kestrum::ImageLayer;
using kestrum::PasteMode;
using testing_support::FilledImage;
using testing_support::OpaqueImage;
using testing_support::PixelAt;
using testing_support::Rgba;
using testing_support::VisiblePixels;

using Positions = std::set<std::pair<int, int>>;

// Pairs each x with each y, so Grid({1, 2}, {2, 3, 6, 7}) holds eight positions, two blocks of 2 x
// 2. The result is a set of the same type as VisiblePixels returns, so the two compare directly
// and the order of the numbers does not matter.
Positions Grid(std::initializer_list<int> xs, std::initializer_list<int> ys) {
    Positions positions;
    for (int x : xs)
        for (int y : ys) positions.emplace(x, y);
    return positions;
}

TEST(FitSize, KeepsTheProportionsInsideTheBox) {
    struct Case {
        wxSize image, box, fitted;
    };
    // The smaller of the two side ratios decides, and it may enlarge: 30 x 20 in 300 x 100 allows
    // factors 10 and 5, so it becomes 150 x 100. Fractions are not rounded up: 3 x 7 in 10 x 10
    // gives a width of 3 * 10 / 7 = 4.29, hence 4.
    const Case cases[] = {
        {{100, 50}, {80, 80}, {80, 40}},    {{50, 100}, {80, 80}, {40, 80}}, {{80, 80}, {80, 80}, {80, 80}},
        {{30, 20}, {300, 100}, {150, 100}}, {{3, 7}, {10, 10}, {4, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kestrum::FitSize(wxImage(c.image), c.box), c.fitted) << c.image.x << "x" << c.image.y;
    }
}

// A default wxImage is not Ok and has no proportions to divide by, so the fitted size is 0 x 0 and
// scaling hands back an image that is not Ok either.
TEST(FitSize, OfAnEmptyImageIsEmpty) {
    EXPECT_EQ(kestrum::FitSize(wxImage(), wxSize(80, 80)), wxSize(0, 0));
    EXPECT_FALSE(kestrum::ScaleImageToFit(wxImage(), wxSize(80, 80)).IsOk());
}

// Equal GetRefData means that both images use the same pixels. In a box of 80 x 20 the height
// leaves 40 x 20 no room to grow, so the image comes back shared. In 20 x 20 the width halves it
// to 20 x 10, which needs pixels of its own.
TEST(ScaleImageToFit, SharesAnImageThatFitsAlready) {
    const wxImage image = OpaqueImage(40, 20, 1, 2, 3);
    const wxImage same = kestrum::ScaleImageToFit(image, wxSize(80, 20));
    EXPECT_EQ(same.GetRefData(), image.GetRefData());
    const wxImage scaled = kestrum::ScaleImageToFit(image, wxSize(20, 20));
    EXPECT_EQ(scaled.GetSize(), wxSize(20, 10));
    EXPECT_NE(scaled.GetRefData(), image.GetRefData());
}

// Without alpha the old colours are given up: each pixel becomes white with alpha 0. The sharer
// must keep its colours, so the operation has to part from shared pixels before it writes.
TEST(MakeTransparentCanvas, TurnsAnImageWithoutAlphaTransparentWhite) {
    wxImage image = OpaqueImage(2, 2, 10, 20, 30);
    const wxImage sharer = image;
    kestrum::MakeTransparentCanvas(image);
    EXPECT_EQ(PixelAt(image, 1, 1), (Rgba{255, 255, 255, 0}));
    EXPECT_EQ(PixelAt(sharer, 1, 1), (Rgba{10, 20, 30, 255}));

    // An image that already has alpha is left as it is, even when it is partly visible.
    wxImage translucent = FilledImage(1, 1, {1, 2, 3, 4});
    kestrum::MakeTransparentCanvas(translucent);
    EXPECT_EQ(PixelAt(translucent, 0, 0), (Rgba{1, 2, 3, 4}));
}

// Assigning a wxImage only shares its pixels, so the differing reference data is what proves a
// real copy. The alpha value 4 has to come along with the colours.
TEST(PrivateCopy, GivesPixelsOfItsOwnAndNothingForAnEmptyImage) {
    const wxImage image = FilledImage(2, 1, {1, 2, 3, 4});
    const wxImage copy = kestrum::PrivateCopy(image);
    EXPECT_NE(copy.GetRefData(), image.GetRefData());
    EXPECT_EQ(PixelAt(copy, 1, 0), (Rgba{1, 2, 3, 4}));
    EXPECT_FALSE(kestrum::PrivateCopy(wxImage()).IsOk());
}

// Pasted at (-5, -5), a 10 x 10 source keeps only its lower right 5 x 5 pixels, which land on 0 to
// 4 in both directions.
TEST(PasteWithAlpha, ClipsToTheTarget) {
    const wxImage source = OpaqueImage(10, 10, 200, 0, 0);
    wxImage target = FilledImage(20, 20, {0, 0, 0, 0});
    kestrum::PasteWithAlpha(source, target, -5, -5);
    EXPECT_EQ(VisiblePixels(target), Grid({0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}));
    EXPECT_EQ(PixelAt(target, 4, 4), (Rgba{200, 0, 0, 255}));

    // The last valid coordinate is 19, so a paste at x = 20 or y = 20 starts just past the edge
    // and must write nothing.
    wxImage untouched = FilledImage(20, 20, {0, 0, 0, 0});
    kestrum::PasteWithAlpha(source, untouched, 20, 0);
    kestrum::PasteWithAlpha(FilledImage(10, 10, {9, 9, 9, 255}), untouched, 0, 20);
    EXPECT_TRUE(VisiblePixels(untouched).empty());
}

TEST(PasteWithAlpha, BlendsAndMergesPixelByPixel) {
    struct Case {
        const char* what;
        Rgba source, target;
        PasteMode mode;
        Rgba result;
    };
    // Blending weights the target's colour by its own alpha too, and does not divide that out
    // again: a clear source over {200, 100, 50, 128} leaves 200 * 128 / 255 = 100, then 50 and 25.
    // Black of alpha 128 over opaque white leaves 255 * 127 / 255 = 127. Merging averages the
    // colours without weighting them by alpha: (101 + 50) / 2 gives 75 although the alphas are 64
    // and 255. When one side of a merge is clear, the other side is the result.
    const Case cases[] = {
        {"opaque source replaces", {10, 20, 30, 255}, {200, 200, 200, 100}, PasteMode::kBlend, {10, 20, 30, 255}},
        {"half over opaque white", {0, 0, 0, 128}, {255, 255, 255, 255}, PasteMode::kBlend, {127, 127, 127, 255}},
        {"half over transparent", {0, 0, 0, 128}, {90, 90, 90, 0}, PasteMode::kBlend, {0, 0, 0, 128}},
        {"clear over opaque", {5, 5, 5, 0}, {100, 150, 200, 255}, PasteMode::kBlend, {100, 150, 200, 255}},
        {"clear over half", {5, 5, 5, 0}, {200, 100, 50, 128}, PasteMode::kBlend, {100, 50, 25, 128}},
        {"clear over transparent", {5, 5, 5, 0}, {50, 60, 70, 0}, PasteMode::kBlend, {0, 0, 0, 0}},
        {"merge two halves", {100, 0, 200, 128}, {50, 100, 0, 128}, PasteMode::kMerge, {75, 50, 100, 128}},
        {"merge clear source", {100, 0, 200, 0}, {50, 100, 0, 128}, PasteMode::kMerge, {50, 100, 0, 128}},
        {"merge onto transparent", {100, 0, 200, 77}, {50, 100, 0, 0}, PasteMode::kMerge, {100, 0, 200, 77}},
        {"merge onto opaque", {101, 0, 200, 64}, {50, 100, 0, 255}, PasteMode::kMerge, {75, 50, 100, 255}},
    };
    for (const Case& c : cases) {
        wxImage target = FilledImage(1, 1, c.target);
        kestrum::PasteWithAlpha(FilledImage(1, 1, c.source), target, 0, 0, c.mode);
        EXPECT_EQ(PixelAt(target, 0, 0), c.result) << c.what;
    }
}

// The whole target is converted, not just the pasted pixel: the red at (0, 0) is gone although the
// paste covers only (1, 1). A caller that wants to keep an opaque target's picture must give it
// alpha before pasting.
TEST(PasteWithAlpha, TurnsATargetWithoutAlphaTransparentWhiteFirst) {
    wxImage target = OpaqueImage(3, 3, 200, 0, 0);
    kestrum::PasteWithAlpha(FilledImage(1, 1, {0, 0, 0, 255}), target, 1, 1);
    ASSERT_TRUE(target.HasAlpha());
    EXPECT_EQ(PixelAt(target, 0, 0), (Rgba{255, 255, 255, 0}));
    EXPECT_EQ(PixelAt(target, 1, 1), (Rgba{0, 0, 0, 255}));
}

TEST(PasteWithAlpha, MakesTheNonMaskPixelsOfAnOpaqueSourceOpaque) {
    wxImage source = OpaqueImage(2, 1, 9, 9, 9);
    // Only the left pixel gets the mask colour, so it counts as a hole and the target's {50, 50,
    // 50, 40} stays there. The right pixel arrives with alpha 255 because the source has no alpha
    // of its own.
    source.SetRGB(0, 0, 1, 2, 3);
    source.SetMaskColour(1, 2, 3);
    wxImage target = FilledImage(2, 1, {50, 50, 50, 40});
    kestrum::PasteWithAlpha(source, target, 0, 0);
    EXPECT_EQ(PixelAt(target, 0, 0), (Rgba{50, 50, 50, 40}));
    EXPECT_EQ(PixelAt(target, 1, 0), (Rgba{9, 9, 9, 255}));

    // The colour {1, 2, 3} is special only through SetMaskColour; without a mask the same colour
    // is pasted like any other.
    wxImage withoutMask = FilledImage(2, 1, {50, 50, 50, 40});
    kestrum::PasteWithAlpha(OpaqueImage(2, 1, 1, 2, 3), withoutMask, 0, 0);
    EXPECT_EQ(PixelAt(withoutMask, 0, 0), (Rgba{1, 2, 3, 255}));
}

// The source has alpha and a mask at once, and its pixel is not of the mask colour. Even so
// nothing is pasted until the target carries the same mask colour.
TEST(PasteWithAlpha, PastesAMaskedTranslucentSourceOnlyOverTheSameMask) {
    wxImage source = FilledImage(1, 1, {7, 7, 7, 255});
    source.SetMaskColour(1, 2, 3);
    wxImage plainTarget = FilledImage(1, 1, {0, 0, 0, 0});
    kestrum::PasteWithAlpha(source, plainTarget, 0, 0);
    EXPECT_EQ(PixelAt(plainTarget, 0, 0), (Rgba{0, 0, 0, 0}));
    wxImage maskedTarget = FilledImage(1, 1, {0, 0, 0, 0});
    maskedTarget.SetMaskColour(1, 2, 3);
    kestrum::PasteWithAlpha(source, maskedTarget, 0, 0);
    EXPECT_EQ(PixelAt(maskedTarget, 0, 0), (Rgba{7, 7, 7, 255}));
}

TEST(PasteWithAlpha, LeavesImagesThatSharedTheTargetsPixels) {
    wxImage target = FilledImage(2, 2, {0, 0, 0, 0});
    // This assignment makes two images share one block of pixels, so the paste has to separate the
    // target before it writes its first pixel.
    const wxImage sharer = target;
    kestrum::PasteWithAlpha(FilledImage(1, 1, {1, 1, 1, 255}), target, 0, 0);
    EXPECT_EQ(PixelAt(target, 0, 0), (Rgba{1, 1, 1, 255}));
    EXPECT_EQ(PixelAt(sharer, 0, 0), (Rgba{0, 0, 0, 0}));
}

// A 2 x 3 image whose top-left pixel is marked, to see where it went.
wxImage MarkedImage() {
    wxImage image = FilledImage(2, 3, {100, 100, 100, 255});
    image.SetRGB(0, 0, 255, 0, 0);
    return image;
}

// The low bits place the image horizontally (0 left, 1 centre, 2 right), and 16 and 32 place it
// vertically (centre, bottom). In the rectangle at (1, 2) of 10 x 10, right is 1 + 10 - 2 = 9 and
// the vertical centre is 2 + (10 - 3) / 2 = 5. With both bits of a direction set, as in 3 and
// 0x30, the far edge wins.
TEST(PasteAligned, PlacesTheImageByTheAlignmentBits) {
    struct Case {
        int alignment;
        wxPoint topLeft;
    };
    const Case cases[] = {{0, {1, 2}},  {1, {5, 2}},  {2, {9, 2}},  {16, {1, 5}}, {17, {5, 5}},  {18, {9, 5}},
                          {32, {1, 9}}, {33, {5, 9}}, {34, {9, 9}}, {3, {9, 2}},  {0x30, {1, 9}}};
    for (const Case& c : cases) {
        wxImage target = FilledImage(12, 12, {0, 0, 0, 0});
        kestrum::PasteAligned(MarkedImage(), target, wxRect(1, 2, 10, 10), c.alignment);
        // The set is ordered by x and then y, so its first element is the top-left corner of the
        // pasted block.
        EXPECT_EQ(*VisiblePixels(target).begin(), std::make_pair(c.topLeft.x, c.topLeft.y)) << c.alignment;
        EXPECT_EQ(PixelAt(target, c.topLeft.x, c.topLeft.y), (Rgba{255, 0, 0, 255})) << c.alignment;
    }
}

// Turning by 180 degrees affects the picture and its place. Top right (2) becomes bottom left, so
// the 2 x 3 block covers x 0 to 1 and y 7 to 9, and the marked pixel moves from the block's first
// corner to its last, (1, 9).
TEST(PasteAligned, TurnsTheImageAndItsAlignment) {
    wxImage target = FilledImage(10, 10, {0, 0, 0, 0});
    kestrum::PasteAligned(MarkedImage(), target, wxRect(0, 0, 10, 10), 2, true);
    EXPECT_EQ(VisiblePixels(target), Grid({0, 1}, {7, 8, 9}));
    EXPECT_EQ(PixelAt(target, 1, 9), (Rgba{255, 0, 0, 255}));
}

// Left swaps with right and top with bottom, while centred directions stay: 0 becomes 2 + 32 = 34,
// and 1 becomes 33. The values 3 and 0x600 come back whole; for 3 not even the vertical part is
// mirrored.
TEST(TurnedAlignment, MirrorsBothDirections) {
    const std::pair<int, int> pairs[] = {{0, 34}, {1, 33}, {2, 32}, {16, 18}, {17, 17},      {18, 16},
                                         {32, 2}, {33, 1}, {34, 0}, {3, 3},   {0x600, 0x600}};
    for (const auto& [alignment, turned] : pairs) EXPECT_EQ(kestrum::TurnedAlignment(alignment), turned) << alignment;
}

// Either side may be an image that is not Ok. An empty source leaves the target clear, and an
// empty target stays empty instead of being created.
TEST(PasteAligned, IgnoresEmptyImages) {
    wxImage target = FilledImage(4, 4, {0, 0, 0, 0});
    kestrum::PasteAligned(wxImage(), target, wxRect(0, 0, 4, 4), 0);
    EXPECT_TRUE(VisiblePixels(target).empty());
    wxImage empty;
    kestrum::PasteAligned(MarkedImage(), empty, wxRect(0, 0, 4, 4), 0);
    EXPECT_FALSE(empty.IsOk());
}

// The 2 x 3 source starts at 2 + (7 - 2) / 2 = 4 across and 2 + (7 - 3) / 2 = 4 down. The turn
// brings the marked pixel to the block's last corner, (5, 6).
TEST(DrawContentInRect, CentresAndTurnsTheSource) {
    wxImage target = FilledImage(10, 10, {0, 0, 0, 0});
    kestrum::DrawContentInRect(MarkedImage(), target, wxRect(2, 2, 7, 7), true);
    EXPECT_EQ(VisiblePixels(target), Grid({4, 5}, {4, 5, 6}));
    EXPECT_EQ(PixelAt(target, 5, 6), (Rgba{255, 0, 0, 255}));
    // A source larger than the rectangle overlaps its surroundings.
    wxImage small = FilledImage(6, 6, {0, 0, 0, 0});
    // Centring gives a negative margin here, (2 - 4) / 2 = -1, so the source starts at 1 and is
    // not cut to the rectangle.
    kestrum::DrawContentInRect(FilledImage(4, 4, {1, 1, 1, 255}), small, wxRect(2, 2, 2, 2));
    EXPECT_EQ(VisiblePixels(small), Grid({1, 2, 3, 4}, {1, 2, 3, 4}));
}

// A height of 9 gives cells of 4, starting at y = 1 and y = 5. The 2 x 2 source sits one pixel
// into each, on rows 2 to 3 and 6 to 7, and the rectangle's last row belongs to no cell.
TEST(DrawContent2Up, StackedOnAnOddHeightUsesCellsOfTheHalfHeight) {
    wxImage target = FilledImage(4, 10, {0, 0, 0, 0});
    kestrum::DrawContent2Up(FilledImage(2, 2, {1, 1, 1, 255}), target, true, wxRect(0, 1, 4, 9));
    EXPECT_EQ(VisiblePixels(target), Grid({1, 2}, {2, 3, 6, 7}));
}

using SameImageGrid = void (*)(const wxImage&, wxImage&, bool, const wxRect&);

TEST(DrawContentGrids, CentreTheSourceInEveryCell) {
    struct Case {
        const char* name;
        SameImageGrid draw;
        bool flag;
        wxRect rect;
        Positions positions;
    };
    // The source is a single pixel, so a position is the cell's start plus (cell - 1) / 2: cells
    // of 3 give 1, 4 and 7, while cells of 2 give 0 and 2. Nine-up drops the remainder, so a
    // height of 10 still has cells of 3.
    const Case cases[] = {
        {"4 stacked", kestrum::DrawContent4Up, true, {0, 0, 4, 4}, Grid({0, 2}, {0, 2})},
        {"4 side by side", kestrum::DrawContent4Up, false, {0, 0, 4, 4}, Grid({0, 2}, {0, 2})},
        {"8, 2 x 4", kestrum::DrawContent8Up, true, {0, 0, 4, 8}, Grid({0, 2}, {0, 2, 4, 6})},
        {"8, 4 x 2", kestrum::DrawContent8Up, false, {0, 0, 8, 4}, Grid({0, 2, 4, 6}, {0, 2})},
        // Halves of halves: a width of 7 gives cells at 0, 1, 3 and 4.
        {"16 of odd sides", kestrum::DrawContent16Up, true, {0, 0, 7, 7}, Grid({0, 1, 3, 4}, {0, 1, 3, 4})},
        {"16 turned", kestrum::DrawContent16Up, false, {0, 0, 7, 7}, Grid({0, 1, 3, 4}, {0, 1, 3, 4})},
        {"6, 2 x 3", kestrum::DrawContent6Up, true, {0, 0, 6, 9}, Grid({1, 4}, {1, 4, 7})},
        {"6, 3 x 2", kestrum::DrawContent6Up, false, {0, 0, 9, 6}, Grid({1, 4, 7}, {1, 4})},
        {"9", kestrum::DrawContent9Up, true, {0, 0, 9, 10}, Grid({1, 4, 7}, {1, 4, 7})},
    };
    for (const Case& c : cases) {
        wxImage target = FilledImage(12, 12, {0, 0, 0, 0});
        c.draw(FilledImage(1, 1, {1, 1, 1, 255}), target, c.flag, c.rect);
        EXPECT_EQ(VisiblePixels(target), c.positions) << c.name;
    }
}

// One-pixel layers whose red value is their number in reading order.
template <std::size_t N>
std::array<ImageLayer, N> NumberedLayers() {
    // Alignment 0 without a turn puts the pixel in its cell's top-left corner, which is where
    // CellReading looks. Numbering from 1 keeps a layer apart from an untouched cell, whose red is
    // 0.
    std::array<ImageLayer, N> layers;
    for (std::size_t i = 0; i < N; ++i)
        layers[i] = {FilledImage(1, 1, {static_cast<unsigned char>(i + 1), 0, 0, 255}), 0, false};
    return layers;
}

// The red values of the cells' top-left pixels, row by row.
std::vector<int> CellReading(const wxImage& image, int columns, int rows, int cellWidth, int cellHeight) {
    std::vector<int> reading;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            reading.push_back(image.GetRed(column * cellWidth, row * cellHeight));
    return reading;
}

// The flag may change the shape of the grid, such as 2 x 3 against 3 x 2, but layer 1 is still top
// left and the numbers run along the rows.
TEST(PasteLayersGrids, PlaceTheLayersInReadingOrderWhateverTheFlag) {
    struct Case {
        const char* name;
        int cells;
        bool flag;
        int columns, rows;
    };
    const Case cases[] = {
        {"2 stacked", 2, true, 1, 2}, {"2 side by side", 2, false, 2, 1}, {"4 set", 4, true, 2, 2},
        {"4 clear", 4, false, 2, 2},  {"6 set", 6, true, 2, 3},           {"6 clear", 6, false, 3, 2},
        {"8 set", 8, true, 2, 4},     {"8 clear", 8, false, 4, 2},        {"9 set", 9, true, 3, 3},
        {"9 clear", 9, false, 3, 3},  {"16 set", 16, true, 4, 4},         {"16 clear", 16, false, 4, 4},
    };
    for (const Case& c : cases) {
        wxImage target = FilledImage(24, 24, {0, 0, 0, 0});
        // A side of 24 divides evenly by 1, 2, 3 and 4, so the cells have no remainders and
        // CellReading can find their corners by multiplication.
        const wxRect rect(0, 0, 12 * 2, 12 * 2);
        // The number of layers is a template argument and must be known at compile time, so each
        // grid needs its own call.
        switch (c.cells) {
        case 2: kestrum::PasteLayers2Up(target, c.flag, rect, NumberedLayers<2>()); break;
        case 4: kestrum::PasteLayers4Up(target, c.flag, rect, NumberedLayers<4>()); break;
        case 6: kestrum::PasteLayers6Up(target, c.flag, rect, NumberedLayers<6>()); break;
        case 8: kestrum::PasteLayers8Up(target, c.flag, rect, NumberedLayers<8>()); break;
        case 9: kestrum::PasteLayers9Up(target, c.flag, rect, NumberedLayers<9>()); break;
        default: kestrum::PasteLayers16Up(target, c.flag, rect, NumberedLayers<16>()); break;
        }
        std::vector<int> expected(c.cells);
        for (int i = 0; i < c.cells; ++i) expected[i] = i + 1;
        EXPECT_EQ(CellReading(target, c.columns, c.rows, 24 / c.columns, 24 / c.rows), expected) << c.name;
    }
}

// With the flag clear, the halves lie side by side. The first layer is aligned bottom right
// without a turn and keeps its mark at the block's first corner, (8, 7). The second asks for top
// left but is turned, so it also ends up bottom right, with its mark at the last corner, (19, 9).
TEST(PasteLayersGrids, UseEachLayersAlignmentAndTurn) {
    wxImage target = FilledImage(20, 10, {0, 0, 0, 0});
    const std::array<ImageLayer, 2> layers = {ImageLayer{MarkedImage(), 34, false}, ImageLayer{MarkedImage(), 0, true}};
    kestrum::PasteLayers2Up(target, false, wxRect(0, 0, 20, 10), layers);
    Positions expected = Grid({8, 9}, {7, 8, 9});
    const Positions second = Grid({18, 19}, {7, 8, 9});
    expected.insert(second.begin(), second.end());
    EXPECT_EQ(VisiblePixels(target), expected);
    EXPECT_EQ(PixelAt(target, 8, 7), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(target, 19, 9), (Rgba{255, 0, 0, 255}));
}

TEST(ClearImageRect, ClearsThePartOfTheRectangleInsideTheImage) {
    struct Case {
        wxRect rect;
        Positions cleared;
    };
    const Case cases[] = {
        {{2, 2, 5, 5}, Grid({2, 3}, {2, 3})},
        {{-2, 1, 1, 2}, Grid({0}, {1, 2})},
        {{4, 0, 2, 2}, {}},
        {{1, 1, 0, 3}, {}},
    };
    for (const Case& c : cases) {
        wxImage image = FilledImage(4, 4, {9, 9, 9, 255});
        const wxImage sharer = image;
        kestrum::ClearImageRect(c.rect, image);
        Positions cleared;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                if (PixelAt(image, x, y) == (Rgba{0, 0, 0, 0})) cleared.emplace(x, y);
        EXPECT_EQ(cleared, c.cleared) << c.rect.x << "," << c.rect.y;
        // The first case clears (2, 2), so that case would change the sharer if the pixels were
        // still shared.
        EXPECT_EQ(PixelAt(sharer, 2, 2), (Rgba{9, 9, 9, 255}));
    }
    // Clearing an image without alpha does not add any: the pixel turns black, and PixelAt reports
    // alpha 255 for it.
    wxImage opaque = OpaqueImage(2, 2, 9, 9, 9);
    kestrum::ClearImageRect(wxRect(0, 0, 1, 1), opaque);
    EXPECT_FALSE(opaque.HasAlpha());
    EXPECT_EQ(PixelAt(opaque, 0, 0), (Rgba{0, 0, 0, 255}));
}

}  // namespace
