#include "resources/tools/ui_pictures.h"

#include <algorithm>
#include <vector>

#include "resources/tools/badge_pictures.h"
#include "resources/tools/cover_pictures.h"
#include "resources/tools/fold_pictures.h"
#include "resources/tools/palette.h"
#include "resources/tools/sheet_figures.h"

namespace ui_resources {

namespace {

using Lines = std::vector<std::string>;

constexpr int kShadowOffset = 3;

bool Horizontal(const Raster& raster) { return raster.Width() >= raster.Height(); }
int LongSide(const Raster& raster) { return std::max(raster.Width(), raster.Height()); }
int ShortSide(const Raster& raster) { return std::min(raster.Width(), raster.Height()); }

// A point `along` pixels down the long axis and `across` pixels over the
// short one, for strips that are drawn alike lying or standing.
struct StripPoint {
    int x;
    int y;
};
StripPoint OnStrip(const Raster& raster, int along, int across) {
    return Horizontal(raster) ? StripPoint{along, across} : StripPoint{across, along};
}

void StripLine(Raster& raster, int along0, int across0, int along1, int across1, int thickness, Colour colour) {
    const StripPoint a = OnStrip(raster, along0, across0);
    const StripPoint b = OnStrip(raster, along1, across1);
    raster.Line(a.x, a.y, b.x, b.y, thickness, colour);
}

void DrawPlainSheet(Raster& raster, const Box& box) {
    raster.Fill(box, kWhite);
    raster.Frame(box, 1, kInk);
}

// A blank sheet with a thin dark border and a drop shadow.
void DrawSheet(Raster& raster) {
    const Box whole = raster.Whole();
    const Box sheet{0, 0, whole.width - kShadowOffset, whole.height - kShadowOffset};
    raster.Fill(Box{kShadowOffset, kShadowOffset, sheet.width, sheet.height}, kShadow);
    DrawPlainSheet(raster, sheet);
}

void DrawSheetWithMargins(Raster& raster) {
    DrawSheet(raster);
    const Box sheet{0, 0, raster.Width() - kShadowOffset, raster.Height() - kShadowOffset};
    raster.DashedFrame(sheet.Inset(9), 3, kTextLine);
}

// The turned-down triangle in the half of the square towards the sheet's
// middle: the three corners of the square other than the sheet's corner.
void DrawFoldedCorner(Raster& raster, int corner) {
    const int last = raster.Width() - 1;
    const int xs[] = {0, last, 0, last};
    const int ys[] = {0, 0, last, last};
    int points[3][2];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        if (i != corner) {
            points[n][0] = xs[i];
            points[n][1] = ys[i];
            ++n;
        }
    }
    raster.Triangle(points[0][0], points[0][1], points[1][0], points[1][1], points[2][0], points[2][1], kPaleGrey);
    // The fold runs between the two corners next to the sheet's corner.
    const int ax = xs[corner ^ 1];
    const int ay = ys[corner ^ 1];
    const int bx = xs[corner ^ 2];
    const int by = ys[corner ^ 2];
    raster.Line(ax, ay, bx, by, 1, kInk);
}

// A digit of seven segments, outlined in white, in the picture's middle:
// the preview joins the digits of a number so that they overlap by 14
// pixels, and the digit keeps half of that and a gap free at either side.
void DrawDigit(Raster& raster, const Lines& caption) {
    enum Segment {
        kTop = 1,
        kUpperRight = 2,
        kLowerRight = 4,
        kBottom = 8,
        kLowerLeft = 16,
        kUpperLeft = 32,
        kMiddle = 64
    };
    constexpr int kSegments[] = {
        kTop | kUpperRight | kLowerRight | kBottom | kLowerLeft | kUpperLeft,
        kUpperRight | kLowerRight,
        kTop | kUpperRight | kMiddle | kLowerLeft | kBottom,
        kTop | kUpperRight | kMiddle | kLowerRight | kBottom,
        kUpperLeft | kMiddle | kUpperRight | kLowerRight,
        kTop | kUpperLeft | kMiddle | kLowerRight | kBottom,
        kTop | kUpperLeft | kMiddle | kLowerLeft | kLowerRight | kBottom,
        kTop | kUpperRight | kLowerRight,
        kTop | kUpperRight | kLowerRight | kBottom | kLowerLeft | kUpperLeft | kMiddle,
        kTop | kUpperRight | kLowerRight | kBottom | kUpperLeft | kMiddle,
    };
    if (caption.empty() || caption.front().size() != 1) return;
    const int digit = caption.front()[0] - '0';
    if (digit < 0 || digit > 9) return;
    constexpr int kStroke = 4;
    constexpr int kSideFree = 8;
    const int left = kSideFree + kStroke / 2;
    const int right = raster.Width() - 1 - kSideFree - kStroke / 2;
    const int top = 4 + kStroke / 2;
    const int bottom = raster.Height() - 5 - kStroke / 2;
    const int middle = (top + bottom) / 2;
    const int bits = kSegments[digit];
    // A one stands in the middle of its narrower picture.
    const int x0 = digit == 1 ? (left + right) / 2 : left;
    const int x1 = digit == 1 ? x0 : right;
    const struct {
        int bit, ax, ay, bx, by;
    } strokes[] = {
        {kTop, x0, top, x1, top},          {kUpperRight, x1, top, x1, middle},   {kLowerRight, x1, middle, x1, bottom},
        {kBottom, x0, bottom, x1, bottom}, {kLowerLeft, x0, middle, x0, bottom}, {kUpperLeft, x0, top, x0, middle},
        {kMiddle, x0, middle, x1, middle},
    };
    const struct {
        Colour colour;
        int thickness;
    } passes[] = {{kWhite, kStroke + 2}, {kDigitRed, kStroke}};
    for (const auto& pass : passes) {
        for (const auto& s : strokes)
            if (bits & s.bit) raster.Line(s.ax, s.ay, s.bx, s.by, pass.thickness, pass.colour);
        // The one's flag, so that it reads as a digit and not as a bar.
        if (digit == 1) raster.Line(x0 - 5, top + 5, x0, top, pass.thickness, pass.colour);
    }
}

// The part of a page's share that its cell of an image-shift page's
// content area holds: the cells are up to a seventh smaller than the
// pictures, whose content keeps 15 percent off each side.
Box ShiftedContentArea(const Raster& raster) {
    const int side = (raster.Width() * 15 + 99) / 100;
    const int top = (raster.Height() * 15 + 99) / 100;
    return Box{side, top, raster.Width() - 2 * side, raster.Height() - 2 * top};
}

// A picture box above lines of text.
void DrawPageContent(Raster& raster, int variant) {
    const Box area = variant == kShiftedPageContent ? ShiftedContentArea(raster) : raster.Whole().Inset(2);
    const Box picture{area.x, area.y, area.width, area.height * 2 / 5};
    raster.Fill(picture, kPaleAccent);
    raster.Frame(picture, 1, kInk);
    raster.Line(picture.x, picture.Bottom() - 1, picture.x + picture.width / 3, picture.y + picture.height / 3, 1,
                kInk);
    raster.Line(picture.x + picture.width / 3, picture.y + picture.height / 3, picture.Right() - 1,
                picture.Bottom() - 1, 1, kInk);
    const int spacing = std::max(3, area.height / 12);
    int row = 0;
    for (int y = picture.Bottom() + spacing; y + 1 < area.Bottom(); y += spacing, ++row) {
        const int length = row % 3 == 2 ? area.width * 2 / 3 : area.width;
        raster.Fill(Box{area.x, y, length, std::max(1, spacing / 3)}, kTextLine);
    }
}

void DrawPunchHoles(Raster& raster, int holes) {
    const int radius = std::max(2, ShortSide(raster) / 2 - 3);
    for (int i = 1; i <= holes; ++i) {
        const StripPoint centre = OnStrip(raster, LongSide(raster) * i / (holes + 1), ShortSide(raster) / 2);
        raster.Disc(centre.x, centre.y, radius, kMetal);
    }
}

void DrawMultiPunch(Raster& raster) {
    const int depth = ShortSide(raster) - 4;
    for (int along = 4; along + 3 < LongSide(raster) - 2; along += 8) {
        const StripPoint corner = OnStrip(raster, along, 2);
        raster.Fill(Horizontal(raster) ? Box{corner.x, corner.y, 3, depth} : Box{corner.x, corner.y, depth, 3}, kMetal);
    }
}

void DrawCornerStaple(Raster& raster, int atEnd) {
    const int across = ShortSide(raster);
    const int start = atEnd != 0 ? LongSide(raster) - across - 4 : 4;
    StripLine(raster, start, across - 2, start + across - 3, 1, 2, kMetal);
}

// A straight staple of `length` pixels centred on `centre` along the strip.
void DrawStaple(Raster& raster, int centre, int length) {
    const int across = ShortSide(raster) / 2;
    StripLine(raster, centre - length / 2, across, centre + length / 2, across, 3, kMetal);
}

void DrawTwoStaples(Raster& raster, int spacing) {
    const int distances[] = {15, 25, 35};
    const int offset = LongSide(raster) * distances[std::clamp(spacing, 0, 2)] / 100;
    const int middle = LongSide(raster) / 2;
    DrawStaple(raster, middle - offset, 20);
    DrawStaple(raster, middle + offset, 20);
}

void DrawFourStaples(Raster& raster) {
    for (int i = 1; i <= 4; ++i) DrawStaple(raster, LongSide(raster) * i / 5, 20);
}

void DrawRingBinding(Raster& raster) {
    const int radius = ShortSide(raster) / 2 - 1;
    for (int along = radius + 2; along + radius < LongSide(raster); along += 2 * radius + 3) {
        const StripPoint centre = OnStrip(raster, along, ShortSide(raster) / 2);
        raster.Ring(centre.x, centre.y, radius, 2, kMetal);
    }
}

// One small sheet per sign of the pattern: a digit is a page with its
// number, F and G the first and second page of a form laid over a page,
// and a dot stands for more of the sheet before it.
void DrawFormOverlay(const Box& sheet, Colour colour, Raster& raster) {
    const Box form = sheet.Inset(3);
    raster.Frame(form, 1, colour);
    raster.Fill(Box{form.x, form.y, form.width, std::max(2, form.height / 5)}, colour);
    raster.Fill(Box{form.x, form.y + form.height / 2, form.width, 1}, colour);
}

void DrawEllipsis(const Box& slot, Raster& raster) {
    const int y = slot.y + slot.height / 2;
    const int radius = std::max(1, slot.width / 14);
    for (int i = 1; i <= 3; ++i) raster.Disc(slot.x + slot.width * i / 4, y, radius, kInk);
}

void DrawSheetRow(Raster& raster, const Lines& pattern) {
    const std::string signs = pattern.empty() ? std::string() : pattern.front();
    if (signs.empty()) return;
    const Box area = raster.Whole().Inset(3);
    const int count = static_cast<int>(signs.size());
    const int step = area.width / count;
    for (int i = 0; i < count; ++i) {
        const char sign = signs[static_cast<std::size_t>(i)];
        const Box sheet{area.x + i * step + 1, area.y, step - 3, area.height};
        if (sign == '.') {
            DrawEllipsis(sheet, raster);
            continue;
        }
        DrawPlainSheet(raster, sheet);
        if (sign == 'F' || sign == 'G') DrawFormOverlay(sheet, sign == 'F' ? kAccent : kWarm, raster);
        else raster.Text({std::string(1, sign)}, sheet.Inset(2), 3, kInk);
    }
}

void DrawTray(Raster& raster) {
    const Box whole = raster.Whole();
    const Box sheet{whole.width / 5, whole.height / 5, whole.width * 3 / 5, whole.height * 3 / 5};
    DrawPlainSheet(raster, sheet);
    const Box tray = whole.Inset(whole.width / 10);
    raster.Frame(tray, 4, kMetal);
}

void DrawFeedArrow(Raster& raster) {
    const int middle = raster.Width() / 2;
    const int top = raster.Height() / 4;
    raster.Triangle(middle, top, middle - 30, top + 40, middle + 30, top + 40, kAccent);
    raster.Fill(Box{middle - 10, top + 40, 20, raster.Height() / 3}, kAccent);
}

void DrawGreySheet(Raster& raster) {
    const Box whole = raster.Whole();
    raster.Fill(Box{whole.width / 5, whole.height / 5, whole.width * 3 / 5, whole.height * 3 / 5}, kTranslucentGrey);
}

// An arrow near the edge it points to, and the mark of the side it is
// for beside its head, off the sheet that the preview draws in the middle:
// the front's mark right of an up or down arrow and below a left or right
// one, the back's on the other side, so that the two sides' arrows of one
// direction never draw their marks over each other.
void DrawShiftArrow(Raster& raster, int variant) {
    const int w = raster.Width();
    const int h = raster.Height();
    const int head = 18;
    const int direction = variant % 4;
    const bool back = variant >= 4;
    constexpr int kLabelWidth = 16;
    constexpr int kLabelHeight = 20;
    Box label{};
    switch (direction) {
    case 0:
    case 1: {
        const int tipY = direction == 0 ? 4 : h - 5;
        const int baseY = direction == 0 ? 4 + head : h - 5 - head;
        raster.Triangle(w / 2, tipY, w / 2 - head, baseY, w / 2 + head, baseY, kAccent);
        const int labelX = back ? w / 2 - head - 4 - kLabelWidth : w / 2 + head + 4;
        label = Box{labelX, (tipY + baseY) / 2 - kLabelHeight / 2, kLabelWidth, kLabelHeight};
        break;
    }
    default: {
        const int tipX = direction == 2 ? 4 : w - 5;
        const int baseX = direction == 2 ? 4 + head : w - 5 - head;
        raster.Triangle(tipX, h / 2, baseX, h / 2 - head, baseX, h / 2 + head, kAccent);
        // Hard at the edge: a shifted sheet reaches close to it.
        constexpr int kEdgeLabelWidth = 16;
        const int labelX = direction == 2 ? 1 : w - 1 - kEdgeLabelWidth;
        const int labelY = back ? h / 2 - head - 3 - kLabelHeight : h / 2 + head + 3;
        label = Box{labelX, labelY, kEdgeLabelWidth, kLabelHeight};
        break;
    }
    }
    DrawSideMark(label, back, raster);
}

// Sheets lying loose, for no binding: each sheet a little apart.
void DrawLooseSheets(Raster& raster) {
    const Box area = raster.Whole().Inset(3);
    const Box sheet{area.x, area.y, area.width * 2 / 3, area.height * 3 / 4};
    const int dx = (area.width - sheet.width) / 2;
    const int dy = (area.height - sheet.height) / 2;
    for (int i = 2; i >= 0; --i)
        DrawPlainSheet(raster, Box{sheet.x + i * dx, sheet.y + i * dy, sheet.width, sheet.height});
}

void DrawRefresh(Raster& raster) {
    const int middle = raster.Width() / 2;
    raster.Ring(middle, middle, middle - 2, 2, kAccent);
    raster.Triangle(middle, 0, middle + 5, 3, middle, 6, kAccent);
}

void DrawDownArrow(Raster& raster) {
    const int w = raster.Width();
    raster.Triangle(3, w / 3, w - 4, w / 3, w / 2, w * 2 / 3 + 1, kBlack);
}

void DrawCheckMark(Raster& raster) {
    const int w = raster.Width();
    raster.Line(3, w / 2, w * 2 / 5, w - 5, 3, kGreen);
    raster.Line(w * 2 / 5, w - 5, w - 4, 4, 3, kGreen);
}

void DrawCrossMark(Raster& raster) {
    const int w = raster.Width();
    raster.Line(4, 4, w - 5, w - 5, 3, kRed);
    raster.Line(w - 5, 4, 4, w - 5, 3, kRed);
}

void DrawWarning(Raster& raster) {
    const int w = raster.Width();
    raster.Triangle(w / 2, 1, 1, w - 2, w - 2, w - 2, kYellow);
    raster.Text({"!"}, Box{0, 5, w, w - 7}, 1, kBlack);
}

void DrawPageButton(Raster& raster, int state, Pictogram pictogram) {
    const Box face = raster.Whole();
    raster.Fill(face, state == 1 ? kSelected : kPaleGrey);
    raster.Frame(face, state == 2 ? 2 : 1, state == 2 ? kFocus : kTextLine);
    DrawPictogram(pictogram, face.Inset(5), raster);
}

void DrawNavigationArrow(Raster& raster, int variant) {
    const Box face = raster.Whole();
    const Colour ink = variant % 2 == 1 ? kDisabled : kInk;
    raster.Frame(face, 1, kTextLine);
    const int middle = face.height / 2;
    const int left = 4;
    const int right = face.width - 5;
    if (variant < 2) raster.Triangle(left, middle, right, middle - 8, right, middle + 8, ink);
    else raster.Triangle(right, middle, left, middle - 8, left, middle + 8, ink);
}

// The about page stands the banner on its bottom edge and sets its texts
// on white over the banner's lower part, which grows with the height of
// those texts; a page of the dialog's own size shows the top 190 pixels
// and cuts the banner off at the right beyond 600. The drawing keeps to
// that corner; the rest is plain.
void DrawLogo(Raster& raster, const Lines& caption) {
    constexpr int kShownWidth = 600;
    constexpr int kBandTop = 20;
    constexpr int kBandHeight = 170;
    const Box face = raster.Whole();
    raster.Fill(face, kPaleBand);
    raster.Fill(Box{0, 0, face.width, kBandTop}, kSelected);
    raster.Fill(Box{0, kBandTop, face.width, 4}, kAccent);
    raster.Fill(Box{0, kBandTop + kBandHeight - 4, face.width, 4}, kAccent);
    const int figure = kBandHeight - 50;
    DrawPictogram(Pictogram::Configuration, Box{30, kBandTop + 25, figure, figure}, raster);
    const int textLeft = 30 + figure + 30;
    raster.Text(caption, Box{textLeft, kBandTop + 25, std::min(face.width, kShownWidth) - textLeft, figure}, 5,
                kAccent);
}

}  // namespace

