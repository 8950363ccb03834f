// Painting the print preview's plan: content, strips, numbers and dog-ears
// on three sheets, then the sheets fanned out on the target canvas.
#include "ui/preview/print_preview.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "ui/controls/leaf/resource_images.h"
#include "ui/preview/number_images.h"
#include "ui/preview/preview_caches.h"
#include "ui/preview/preview_images.h"
#include "ui/preview/print_preview_plan.h"

namespace kestrum {

namespace {

namespace field = settings::field;

// Turns the plan that PlanPrintPreview derives from a settings record into one picture.
// ComposePrintPreview hands ComposeSheets to the picture cache under the record's key.
// ComposeSheets draws the thumbnails once, copies that sheet into a SheetStack, and then paints
// strips, numbers and dog-ears before FannedOut lays the sheets over each other. The order
// matters: the dog-ears clear their corners last, and the numbers have by then been moved out of
// those corners, which EarRects works out beforehand. PlacePrintPreviewNumbers goes through the
// same placement without painting.
constexpr int kSheetInset = 9;
// The strips are drawn against the edges of an A4 sheet (1/1000 mm).
constexpr double kReferenceShortEdge = 210000;
constexpr double kReferenceLongEdge = 297000;
// Applied by NumberLayers when the plan sets scaledDown, which happens for the 4 by 4 grid.
constexpr double kSixteenUpNumberScale = 0.75;
constexpr double kDogEarNumberScale = 0.7;

// The inset is taken off both sides, so a sheet 218 pixels wide leaves a rectangle 200 wide.
wxRect InsetRect(const wxImage& sheet) {
    return wxRect(kSheetInset, kSheetInset, sheet.GetWidth() - 2 * kSheetInset, sheet.GetHeight() - 2 * kSheetInset);
}

// Fitting comes first, then paper scaling, then mirroring. The paper scaling compares its result
// with the strip as it is handed over, so a fitted strip keeps at most its fitted thickness. A
// picture that fails to load is returned as it is.
wxImage PreparedStrip(const StripPlan& plan, const settings::CoreData& record, const settings::OutputPaper& paper,
                      const wxImage& firstSheet) {
    wxImage strip = PreviewImage(plan.image);
    if (!strip.IsOk()) return strip;
    if (plan.fittedToSquare) {
        // The square is taken from the shorter side, so the fitted strip has the same size on a
        // portrait and a landscape sheet: 218 by 301 pixels gives a side of 200 either way round.
        const int side = std::min(firstSheet.GetWidth(), firstSheet.GetHeight()) - 2 * kSheetInset;
        strip = ScaleImageToFit(strip, wxSize(side, side));
    }
    // A zero width means there is no paper size to scale to. The height is tested inside
    // ScaleEdgeStripToPaper, so both divisors are covered between the two functions.
    if (plan.scaledToPaper && paper.width != 0) ScaleEdgeStripToPaper(strip, record, paper);
    if (plan.mirrored && strip.IsOk()) strip = strip.Mirror(true);
    return strip;
}

// The whole sheet is the result after the switch, so an area without a case of its own also gets
// the full sheet.
wxRect StripRect(StripArea area, const wxImage& sheet, const wxRect& content) {
    switch (area) {
    case StripArea::kInset: return InsetRect(sheet);
    case StripArea::kContent: return content;
    case StripArea::kWholeSheet: break;
    }
    return wxRect(0, 0, sheet.GetWidth(), sheet.GetHeight());
}

// Each strip is prepared once, measured on the first sheet, and pasted onto all three, blank
// sheets included. This relies on the three sheets having the same size, which holds because they
// all start from the same paper picture.
void PaintStrips(const std::vector<StripPlan>& strips, const settings::CoreData& record, std::array<wxImage, 3>& sheets,
                 const wxRect& content) {
    if (strips.empty()) return;
    const settings::OutputPaper paper = settings::GetOutputPaper(record);
    for (const StripPlan& plan : strips) {
        const wxImage strip = PreparedStrip(plan, record, paper, sheets[0]);
        for (wxImage& sheet : sheets) PasteAligned(strip, sheet, StripRect(plan.area, sheet, content), plan.alignment);
    }
}

// Builds one layer per cell and keeps a layer without an image for a cell that has no number. The
// layer's index is the cell's index, and the list's length later selects the grid, so dropping
// empty entries would shift the numbers into wrong cells.
std::array<std::vector<ImageLayer>, 3> NumberLayers(const NumberingPlan& numbering) {
    std::array<std::vector<ImageLayer>, 3> layers;
    for (std::size_t s = 0; s < 3; ++s) {
        const SheetNumbers& numbers = numbering.fronts[s];
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            // Alignment 0 puts the number at the cell's top left. turnedCells has two entries, so
            // the index test has to come before the lookup in larger grids.
            ImageLayer layer{{}, numbering.centred[s] ? kAlignCentre : 0, i < 2 && numbering.turnedCells[i]};
            if (numbers[i]) {
                layer.image = NumberImage(*numbers[i]);
                if (numbering.scaledDown) layer.image = ScaleImageByFactor(layer.image, kSixteenUpNumberScale);
            }
            layers[s].push_back(std::move(layer));
        }
    }
    return layers;
}

// A corner without the right or bottom flag counts as left or top. On a sheet of 200 by 280, an
// ear of 40 by 30 in the bottom right corner starts at (160, 250).
wxRect EarRect(std::int32_t corner, const wxSize& sheet, const wxSize& ear) {
    const int x = (corner & kAlignRight) ? sheet.GetWidth() - ear.GetWidth() : 0;
    const int y = (corner & kAlignBottom) ? sheet.GetHeight() - ear.GetHeight() : 0;
    return wxRect(x, y, ear.GetWidth(), ear.GetHeight());
}

// The corner each sheet's dog-ear takes; empty on a sheet without one.
std::array<wxRect, 3> EarRects(const PrintPreviewPlan& plan, const wxSize& sheet) {
    // The rectangles start empty, and an empty one makes NumberBoxes leave the numbers where they
    // are. The tests match those of PaintDogEars, so room is kept exactly on the sheets that get
    // an ear.
    std::array<wxRect, 3> ears;
    if (!plan.dogEar) return ears;
    const wxImage& ear = PreviewImage(plan.dogEar->image);
    if (!ear.IsOk()) return ears;
    for (std::size_t s = 0; s < 3; ++s)
        if (plan.dogEar->onSheet[s]) ears[s] = EarRect(plan.traits.earCorner, sheet, ear.GetSize());
    return ears;
}

// A number box that meets the turned corner, moved out of the corner's
// rows (below a top corner, above a bottom one) and under the corner's
// inner edge, where the sheets fanned out behind the first still show;
// empty when it has no room there in its cell, its page's corner being
// turned over it.
wxRect BesideTurnedCorner(wxRect box, const wxRect& cell, const wxRect& corner) {
    // GetBottom and GetRight give the last row and column inside the rectangle, hence the added 1.
    // Below a top corner 30 pixels high the box starts at row 30; above a bottom corner starting
    // at row 250, a box 14 high starts at 236.
    box.y = corner.y == 0 ? corner.GetBottom() + 1 : corner.y - box.height;
    // The box moves sideways only if it does not yet reach far enough under the ear. With a left
    // corner 40 pixels wide, a box 12 wide ends up at x 28 or less, so its right edge stays within
    // the ear's columns.
    box.x = corner.x == 0 ? std::min(box.x, corner.GetRight() + 1 - box.width) : std::max(box.x, corner.x);
    return cell.Contains(box) ? box : wxRect();
}

// The ear with the number of the sheet's back folded into it.
wxImage NumberedEar(const wxImage& ear, const DogEarPlan& plan, std::uint64_t number) {
    wxImage digits = ScaleImageByFactor(NumberImage(number), kDogEarNumberScale);
    if (!digits.IsOk()) return ear;
    digits = digits.Rotate90(plan.numberClockwise);
    // Mirroring along both axes is a half turn, which keeps the width and height that the quarter
    // turn produced.
    if (plan.numberTurned) digits = digits.Mirror(false).Mirror(true);
    // The digits are pasted into a private copy, because the ear picture is shared by all sheets
    // and by later previews.
    wxImage numbered = PrivateCopy(ear);
    PasteAligned(digits, numbered, wxRect(0, 0, ear.GetWidth(), ear.GetHeight()), plan.numberAlignment);
    return numbered;
}

// Clears the corner of each sheet that has an ear before pasting, so that thumbnails, strips and
// paper under the ear do not show through its transparent parts. It therefore has to run after
// everything else painted on the sheets.
void PaintDogEars(const DogEarPlan& plan, std::int32_t corner, std::array<wxImage, 3>& sheets) {
    const wxImage& ear = PreviewImage(plan.image);
    if (!ear.IsOk()) return;
    for (std::size_t s = 0; s < 3; ++s)
        if (plan.onSheet[s]) ClearImageRect(EarRect(corner, sheets[s].GetSize(), ear.GetSize()), sheets[s]);
    for (std::size_t s = 0; s < 3; ++s) {
        if (!plan.onSheet[s]) continue;
        // A sheet can have an ear without a back number, as some adhesive-binding sheets do; it
        // then gets the plain ear.
        const wxImage shown = plan.numbers[s] ? NumberedEar(ear, plan, *plan.numbers[s]) : ear;
        PasteAligned(shown, sheets[s], wxRect(0, 0, sheets[s].GetWidth(), sheets[s].GetHeight()), corner);
    }
}

// The last sheet at the top right, the middle one centred, the first on
// top at the bottom left.
wxImage FannedOut(const std::array<wxImage, 3>& sheets, bool sheetLandscape) {
    wxImage target = PrivateCopy(PrintPreviewTargetImage(sheetLandscape));
    const int width = target.GetWidth();
    const int height = target.GetHeight();
    const wxImage& first = sheets[0];
    const wxImage& middle = sheets[1];
    const wxImage& last = sheets[2];
    // Pasting runs from back to front, so each sheet covers part of the one before. With a target
    // 300 wide and sheets 200 wide, the left edges lie at 100, 50 and 0.
    PasteWithAlpha(last, target, width - last.GetWidth(), 0);
    PasteWithAlpha(middle, target, (width - middle.GetWidth()) / 2, (height - middle.GetHeight()) / 2);
    PasteWithAlpha(first, target, 0, height - first.GetHeight());
    return target;
}

// The content rectangle computed here is used for the thumbnails, the stitch strip and the numbers
// alike, which keeps each number in the cell of its thumbnail.
wxImage ComposeSheets(const settings::CoreData& record) {
    const PrintPreviewPlan plan = PlanPrintPreview(record);
    const PrintPreviewTraits& t = plan.traits;
    const wxImage& blank = PreviewImage(plan.paperImage);
    wxImage content = blank;
    const wxRect contentRect = PreviewContentRect(blank, t.layout, t.nUp);
    DrawContentGrid(plan.content.grid, PreviewImage(plan.content.image), content, t.sheetPortrait, contentRect,
                    plan.content.turnFirst, plan.content.turnSecond);
    // A blank first or last sheet gets the bare paper picture but still goes through the strips,
    // since holes and staples pass through it too.
    SheetStack stack({t.firstBlank ? blank : content, content, t.lastBlank ? blank : content}, t.sheetPortrait,
                     contentRect);
    PaintStrips(plan.strips, record, stack.Sheets(), contentRect);
    // The ear rectangles are measured on the blank paper picture, whose size equals that of the
    // sheets in the stack.
    stack.PaintNumbers(NumberLayers(plan.numbering), EarRects(plan, blank.GetSize()));
    if (plan.dogEar) PaintDogEars(*plan.dogEar, t.earCorner, stack.Sheets());
    return FannedOut(stack.Sheets(), !t.sheetPortrait);
}

}  // namespace

