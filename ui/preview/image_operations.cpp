// The preview image operations: exact integer placement and per-pixel
// blending on the toolkit's pixel and alpha arrays.
#include "ui/preview/image_operations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

#include "ui/controls/leaf/resource_images.h"

namespace kestrum {

namespace {

// Unshares the image's pixels (and alpha and mask with them) when another
// image still refers to them.
void MakePixelsOwn(wxImage& image) {
    // Copies of a wxImage share one reference-counted block of data. Writing through GetData or
    // GetAlpha while the count is above one would change the other images too, so this must run
    // before such writes.
    const wxObjectRefData* data = image.GetRefData();
    if (data != nullptr && data->GetRefCount() > 1) image = image.Copy();
}

bool IsEmpty(const wxImage& image) { return !image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0; }

// Cuts the fraction off instead of rounding, so 254.9 becomes 254, and caps at 255. There is no
// lower bound: callers pass values of zero or more.
unsigned char ClampedByte(double value) { return static_cast<unsigned char>(std::min(std::trunc(value), 255.0)); }

// The part of the target a paste covers, and where in the source it starts.
struct PasteArea {
    int sourceX = 0;
    int sourceY = 0;
    int targetX = 0;
    int targetY = 0;
    int width = 0;
    int height = 0;
};

// Cuts the paste to the target's bounds. A source 10 wide at x = -3 on a target 5 wide first loses
// 3 columns on the left, leaving 7, then is cut to 5: source columns 3 to 7 land on target columns
// 0 to 4.
bool ClipPaste(const wxImage& source, const wxImage& target, int x, int y, PasteArea& area) {
    int length = source.GetWidth();
    int count = source.GetHeight();
    int fromX = 0;
    int fromY = 0;
    if (x < 0) {
        length += x;
        fromX = -x;
    }
    if (y < 0) {
        count += y;
        fromY = -y;
    }
    if (x + fromX + length > target.GetWidth()) length = target.GetWidth() - x - fromX;
    if (y + fromY + count > target.GetHeight()) count = target.GetHeight() - y - fromY;
    // Nothing of the source meets the target; the area is left unset and the caller must not use
    // it.
    if (length <= 0 || count <= 0) return false;
    area = {fromX, fromY, x + fromX, y + fromY, length, count};
    return true;
}

// Counts pixels, not bytes: colour arrays need the index times 3, alpha arrays take it as it is.
// The operands are widened before multiplying, so large images do not overflow int.
std::size_t PixelIndex(const wxImage& image, int x, int y) {
    return std::size_t(y) * std::size_t(image.GetWidth()) + std::size_t(x);
}

// A source without alpha: its colours as the toolkit pastes them, and the
// covered target opaque where the source is not of its mask colour.
void PasteOpaque(const wxImage& source, wxImage& target, int x, int y, const PasteArea& area) {
    // Takes the unclipped position because the toolkit does its own clipping; the area serves only
    // the alpha loop below.
    target.Paste(source, x, y);
    if (!target.HasAlpha()) return;
    const bool masked = source.HasMask();
    const unsigned char mask[3] = {source.GetMaskRed(), source.GetMaskGreen(), source.GetMaskBlue()};
    const unsigned char* pixels = source.GetData();
    unsigned char* alpha = target.GetAlpha();
    for (int row = 0; row < area.height; ++row) {
        for (int column = 0; column < area.width; ++column) {
            const unsigned char* colour = pixels + 3 * PixelIndex(source, area.sourceX + column, area.sourceY + row);
            // A pixel of the mask colour was not pasted, so the target keeps its alpha there.
            if (masked && std::memcmp(colour, mask, 3) == 0) continue;
            alpha[PixelIndex(target, area.targetX + column, area.targetY + row)] = 255;
        }
    }
}

// Lays the source over the target, weighting the target's colour by its own alpha, so a fully
// transparent target adds none of its colour. Source 200 with alpha 51 (0.2) over an opaque 100
// gives 100 * 0.8 + 200 * 0.2 = 120, and the alpha stays 255.
void BlendPixel(const unsigned char* sourceColour, unsigned char sourceAlpha, unsigned char* targetColour,
                unsigned char* targetAlpha) {
    if (sourceAlpha == 255) {
        std::memcpy(targetColour, sourceColour, 3);
        *targetAlpha = 255;
        return;
    }
    const double as = sourceAlpha / 255.0;
    const double at = *targetAlpha / 255.0;
    for (int c = 0; c < 3; ++c) targetColour[c] = ClampedByte((targetColour[c] * at) * (1 - as) + sourceColour[c] * as);
    *targetAlpha = ClampedByte(((1 - as) * at + as) * 255);
}

// Mixes both pictures evenly instead of laying one over the other. Where one of them is fully
// transparent the other is taken whole, so the white of an empty canvas never lightens a colour.
void MergePixel(const unsigned char* sourceColour, unsigned char sourceAlpha, unsigned char* targetColour,
                unsigned char* targetAlpha) {
    if (sourceAlpha == 0) return;
    if (*targetAlpha == 0) {
        std::memcpy(targetColour, sourceColour, 3);
        *targetAlpha = sourceAlpha;
        return;
    }
    // Colours are averaged whatever their alphas: 200 and 101 give 150. The new transparency is
    // the geometric mean of the two, so equal alphas stay about the same and one opaque pixel
    // makes the result opaque.
    const double as = sourceAlpha / 255.0;
    const double at = *targetAlpha / 255.0;
    for (int c = 0; c < 3; ++c) targetColour[c] = static_cast<unsigned char>((targetColour[c] + sourceColour[c]) / 2);
    *targetAlpha = ClampedByte((1 - std::sqrt((1 - as) * (1 - at))) * 255);
}

// A source with a mask colour is accepted only by a target that has the same one; otherwise
// PasteTranslucent pastes nothing.
bool MasksAllowPaste(const wxImage& source, const wxImage& target) {
    if (!source.HasMask()) return true;
    return target.HasMask() && source.GetMaskRed() == target.GetMaskRed() &&
           source.GetMaskGreen() == target.GetMaskGreen() && source.GetMaskBlue() == target.GetMaskBlue();
}

void PasteTranslucent(const wxImage& source, wxImage& target, const PasteArea& area, PasteMode mode) {
    // Gives the target the alpha array that the loop writes to. A target without alpha becomes
    // transparent white all over, not just in the pasted area, so one whose picture must stay
    // needs alpha beforehand.
    MakeTransparentCanvas(target);
    if (!MasksAllowPaste(source, target)) return;
    const unsigned char* pixels = source.GetData();
    const unsigned char* alphas = source.GetAlpha();
    unsigned char* targetPixels = target.GetData();
    unsigned char* targetAlphas = target.GetAlpha();
    const auto join = mode == PasteMode::kBlend ? BlendPixel : MergePixel;
    for (int row = 0; row < area.height; ++row) {
        // The row starts are worked out once per row; within a row both indexes just advance by
        // the column.
        const std::size_t from = PixelIndex(source, area.sourceX, area.sourceY + row);
        const std::size_t to = PixelIndex(target, area.targetX, area.targetY + row);
        for (int column = 0; column < area.width; ++column) {
            join(pixels + 3 * (from + column), alphas[from + column], targetPixels + 3 * (to + column),
                 targetAlphas + to + column);
        }
    }
}

// A cell of a grid: its column and row counts over the rectangle, cut in
// halves or thirds as the image operations count them.
wxRect HalfRect(const wxRect& r, bool stacked, int which) {
    // Integer halves: a height of 101 gives two cells of 50, and the last pixel row belongs to
    // neither.
    if (stacked) return wxRect(r.x, r.y + which * (r.height / 2), r.width, r.height / 2);
    return wxRect(r.x + which * (r.width / 2), r.y, r.width / 2, r.height);
}

// Cell sizes are rounded down, so a width of 100 in three columns gives cells at 0, 33 and 66, and
// the last pixel column stays uncovered.
wxRect GridCell(const wxRect& r, int columns, int rows, int column, int row) {
    const int width = r.width / columns;
    const int height = r.height / rows;
    return wxRect(r.x + column * width, r.y + row * height, width, height);
}

// The cells of a 6- or 9-cell grid in painting order: column by column with
// the flag set, row by row with it clear.
template <class PaintCell>
void PaintThirdsGrid(const wxRect& r, int columns, int rows, bool columnByColumn, PaintCell paint) {
    // The flag changes only the order of painting, which matters where pictures overlap. The index
    // passed along is the reading order in both cases.
    if (columnByColumn) {
        for (int column = 0; column < columns; ++column)
            for (int row = 0; row < rows; ++row) paint(GridCell(r, columns, rows, column, row), row * columns + column);
    } else {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                paint(GridCell(r, columns, rows, column, row), row * columns + column);
    }
}

// The cells of a layer grid of 1, 2, 4, 6, 8, 9 or 16 cells in painting
// order, each with its index in reading order: 4, 8 and 16 cells are two
// halves of the grid of half as many cells, across the other way; 6 and 9
// are thirds.
using CellVisit = std::function<void(int index, const wxRect& cell)>;

// With the flag set the grid is cut into top and bottom, else into left and right, and each half
// is visited with the flag reversed. Four cells are thus painted 0, 1, 2, 3 with the flag set and
// 0, 2, 1, 3 with it clear.
void VisitLayerCells(std::size_t count, bool flag, const wxRect& r, const CellVisit& visit) {
    constexpr std::array<std::array<int, 2>, 2> kColumns4 = {{{0, 2}, {1, 3}}};
    // Serves both 8 and 16 cells: grids four columns wide, where the left half owns the first two
    // cells of each row. An 8-cell grid uses only the first four entries of each half.
    constexpr std::array<std::array<int, 8>, 2> kColumns8 = {
        {{0, 1, 4, 5, 8, 9, 12, 13}, {2, 3, 6, 7, 10, 11, 14, 15}}};
    switch (count) {
    case 1: visit(0, r); return;
    case 2:
        for (int half = 0; half < 2; ++half) visit(half, HalfRect(r, flag, half));
        return;
    case 6:
    case 9: {
        // Nine cells always have three columns; six have two columns and three rows with the flag
        // set, three columns and two rows with it clear.
        const int columns = count == 9 || !flag ? 3 : 2;
        PaintThirdsGrid(r, columns, static_cast<int>(count) / columns, flag,
                        [&](const wxRect& cell, int index) { visit(index, cell); });
        return;
    }
    case 4:
    case 8:
    case 16: {
        const std::size_t halfCount = count / 2;
        for (int half = 0; half < 2; ++half) {
            // By rows the half holds the next run of cells; by columns it
            // holds every other pair (every other cell of a 4-cell grid).
            const auto index = [&](int i) {
                if (flag) return half * static_cast<int>(halfCount) + i;
                return count == 4 ? kColumns4[half][i] : kColumns8[half][i];
            };
            // The inner visit numbers the cells within the half, and index turns that into the
            // number in the whole grid: for 16 cells with the flag clear, cell 2 of the right half
            // is cell 6.
            VisitLayerCells(halfCount, !flag, HalfRect(r, flag, half),
                            [&](int i, const wxRect& cell) { visit(index(i), cell); });
        }
        return;
    }
    // For any other count nothing is visited.
    default: return;
    }
}

// The layers are expected in reading order, since the cell's reading index picks the layer
// whatever the painting order is.
template <std::size_t N>
void PasteLayers(wxImage& target, bool flag, const wxRect& rect, std::span<const ImageLayer, N> layers) {
    VisitLayerCells(N, flag, rect, [&](int index, const wxRect& cell) {
        const ImageLayer& layer = layers[index];
        PasteAligned(layer.image, target, cell, layer.alignment, layer.turn);
    });
}

}  // namespace

// Finds the largest size of the same proportions inside the box, enlarging small images too. For a
// box of 100 by 100, an image of 200 by 100 gives g = 50 and so 100 by 50; one of 100 by 200 gives
// g = 200, too high, and so 50 by 100.
wxSize FitSize(const wxImage& image, const wxSize& box) {
    if (IsEmpty(image)) return wxSize(0, 0);
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (width == box.x && height == box.y) return box;
    const double g = static_cast<double>(box.x) / width * height;
    if (g > box.y) return wxSize(static_cast<int>(std::trunc(static_cast<double>(box.y) / height * width)), box.y);
    return wxSize(box.x, static_cast<int>(std::trunc(g)));
}

wxImage ScaleImageToFit(const wxImage& image, const wxSize& box) {
    const wxSize fitted = FitSize(image, box);
    // The returned image shares its pixels with the argument, so a caller must make them its own
    // before writing to them.
    if (image.IsOk() && image.GetSize() == fitted) return image;
    return ScaleImageBicubic(image, fitted.x, fitted.y);
}

void MakeTransparentCanvas(wxImage& image) {
    // An image that already has alpha is left alone, so calling this again does not wipe what has
    // been drawn.
    if (IsEmpty(image) || image.HasAlpha()) return;
    MakePixelsOwn(image);
    const std::size_t pixels = std::size_t(image.GetWidth()) * std::size_t(image.GetHeight());
    // Allocates the alpha array, which has to exist before it can be filled.
    image.SetAlpha();
    std::fill_n(image.GetAlpha(), pixels, 0);
    std::fill_n(image.GetData(), 3 * pixels, 255);
}

void PasteWithAlpha(const wxImage& source, wxImage& target, int x, int y, PasteMode mode) {
    if (IsEmpty(source) || IsEmpty(target)) return;
    PasteArea area;
    if (!ClipPaste(source, target, x, y, area)) return;
    // Comes after the clipping, so a paste that misses the target costs no copy, and before either
    // paste, since both write straight into the target's arrays.
    MakePixelsOwn(target);
    if (source.HasAlpha()) PasteTranslucent(source, target, area, mode);
    else PasteOpaque(source, target, x, y, area);
}

wxImage PrivateCopy(const wxImage& image) { return IsEmpty(image) ? wxImage() : image.Copy(); }

// Mirroring once in each direction turns the picture by 180 degrees without resampling, so the
// size and the pixel values stay the same.
wxImage TurnedImage(const wxImage& image) { return IsEmpty(image) ? wxImage() : image.Mirror(true).Mirror(false); }

// The two codes of each pair add up to 34, so turning twice gives back the first alignment. A code
// outside the table is returned unchanged.
std::int32_t TurnedAlignment(std::int32_t alignment) {
    constexpr std::int32_t kTurned[][2] = {{0, 34},  {1, 33}, {2, 32}, {16, 18}, {17, 17},
                                           {18, 16}, {32, 2}, {33, 1}, {34, 0}};
    for (const auto& pair : kTurned)
        if (pair[0] == alignment) return pair[1];
    return alignment;
}

void DrawContentInRect(const wxImage& source, wxImage& target, const wxRect& rect, bool turn) {
    if (IsEmpty(source)) return;
    const wxImage placed = turn ? TurnedImage(source) : source;
    // Content larger than the rectangle is not cut to it: an image 60 wide in a rectangle 40 wide
    // starts 10 to the left and overhangs both sides. Only the target's edges clip it.
    PasteWithAlpha(placed, target, rect.x + (rect.width - placed.GetWidth()) / 2,
                   rect.y + (rect.height - placed.GetHeight()) / 2);
}

void DrawContent2Up(const wxImage& source, wxImage& target, bool stacked, const wxRect& rect, bool turnFirst,
                    bool turnSecond) {
    DrawContentInRect(source, target, HalfRect(rect, stacked, 0), turnFirst);
    DrawContentInRect(source, target, HalfRect(rect, stacked, 1), turnSecond);
}

// Each level from 16 down to 2 cuts the rectangle across the other way by reversing the flag, as
// VisitLayerCells does. No cell index is needed because the same source goes into every cell.
void DrawContent4Up(const wxImage& source, wxImage& target, bool flag, const wxRect& rect) {
    for (int half = 0; half < 2; ++half) DrawContent2Up(source, target, !flag, HalfRect(rect, flag, half));
}

void DrawContent8Up(const wxImage& source, wxImage& target, bool flag, const wxRect& rect) {
    for (int half = 0; half < 2; ++half) DrawContent4Up(source, target, !flag, HalfRect(rect, flag, half));
}

void DrawContent16Up(const wxImage& source, wxImage& target, bool flag, const wxRect& rect) {
    for (int half = 0; half < 2; ++half) DrawContent8Up(source, target, !flag, HalfRect(rect, flag, half));
}

void DrawContent6Up(const wxImage& source, wxImage& target, bool flag, const wxRect& rect) {
    // Uses the same columns and rows for the flag as the 6-cell case of VisitLayerCells, so
    // content and layers fall on the same cells.
    PaintThirdsGrid(rect, flag ? 2 : 3, flag ? 3 : 2, flag,
                    [&](const wxRect& cell, int) { DrawContentInRect(source, target, cell); });
}

void DrawContent9Up(const wxImage& source, wxImage& target, bool flag, const wxRect& rect) {
    PaintThirdsGrid(rect, 3, 3, flag, [&](const wxRect& cell, int) { DrawContentInRect(source, target, cell); });
}

void PasteAligned(const wxImage& image, wxImage& target, const wxRect& rect, std::int32_t alignment, bool turn) {
    if (IsEmpty(image) || IsEmpty(target)) return;
    const wxImage placed = turn ? TurnedImage(image) : image;
    // A turned picture also gets the turned alignment, while its size is unchanged by the turn.
    const wxPoint at = AlignedPosition(placed.GetSize(), rect, turn ? TurnedAlignment(alignment) : alignment);
    PasteWithAlpha(placed, target, at.x, at.y);
}

// With no alignment bit set the image sits at the top left, and right or bottom wins over centre.
// In a rectangle at x = 10 and 100 wide, an image 40 wide goes to 70 when right-aligned and to 40
// when centred.
wxPoint AlignedPosition(const wxSize& image, const wxRect& rect, std::int32_t alignment) {
    int x = rect.x;
    if (alignment & kAlignRight) x += rect.width - image.GetWidth();
    else if (alignment & kAlignCentreHorizontal) x += (rect.width - image.GetWidth()) / 2;
    int y = rect.y;
    if (alignment & kAlignBottom) y += rect.height - image.GetHeight();
    else if (alignment & kAlignCentreVertical) y += (rect.height - image.GetHeight()) / 2;
    return {x, y};
}

// The fixed extent of the span, here and in the variants below, ties the number of layers to the
// grid at compile time.
void PasteLayers2Up(wxImage& target, bool flag, const wxRect& rect, std::span<const ImageLayer, 2> layers) {
    PasteLayers(target, flag, rect, layers);
}

void PasteLayers4Up(wxImage& target, bool flag, const wxRect& rect, std::span<const ImageLayer, 4> layers) {
    PasteLayers(target, flag, rect, layers);
}

void PasteLayers6Up(wxImage& target, bool flag, const wxRect& rect, std::span<const ImageLayer, 6> layers) {
    PasteLayers(target, flag, rect, layers);
}

void PasteLayers8Up(wxImage& target, bool flag, const wxRect& rect, std::span<const ImageLayer, 8> layers) {
    PasteLayers(target, flag, rect, layers);
}

void PasteLayers9Up(wxImage& target, bool flag, const wxRect& rect, std::span<const ImageLayer, 9> layers) {
    PasteLayers(target, flag, rect, layers);
}

void PasteLayers16Up(wxImage& target, bool flag, const wxRect& rect, std::span<const ImageLayer, 16> layers) {
    PasteLayers(target, flag, rect, layers);
}

// The cells are stored by reading index, not in the order of the visit. A count that
// VisitLayerCells does not know gives that many empty rectangles.
std::vector<wxRect> LayerCells(std::size_t count, bool flag, const wxRect& rect) {
    std::vector<wxRect> cells(count);
    VisitLayerCells(count, flag, rect, [&](int index, const wxRect& cell) { cells[index] = cell; });
    return cells;
}

void ClearImageRect(const wxRect& rect, wxImage& image) {
    if (IsEmpty(image)) return;
    const int x = std::clamp(rect.x, 0, image.GetWidth());
    const int y = std::clamp(rect.y, 0, image.GetHeight());
    const int width = std::min(rect.width, image.GetWidth() - x);
    const int height = std::min(rect.height, image.GetHeight() - y);
    // A rectangle that starts beyond the right or bottom edge was clamped to that edge and has no
    // size left; returning here also avoids copying shared pixels for nothing.
    if (width <= 0 || height <= 0) return;
    MakePixelsOwn(image);
    unsigned char* pixels = image.GetData();
    unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    for (int row = y; row < y + height; ++row) {
        const std::size_t start = PixelIndex(image, x, row);
        // The colour becomes black, unlike the white of MakeTransparentCanvas. With alpha the
        // cleared part is transparent as well; without it, it shows as black.
        std::fill_n(pixels + 3 * start, 3 * std::size_t(width), 0);
        if (alpha != nullptr) std::fill_n(alpha + start, std::size_t(width), 0);
    }
}

}  // namespace kestrum
