// The fold pictures: the folded sheet seen slantwise from its edge, each
// fold kind from one profile of panels, the printed face drawn in colour on
// the side it is folded to (inside or outside). Sheets folded together nest in
// each other; a stitched booklet shows its spine with the staples beside
// the profile; an unfolded sheet is seen from the front.
#pragma once

#include "resources/tools/raster.h"

namespace ui_resources {

enum FoldShape : int {
    kNoFold,
    kHalfFold,
    kMultiHalfFold,  // several sheets folded in half together
    kTwoStapleHalfFold,
    kFourStapleHalfFold,
    kLetterFold,
    kMultiLetterFold,
    kZFoldLeft,  // the Z at the left edge of the half it folds onto
    kZFoldRight,
    kZFoldTop,
    kZFoldLegal,
    kZigzagFold,
    kDoubleParallelFold,
    kGateFold,
};

void DrawFoldPicture(FoldShape shape, bool printedInside, Raster& raster);

}  // namespace ui_resources
