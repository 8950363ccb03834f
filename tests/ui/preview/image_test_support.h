// Small images for the preview tests: plain fills, single pixels with
// alpha, and the pixels a paste touched.
#pragma once

#include <wx/image.h>

#include <cstddef>
#include <ostream>
#include <set>
#include <utility>

namespace testing_support {

// The defaulted comparison covers all four channels, so colours under alpha 0 count as well:
// transparent white differs from transparent black.
struct Rgba {
    unsigned char r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// The false argument leaves the new pixels uninitialised, so the fill is needed. SetAlpha()
// without arguments allocates the alpha plane and has to come before the values are set pixel by
// pixel.
inline wxImage FilledImage(int width, int height, Rgba colour) {
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), colour.r, colour.g, colour.b);
    image.SetAlpha();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.SetAlpha(x, y, colour.a);
    return image;
}

inline wxImage OpaqueImage(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), r, g, b);
    return image;
}

// GetAlpha requires an alpha plane, so an image without one reports 255.
inline Rgba PixelAt(const wxImage& image, int x, int y) {
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y),
            image.HasAlpha() ? image.GetAlpha(x, y) : static_cast<unsigned char>(255)};
}

// The positions whose alpha is not 0.
inline std::set<std::pair<int, int>> VisiblePixels(const wxImage& image) {
    std::set<std::pair<int, int>> visible;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!image.HasAlpha() || image.GetAlpha(x, y) != 0) visible.emplace(x, y);
    return visible;
}

// GoogleTest prints failed comparisons through this operator; without the casts the channels would
// appear as characters.
inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

}  // namespace testing_support
