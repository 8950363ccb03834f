/*
 * Builds small sheets in layers, where later strokes cover earlier ones. DrawSideMark centres an
 * upright sheet in its box, leaves a back to DrawSheetWithTurnedCorner and frames a front itself,
 * then rules text lines over either.
 */
#include "resources/tools/sheet_figures.h"

#include <algorithm>

#include "resources/tools/palette.h"

namespace ui_resources {

void DrawSheetWithTurnedCorner(const Box& sheet, int corner, Colour face, bool backPrinted, Raster& raster) {
    const int cornerX = sheet.Right() - corner;
    const int cornerY = sheet.Bottom() - corner;
    // The two fills leave out the bottom right square, so whatever was there before shows beyond
    // the flap.
    raster.Fill(Box{sheet.x, sheet.y, sheet.width, sheet.height - corner}, face);
    raster.Fill(Box{sheet.x, cornerY, sheet.width - corner, corner}, face);
    raster.Line(sheet.x, sheet.y, sheet.Right() - 1, sheet.y, 1, kSheetEdge);
    raster.Line(sheet.x, sheet.y, sheet.x, sheet.Bottom() - 1, 1, kSheetEdge);
    raster.Line(sheet.Right() - 1, sheet.y, sheet.Right() - 1, cornerY, 1, kSheetEdge);
    raster.Line(sheet.x, sheet.Bottom() - 1, cornerX, sheet.Bottom() - 1, 1, kSheetEdge);
    // The flap: the cut corner folded over the diagonal.
    raster.Triangle(cornerX, cornerY, sheet.Right() - 1, cornerY, cornerX, sheet.Bottom() - 1, kPaleGrey);
    if (backPrinted) {
        // Strokes parallel to the diagonal, kept clear of it: a corner of 12 gets them at 4 and 7.
        for (int offset = corner / 3; offset < corner - 2; offset += 3)
            raster.Line(cornerX + 1, cornerY + offset, cornerX + offset, cornerY + 1, 1, kAccent);
    }
    raster.Line(cornerX, cornerY, sheet.Right() - 1, cornerY, 1, kSheetEdge);
    raster.Line(cornerX, cornerY, cornerX, sheet.Bottom() - 1, 1, kSheetEdge);
    raster.Line(sheet.Right() - 1, cornerY, cornerX, sheet.Bottom() - 1, 1, kSheetEdge);
}

void DrawSideMark(const Box& box, bool back, Raster& raster) {
    // At most three quarters as wide as high: a box of 16 by 20 gives a sheet 15 wide.
    const int width = std::min(box.width, box.height * 3 / 4);
    const Box sheet{box.x + (box.width - width) / 2, box.y, width, box.height};
    if (back) DrawSheetWithTurnedCorner(sheet, sheet.width / 2, kWhite, true, raster);
    else {
        raster.Fill(sheet, kWhite);
        raster.Frame(sheet, 1, kSheetEdge);
    }
    // On a back the lines end at half height, above the turned corner.
    const int lines = back ? sheet.height / 2 : sheet.height - 4;
    for (int y = sheet.y + 3; y + 1 < sheet.y + lines; y += 3)
        raster.Fill(Box{sheet.x + 2, y, sheet.width - 4, 1}, kAccent);
}

}  // namespace ui_resources
