/*
 * Paints shapes and block letters into a wxImage pixel by pixel. The shapes all end in Plot,
 * directly or through Fill, and Plot does the clipping and blending, so the loops above it need no
 * bounds checks. Text first looks for a scale that fits and then draws each set cell of a glyph as
 * a filled square. A shape that visits a pixel twice also blends it twice, which shows when its
 * colour is translucent.
 */
#include "resources/tools/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "resources/tools/glyphs.h"

namespace ui_resources {

namespace {

// Letters are 5 cells wide with one cell between them; lines 7 cells high
// with one cell between them.
constexpr int kLetterAdvance = kGlyphWidth + 1;
constexpr int kLineAdvance = kGlyphHeight + 1;

int LongestLine(const std::vector<std::string>& lines) {
    std::size_t longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, line.size());
    return static_cast<int>(longest);
}

int TextWidth(const std::vector<std::string>& lines, int scale) {
    const int letters = LongestLine(lines);
    // The last letter has no gap after it: 3 letters at scale 2 take (3 * 6 - 1) * 2 = 34 pixels.
    // Without the check for 0, empty text would get a negative width.
    return letters == 0 ? 0 : (letters * kLetterAdvance - 1) * scale;
}

int TextHeight(const std::vector<std::string>& lines, int scale) {
    return lines.empty() ? 0 : (static_cast<int>(lines.size()) * kLineAdvance - 1) * scale;
}

// Expects a coverage from 0 to 1, which keeps the rounded result within a byte.
std::uint8_t Mix(std::uint8_t over, std::uint8_t under, double coverage) {
    return static_cast<std::uint8_t>(std::lround(over * coverage + under * (1.0 - coverage)));
}

}  // namespace

Raster::Raster(int width, int height, bool withAlpha) : image_(width, height), withAlpha_(withAlpha) {
    image_.SetRGB(wxRect(0, 0, width, height), 255, 255, 255);
    if (withAlpha_) {
        image_.InitAlpha();
        // InitAlpha leaves the pixels opaque, so the alpha plane, one byte per pixel, is cleared
        // here.
        std::fill_n(image_.GetAlpha(), static_cast<std::size_t>(width) * height, std::uint8_t{0});
    }
}

void Raster::Plot(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height() || colour.alpha == 0) return;
    const double coverage = colour.alpha / 255.0;
    // An opaque picture has no alpha plane to read and counts as fully covered; the weight below
    // then equals the coverage. With alpha, 128 over 128 gives a result of about 0.75, stored as
    // 192, and the new colour weighs about 0.67.
    const double under = withAlpha_ ? image_.GetAlpha(x, y) / 255.0 : 1.0;
    const double result = coverage + under * (1.0 - coverage);
    // Over a transparent pixel the new colour counts in full.
    const double weight = result > 0.0 ? coverage / result : 1.0;
    image_.SetRGB(x, y, Mix(colour.red, image_.GetRed(x, y), weight), Mix(colour.green, image_.GetGreen(x, y), weight),
                  Mix(colour.blue, image_.GetBlue(x, y), weight));
    if (withAlpha_) image_.SetAlpha(x, y, static_cast<std::uint8_t>(std::lround(result * 255.0)));
}

// The right and bottom edges are exclusive, and a box of zero or negative size paints nothing.
void Raster::Fill(const Box& box, Colour colour) {
    for (int y = box.y; y < box.Bottom(); ++y) {
        for (int x = box.x; x < box.Right(); ++x) Plot(x, y, colour);
    }
}

void Raster::Frame(const Box& box, int thickness, Colour colour) {
    Fill(Box{box.x, box.y, box.width, thickness}, colour);
    Fill(Box{box.x, box.Bottom() - thickness, box.width, thickness}, colour);
    // The side strips leave out the corners, which the top and bottom strips have painted already,
    // so a translucent frame is not denser there.
    Fill(Box{box.x, box.y + thickness, thickness, box.height - 2 * thickness}, colour);
    Fill(Box{box.Right() - thickness, box.y + thickness, thickness, box.height - 2 * thickness}, colour);
}

void Raster::DashedFrame(const Box& box, int dash, Colour colour) {
    // Right() and Bottom() lie one past the box, while DashedLine paints its end point too.
    const int right = box.Right() - 1;
    const int bottom = box.Bottom() - 1;
    DashedLine(box.x, box.y, right, box.y, dash, colour);
    DashedLine(box.x, bottom, right, bottom, dash, colour);
    DashedLine(box.x, box.y, box.x, bottom, dash, colour);
    DashedLine(right, box.y, right, bottom, dash, colour);
}

