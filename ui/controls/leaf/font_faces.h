// Collecting the face names of a device's fonts: the callback that the
// font-family enumeration calls for every font it reports.
#pragma once

#include <string>
#include <vector>

#include "winapi/gdi_fonts.h"

namespace kestrum {

// The list the enumeration's data points to.
using FontFaceList = std::vector<std::u16string>;

// Appends the face of a device or TrueType font to the list (passed as a
// FontFaceList*) unless the same name is already there; raster-only faces
// are skipped. 1 goes on enumerating; 0, without a list, ends it.
int CollectFontFace(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD fontType, LPARAM list);

}  // namespace kestrum