// Box i belongs to layer i. An empty box covers both a cell without a number and a number that
// found no room beside the dog-ear. The box was measured on the unturned image, so turning must
// keep the width and height.
void SheetStack::PaintNumbers(const std::array<std::vector<ImageLayer>, 3>& layers,
                              const std::array<wxRect, 3>& turnedCorners) {
    for (std::size_t k = 0; k < 3; ++k) {
        const std::vector<wxRect> boxes = NumberBoxes(layers[k], sheetPortrait_, content_, turnedCorners[k]);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].IsEmpty()) continue;
            const ImageLayer& layer = layers[k][i];
            PasteWithAlpha(layer.turn ? TurnedImage(layer.image) : layer.image, sheets_[k], boxes[i].x, boxes[i].y);
        }
    }
}

std::vector<wxRect> NumberBoxes(const std::vector<ImageLayer>& layers, bool sheetPortrait, const wxRect& content,
                                const wxRect& turnedCorner) {
    const std::vector<wxRect> cells = LayerCells(layers.size(), sheetPortrait, content);
    std::vector<wxRect> boxes(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const ImageLayer& layer = layers[i];
        if (!layer.image.IsOk()) continue;
        // In a turned cell the alignment is turned as well, so the number keeps its place relative
        // to the turned page.
        const std::int32_t alignment = layer.turn ? TurnedAlignment(layer.alignment) : layer.alignment;
        const wxSize size = layer.image.GetSize();
        boxes[i] = wxRect(AlignedPosition(size, cells[i], alignment), size);
        if (!turnedCorner.IsEmpty() && boxes[i].Intersects(turnedCorner))
            boxes[i] = BesideTurnedCorner(boxes[i], cells[i], turnedCorner);
    }
    return boxes;
}

