// The pictures of covers: a cover before or behind the first sheet of the
// document (the cover page), and the perfect-binding cover laid open with
// the pages printed on it. A sheet printed on both sides shows its turned
// corner with print on the back.
#pragma once

#include "resources/tools/raster.h"

namespace ui_resources {

// The variant of a cover picture: one kind, and the flags that apply.
enum CoverVariant : int {
    kNoCover = 0,
    kBlankCover = 1,
    kPrintedCover = 2,
    kCoverKind = 3,          // the mask of the kind
    kDuplexBody = 4,         // the document's sheets printed on both sides
    kCoverFromInserter = 8,  // the cover comes from the post inserter
    kBackCover = 16,         // the cover behind the last sheet, else before the first
};

// The variant of a perfect-binding picture: the pages printed on the cover
// (0 to 3: none, the front, back and front, back, spine and front), and
// whether its inside is printed too.
enum BindingVariant : int {
    kBindingPages = 3,
    kBindingDuplex = 4,
};

void DrawCoverPicture(int variant, Raster& raster);
void DrawBindingCoverPicture(int variant, Raster& raster);

}  // namespace ui_resources