void Raster::Line(int x0, int y0, int x1, int y1, int thickness, Colour colour) {
    // One step per pixel of the longer axis leaves no gaps. From (0,0) to (4,2) there are 4 steps,
    // and y runs 0, 1, 1, 2, 2.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    // An even thickness reaches one pixel further left and up: 3 covers -1 to 1, 4 covers -2 to 1.
    const int half = thickness / 2;
    for (int i = 0; i <= steps; ++i) {
        // When both ends are the same point, this avoids 0 / 0 and one square is painted.
        const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
        const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
        const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
        Fill(Box{x - half, y - half, thickness, thickness}, colour);
    }
}

void Raster::DashedLine(int x0, int y0, int x1, int y1, int dash, Colour colour) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        // With a dash of 3, steps 0 to 2 are painted and 3 to 5 skipped. The dash must not be 0,
        // since it divides.
        if ((i / dash) % 2 != 0) continue;
        const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
        Plot(static_cast<int>(std::lround(x0 + (x1 - x0) * t)), static_cast<int>(std::lround(y0 + (y1 - y0) * t)),
             colour);
    }
}

void Raster::Disc(int centreX, int centreY, int radius, Colour colour) {
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            // Comparing squares avoids a root; the disc is 2 * radius + 1 pixels across, so radius
            // 0 is a single pixel.
            if (x * x + y * y <= radius * radius) Plot(centreX + x, centreY + y, colour);
        }
    }
}

void Raster::Ring(int centreX, int centreY, int radius, int thickness, Colour colour) {
    const int inner = radius - thickness;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            const int distance = x * x + y * y;
            // The inner circle itself stays free: radius 5 and thickness 2 paint squared distances
            // 10 to 25.
            if (distance <= radius * radius && distance > inner * inner) Plot(centreX + x, centreY + y, colour);
        }
    }
}

void Raster::Triangle(int x0, int y0, int x1, int y1, int x2, int y2, Colour colour) {
    const int left = std::min({x0, x1, x2});
    const int right = std::max({x0, x1, x2});
    const int top = std::min({y0, y1, y2});
    const int bottom = std::max({y0, y1, y2});
    // A pixel is inside when it lies on the same side of all three edges.
    auto side = [](int ax, int ay, int bx, int by, int px, int py) {
        // The cross product of the edge and the vector to the point: its sign tells the side, and
        // 0 means on the edge's line.
        return static_cast<long>(bx - ax) * (py - ay) - static_cast<long>(by - ay) * (px - ax);
    };
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const long a = side(x0, y0, x1, y1, x, y);
            const long b = side(x1, y1, x2, y2, x, y);
            const long c = side(x2, y2, x0, y0, x, y);
            // Accepting either sign lets callers give the corners in any order, and counting 0
            // paints the edges too.
            if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) Plot(x, y, colour);
        }
    }
}

int Raster::FittingScale(const std::vector<std::string>& lines, const Box& box, int maxScale) const {
    for (int scale = maxScale; scale >= 1; --scale) {
        // Scales are tried downwards, so the first that fits is the largest.
        if (TextWidth(lines, scale) <= box.width && TextHeight(lines, scale) <= box.height) return scale;
    }
    return 0;
}

void Raster::DrawLines(const std::vector<std::string>& lines, const Box& box, int scale, Colour colour) {
    int top = box.y + (box.height - TextHeight(lines, scale)) / 2;
    for (const std::string& line : lines) {
        // Each line is centred by its own width, not by that of the longest.
        const int lineWidth = TextWidth({line}, scale);
        int left = box.x + (box.width - lineWidth) / 2;
        for (const char letter : line) {
            // A character without a glyph paints nothing but still advances, in step with
            // TextWidth, which counts every character.
            if (const GlyphRows* glyph = FindGlyph(letter)) {
                for (int row = 0; row < kGlyphHeight; ++row) {
                    for (int column = 0; column < kGlyphWidth; ++column) {
                        if ((*glyph)[row][column] != '#') continue;
                        Fill(Box{left + column * scale, top + row * scale, scale, scale}, colour);
                    }
                }
            }
            left += kLetterAdvance * scale;
        }
        top += kLineAdvance * scale;
    }
}

int Raster::Text(const std::vector<std::string>& lines, const Box& box, int maxScale, Colour colour) {
    const int scale = FittingScale(lines, box, maxScale);
    if (scale > 0) DrawLines(lines, box, scale, colour);
    return scale;
}

std::vector<std::string> CaptionLines(const std::string& caption) {
    std::vector<std::string> lines;
    if (caption.empty()) return lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = caption.find('|', start);
        // Without a further bar, the count is still larger than the rest of the string, and substr
        // stops at its end. Empty parts are kept: "A|" gives "A" and an empty line.
        lines.push_back(caption.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return lines;
}

}  // namespace ui_resources
