// The image operations the preview pictures are composed with: fitting an
// image to a box, pasting with transparency, centring and aligning in
// rectangles, N-up grids of one image or of layers, and clearing a corner.
// Plain functions over the toolkit's image type; a function that writes
// into a target first makes the target's pixels its own, so images that
// shared pixels with it keep theirs.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <cstdint>
#include <span>
#include <vector>

namespace kestrum {

// Alignment bits; no horizontal bit means left, no vertical bit top.
// Right wins over horizontal centring, bottom over vertical centring.
inline constexpr std::int32_t kAlignCentreHorizontal = 0x01;
inline constexpr std::int32_t kAlignRight = 0x02;
inline constexpr std::int32_t kAlignCentreVertical = 0x10;
inline constexpr std::int32_t kAlignBottom = 0x20;
inline constexpr std::int32_t kAlignCentre = kAlignCentreHorizontal | kAlignCentreVertical;

// How PasteWithAlpha joins a source that has alpha with the target.
enum class PasteMode : int {
    kBlend = 0,  // source over target, the colour not divided by the result's alpha
    kMerge = 1,  // two overlapping images averaged (the digits of a number)
};

struct ImageLayer {
    wxImage image;  // may be empty: the layer paints nothing
    std::int32_t alignment = 0;
    bool turn = false;  // turned by 180 degrees before it is placed
};

// The size of the image fitted into the box, keeping its proportions; the
// box itself when the image already measures it. An empty image has the
// size (0, 0).
wxSize FitSize(const wxImage& image, const wxSize& box);

// The image itself when it already has its fitted size, else a bicubic
// resampling to that size (empty for an empty image).
wxImage ScaleImageToFit(const wxImage& image, const wxSize& box);

// Without an alpha channel the image gets one, every value 0, and every
// colour byte becomes 255: transparent white. Nothing when it has alpha.
void MakeTransparentCanvas(wxImage& image);

// Composites the source onto the target with its top-left corner at
// (x, y), clipped to the target.
void PasteWithAlpha(const wxImage& source, wxImage& target, int x, int y, PasteMode mode = PasteMode::kBlend);

// A copy whose pixels are its own; empty for an empty image.
wxImage PrivateCopy(const wxImage& image);

// The 180-degree turn of the image (mirrored left to right, then top to
// bottom).
wxImage TurnedImage(const wxImage& image);

// The alignment bits that place an image turned by 180 degrees where the
// unturned image would be placed by `alignment`.
std::int32_t TurnedAlignment(std::int32_t alignment);

// The source, turned when asked, centred in the rectangle; a larger source
// overlaps the rectangle's surroundings.
void DrawContentInRect(const wxImage& source, wxImage& target, const wxRect& rect, bool turn = false);

// The source centred in every cell of a grid over the rectangle. With the
// flag set the grid is the portrait one (cells stacked first); the order of
// painting decides what lies on top where cells overlap.
void DrawContent2Up(const wxImage& source, wxImage& target, bool stacked, const wxRect& rect, bool turnFirst = false,
                    bool turnSecond = false);
void DrawContent4Up(const wxImage& source, wxImage& target, bool flag, const wxRect& rect);
void DrawContent6Up(const wxImage& source, wxImage& target, bool flag, const wxRect& rect);
void DrawContent8Up(const wxImage& source, wxImage& target, bool flag, const wxRect& rect);
void DrawContent9Up(const wxImage& source, wxImage& target, bool flag, const wxRect& rect);
void DrawContent16Up(const wxImage& source, wxImage& target, bool flag, const wxRect& rect);

// Where an image of that size stands in the rectangle by the alignment bits.
wxPoint AlignedPosition(const wxSize& image, const wxRect& rect, std::int32_t alignment);

// The image placed in the rectangle by the alignment bits, turned by 180
// degrees first when asked (the alignment turning with it).
void PasteAligned(const wxImage& image, wxImage& target, const wxRect& rect, std::int32_t alignment, bool turn = false);

// Every layer placed in its cell with its own alignment and turn. Layers
// are given in reading order (row by row, left to right) whatever the
// flag; the flag picks the grid's shape and the painting order.
void PasteLayers2Up(wxImage& target, bool flag, const wxRect& rect, std::span<const ImageLayer, 2> layers);
void PasteLayers4Up(wxImage& target, bool flag, const wxRect& rect, std::span<const ImageLayer, 4> layers);
void PasteLayers6Up(wxImage& target, bool flag, const wxRect& rect, std::span<const ImageLayer, 6> layers);
void PasteLayers8Up(wxImage& target, bool flag, const wxRect& rect, std::span<const ImageLayer, 8> layers);
void PasteLayers9Up(wxImage& target, bool flag, const wxRect& rect, std::span<const ImageLayer, 9> layers);
void PasteLayers16Up(wxImage& target, bool flag, const wxRect& rect, std::span<const ImageLayer, 16> layers);

// The cells the PasteLayers functions paste into, in reading order: 1, 2,
// 4, 6, 8, 9 or 16 of them (none for another count).
std::vector<wxRect> LayerCells(std::size_t count, bool flag, const wxRect& rect);

// The pixels of the rectangle, limited to the image, become black and,
// with an alpha channel, fully transparent.
void ClearImageRect(const wxRect& rect, wxImage& image);

}  // namespace kestrum