// Repeats the steps of ComposeSheets that decide where numbers go. A change to the rectangle,
// layers or ears there has to be made here too, or the reported places no longer match the
// picture.
std::array<SheetNumberPlaces, 3> PlacePrintPreviewNumbers(const settings::CoreData& record) {
    const PrintPreviewPlan plan = PlanPrintPreview(record);
    const wxImage& blank = PreviewImage(plan.paperImage);
    const wxRect content = PreviewContentRect(blank, plan.traits.layout, plan.traits.nUp);
    const std::array<std::vector<ImageLayer>, 3> layers = NumberLayers(plan.numbering);
    const std::array<wxRect, 3> ears = EarRects(plan, blank.GetSize());
    std::array<SheetNumberPlaces, 3> places;
    for (std::size_t s = 0; s < 3; ++s)
        places[s] = {NumberBoxes(layers[s], plan.traits.sheetPortrait, content, ears[s]), ears[s]};
    return places;
}

// The turn arguments reach only the two-cell grid, and the single cell needs no flag since it
// fills the rectangle in either orientation.
void DrawContentGrid(ContentGrid grid, const wxImage& image, wxImage& target, bool flag, const wxRect& rect,
                     bool turnFirst, bool turnSecond) {
    switch (grid) {
    case ContentGrid::kOne: return DrawContentInRect(image, target, rect);
    case ContentGrid::kTwo: return DrawContent2Up(image, target, flag, rect, turnFirst, turnSecond);
    case ContentGrid::kFour: return DrawContent4Up(image, target, flag, rect);
    case ContentGrid::kSix: return DrawContent6Up(image, target, flag, rect);
    case ContentGrid::kEight: return DrawContent8Up(image, target, flag, rect);
    case ContentGrid::kNine: return DrawContent9Up(image, target, flag, rect);
    case ContentGrid::kSixteen: return DrawContent16Up(image, target, flag, rect);
    }
}

