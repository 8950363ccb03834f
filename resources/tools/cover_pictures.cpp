/*
 * Draws two kinds of cover picture into a raster, each chosen by the bits of an integer variant.
 * The first lays two equal sheets over each other, shifted diagonally, and paints the farther one
 * first so that the nearer hides part of it. The second splits one box into back, spine and front
 * and then prints blocks on them. All boxes are worked out from the raster's size, and nothing is
 * kept between calls.
 */
#include "resources/tools/cover_pictures.h"

#include <algorithm>

#include "resources/tools/palette.h"
#include "resources/tools/sheet_figures.h"

namespace ui_resources {

namespace {

// A row is drawn only if both its pixels fit, and each third row is two thirds long. With height
// 20 and step 6 the rows start at 0, 6, 12 and 18, the third being short. The step must be
// positive, or the loop does not end.
void DrawTextLines(const Box& area, int step, Colour colour, Raster& raster) {
    int row = 0;
    for (int y = area.y; y + 2 <= area.Bottom(); y += step, ++row) {
        const int length = row % 3 == 2 ? area.width * 2 / 3 : area.width;
        raster.Fill(Box{area.x, y, length, 2}, colour);
    }
}

void DrawBodySheet(const Box& sheet, bool duplex, Raster& raster) {
    constexpr int kCorner = 12;
    if (duplex) DrawSheetWithTurnedCorner(sheet, kCorner, kWhite, true, raster);
    else {
        raster.Fill(sheet, kWhite);
        raster.Frame(sheet, 1, kSheetEdge);
    }
    // The corner's height is left free on single-sided sheets too, so both kinds carry the same
    // lines.
    DrawTextLines(Box{sheet.x + 5, sheet.y + 8, sheet.width - 10, sheet.height - 16 - kCorner}, 6, kTextLine, raster);
}

void DrawCoverSheet(const Box& cover, int kind, Raster& raster) {
    if (kind == kNoCover) return raster.DashedFrame(cover, 3, kTextLine);
    raster.Fill(cover, kPaleAccent);
    raster.Frame(cover, 1, kAccent);
    if (kind == kPrintedCover)
        DrawTextLines(Box{cover.x + 5, cover.y + 8, cover.width - 10, cover.height - 16}, 6, kAccent, raster);
}

// The post inserter above the cover: a tray holding a sheet, and the
// cover's way down from it.
void DrawInserter(const Box& area, Raster& raster) {
    const int middle = area.x + area.width / 2;
    const Box tray{middle - 14, area.y, 28, 8};
    raster.Fill(Box{tray.x + 3, tray.y + 2, tray.width - 6, 3}, kPaleAccent);
    raster.Line(tray.x, tray.Bottom() - 1, tray.Right() - 1, tray.Bottom() - 1, 2, kMetal);
    raster.Line(tray.x, tray.y, tray.x, tray.Bottom() - 1, 2, kMetal);
    raster.Line(tray.Right() - 1, tray.y, tray.Right() - 1, tray.Bottom() - 1, 2, kMetal);
    // In an area 18 high the shaft runs from 9 to 14 and the head from 13 to 17, so they overlap
    // without a gap.
    raster.Line(middle, tray.Bottom() + 1, middle, area.Bottom() - 4, 2, kAccent);
    raster.Triangle(middle - 4, area.Bottom() - 5, middle + 4, area.Bottom() - 5, middle, area.Bottom() - 1, kAccent);
}

}  // namespace

// The cover page's preview panel is 100 pixels high and shows the
// picture's middle: the drawing keeps to it.
void DrawCoverPicture(int variant, Raster& raster) {
    constexpr int kShownHeight = 96;
    constexpr int kInserterHeight = 18;
    constexpr int kOffset = 12;
    // A raster 200 high gives top 52; one lower than 96 starts at 0 and the figure shrinks with
    // it.
    const int top = std::max(0, (raster.Height() - kShownHeight) / 2);
    Box figure{2, top, raster.Width() - 4, std::min(kShownHeight, raster.Height()) - 2};
    if (variant & kCoverFromInserter) {
        DrawInserter(Box{figure.x, figure.y, figure.width, kInserterHeight}, raster);
        figure = Box{figure.x, figure.y + kInserterHeight, figure.width, figure.height - kInserterHeight};
    }
    const Box near{figure.x, figure.y, figure.width - kOffset, figure.height - kOffset};
    const Box far{figure.x + kOffset, figure.y + kOffset, near.width, near.height};
    // The mask strips the flags before kinds are compared: 22 is 16 + 4 + 2, a printed back cover
    // with a duplex body.
    const int kind = variant & kCoverKind;
    const bool duplex = (variant & kDuplexBody) != 0;
    if (variant & kBackCover) {
        DrawCoverSheet(far, kind, raster);
        DrawBodySheet(near, duplex, raster);
    } else {
        DrawBodySheet(far, duplex, raster);
        DrawCoverSheet(near, kind, raster);
    }
}

// The cover laid open, outside up: back, spine and front, with the page
// pictures printed on it; a printed cover turns its front's corner to show
// whether its inside is printed as well.
void DrawBindingCoverPicture(int variant, Raster& raster) {
    const int pages = variant & kBindingPages;
    const Box cover = raster.Whole().Inset(12);
    const int spineWidth = cover.width / 9;
    const int panelWidth = (cover.width - spineWidth) / 2;
    const Box back{cover.x, cover.y, panelWidth, cover.height};
    const Box spine{back.Right(), cover.y, spineWidth, cover.height};
    // The front takes what the divisions leave over: a cover 176 wide has a spine of 19, a back of
    // 78 and a front of 79.
    const Box front{spine.Right(), cover.y, cover.Right() - spine.Right(), cover.height};
    // One pixel wider than its two parts, so that its right frame line falls on the front's first
    // column instead of doubling the line there.
    const Box backAndSpine{back.x, back.y, back.width + spine.width + 1, back.height};
    raster.Fill(backAndSpine, kWhite);
    raster.Frame(backAndSpine, 1, kSheetEdge);
    if (pages > 0) DrawSheetWithTurnedCorner(front, 22, kWhite, (variant & kBindingDuplex) != 0, raster);
    else {
        raster.Fill(front, kWhite);
        raster.Frame(front, 1, kSheetEdge);
    }
    raster.Fill(Box{spine.x, spine.y + 1, 1, spine.height - 2}, kTextLine);
    raster.Fill(Box{spine.Right() - 1, spine.y + 1, 1, spine.height - 2}, kTextLine);
    const auto printPage = [&raster](const Box& panel) {
        // The margin shrinks on narrow panels, so that the page keeps about half the panel's
        // width.
        const Box page = panel.Inset(std::min(10, panel.width / 4));
        raster.Fill(Box{page.x, page.y, page.width, page.height / 3}, kPaleAccent);
        DrawTextLines(Box{page.x, page.y + page.height / 3 + 6, page.width, page.height * 2 / 3 - 32}, 6, kAccent,
                      raster);
    };
    if (pages >= 1) printPage(front);
    if (pages >= 2) printPage(back);
    if (pages >= 3) raster.Fill(spine.Inset(4), kPaleAccent);
}

}  // namespace ui_resources
