/*
 * Paints badge pictures from simple shapes. DrawBadgePicture draws the face and its frame, divides
 * the inside into a main area and a smaller sign area, and passes these boxes to the helpers,
 * which derive their measures from the box they get. Backgrounds are painted before what lies on
 * them, so the order of calls matters.
 */
#include "resources/tools/badge_pictures.h"

#include <algorithm>

#include "resources/tools/palette.h"

namespace ui_resources {

namespace {

// A key lying across the box: its bow on the left, the bit at the right.
void DrawKey(const Box& box, Raster& raster) {
    // In a box 16 high at x 0 the radius is 4: the bow's centre lies at x 5 and its rim reaches 9,
    // so the shaft, starting at 8, joins it without a gap.
    const int middle = box.y + box.height / 2;
    const int radius = box.height / 4;
    raster.Ring(box.x + radius + 1, middle, radius, 3, kWarm);
    raster.Line(box.x + 2 * radius, middle, box.Right() - 2, middle, 3, kWarm);
    raster.Line(box.Right() - 4, middle, box.Right() - 4, middle + radius, 3, kWarm);
    raster.Line(box.Right() - 9, middle, box.Right() - 9, middle + radius - 2, 3, kWarm);
}

void DrawTick(const Box& box, Raster& raster) {
    // Both strokes use the same corner point, two fifths across the box, so the tick has no break.
    raster.Line(box.x + 1, box.y + box.height / 2, box.x + box.width * 2 / 5, box.Bottom() - 3, 3, kGreen);
    raster.Line(box.x + box.width * 2 / 5, box.Bottom() - 3, box.Right() - 2, box.y + 2, 3, kGreen);
}

void DrawCross(const Box& box, Raster& raster) {
    raster.Line(box.x + 2, box.y + 2, box.Right() - 3, box.Bottom() - 3, 3, kRed);
    raster.Line(box.Right() - 3, box.y + 2, box.x + 2, box.Bottom() - 3, 3, kRed);
}

void DrawPlus(const Box& box, Raster& raster) {
    const int cx = box.x + box.width / 2;
    const int cy = box.y + box.height / 2;
    // The shorter side sets the arm, which keeps the plus symmetrical: a 20 by 12 box gives 5, so
    // each bar spans 11 pixels from end to end.
    const int arm = std::min(box.width, box.height) / 2 - 1;
    raster.Line(cx - arm, cy, cx + arm, cy, 3, kGreen);
    raster.Line(cx, cy - arm, cx, cy + arm, 3, kGreen);
}

void DrawMagnifier(const Box& box, Raster& raster) {
    const int radius = box.width / 3;
    const int cx = box.x + radius + 1;
    const int cy = box.y + radius + 1;
    raster.Ring(cx, cy, radius, 2, kInk);
    // With radius 4 the handle starts 3 right of and 3 below the centre, about 4.2 away, and so
    // meets the rim.
    raster.Line(cx + radius - 1, cy + radius - 1, box.Right() - 2, box.Bottom() - 2, 3, kInk);
}

void DrawUser(const Box& box, Raster& raster) {
    const int cx = box.x + box.width / 2;
    // For a height of 20 the head's radius is 4 and its centre 5 below the top, so it ends at 9
    // and the shoulders' tip starts at 10, just beneath.
    const int head = box.height / 5;
    raster.Disc(cx, box.y + head + 1, head, kAccent);
    raster.Triangle(cx, box.y + 2 * head + 2, box.x + 1, box.Bottom() - 1, box.Right() - 2, box.Bottom() - 1, kAccent);
}

void DrawPrinter(const Box& box, Raster& raster) {
    // At a height of 24 the body covers rows 8 to 19 and leaves the last 4 empty.
    const Box body{box.x, box.y + box.height / 3, box.width, box.height / 2};
    // The sheet reaches 2 rows into the body, which is painted afterwards and hides its lower
    // edge, so the paper seems to stick out from behind.
    raster.Fill(Box{body.x + 4, box.y, body.width - 8, body.y - box.y + 2}, kWhite);
    raster.Frame(Box{body.x + 4, box.y, body.width - 8, body.y - box.y + 2}, 1, kSheetEdge);
    raster.Fill(body, kShade);
    raster.Frame(body, 1, kSheetEdge);
    raster.Fill(Box{body.x + 4, body.Bottom() - 4, body.width - 8, 2}, kMetal);
}

void DrawLedger(const Box& box, Raster& raster) {
    raster.Fill(box, kWhite);
    raster.Frame(box, 1, kSheetEdge);
    const int bars[] = {40, 70, 55};
    // The 8 is a margin of 3 on both sides and two gaps of 1. A width of 29 gives bars 7 wide,
    // starting 3, 11 and 19 from the left.
    const int width = (box.width - 8) / 3;
    for (int i = 0; i < 3; ++i) {
        // The bars are percentages of the height inside the margins: at a box height of 26 they
        // are 8, 14 and 11 high.
        const int height = (box.height - 6) * bars[i] / 100;
        raster.Fill(Box{box.x + 3 + i * (width + 1), box.Bottom() - 3 - height, width, height}, kAccent);
    }
}

}  // namespace

void DrawBadgePicture(int variant, Raster& raster) {
    const Box face = raster.Whole().Inset(1);
    raster.Fill(face, (variant & kBadgeSelected) != 0 ? kSelected : kPaleGrey);
    raster.Frame(face, 1, kInk);
    const Box inside = face.Inset(4);
    // With an inside 50 wide, the main area takes 30, a gap 3 and the sign the remaining 17.
    const Box left{inside.x, inside.y, inside.width * 3 / 5, inside.height};
    const Box sign{left.Right() + 3, inside.y + 4, inside.Right() - left.Right() - 3, inside.height - 8};
    // The selected bit only chooses the face colour above; masking it off lets both states share a
    // picture. An unknown variant keeps the bare face.
    switch (variant & ~kBadgeSelected) {
    case kAccountBadge:
        DrawLedger(Box{inside.x + inside.width / 4, inside.y, inside.width / 2, inside.height}, raster);
        break;
    case kAddKeyBadge:
        DrawKey(left, raster);
        DrawPlus(sign, raster);
        break;
    case kAutoPrintBadge:
        DrawPrinter(left, raster);
        raster.Triangle(sign.x + 2, sign.y, sign.x + 2, sign.Bottom() - 1, sign.Right() - 1, sign.y + sign.height / 2,
                        kGreen);
        break;
    case kFoundBadge:
        DrawKey(left, raster);
        DrawTick(sign, raster);
        break;
    case kOkBadge: DrawTick(Box{inside.x + inside.width / 3, inside.y, inside.width / 3, inside.height}, raster); break;
    case kNotFoundBadge:
        DrawKey(left, raster);
        DrawCross(sign, raster);
        break;
    case kQueryBadge:
        DrawKey(left, raster);
        DrawMagnifier(sign, raster);
        break;
    case kUserBadge:
        // The user gets a square as wide as the inside is high; the key takes what is left after a
        // gap of 2.
        DrawUser(Box{inside.x, inside.y, inside.height, inside.height}, raster);
        DrawKey(Box{inside.x + inside.height + 2, inside.y + 4, inside.width - inside.height - 2, inside.height - 8},
                raster);
        break;
    }
}

}  // namespace ui_resources
