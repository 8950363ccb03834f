#include "ui/controls/leaf/resource_images.h"

#include <wx/filesys.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ui/controls/leaf/object_cast.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(wxImageXmlHandler, wxXmlResourceHandler);

namespace {

constexpr char kImageClass[] = "wxImage";

// Only images at the top of a document are looked up, so that a name
// nobody gave an image asks the resources nothing (they would report it).
// The public lookup searches every document's whole tree for a name it
// does not find at the top of the first: the resources' own top-level
// search is reached through a class of theirs.
struct TopLevelImages : wxXmlResource {
    static bool Has(const wxString& name) {
        const auto search = &TopLevelImages::GetResourceNodeAndLocation;
        return (wxXmlResource::Get()->*search)(name, kImageClass, false, nullptr) != nullptr;
    }
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

double Cube(double t) { return t > 0 ? t * t * t : 0; }

// The cubic B-spline weight of a sample at distance v.
double SplineWeight(double v) { return (Cube(v + 2) - 4 * Cube(v + 1) + 6 * Cube(v) - 4 * Cube(v - 1)) / 6; }

int ClampedIndex(double position, int size) {
    return static_cast<int>(std::clamp(position, 0.0, static_cast<double>(size - 1)));
}

// The four source samples around one target position along an axis, and
// their weights. Worked out once per column and per row: a pixel only
// multiplies them.
struct AxisTaps {
    int index[4];
    float weight[4];
};

std::vector<AxisTaps> TapsAlong(int sourceSize, int targetSize) {
    std::vector<AxisTaps> taps(targetSize);
    for (int t = 0; t < targetSize; ++t) {
        const double position = static_cast<double>(sourceSize) * t / targetSize;
        const double fraction = position - std::trunc(position);
        for (int k = -1; k <= 2; ++k) {
            taps[t].index[k + 1] = ClampedIndex(position + k, sourceSize);
            taps[t].weight[k + 1] = SplineWeight(k - fraction);
        }
    }
    return taps;
}

// The weights are never negative, nor is a sum: adding a half and cutting
// rounds as the library's rounding would, without its call per value.
unsigned char RoundedByte(float sum) { return static_cast<unsigned char>(std::min(sum, 255.0f) + 0.5f); }

// An image's colours, three bytes a pixel, and its alpha channel or null.
struct SourcePixels {
    const unsigned char* colours;
    const unsigned char* alphas;
    int width;
};

// Every row of the source resampled to the target's width (the spline is
// separable: a pixel then weighs four of these samples above each other),
// `Channels` values a sample.
template <int Channels>
std::vector<float> ResampleRows(const SourcePixels& source, int sourceHeight, const std::vector<AxisTaps>& columns) {
    const std::size_t width = columns.size();
    std::vector<float> across(std::size_t(sourceHeight) * width * Channels);
    float* sample = across.data();
    for (int y = 0; y < sourceHeight; ++y) {
        const unsigned char* colours = source.colours + std::size_t(y) * source.width * 3;
        const unsigned char* alphas = Channels == 4 ? source.alphas + std::size_t(y) * source.width : nullptr;
        for (const AxisTaps& column : columns) {
            float sums[Channels] = {};
            for (int l = 0; l < 4; ++l) {
                const float weight = column.weight[l];
                const unsigned char* colour = colours + std::size_t(column.index[l]) * 3;
                for (int c = 0; c < 3; ++c) sums[c] += weight * colour[c];
                if constexpr (Channels == 4) sums[3] += weight * alphas[column.index[l]];
            }
            for (int c = 0; c < Channels; ++c) *sample++ = sums[c];
        }
    }
    return across;
}

// The resampled rows weighed above each other into the target's pixels.
template <int Channels>
void ResampleColumns(const std::vector<float>& across, const std::vector<AxisTaps>& rows, wxImage& target) {
    const std::size_t width = target.GetWidth();
    unsigned char* out = target.GetData();
    unsigned char* outAlpha = Channels == 4 ? target.GetAlpha() : nullptr;
    for (const AxisTaps& row : rows) {
        const float* above[4];
        for (int k = 0; k < 4; ++k) above[k] = &across[std::size_t(row.index[k]) * width * Channels];
        for (std::size_t x = 0; x < width; ++x) {
            float sums[Channels] = {};
            for (int k = 0; k < 4; ++k) {
                for (int c = 0; c < Channels; ++c) sums[c] += row.weight[k] * above[k][x * Channels + c];
            }
            for (int c = 0; c < 3; ++c) *out++ = RoundedByte(sums[c]);
            if constexpr (Channels == 4) *outAlpha++ = RoundedByte(sums[3]);
        }
    }
}

template <int Channels>
void Resample(const SourcePixels& source, int sourceHeight, wxImage& target) {
    const std::vector<float> across =
        ResampleRows<Channels>(source, sourceHeight, TapsAlong(source.width, target.GetWidth()));
    ResampleColumns<Channels>(across, TapsAlong(sourceHeight, target.GetHeight()), target);
}

}  // namespace

wxImage LoadResourceImage(const wchar_t* name) {
    if (name == nullptr || !TopLevelImages::Has(name)) return wxImage();
    const std::unique_ptr<wxObject> object(wxXmlResource::Get()->LoadObject(nullptr, name, kImageClass));
    const auto* image = ObjectAs<wxImage>(object.get());
    return image != nullptr ? *image : wxImage();
}

wxColour ParseHexColour(const char* text) {
    if (text == nullptr || std::char_traits<char>::length(text) != 6) return *wxBLACK;
    const auto component = [text](int i) {
        return static_cast<unsigned char>(16 * HexDigit(text[i]) + HexDigit(text[i + 1]));
    };
    return wxColour(component(0), component(2), component(4), wxALPHA_OPAQUE);
}

wxImage ScaleImageBicubic(const wxImage& source, int width, int height) {
    if (!source.IsOk() || width <= 0 || height <= 0) return wxImage();
    wxImage copy = source.Copy();
    if (copy.HasMask() && !copy.HasAlpha()) copy.InitAlpha();
    const SourcePixels pixels{copy.GetData(), copy.HasAlpha() ? copy.GetAlpha() : nullptr, copy.GetWidth()};
    wxImage target(width, height, false);
    if (pixels.alphas != nullptr) {
        target.SetAlpha();
        Resample<4>(pixels, copy.GetHeight(), target);
    } else {
        Resample<3>(pixels, copy.GetHeight(), target);
    }
    return target;
}

wxImage ScaleImageByFactor(const wxImage& source, double factor) {
    return ScaleImageBicubic(source, static_cast<int>(std::trunc(source.GetWidth() * factor)),
                             static_cast<int>(std::trunc(source.GetHeight() * factor)));
}

bool wxImageXmlHandler::CanHandle(wxXmlNode* node) { return IsOfClass(node, kImageClass); }

wxObject* wxImageXmlHandler::DoCreateResource() { return new wxImage(ReadImageFile()); }

wxImage wxImageXmlHandler::ReadImageFile() {
    const wxString fileName = m_node->GetNodeContent().Strip(wxString::both);
    if (fileName.empty()) return wxImage();
    const std::unique_ptr<wxFSFile> file(GetCurFileSystem().OpenFile(fileName, wxFS_READ | wxFS_SEEKABLE));
    if (file == nullptr) return wxImage();
    wxImage image;
    image.LoadFile(*file->GetStream(), wxBITMAP_TYPE_ANY, -1);
    return image.IsOk() ? image : wxImage();
}

}  // namespace kestrum
