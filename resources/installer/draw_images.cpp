// Draws the installer's images as BMP files into the folder given as the
// only argument: the watermark of the outer pages (watermark.bmp), the
// picture of the welcome and completion pages (picture.bmp), the header
// image of the inner pages on its key colour RGB(0, 128, 128)
// (header.bmp, 49 x 49) and the program's icon with its alpha
// (icon.bmp, 32 x 32). No artwork exists for them: each shows a plain
// outline of a production printer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Colour {
    std::uint8_t red, green, blue, alpha = 255;
};

class Canvas {
public:
    Canvas(int width, int height, Colour background)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, background) {}

    void Fill(int left, int top, int right, int bottom, Colour colour) {
        for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, width_); ++x) At(x, y) = colour;
        }
    }

    void Frame(int left, int top, int right, int bottom, Colour colour) {
        Fill(left, top, right, top + 1, colour);
        Fill(left, bottom - 1, right, bottom, colour);
        Fill(left, top, left + 1, bottom, colour);
        Fill(right - 1, top, right, bottom, colour);
    }

    // From `top` to `bottom` colour, row by row.
    void VerticalGradient(Colour top, Colour bottom) {
        for (int y = 0; y < height_; ++y) {
            const auto mix = [&](std::uint8_t a, std::uint8_t b) {
                return static_cast<std::uint8_t>(a + (b - a) * y / std::max(height_ - 1, 1));
            };
            Fill(0, y, width_, y + 1,
                 Colour{mix(top.red, bottom.red), mix(top.green, bottom.green), mix(top.blue, bottom.blue)});
        }
    }

    // Bottom-up rows, 24 or 32 bits a pixel, with the BMP file header.
    bool Write(const std::string& path, int bitsPerPixel) const {
        const int stride = (width_ * bitsPerPixel + 31) / 32 * 4;
        std::vector<std::uint8_t> bytes;
        const auto put = [&](std::uint32_t value, int count) {
            for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        };
        const std::uint32_t imageSize = static_cast<std::uint32_t>(stride * height_);
        put('B' | 'M' << 8, 2);
        put(14 + 40 + imageSize, 4);
        put(0, 4);
        put(14 + 40, 4);
        for (const std::uint32_t value :
             {40u, static_cast<std::uint32_t>(width_), static_cast<std::uint32_t>(height_)}) {
            put(value, 4);
        }
        put(1, 2);
        put(static_cast<std::uint32_t>(bitsPerPixel), 2);
        for (const std::uint32_t value : {0u, imageSize, 2835u, 2835u, 0u, 0u}) put(value, 4);
        for (int y = height_ - 1; y >= 0; --y) {
            const std::size_t rowStart = bytes.size();
            for (int x = 0; x < width_; ++x) {
                const Colour& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
                bytes.insert(bytes.end(), {pixel.blue, pixel.green, pixel.red});
                if (bitsPerPixel == 32) bytes.push_back(pixel.alpha);
            }
            bytes.resize(rowStart + static_cast<std::size_t>(stride), 0);
        }
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(file);
    }

private:
    Colour& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBody{216, 220, 226};
constexpr Colour kOutline{52, 60, 72};
constexpr Colour kPanel{30, 90, 160};
constexpr Colour kPaper{250, 250, 246};

// A printer whose body fills the box (left, top) to (right, bottom): an
// output tray with a printed sheet above, the body, and a control panel.
void DrawPrinter(Canvas& canvas, int left, int top, int right, int bottom) {
    const int width = right - left;
    const int height = bottom - top;
    const int bodyTop = top + height * 3 / 10;
    canvas.Fill(left + width / 5, top, right - width / 5, bodyTop + 1, kPaper);
    canvas.Frame(left + width / 5, top, right - width / 5, bodyTop + 1, kOutline);
    for (int line = 1; line <= 3; ++line) {
        const int y = top + line * (bodyTop - top) / 4;
        canvas.Fill(left + width / 5 + width / 12, y, right - width / 5 - width / 12, y + 1, kOutline);
    }
    canvas.Fill(left, bodyTop, right, bottom, kBody);
    canvas.Frame(left, bodyTop, right, bottom, kOutline);
    const int slot = bodyTop + height / 6;
    canvas.Fill(left + width / 8, slot, right - width / 8, slot + std::max(height / 20, 1), kOutline);
    canvas.Fill(right - width / 3, bottom - height / 4, right - width / 10, bottom - height / 10, kPanel);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];

    Canvas watermark(164, 314, kWhite);
    watermark.VerticalGradient(Colour{24, 70, 130}, Colour{120, 170, 220});
    DrawPrinter(watermark, 22, 190, 142, 280);

    Canvas picture(185, 314, kWhite);
    picture.VerticalGradient(Colour{20, 60, 120}, Colour{110, 160, 215});
    DrawPrinter(picture, 25, 110, 160, 230);

    Canvas header(49, 49, Colour{0, 128, 128});
    DrawPrinter(header, 4, 6, 45, 44);

    Canvas icon(32, 32, Colour{0, 0, 0, 0});
    DrawPrinter(icon, 1, 2, 31, 30);

    const bool written = watermark.Write(folder + "/watermark.bmp", 24) && picture.Write(folder + "/picture.bmp", 24) &&
                         header.Write(folder + "/header.bmp", 24) && icon.Write(folder + "/icon.bmp", 32);
    return written ? 0 : 1;
}