// The suffix follows the shape of the cell, not of the sheet: halving a portrait sheet gives
// landscape cells.
const wxImage& PrintPreviewHalfPageImage(bool landscapeCells) {
    return PreviewImage(landscapeCells ? "PRINTPREVIEW_IMG_CONTENT_1_2_L" : "PRINTPREVIEW_IMG_CONTENT_1_2_P");
}

const wxImage& PrintPreviewEighthPageImage(bool landscapeCells) {
    return PreviewImage(landscapeCells ? "PRINTPREVIEW_IMG_CONTENT_1_8_L" : "PRINTPREVIEW_IMG_CONTENT_1_8_P");
}

const wxImage& PrintPreviewTargetImage(bool landscape) {
    return PreviewImage(landscape ? "PRINTPREVIEW_IMG_TARGETLANDSCAPE" : "PRINTPREVIEW_IMG_TARGETPORTRAIT");
}

// A sheet of 218 by 301 has an inner area of 200 by 283. For six cells the height loses 283 / 4 =
// 70 and the top moves down by 35, leaving 200 by 213, so that two columns and three rows give
// cells of 100 by 71.
wxRect PreviewContentRect(const wxImage& sheet, std::uint8_t layout, std::uint8_t nUp) {
    const int width = sheet.GetWidth() - 2 * kSheetInset;
    const int height = sheet.GetHeight() - 2 * kSheetInset;
    wxRect rect(kSheetInset, kSheetInset, width, height);
    const bool sixCells = nUp == settings::values::NUpCount::k6 || nUp == settings::values::NUpCount::k6Reverse;
    if (layout != settings::values::Layout::kNone || !sixCells) return rect;
    if (sheet.GetWidth() < sheet.GetHeight()) {
        rect.y += (height / 4) / 2;
        rect.height = height - height / 4;
    } else {
        rect.x += (width / 4) / 2;
        rect.width = width - width / 4;
    }
    return rect;
}

