// The faces every Windows system has, by the metric-compatible families
// that the dependencies install in their place. Fontconfig's aliases map
// each Windows name to its family, so a tab text set in "Arial" is drawn
// and measured with the same widths as on Windows; the font list names the
// Windows face wherever its family is installed.
#pragma once

#include <string_view>

#include "ui/controls/leaf/font_faces.h"

namespace kestrum {

struct WindowsFaceStandIn {
    std::u16string_view windowsFace;
    std::u16string_view family;  // the installed family with its metrics
};

inline constexpr WindowsFaceStandIn kWindowsFaceStandIns[] = {
    {u"Arial", u"Liberation Sans"},
    {u"Arial Narrow", u"Liberation Sans Narrow"},
    {u"Times New Roman", u"Liberation Serif"},
    {u"Courier New", u"Liberation Mono"},
    {u"Calibri", u"Carlito"},
    {u"Cambria", u"Caladea"},
};

// The faces with each Windows face whose stand-in family is among them
// added, unless the list names it already.
FontFaceList WithWindowsFaces(FontFaceList faces);

}  // namespace kestrum
