#include "ui/controls/leaf/resource_images.h"

#include <wx/filesys.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/controls/leaf/object_cast.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(wxImageXmlHandler, wxXmlResourceHandler);

namespace {

constexpr char kImageClass[] = "wxImage";

// Only objects at the top of a document are looked up, so that a name
// nobody gave an image asks the resources nothing (they would report it).
bool HasTopLevelImage(const wxString& name) {
    const wxXmlNode* node = wxXmlResource::Get()->GetResourceNode(name);
    return node != nullptr && node->GetAttribute("class") == kImageClass && node->GetParent() != nullptr &&
           node->GetParent()->GetName() == "resource";
}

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

unsigned char RoundedByte(double sum) { return static_cast<unsigned char>(std::clamp(std::round(sum), 0.0, 255.0)); }

}  // namespace

wxImage LoadResourceImage(const wchar_t* name) {
    if (name == nullptr || !HasTopLevelImage(name)) return wxImage();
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
    const bool alpha = copy.HasAlpha();
    wxImage target(width, height, false);
    if (alpha) {
        target.SetAlpha();
        std::fill_n(target.GetAlpha(), std::size_t(width) * height, 0);
        std::fill_n(target.GetData(), std::size_t(width) * height * 3, 255);
    }
    const int sourceWidth = copy.GetWidth();
    const int sourceHeight = copy.GetHeight();
    const unsigned char* pixels = copy.GetData();
    const unsigned char* alphas = alpha ? copy.GetAlpha() : nullptr;
    unsigned char* out = target.GetData();
    unsigned char* outAlpha = alpha ? target.GetAlpha() : nullptr;
    for (int y = 0; y < height; ++y) {
        const double sy = static_cast<double>(sourceHeight) * y / height;
        const double dy = sy - std::trunc(sy);
        for (int x = 0; x < width; ++x) {
            const double sx = static_cast<double>(sourceWidth) * x / width;
            const double dx = sx - std::trunc(sx);
            double sums[4] = {};
            for (int k = -1; k <= 2; ++k) {
                const int row = ClampedIndex(sy + k, sourceHeight);
                const double rowWeight = SplineWeight(k - dy);
                for (int l = -1; l <= 2; ++l) {
                    const int column = ClampedIndex(sx + l, sourceWidth);
                    const double weight = rowWeight * SplineWeight(l - dx);
                    const std::size_t index = std::size_t(row) * sourceWidth + column;
                    for (int c = 0; c < 3; ++c) sums[c] += weight * pixels[index * 3 + c];
                    if (alphas != nullptr) sums[3] += weight * alphas[index];
                }
            }
            const std::size_t index = std::size_t(y) * width + x;
            for (int c = 0; c < 3; ++c) out[index * 3 + c] = RoundedByte(sums[c]);
            if (outAlpha != nullptr) outAlpha[index] = RoundedByte(sums[3]);
        }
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
