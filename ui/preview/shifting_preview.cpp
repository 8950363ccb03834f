// The image-shift picture: the sheet, the printed page moved by the signs
// of the shift settings, the back page peeking out behind the sheet for
// 2-sided printing, and arrows for the shift directions.
#include "ui/preview/shifting_preview.h"

#include <string>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "ui/preview/image_operations.h"
#include "ui/preview/preview_caches.h"
#include "ui/preview/preview_images.h"
#include "ui/preview/print_preview.h"
#include "ui/preview/print_preview_plan.h"

namespace kestrum {

namespace {

namespace field = settings::field;
namespace values = settings::values;

// Gives -1, 0 or 1, so only the direction of a shift reaches the picture: settings of 5 and 50
// move the page equally far.
int Sign(std::int32_t value) { return (value > 0) - (value < 0); }

// The page contents and steps by cell count: t and o the horizontal and
// vertical step of a shifted page, m the back page's margin.
struct ShiftContentRow {
    // Chosen by the sheet's orientation, not by the picture's own suffix: with two, six or eight
    // cells a portrait sheet takes the picture ending in L, with the other counts the one ending
    // in P.
    const char* portraitSheetContent;
    const char* landscapeSheetContent;
    ContentGrid grid;
    // Divides the base step, so more cells give a smaller step; the extras are added after the
    // division and keep the step above zero even when it truncates to 0 (13 / 16).
    int stepDivisor;
    int horizontalExtra, verticalExtra, backMargin;
};

// One cell, then the N-up pairs 1-2 (and every layout), 3-4, 5-6, 7-8, 9-10, 11-12.
constexpr ShiftContentRow kShiftContent[] = {
    {"SHIFTING_IMG_CONTENT_1_1_P", "SHIFTING_IMG_CONTENT_1_1_L", ContentGrid::kOne, 1, 0, 0, 3},
    {"SHIFTING_IMG_CONTENT_1_2_L", "SHIFTING_IMG_CONTENT_1_2_P", ContentGrid::kTwo, 2, 3, 1, 2},
    {"SHIFTING_IMG_CONTENT_1_4_P", "SHIFTING_IMG_CONTENT_1_4_L", ContentGrid::kFour, 4, 3, 2, 2},
    {"SHIFTING_IMG_CONTENT_1_8_L", "SHIFTING_IMG_CONTENT_1_8_P", ContentGrid::kSix, 6, 3, 1, 1},
    {"SHIFTING_IMG_CONTENT_1_8_L", "SHIFTING_IMG_CONTENT_1_8_P", ContentGrid::kEight, 8, 3, 1, 0},
    {"SHIFTING_IMG_CONTENT_1_8_P", "SHIFTING_IMG_CONTENT_1_8_L", ContentGrid::kNine, 9, 3, 1, 0},
    {"SHIFTING_IMG_CONTENT_1_16_P", "SHIFTING_IMG_CONTENT_1_16_L", ContentGrid::kSixteen, 16, 4, 2, 0},
};

// A layout takes precedence over N-up and always uses the two-cell row. Otherwise the pair index
// selects the row directly, so the table must keep its seven rows in the order of NUpPairIndex.
const ShiftContentRow& ContentRow(const settings::CoreData& record) {
    const std::uint8_t nUp = settings::Get<field::NUpCount>(record);
    if (settings::Get<field::Layout>(record) != values::Layout::kNone) return kShiftContent[1];
    return kShiftContent[NUpPairIndex(nUp)];
}

// "SHIFTING_IMG_A", P or L for the sheet, F or B for front or back, and
// the direction T, B, L or R.
std::string ArrowName(bool portrait, char face, char direction) {
    // The std::string comes first so that each char is appended as text; a portrait front arrow
    // pointing up gives "SHIFTING_IMG_APFT".
    return std::string("SHIFTING_IMG_A") + (portrait ? 'P' : 'L') + face + direction;
}

// Arrows for a vertical direction (negative up) and then a horizontal one
// (positive left).
std::vector<std::string> Arrows(bool portrait, char face, int vertical, int horizontalLeft) {
    // A direction of 0 adds no arrow, so the list holds between none and two names.
    std::vector<std::string> arrows;
    if (vertical != 0) arrows.push_back(ArrowName(portrait, face, vertical < 0 ? 'T' : 'B'));
    if (horizontalLeft != 0) arrows.push_back(ArrowName(portrait, face, horizontalLeft > 0 ? 'L' : 'R'));
    return arrows;
}

struct Signs {
    int h, v, hb, vb;
};

Signs ShiftSigns(const settings::CoreData& record) {
    return {Sign(settings::Get<field::HorizontalShift>(record)), Sign(settings::Get<field::VerticalShift>(record)),
            Sign(settings::Get<field::HorizontalShiftBack>(record)),
            Sign(settings::Get<field::VerticalShiftBack>(record))};
}

void DrawArrows(const std::vector<std::string>& arrows, wxImage& canvas) {
    for (const std::string& arrow : arrows)
        DrawContentInRect(PreviewImage(arrow.c_str()), canvas, wxRect(0, 0, canvas.GetWidth(), canvas.GetHeight()));
}

wxImage WhiteCanvas(const wxSize& size) {
    // An empty size gives an invalid image, since there are no pixels to fill.
    if (size.x <= 0 || size.y <= 0) return wxImage();
    wxImage canvas(size.x, size.y, false);
    canvas.SetRGB(wxRect(0, 0, size.x, size.y), 255, 255, 255);
    // Adds an opaque alpha channel to the white canvas.
    canvas.InitAlpha();
    return canvas;
}

// Paints back to front, so the order of the calls decides what hides what: the sheet goes over the
// back page and its arrows, and the front page and its arrows go on top.
wxImage ComposeShiftingPicture(const settings::CoreData& record) {
    const ShiftingPlan plan = PlanShiftingPreview(record);
    wxImage canvas = WhiteCanvas(plan.canvas);
    wxImage page = PreviewImage(plan.pageImage);
    // The thumbnails must be on the page before it is first drawn, because the same page picture
    // serves as both back and front.
    DrawContentGrid(plan.grid, PreviewImage(plan.contentImage), page, plan.portrait, plan.content);
    DrawArrows(plan.backArrows, canvas);
    if (plan.backPage) DrawContentInRect(page, canvas, *plan.backPage);
    DrawContentInRect(PreviewImage(plan.sheetImage), canvas, wxRect(wxPoint(0, 0), plan.canvas));
    DrawContentInRect(page, canvas, plan.frontPage);
    DrawArrows(plan.frontArrows, canvas);
    return canvas;
}

}  // namespace

ShiftingPlan PlanShiftingPreview(const settings::CoreData& record) {
    ShiftingPlan plan;
    plan.portrait = !PreviewSheetLandscape(record);
    plan.canvas = PrintPreviewTargetImage(!plan.portrait).GetSize();
    plan.sheetImage = plan.portrait ? "SHIFTING_IMG_PORTRAIT" : "SHIFTING_IMG_LANDSCAPE";
    plan.pageImage = plan.portrait ? "SHIFTING_IMG_PORTRAITLINES" : "SHIFTING_IMG_LANDSCAPELINES";
    const ShiftContentRow& row = ContentRow(record);
    plan.contentImage = plan.portrait ? row.portraitSheetContent : row.landscapeSheetContent;
    plan.grid = row.grid;
    // Measured on the sheet picture but used to place thumbnails in the page picture, so both
    // pictures must share the same coordinates.
    plan.content = PreviewContentRect(PreviewImage(plan.sheetImage), settings::Get<field::Layout>(record),
                                      settings::Get<field::NUpCount>(record));

    const int stepBase = plan.portrait ? 16 : 13;
    // Integer division: four cells on a portrait sheet give t = 16 / 4 + 3 = 7 and o = 16 / 4 + 2
    // = 6; six on a landscape sheet give t = 13 / 6 + 3 = 5 and o = 13 / 6 + 1 = 3.
    const int t = stepBase / row.stepDivisor + row.horizontalExtra;
    const int o = stepBase / row.stepDivisor + row.verticalExtra;
    const int m = row.backMargin;
    const Signs s = ShiftSigns(record);
    const int dx = t * s.h;
    const int dy = o * s.v;
    const bool shifted = settings::Get<field::ImageShiftType>(record) != values::ImageShiftType::kOff;
    const bool duplex = settings::Get<field::Duplex>(record) != 0;
    // The back page moves with the front unless the back has its own shift settings.
    int bx = dx;
    int by = dy;
    if (shifted && duplex) {
        const bool separateBack = settings::Get<field::ShiftFrontBack>(record) == 1;
        // With separate back settings, top binding reverses both back directions.
        const int k = separateBack && settings::Get<field::Binding>(record) == values::Binding::kTop ? -1 : 1;
        if (separateBack) {
            // The horizontal sign is opposite to the front's: with k = 1 and hb = 1 the back page
            // moves left by t, while a front h of 1 moves right.
            bx = -k * t * s.hb;
            by = k * o * s.vb;
            // Arrows counts positive as left, so k * s.hb agrees with the negated bx above; both
            // must change together.
            plan.backArrows = Arrows(plan.portrait, 'B', k * s.vb, k * s.hb);
        } else {
            // The horizontal sign is negated because a positive h moves the page right, whereas
            // Arrows takes positive as left.
            plan.backArrows = Arrows(plan.portrait, 'B', s.v, -s.h);
        }
    }
    const int width = plan.canvas.x;
    const int height = plan.canvas.y;
    if (duplex) plan.backPage = wxRect(m + bx, m + by, width + m + bx, height + m + by);
    plan.frontPage = wxRect(dx, dy, width + dx, height + dy);
    if (shifted) plan.frontArrows = Arrows(plan.portrait, 'F', s.v, -s.h);
    return plan;
}

wxImage BuildShiftingPreview(const settings::CoreData& record, const wxSize& size) {
    // The key must cover every setting the plan reads, or a change would show an old picture. The
    // lambda holds the record by reference, so it must not be kept beyond this call.
    return CachedScaledPicture(ShiftingPreviewCache(), ShiftingPreviewKey(record), size,
                               [&record] { return ComposeShiftingPicture(record); });
}

}  // namespace kestrum
