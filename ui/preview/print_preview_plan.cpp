// The print preview's plan from the settings record: which pictures, where,
// and the page numbers of a three-sheet stack.
#include "ui/preview/print_preview_plan.h"

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "ui/preview/image_operations.h"
#include "ui/preview/page_order_grid.h"

namespace kestrum {

namespace {

namespace field = settings::field;
namespace values = settings::values;

// Decides from the settings record what the print preview shows, as picture names, alignments and
// page numbers, without touching pixels. PlanPrintPreview first derives the traits, and content,
// strips, numbering and dog-ear are then chosen from them. Numbering runs before the dog-ear
// because it also yields the back numbers shown in the folded corner. Blank sheets lose their
// front numbers in between, while the back numbers stay. The functions keep no state, so equal
// records give equal plans.
bool IsOneOf(std::uint8_t value, std::initializer_list<std::uint8_t> set) {
    for (std::uint8_t member : set)
        if (member == value) return true;
    return false;
}

// The pictures are chosen by the sheet's orientation, but rows and columns by the document's. The
// two can differ, because some page counts put the pages sideways on the sheet.
struct NUpRow {
    const char* portraitSheetContent;
    const char* landscapeSheetContent;
    ContentGrid grid;
    int portraitRows, portraitColumns;    // a portrait document's pages on the sheet
    int landscapeRows, landscapeColumns;  // a landscape document's
};

// The row's position is the index NUpPairIndex returns, so rows cannot be reordered without
// changing that function. Six pages of a portrait document lie in 2 rows of 3, those of a
// landscape document in 3 rows of 2.
constexpr NUpRow kNUpRows[] = {
    {"PRINTPREVIEW_IMG_CONTENT_1_1_P", "PRINTPREVIEW_IMG_CONTENT_1_1_L", ContentGrid::kOne, 1, 1, 1, 1},
    {"PRINTPREVIEW_IMG_CONTENT_1_2_L", "PRINTPREVIEW_IMG_CONTENT_1_2_P", ContentGrid::kTwo, 1, 2, 2, 1},
    {"PRINTPREVIEW_IMG_CONTENT_1_4_P", "PRINTPREVIEW_IMG_CONTENT_1_4_L", ContentGrid::kFour, 2, 2, 2, 2},
    {"PRINTPREVIEW_IMG_CONTENT_1_8_L", "PRINTPREVIEW_IMG_CONTENT_1_8_P", ContentGrid::kSix, 2, 3, 3, 2},
    {"PRINTPREVIEW_IMG_CONTENT_1_8_L", "PRINTPREVIEW_IMG_CONTENT_1_8_P", ContentGrid::kEight, 2, 4, 4, 2},
    {"PRINTPREVIEW_IMG_CONTENT_1_8_P", "PRINTPREVIEW_IMG_CONTENT_1_8_L", ContentGrid::kNine, 3, 3, 3, 3},
    {"PRINTPREVIEW_IMG_CONTENT_1_16_P", "PRINTPREVIEW_IMG_CONTENT_1_16_L", ContentGrid::kSixteen, 4, 4, 4, 4},
};
// The index of the two-cell row above, used by the layouts that place two pages on a sheet
// whatever the page count says.
constexpr int kTwoUpPair = 1;

// The range test relies on the repeat layouts having adjacent values; another layout placed
// between them would be numbered as a repeat.
bool IsRepeatLayout(std::uint8_t layout) {
    return layout >= values::Layout::k2Repeat && layout <= values::Layout::k2RepeatReverseBottom;
}

// The left and top variants turn the first cell, the right and bottom ones the second, so at most
// one cell of a sheet is turned.
bool TurnsFirstCell(std::uint8_t layout) {
    return IsOneOf(layout, {values::Layout::k2RepeatReverseLeft, values::Layout::k2RepeatReverseTop});
}

bool TurnsSecondCell(std::uint8_t layout) {
    return IsOneOf(layout, {values::Layout::k2RepeatReverseRight, values::Layout::k2RepeatReverseBottom});
}

// Also a range test: it takes in the values from adhesive binding to the last repeat layout.
bool IsPairLayout(std::uint8_t layout) {
    return layout >= values::Layout::kAdhBinding && layout <= values::Layout::k2RepeatReverseBottom;
}

// A pair layout overrides the page count: a booklet with a count of 9 still gets the two-cell
// grid. Only other layouts look at the count.
ContentPlan ChooseContent(const PrintPreviewTraits& t) {
    const NUpRow& row = kNUpRows[IsPairLayout(t.layout) ? kTwoUpPair : NUpPairIndex(t.nUp)];
    const char* image = t.sheetPortrait ? row.portraitSheetContent : row.landscapeSheetContent;
    return {image, row.grid, TurnsFirstCell(t.layout), TurnsSecondCell(t.layout)};
}

// Punch holes and two staples lie along the binding edge.
std::int32_t EdgeAlignment(std::uint8_t binding) {
    // A missing flag means left or top, so a top binding needs just the horizontal centring, and
    // any binding other than right or top is treated as left.
    if (binding == values::Binding::kRight) return kAlignRight | kAlignCentreVertical;
    if (binding == values::Binding::kTop) return kAlignCentreHorizontal;
    return kAlignCentreVertical;
}

// The rows with the same picture for both sheet orientations are scaled to the paper; the last row
// has a picture for each orientation and is drawn unscaled.
struct PunchRow {
    const char* topPortraitSheet;
    const char* topLandscapeSheet;
    const char* sidePortraitSheet;
    const char* sideLandscapeSheet;
    bool scaledToPaper;
};

// By Punch value; None has no strip.
constexpr PunchRow kPunchRows[] = {
    {nullptr, nullptr, nullptr, nullptr, false},
    {"PRINTPREVIEW_IMG_P2L_T", "PRINTPREVIEW_IMG_P2L_T", "PRINTPREVIEW_IMG_P2P_LR", "PRINTPREVIEW_IMG_P2P_LR", true},
    {"PRINTPREVIEW_IMG_P3L_T", "PRINTPREVIEW_IMG_P3L_T", "PRINTPREVIEW_IMG_P3P_LR", "PRINTPREVIEW_IMG_P3P_LR", true},
    {"PRINTPREVIEW_IMG_P4L_T", "PRINTPREVIEW_IMG_P4L_T", "PRINTPREVIEW_IMG_P4P_LR", "PRINTPREVIEW_IMG_P4P_LR", true},
    {"PRINTPREVIEW_IMG_P10P_T", "PRINTPREVIEW_IMG_P10L_T", "PRINTPREVIEW_IMG_P10P_LR", "PRINTPREVIEW_IMG_P10L_LR",
     false},
};
// The table is indexed by the setting's value, so a new punch value must get a row here, in the
// same position.
static_assert(std::size(kPunchRows) == values::Punch::kCount);

void AddPunchStrip(const PrintPreviewTraits& t, std::uint8_t punch, std::vector<StripPlan>& strips) {
    // A stored value beyond the table adds no strip instead of reading past its end.
    if (punch == values::Punch::kNone || punch >= std::size(kPunchRows)) return;
    const PunchRow& row = kPunchRows[punch];
    const char* image = t.topBinding ? (t.sheetPortrait ? row.topPortraitSheet : row.topLandscapeSheet)
                                     : (t.sheetPortrait ? row.sidePortraitSheet : row.sideLandscapeSheet);
    // The three closing flags are scaling to the paper, fitting to a square and mirroring.
    strips.push_back({image, EdgeAlignment(t.binding), StripArea::kInset, row.scaledToPaper, false, false});
}

// By Staple value from 2StaplesWide on, along a top edge and a side edge.
constexpr const char* kTwoStapleStrips[][2] = {
    {"PRINTPREVIEW_IMG_S2L_T_WIDE", "PRINTPREVIEW_IMG_S2P_LR_WIDE"},
    {"PRINTPREVIEW_IMG_S2L_T_NORMAL", "PRINTPREVIEW_IMG_S2P_LR_NORMAL"},
    {"PRINTPREVIEW_IMG_S2L_T_NARROW", "PRINTPREVIEW_IMG_S2P_LR_NARROW"},
};
// The first index is the staple value less that of the first two-staple setting, so the rows must
// follow the order of the values up to the last one.
static_assert(values::Staple::k2StaplesWide + std::size(kTwoStapleStrips) == values::Staple::kCount);

// One staple sits in the binding edge's corner; under a top binding the
// value says which corner (the unsided staple takes the left one).
void AddOneStapleStrip(const PrintPreviewTraits& t, std::uint8_t staple, std::vector<StripPlan>& strips) {
    // A right binding puts the staple on the right whatever the staple value. A left binding puts
    // it on the left, even for the value that names the right corner.
    const bool right =
        t.binding == values::Binding::kRight || (t.topBinding && staple == values::Staple::k1StapleRight);
    const char* image = t.sheetPortrait ? (right ? "PRINTPREVIEW_IMG_S1P_R" : "PRINTPREVIEW_IMG_S1P_L")
                                        : (right ? "PRINTPREVIEW_IMG_S1L_R" : "PRINTPREVIEW_IMG_S1L_L");
    strips.push_back({image, right ? kAlignRight : 0, StripArea::kInset, true, false, false});
}

// Values below the first two-staple setting are the one-staple ones, and values past the known
// range add nothing.
void AddStapleStrip(const PrintPreviewTraits& t, std::uint8_t staple, std::vector<StripPlan>& strips) {
    if (staple == values::Staple::kNone || staple >= values::Staple::kCount) return;
    if (staple < values::Staple::k2StaplesWide) return AddOneStapleStrip(t, staple, strips);
    const char* image = kTwoStapleStrips[staple - values::Staple::k2StaplesWide][t.topBinding ? 0 : 1];
    strips.push_back({image, EdgeAlignment(t.binding), StripArea::kInset, true, false, false});
}

// The strip lies across the middle of the content, where the two pages meet. On a portrait sheet
// they are stacked, so the horizontal strip is used, and on a landscape sheet the vertical one.
// Any value other than none and two positions takes the second picture of the pair.
void AddStitchStrip(const PrintPreviewTraits& t, std::uint8_t stitch, std::vector<StripPlan>& strips) {
    if (stitch == values::Stitch::kNone) return;
    const bool two = stitch == values::Stitch::k2Positions;
    const char* image = t.sheetPortrait ? (two ? "PRINTPREVIEW_IMG_S2L_T_NORMAL" : "PRINTPREVIEW_IMG_S4L_T")
                                        : (two ? "PRINTPREVIEW_IMG_S2P_LR_NORMAL" : "PRINTPREVIEW_IMG_S4P_LR");
    strips.push_back({image, kAlignCentre, StripArea::kContent, true, true, false});
}

// The strip is placed against the sheet's outer edge without the inset. The side picture serves
// both sides: a right binding aligns it to the right and has it mirrored.
void AddRingBindingStrip(const PrintPreviewTraits& t, std::uint8_t ringBinding, std::vector<StripPlan>& strips) {
    if (ringBinding == 0) return;
    if (t.topBinding) {
        strips.push_back({t.sheetPortrait ? "PRINTPREVIEW_IMG_RBP_T" : "PRINTPREVIEW_IMG_RBL_T", kAlignCentreHorizontal,
                          StripArea::kWholeSheet, false, false, false});
        return;
    }
    const bool right = t.binding == values::Binding::kRight;
    strips.push_back({t.sheetPortrait ? "PRINTPREVIEW_IMG_RBP_LR" : "PRINTPREVIEW_IMG_RBL_LR", right ? kAlignRight : 0,
                      StripArea::kWholeSheet, false, false, right});
}

// The order of the list is the painting order, so a ring binding lies over punch holes and
// staples. The settings are read independently, and several strips can appear together.
std::vector<StripPlan> ChooseStrips(const PrintPreviewTraits& t, const settings::CoreData& record) {
    std::vector<StripPlan> strips;
    AddPunchStrip(t, settings::Get<field::Punch>(record), strips);
    AddStapleStrip(t, settings::Get<field::Staple>(record), strips);
    AddStitchStrip(t, settings::Get<field::Stitch>(record), strips);
    AddRingBindingStrip(t, settings::Get<field::RingBinding>(record), strips);
    return strips;
}

// The fronts of booklet and adhesive-binding sheets, first cell then second.
using PairNumbers = std::array<std::array<std::uint64_t, 2>, 3>;
// Three nested sheets make a booklet of 12 pages, so the two pages on a front add up to 13: 12 and
// 1, 10 and 3, 8 and 5.
constexpr PairNumbers kBookletFronts = {{{12, 1}, {10, 3}, {8, 5}}};
constexpr PairNumbers kBookletFrontsReversed = {{{1, 12}, {3, 10}, {5, 8}}};
// Here each sheet is folded by itself and holds four consecutive pages, so the fronts are 4 and 1,
// then 8 and 5, then 12 and 9.
constexpr PairNumbers kAdhesiveFronts = {{{4, 1}, {8, 5}, {12, 9}}};
constexpr PairNumbers kAdhesiveFrontsReversed = {{{1, 4}, {5, 8}, {9, 12}}};
using SheetTriple = std::array<std::uint64_t, 3>;
// These are the pages behind 12, 10 and 8, which lie in the first cell, at the top of a portrait
// sheet where a top right dog-ear sits.
constexpr SheetTriple kBookletBacksPortraitSheet = {11, 9, 7};
// These are the pages behind 1, 3 and 5, for the booklet sheets whose dog-ear sits on the
// low-numbered page.
constexpr SheetTriple kBookletBacks = {2, 4, 6};
constexpr SheetTriple kAdhesiveBacks = {2, 6, 10};

// The back numbers travel beside the plan rather than in it, since they are painted in the dog-ear
// and not in a cell.
struct Numbering {
    NumberingPlan plan;
    std::array<std::optional<std::uint64_t>, 3> backs;
};

void SetTriple(std::array<std::optional<std::uint64_t>, 3>& backs, const SheetTriple& numbers) {
    for (int s = 0; s < 3; ++s) backs[s] = numbers[s];
}

// Without duplex the two cells stay in the list but have no numbers, so the cell count is still
// right. With adhesive binding the backs are filled only for a portrait sheet bound at the top or
// a landscape sheet bound at a side; otherwise the ear has no number.
Numbering NumberPairLayout(const PrintPreviewTraits& t) {
    Numbering n;
    const bool booklet = t.layout == values::Layout::kBooklet;
    for (auto& front : n.plan.fronts) front.assign(2, std::nullopt);
    if (!t.duplex) return n;
    const PairNumbers& fronts = booklet ? (t.reversedOrder ? kBookletFrontsReversed : kBookletFronts)
                                        : (t.reversedOrder ? kAdhesiveFrontsReversed : kAdhesiveFronts);
    for (int s = 0; s < 3; ++s) n.plan.fronts[s] = {fronts[s][0], fronts[s][1]};
    if (booklet)
        SetTriple(n.backs, t.sheetPortrait && t.earCorner == kAlignRight ? kBookletBacksPortraitSheet : kBookletBacks);
    else if (t.sheetPortrait == t.topBinding) SetTriple(n.backs, kAdhesiveBacks);
    return n;
}

// The back numbers of grids, single cells and the repeat layouts: the page
// behind the corner the dog-ear sits in.
void SetGridBacks(const PrintPreviewTraits& t, const PageOrderGrid& grid, int cells, int columns, Numbering& n) {
    // This is the position in the back's first row that lies behind the ear. Turning the sheet
    // over swaps the sides, so a top right ear has the back's first cell behind it, and the other
    // two corners have the last cell of that row.
    const std::uint64_t q = t.earCorner == kAlignRight ? 1 : static_cast<std::uint64_t>(columns);
    const std::uint64_t side = static_cast<std::uint64_t>(cells);
    if (t.duplex) {
        // A sheet takes two sides of positions, and the back follows the front. With four cells
        // and a top right ear, the positions are 5, 13 and 21.
        for (std::uint64_t s = 0; s < 3; ++s) n.backs[s] = grid.PageAt(s * 2 * side + side + q);
    } else {
        // Without duplex only a blank first or last sheet shows an ear, and behind it lies that
        // sheet's single printed side. With four cells and q = 1 these are positions 1 and 9; the
        // middle sheet gets none.
        n.backs[0] = grid.PageAt(q);
        n.backs[2] = grid.PageAt(2 * side + q);
    }
}

Numbering NumberRepeatLayout(const PrintPreviewTraits& t) {
    Numbering n;
    const std::uint64_t perSheet = t.duplex ? 2 : 1;
    // Both cells show the same page. The fronts are 1, 3 and 5 in duplex, with 2, 4 and 6 behind
    // them, and 1, 2 and 3 otherwise.
    for (std::uint64_t s = 0; s < 3; ++s) n.plan.fronts[s] = {s * perSheet + 1, s * perSheet + 1};
    n.plan.turnedCells = {TurnsFirstCell(t.layout), TurnsSecondCell(t.layout)};
    SetGridBacks(t, PageOrderGrid(1, 1, t.duplex ? 6 : 3, 0), 1, 1, n);
    return n;
}

int ReversalFlags(const PrintPreviewTraits& t, int cells) {
    if (!t.reversedOrder || cells == 1) return 0;
    // Two pages of a landscape document are stacked in a single column, where reversing columns
    // would change nothing, so the rows are reversed instead.
    if (cells == 2 && !t.portraitDocument) return kRowsReversed;
    return kColumnsReversed;
}

Numbering NumberGrid(const PrintPreviewTraits& t, int pairIndex) {
    const NUpRow& row = kNUpRows[pairIndex];
    const int rows = t.portraitDocument ? row.portraitRows : row.landscapeRows;
    const int columns = t.portraitDocument ? row.portraitColumns : row.landscapeColumns;
    const int cells = rows * columns;
    const std::uint64_t perSheet = t.duplex ? 2 * cells : cells;
    // The third argument is the number of printed sides on three sheets: 6 in duplex, otherwise 3.
    const PageOrderGrid grid(rows, columns, static_cast<int>(3 * perSheet / cells), ReversalFlags(t, cells));
    Numbering n;
    // Positions count from 1 and skip the backs. With four cells in duplex, the fronts take
    // positions 1 to 4, 9 to 12 and 17 to 20.
    for (std::uint64_t s = 0; s < 3; ++s)
        for (int i = 1; i <= cells; ++i) n.plan.fronts[s].push_back(grid.PageAt(s * perSheet + i));
    SetGridBacks(t, grid, cells, columns, n);
    n.plan.scaledDown = row.grid == ContentGrid::kSixteen;
    return n;
}

// The layout is tested before the page count, which matters only when no layout with its own
// numbering is set.
Numbering NumberSheets(const PrintPreviewTraits& t) {
    if (t.layout == values::Layout::kAdhBinding || t.layout == values::Layout::kBooklet) return NumberPairLayout(t);
    if (t.layout == values::Layout::k2in1 || t.layout == values::Layout::k2in1Reverse) return NumberGrid(t, kTwoUpPair);
    if (IsRepeatLayout(t.layout)) return NumberRepeatLayout(t);
    return NumberGrid(t, NUpPairIndex(t.nUp));
}

// Only the repeat layouts with a turned cell turn the dog-ear's number:
// with the first cell turned it is turned for a portrait document bound
// right and a landscape document not bound at the top, and the other way
// round with the second cell turned.
bool BackNumberTurned(const PrintPreviewTraits& t) {
    if (!TurnsFirstCell(t.layout) && !TurnsSecondCell(t.layout)) return false;
    const bool firstTurned = TurnsFirstCell(t.layout);
    const bool turnedWithFirst = t.portraitDocument ? t.binding == values::Binding::kRight : !t.topBinding;
    // Both sides being false also means turned. For a portrait document bound left with the second
    // cell turned, firstTurned and turnedWithFirst are both false, so the number is turned.
    return firstTurned == turnedWithFirst;
}

// The entries are emptied but not removed, because the list's length tells the painter how many
// cells the sheet has. The back numbers are left alone: the page behind a blank front is printed
// and shows in the ear.
void ApplyBlankSheets(const PrintPreviewTraits& t, NumberingPlan& plan) {
    if (t.firstBlank) plan.fronts[0].assign(plan.fronts[0].size(), std::nullopt);
    if (t.lastBlank) plan.fronts[2].assign(plan.fronts[2].size(), std::nullopt);
}

struct EarRow {
    std::int32_t corner;
    const char* image;
    std::int32_t numberAlignment;
    bool clockwise;
};

// The corners are the three values DerivePrintPreviewTraits can set; a new one needs a row here or
// its sheets get no ear. The number goes to the corner of the ear picture diagonally opposite the
// turned corner of the sheet.
constexpr EarRow kEarRows[] = {
    {kAlignRight, "PRINTPREVIEW_IMG_EDTR", kAlignBottom, false},
    {0, "PRINTPREVIEW_IMG_EDTL", kAlignBottom | kAlignRight, true},
    {kAlignBottom | kAlignRight, "PRINTPREVIEW_IMG_EDBR", 0, false},
};

std::optional<DogEarPlan> ChooseDogEar(const PrintPreviewTraits& t, const Numbering& n) {
    if (!t.backSide) return std::nullopt;
    for (const EarRow& row : kEarRows) {
        if (row.corner != t.earCorner) continue;
        // In duplex all three sheets have an ear. Otherwise only a first or last sheet with a
        // blank front has one, and the middle sheet has none.
        return DogEarPlan{row.image,     row.numberAlignment,
                          row.clockwise, {t.duplex || t.firstBlank, t.duplex, t.duplex || t.lastBlank},
                          n.backs,       BackNumberTurned(t)};
    }
    return std::nullopt;
}

}  // namespace

// An odd count and the even one after it share a row and differ in page order: 7 and 8 both give
// 4. Zero and values above 12 give 0, the single page.
int NUpPairIndex(std::uint8_t nUp) { return nUp >= 1 && nUp <= 12 ? (nUp + 1) / 2 : 0; }

bool PreviewSheetLandscape(const settings::CoreData& record) {
    const bool landscape = settings::Get<field::Orientation>(record) == values::Orientation::kLand;
    const bool turned = settings::Get<field::Layout>(record) != values::Layout::kNone ||
                        IsOneOf(settings::Get<field::NUpCount>(record), {1, 2, 5, 6, 7, 8});
    // The sheet is landscape when exactly one of the two holds. A portrait document with count 5
    // lies on a landscape sheet, with count 3 on a portrait one.
    return landscape != turned;
}

PrintPreviewTraits DerivePrintPreviewTraits(const settings::CoreData& record) {
    PrintPreviewTraits t;
    t.layout = settings::Get<field::Layout>(record);
    t.binding = settings::Get<field::Binding>(record);
    t.nUp = settings::Get<field::NUpCount>(record);
    t.sheetPortrait = !PreviewSheetLandscape(record);
    t.portraitDocument = settings::Get<field::Orientation>(record) == values::Orientation::kPort;
    t.topBinding = t.binding == values::Binding::kTop;
    t.duplex = settings::Get<field::Duplex>(record) == 1;
    const bool ringBound = settings::Get<field::RingBinding>(record) == 1;
    // A ring-bound first sheet printed on its inside shows an empty front. In duplex both sides
    // are printed, so neither outer sheet counts as blank.
    t.firstBlank =
        ringBound && settings::Get<field::PrintedSideFirst>(record) == values::PrintedSideFirst::kInside && !t.duplex;
    t.lastBlank =
        ringBound && settings::Get<field::PrintedSideLast>(record) == values::PrintedSideLast::kOutside && !t.duplex;
    // The even page counts are the reversed variants. Adhesive binding and booklets are reversed
    // by a right binding instead.
    t.reversedOrder = IsOneOf(t.nUp, {2, 4, 6, 8, 10, 12}) || t.layout == values::Layout::k2in1Reverse ||
                      (IsOneOf(t.layout, {values::Layout::kAdhBinding, values::Layout::kBooklet}) &&
                       t.binding == values::Binding::kRight);
    t.backSide = t.duplex || t.firstBlank || t.lastBlank;
    // The ear sits away from the binding edge: top left when bound right, bottom right when bound
    // at the top, and top right otherwise.
    t.earCorner = t.binding == values::Binding::kRight ? 0 : t.topBinding ? (kAlignBottom | kAlignRight) : kAlignRight;
    return t;
}

PrintPreviewPlan PlanPrintPreview(const settings::CoreData& record) {
    PrintPreviewPlan plan;
    plan.traits = DerivePrintPreviewTraits(record);
    const PrintPreviewTraits& t = plan.traits;
    plan.paperImage = t.sheetPortrait ? "PRINTPREVIEW_IMG_PORTRAIT" : "PRINTPREVIEW_IMG_LANDSCAPE";
    plan.content = ChooseContent(t);
    plan.strips = ChooseStrips(t, record);
    Numbering numbering = NumberSheets(t);
    // This must follow the numbering, which fills the fronts for all three sheets.
    ApplyBlankSheets(t, numbering.plan);
    const bool allCentred = numbering.plan.scaledDown;
    // The first sheet's numbers are centred in their cells, those of the sheets behind it go to
    // the top left. In the sixteen-page grid, which alone sets scaledDown, all three sheets are
    // centred.
    numbering.plan.centred = {true, allCentred, allCentred};
    plan.numbering = numbering.plan;
    plan.dogEar = ChooseDogEar(t, numbering);
    return plan;
}

}  // namespace kestrum