void DrawPicture(Picture picture, int variant, const std::string& caption, Raster& raster) {
    const Lines lines = CaptionLines(caption);
    switch (picture) {
    case Picture::Sheet: DrawSheet(raster); break;
    case Picture::SheetWithMargins: DrawSheetWithMargins(raster); break;
    case Picture::Canvas: break;
    case Picture::FoldedCorner: DrawFoldedCorner(raster, variant); break;
    case Picture::Digit: DrawDigit(raster, lines); break;
    case Picture::PageContent: DrawPageContent(raster, variant); break;
    case Picture::PunchHoles: DrawPunchHoles(raster, variant); break;
    case Picture::MultiPunch: DrawMultiPunch(raster); break;
    case Picture::CornerStaple: DrawCornerStaple(raster, variant); break;
    case Picture::TwoStaples: DrawTwoStaples(raster, variant); break;
    case Picture::FourStaples: DrawFourStaples(raster); break;
    case Picture::RingBinding: DrawRingBinding(raster); break;
    case Picture::SheetRow: DrawSheetRow(raster, lines); break;
    case Picture::FoldInside: DrawFoldPicture(static_cast<FoldShape>(variant), true, raster); break;
    case Picture::FoldOutside: DrawFoldPicture(static_cast<FoldShape>(variant), false, raster); break;
    case Picture::Tray: DrawTray(raster); break;
    case Picture::FeedArrow: DrawFeedArrow(raster); break;
    case Picture::GreySheet: DrawGreySheet(raster); break;
    case Picture::ShiftArrow: DrawShiftArrow(raster, variant); break;
    case Picture::CoverSheet: DrawCoverPicture(variant, raster); break;
    case Picture::BoundBook: DrawBindingCoverPicture(variant, raster); break;
    case Picture::LooseSheets: DrawLooseSheets(raster); break;
    case Picture::Refresh: DrawRefresh(raster); break;
    case Picture::Badge: DrawBadgePicture(variant, raster); break;
    case Picture::DownArrow: DrawDownArrow(raster); break;
    case Picture::CheckMark: DrawCheckMark(raster); break;
    case Picture::CrossMark: DrawCrossMark(raster); break;
    case Picture::Warning: DrawWarning(raster); break;
#define UI_PICTOGRAM_CASE(name) \
    case Picture::name##Button: DrawPageButton(raster, variant, Pictogram::name); break;
        UI_PICTOGRAMS(UI_PICTOGRAM_CASE)
#undef UI_PICTOGRAM_CASE
    case Picture::NavigationArrow: DrawNavigationArrow(raster, variant); break;
    case Picture::Logo: DrawLogo(raster, lines); break;
    }
}

}  // namespace ui_resources
