// Small figures of a sheet that several pictures share: a sheet whose
// corner is turned over to show its back, and the mark of one side of the
// paper (the front a plain printed sheet, the back a sheet with its corner
// turned).
#pragma once

#include "resources/tools/raster.h"

namespace ui_resources {

// The sheet in `face` with its bottom right corner of `corner` pixels
// turned over onto it, showing its back: lines on the back when the back
// is printed.
void DrawSheetWithTurnedCorner(const Box& sheet, int corner, Colour face, bool backPrinted, Raster& raster);

void DrawSideMark(const Box& box, bool back, Raster& raster);

}  // namespace ui_resources
