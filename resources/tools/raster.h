// A picture being drawn: an image of fixed size with simple shapes and
// block-letter text, drawn pixel by pixel so that the build needs nothing
// but the image class of the toolkit (no display, no fonts).
#pragma once

#include <wx/image.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ui_resources {

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha = 255;
};

struct Box {
    int x;
    int y;
    int width;
    int height;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    Box Inset(int by) const { return Box{x + by, y + by, width - 2 * by, height - 2 * by}; }
};

class Raster {
public:
    // A transparent picture when `withAlpha`, else an opaque white one.
    Raster(int width, int height, bool withAlpha);

    int Width() const { return image_.GetWidth(); }
    int Height() const { return image_.GetHeight(); }
    Box Whole() const { return Box{0, 0, Width(), Height()}; }
    const wxImage& Image() const { return image_; }

    // Paints one pixel over what is there (source over target); pixels
    // outside the picture are ignored.
    void Plot(int x, int y, Colour colour);
    void Fill(const Box& box, Colour colour);
    void Frame(const Box& box, int thickness, Colour colour);
    // A frame of dashes `dash` pixels long with gaps as long.
    void DashedFrame(const Box& box, int dash, Colour colour);
    void Line(int x0, int y0, int x1, int y1, int thickness, Colour colour);
    void DashedLine(int x0, int y0, int x1, int y1, int dash, Colour colour);
    void Disc(int centreX, int centreY, int radius, Colour colour);
    void Ring(int centreX, int centreY, int radius, int thickness, Colour colour);
    void Triangle(int x0, int y0, int x1, int y1, int x2, int y2, Colour colour);

    // The lines of `text` centred in `box` in block letters at the largest
    // whole scale that fits, but at most `maxScale`; nothing when not even
    // scale 1 fits. Returns the scale drawn at (0 for nothing).
    int Text(const std::vector<std::string>& lines, const Box& box, int maxScale, Colour colour);

private:
    int FittingScale(const std::vector<std::string>& lines, const Box& box, int maxScale) const;
    void DrawLines(const std::vector<std::string>& lines, const Box& box, int scale, Colour colour);

    wxImage image_;
    bool withAlpha_;
};

// The lines of a caption ("|" separates them).
std::vector<std::string> CaptionLines(const std::string& caption);

}  // namespace ui_resources
