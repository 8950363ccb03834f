// The pictures of the user interface: for every image the interface
// loads, a small drawing of what it shows, drawn at its size. The
// variant is the picture's one parameter:
//   FoldedCorner     the corner of the sheet: 0 top left, 1 top right, 2 bottom left, 3 bottom right
//   PunchHoles       the number of holes
//   CornerStaple     0 at the start of the strip, 1 at its end
//   TwoStaples       their spacing: 0 narrow, 1 normal, 2 wide
//   FoldInside, FoldOutside  the fold (fold_pictures.h), printed side inside or outside
//   ShiftArrow       the direction: 0 up, 1 down, 2 left, 3 right; plus 4 for the back side's
//                    arrow, whose side mark stands on the other side
//   CoverSheet       the cover and the sheets it covers (cover_pictures.h)
//   BoundBook        the pages printed on the perfect-binding cover (cover_pictures.h)
//   Badge            the badge and its face (badge_pictures.h)
//   <Page>Button     a page button with the pictogram of its page (pictograms.h):
//                    0 normal, 1 selected, 2 focused
//   NavigationArrow  0 previous, 1 previous disabled, 2 next, 3 next disabled
// The other pictures take no variant. The text of a row is drawn only
// where the picture shows a text (a digit, the numbers of a row of sheets,
// the banner's name); a row of sheets reads it as its pattern.
#pragma once

#include <string>

#include "resources/tools/badge_pictures.h"
#include "resources/tools/cover_pictures.h"
#include "resources/tools/fold_pictures.h"
#include "resources/tools/pictograms.h"
#include "resources/tools/raster.h"

namespace ui_resources {

// The page content of the image-shift preview is as large as the page (or
// its share of it) while its cell of the page's content area is smaller;
// this variant draws inside the cell.
inline constexpr int kShiftedPageContent = 1;

enum class Picture {
    Sheet,
    SheetWithMargins,
    Canvas,
    FoldedCorner,
    Digit,
    PageContent,  // variant 1: with the margin an image-shift cell takes off (kShiftedPageContent)
    PunchHoles,
    MultiPunch,
    CornerStaple,
    TwoStaples,
    FourStaples,
    RingBinding,
    SheetRow,
    FoldInside,
    FoldOutside,
    Tray,
    FeedArrow,
    GreySheet,
    ShiftArrow,
    CoverSheet,
    BoundBook,
    LooseSheets,
    Refresh,
    Badge,
    DownArrow,
    CheckMark,
    CrossMark,
    Warning,
    NavigationArrow,
    Logo,
// Makes Picture::<Name>Button for each pictogram of UI_PICTOGRAMS, the page buttons.
#define UI_PICTOGRAM_BUTTON(name) name##Button,
    UI_PICTOGRAMS(UI_PICTOGRAM_BUTTON)
#undef UI_PICTOGRAM_BUTTON
};

void DrawPicture(Picture picture, int variant, const std::string& caption, Raster& raster);

}  // namespace ui_resources
