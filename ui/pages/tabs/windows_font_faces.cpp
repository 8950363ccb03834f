// Adding the Windows faces that the installed families stand in for.
#include "ui/pages/tabs/windows_font_faces.h"

#include <algorithm>
#include <string>

namespace kestrum {

namespace {

bool Lists(const FontFaceList& faces, std::u16string_view face) {
    return std::find(faces.begin(), faces.end(), face) != faces.end();
}

}  // namespace

FontFaceList WithWindowsFaces(FontFaceList faces) {
    const FontFaceList installed = faces;
    for (const WindowsFaceStandIn& standIn : kWindowsFaceStandIns) {
        if (Lists(installed, standIn.family) && !Lists(faces, standIn.windowsFace)) {
            faces.emplace_back(standIn.windowsFace);
        }
    }
    return faces;
}

}  // namespace kestrum