void ScaleEdgeStripToPaper(wxImage& strip, const settings::CoreData& record, const settings::OutputPaper& paper) {
    if (!strip.IsOk() || paper.height == 0) return;
    const double shorter = std::min(paper.width, paper.height);
    const double longer = std::max(paper.width, paper.height);
    const bool topBinding = settings::Get<field::Binding>(record) == settings::values::Binding::kTop;
    // The top edge is the short one on a portrait sheet, a side edge on a landscape sheet.
    const bool shortEdge = PreviewSheetLandscape(record) ? !topBinding : topBinding;
    // The sheet picture keeps its size whatever the paper, so larger paper needs a smaller strip.
    // A short edge of 297000 gives 210000 / 297000 = 0.707, which the next line raises to its
    // lower limit of about 0.744; 148000 gives 1.419, which is lowered to 1.414.
    const double g = shortEdge ? kReferenceShortEdge / shorter : kReferenceLongEdge / longer;
    const double factor = std::clamp(g, std::sqrt(2.0) / 1.9, std::sqrt(2.0));
    const wxImage scaled = ScaleImageByFactor(strip, factor);
    if (!scaled.IsOk()) return;
    // The longer side runs along the binding edge and keeps its scaled length; the thickness is
    // cut back around the middle. A strip of 200 by 20 scaled by 1.4 is 280 by 28 and is cut to
    // 280 by 20 from row 4. After shrinking, the offset is held at 0 and the whole thickness
    // stays.
    if (scaled.GetWidth() > scaled.GetHeight()) {
        const int y = std::max((scaled.GetHeight() - strip.GetHeight()) / 2, 0);
        strip = scaled.GetSubImage(wxRect(0, y, scaled.GetWidth(), std::min(strip.GetHeight(), scaled.GetHeight())));
    } else {
        const int x = std::max((scaled.GetWidth() - strip.GetWidth()) / 2, 0);
        strip = scaled.GetSubImage(wxRect(x, 0, std::min(strip.GetWidth(), scaled.GetWidth()), scaled.GetHeight()));
    }
}

// The key must contain the bytes of each settings field that the plan or the painting reads. A
// field read there but absent from the key would let the cache return a picture made for other
// settings.
wxImage ComposePrintPreview(wxImage& out, const settings::CoreData& record, const wxSize& box) {
    out = CachedScaledPicture(PrintPreviewCache(), PrintPreviewKey(record), box,
                              [&record] { return ComposeSheets(record); });
    return out;
}

}  // namespace kestrum
