// The pictures of the user interface, fetched by name from the image
// document of the XRC resources, and the colour and scaling helpers that
// go with them.
#pragma once

#include <wx/colour.h>
#include <wx/image.h>
#include <wx/xrc/xmlres.h>

namespace kestrum {

// The image of the top-level XRC object of class "wxImage" with the name;
// the null image for a null name, an unknown name or a file that yields
// no image.
wxImage LoadResourceImage(const wchar_t* name);

// Six hexadecimal digits, red, green, blue; black for a text of another
// length; characters that are no hexadecimal digit count as 0.
wxColour ParseHexColour(const char* text);

// Resampled bicubically (cubic B-spline) to the size; a mask becomes an
// alpha channel first. The source is not changed.
wxImage ScaleImageBicubic(const wxImage& source, int width, int height);
wxImage ScaleImageByFactor(const wxImage& source, double factor);

// The XRC handler of objects of class "wxImage": the object's content
// names an image file of the resources' file system.
class wxImageXmlHandler : public wxXmlResourceHandler {
public:
    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;

private:
    wxImage ReadImageFile();

    wxDECLARE_DYNAMIC_CLASS(wxImageXmlHandler);
};

}  // namespace kestrum
