/*
 * Tests what PlanPrintPreview derives from a settings record: the page numbers on three sample
 * sheets, the dog-ears that show a number from the back, the content picture and its grid, the
 * turning of repeated pages, and the strips for holes, staples, stitches and rings. The records
 * come from PreviewRecord, which resets duplex, layout and N-up before writing the given bytes, so
 * a table row lists just the fields that matter to it. Helpers flatten parts of the plan into
 * plain vectors, so a whole sheet or strip list is compared in one expectation.
 */
#include "ui/preview/print_preview_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/record/enum_values.h"
#include "tests/ui/preview/preview_records.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using testing_support::Byte;
using testing_support::PreviewRecord;
using Numbers = std::vector<std::uint64_t>;

// A sheet's front numbers, 0 for an empty cell.
Numbers Front(const kestrum::PrintPreviewPlan& plan, int sheet) {
    Numbers numbers;
    // Page numbers start at 1, which leaves 0 free to mark a cell that carries none.
    for (const auto& number : plan.numbering.fronts[sheet]) numbers.push_back(number.value_or(0));
    return numbers;
}

// The dog-ears' numbers, 0 for a sheet without an ear or without a number.
Numbers Backs(const kestrum::PrintPreviewPlan& plan) {
    Numbers numbers;
    // The optional dogEar has to be tested before onSheet is read. A missing ear and an ear
    // without a number both end up as 0, so a row of zeros does not tell the two apart.
    for (int s = 0; s < 3; ++s)
        numbers.push_back(plan.dogEar && plan.dogEar->onSheet[s] ? plan.dogEar->numbers[s].value_or(0) : 0);
    return numbers;
}

// One table row: the settings, then the front numbers expected on sheets 0, 1 and 2 in cell order.
// Where ear is null, backs is not compared, so those rows leave it empty.
struct NumberingCase {
    const char* what;
    settings::CoreData record;
    bool sheetPortrait;
    Numbers first, middle, last;
    const char* ear;  // null: no dog-ear
    Numbers backs;
};

TEST(PrintPreviewPlan, NumbersTheThumbnailsAndDogEarsOfTheThreeSheets) {
    // Duplex gives a sheet twice as many pages as it has front cells. At 4-up that is 8 pages, so
    // the fronts start at 1, 9 and 17 and the backs at 5, 13 and 21. Bound left, the ear shows
    // that first back page; bound right or at the top it shows the one after it: 6, 14 and 22.
    const auto duplex = Byte<field::Duplex>(1);
    const auto right = Byte<field::Binding>(values::Binding::kRight);
    const auto top = Byte<field::Binding>(values::Binding::kTop);
    const auto landscape = Byte<field::Orientation>(values::Orientation::kLand);
    // The duplex booklet rows spread 12 pages over three sheets. Bound left, sheet s, counted from
    // 0, has 12 - 2s and 1 + 2s in front: 12 and 1, 10 and 3, 8 and 5. Its back carries 2 + 2s and
    // 11 - 2s; the ear shows the first of these in the portrait rows and the second for the
    // landscape document. A simplex booklet gets no numbers.
    const auto booklet = Byte<field::Layout>(values::Layout::kBooklet);
    // Here each sheet is numbered by itself with 4 pages. Bound left, sheet s has 4s + 4 and 4s +
    // 1 in front and 4s + 2 on the ear, so sheet 1 shows 8, 5 and 6; a right binding swaps the
    // front pair. At the top of a portrait document the ear's picture is still expected, but none
    // of its numbers.
    const auto adhesive = Byte<field::Layout>(values::Layout::kAdhBinding);
    // In simplex, the settings for the first and last sheet can move a page to the back: the front
    // cell is then empty and the number appears on the ear, as with page 1 on sheet 0. The middle
    // sheet keeps its 2 in front. Duplex prints both sides anyway, so the fronts run 1, 3, 5 and
    // the backs 2, 4, 6.
    const auto ring = Byte<field::RingBinding>(1);
    // Reverse N-up swaps the numbers within each row of cells, so 4-up reads 2, 1, 4, 3 and not 4,
    // 3, 2, 1. The repeat layout puts one page in both cells, which is why its duplex fronts are
    // 1, 3 and 5.
    const NumberingCase cases[] = {
        {"simplex, one page each", PreviewRecord(), true, {1}, {2}, {3}, nullptr, {}},
        {"duplex, one page each", PreviewRecord({duplex}), true, {1}, {3}, {5}, "PRINTPREVIEW_IMG_EDTR", {2, 4, 6}},
        {"duplex 4-up left",
         PreviewRecord({duplex, Byte<field::NUpCount>(values::NUpCount::k4)}),
         true,
         {1, 2, 3, 4},
         {9, 10, 11, 12},
         {17, 18, 19, 20},
         "PRINTPREVIEW_IMG_EDTR",
         {5, 13, 21}},
        {"duplex 4-up right",
         PreviewRecord({duplex, right, Byte<field::NUpCount>(values::NUpCount::k4)}),
         true,
         {1, 2, 3, 4},
         {9, 10, 11, 12},
         {17, 18, 19, 20},
         "PRINTPREVIEW_IMG_EDTL",
         {6, 14, 22}},
        {"duplex 4-up top",
         PreviewRecord({duplex, top, Byte<field::NUpCount>(values::NUpCount::k4)}),
         true,
         {1, 2, 3, 4},
         {9, 10, 11, 12},
         {17, 18, 19, 20},
         "PRINTPREVIEW_IMG_EDBR",
         {6, 14, 22}},
        {"2-up reverse, portrait document",
         PreviewRecord({Byte<field::NUpCount>(values::NUpCount::k2Reverse)}),
         false,
         {2, 1},
         {4, 3},
         {6, 5},
         nullptr,
         {}},
        {"2-up reverse, landscape document",
         PreviewRecord({landscape, Byte<field::NUpCount>(values::NUpCount::k2Reverse)}),
         true,
         {2, 1},
         {4, 3},
         {6, 5},
         nullptr,
         {}},
        {"4-up reverse runs right to left",
         PreviewRecord({Byte<field::NUpCount>(values::NUpCount::k4Reverse)}),
         true,
         {2, 1, 4, 3},
         {6, 5, 8, 7},
         {10, 9, 12, 11},
         nullptr,
         {}},
        {"booklet left, duplex",
         PreviewRecord({duplex, booklet}),
         false,
         {12, 1},
         {10, 3},
         {8, 5},
         "PRINTPREVIEW_IMG_EDTR",
         {2, 4, 6}},
        {"booklet right, duplex",
         PreviewRecord({duplex, booklet, right}),
         false,
         {1, 12},
         {3, 10},
         {5, 8},
         "PRINTPREVIEW_IMG_EDTL",
         {2, 4, 6}},
        {"booklet of a landscape document bound left, duplex",
         PreviewRecord({duplex, booklet, landscape}),
         true,
         {12, 1},
         {10, 3},
         {8, 5},
         "PRINTPREVIEW_IMG_EDTR",
         {11, 9, 7}},
        {"booklet, simplex", PreviewRecord({booklet}), false, {0, 0}, {0, 0}, {0, 0}, nullptr, {}},
        {"adhesive binding left, duplex",
         PreviewRecord({duplex, adhesive}),
         false,
         {4, 1},
         {8, 5},
         {12, 9},
         "PRINTPREVIEW_IMG_EDTR",
         {2, 6, 10}},
        {"adhesive binding right, duplex",
         PreviewRecord({duplex, adhesive, right}),
         false,
         {1, 4},
         {5, 8},
         {9, 12},
         "PRINTPREVIEW_IMG_EDTL",
         {2, 6, 10}},
        {"adhesive binding at the top of a landscape sheet, duplex",
         PreviewRecord({duplex, adhesive, top, landscape}),
         true,
         {4, 1},
         {8, 5},
         {12, 9},
         "PRINTPREVIEW_IMG_EDBR",
         {2, 6, 10}},
        {"adhesive binding at the top of a portrait document, duplex",
         PreviewRecord({duplex, adhesive, top}),
         false,
         {4, 1},
         {8, 5},
         {12, 9},
         "PRINTPREVIEW_IMG_EDBR",
         {0, 0, 0}},
        {"2in1 as 2-up",
         PreviewRecord({Byte<field::Layout>(values::Layout::k2in1)}),
         false,
         {1, 2},
         {3, 4},
         {5, 6},
         nullptr,
         {}},
        {"2-repeat, duplex",
         PreviewRecord({duplex, Byte<field::Layout>(values::Layout::k2Repeat)}),
         false,
         {1, 1},
         {3, 3},
         {5, 5},
         "PRINTPREVIEW_IMG_EDTR",
         {2, 4, 6}},
        {"ring binding, first sheet printed inside",
         PreviewRecord({ring, Byte<field::PrintedSideFirst>(values::PrintedSideFirst::kInside),
                        Byte<field::PrintedSideLast>(values::PrintedSideLast::kInside)}),
         true,
         {0},
         {2},
         {3},
         "PRINTPREVIEW_IMG_EDTR",
         {1, 0, 0}},
        {"ring binding, both ends printed on their backs",
         PreviewRecord({ring, Byte<field::PrintedSideFirst>(values::PrintedSideFirst::kInside),
                        Byte<field::PrintedSideLast>(values::PrintedSideLast::kOutside)}),
         true,
         {0},
         {2},
         {0},
         "PRINTPREVIEW_IMG_EDTR",
         {1, 0, 3}},
        {"ring binding, duplex prints every side",
         PreviewRecord({duplex, ring, Byte<field::PrintedSideFirst>(values::PrintedSideFirst::kInside)}),
         true,
         {1},
         {3},
         {5},
         "PRINTPREVIEW_IMG_EDTR",
         {2, 4, 6}},
    };
    for (const NumberingCase& c : cases) {
        const kestrum::PrintPreviewPlan plan = kestrum::PlanPrintPreview(c.record);
        EXPECT_EQ(plan.traits.sheetPortrait, c.sheetPortrait) << c.what;
        EXPECT_EQ(Front(plan, 0), c.first) << c.what;
        EXPECT_EQ(Front(plan, 1), c.middle) << c.what;
        EXPECT_EQ(Front(plan, 2), c.last) << c.what;
        EXPECT_EQ(plan.dogEar.has_value(), c.ear != nullptr) << c.what;
        // A failed EXPECT does not end the test, so a wrong presence of the ear can still reach
        // this line; skipping the rest keeps the code below from reading an absent plan or
        // comparing with a null name.
        if (!plan.dogEar || c.ear == nullptr) continue;
        EXPECT_STREQ(plan.dogEar->image, c.ear) << c.what;
        EXPECT_EQ(Backs(plan), c.backs) << c.what;
    }
}

TEST(PrintPreviewPlan, SixteenUpScalesTheNumbersAndCentresThemOnEverySheet) {
    const auto nUp16 = Byte<field::NUpCount>(values::NUpCount::k16);
    const kestrum::PrintPreviewPlan left = kestrum::PlanPrintPreview(PreviewRecord({Byte<field::Duplex>(1), nUp16}));
    // In duplex, 16-up puts 32 pages on a sheet, so the three fronts start at 1, 33 and 65, and
    // the backs begin 16 later at 17, 49 and 81.
    Numbers first(16), middle(16), last(16);
    for (std::uint64_t i = 0; i < 16; ++i) {
        first[i] = i + 1;
        middle[i] = i + 33;
        last[i] = i + 65;
    }
    EXPECT_EQ(Front(left, 0), first);
    EXPECT_EQ(Front(left, 1), middle);
    EXPECT_EQ(Front(left, 2), last);
    EXPECT_TRUE(left.numbering.scaledDown);
    EXPECT_EQ(left.numbering.centred, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(Backs(left), (Numbers{17, 49, 81}));
    // Bound right, the ear shows a page three further on than bound left: 20 instead of 17, which
    // is the fourth page of the back.
    const kestrum::PrintPreviewPlan right = kestrum::PlanPrintPreview(
        PreviewRecord({Byte<field::Duplex>(1), nUp16, Byte<field::Binding>(values::Binding::kRight)}));
    EXPECT_EQ(Backs(right), (Numbers{20, 52, 84}));

    const kestrum::PrintPreviewPlan fourUp =
        kestrum::PlanPrintPreview(PreviewRecord({Byte<field::NUpCount>(values::NUpCount::k4)}));
    EXPECT_FALSE(fourUp.numbering.scaledDown);
    // At 4-up the numbers keep their full size, and just the first sheet has them centred.
    EXPECT_EQ(fourUp.numbering.centred, (std::array<bool, 3>{true, false, false}));
}

// The number on the ear follows the half of the back it lies on, so it depends on the binding as
// well as the layout. With the first page turned on a portrait sheet, it stays upright when bound
// left and is turned when bound right. The plain repeat turns nothing, whatever the binding.
TEST(PrintPreviewPlan, TurnsTheRepeatedPageAndItsNumberTogether) {
    struct Case {
        std::uint8_t layout, orientation, binding;
        bool turnFirst, turnSecond, backTurned;
    };
    const Case cases[] = {
        {values::Layout::k2RepeatReverseLeft, values::Orientation::kPort, values::Binding::kLeft, true, false, false},
        {values::Layout::k2RepeatReverseLeft, values::Orientation::kPort, values::Binding::kRight, true, false, true},
        {values::Layout::k2RepeatReverseRight, values::Orientation::kPort, values::Binding::kLeft, false, true, true},
        {values::Layout::k2RepeatReverseTop, values::Orientation::kLand, values::Binding::kTop, true, false, false},
        {values::Layout::k2RepeatReverseTop, values::Orientation::kLand, values::Binding::kLeft, true, false, true},
        {values::Layout::k2RepeatReverseBottom, values::Orientation::kLand, values::Binding::kTop, false, true, true},
        {values::Layout::k2Repeat, values::Orientation::kPort, values::Binding::kRight, false, false, false},
    };
    for (const Case& c : cases) {
        const kestrum::PrintPreviewPlan plan = kestrum::PlanPrintPreview(
            PreviewRecord({Byte<field::Duplex>(1), Byte<field::Layout>(c.layout),
                           Byte<field::Orientation>(c.orientation), Byte<field::Binding>(c.binding)}));
        // The loop variable is a reference into the array, so its distance from the start is the
        // row index; with a copy this subtraction would be meaningless.
        const int row = static_cast<int>(&c - cases);
        EXPECT_EQ(plan.content.turnFirst, c.turnFirst) << row;
        EXPECT_EQ(plan.content.turnSecond, c.turnSecond) << row;
        // The cell numbers must carry the same flags as the pages, or a number would stand upright
        // on a page that is upside down.
        EXPECT_EQ(plan.numbering.turnedCells, (std::array<bool, 2>{c.turnFirst, c.turnSecond})) << row;
        // The ear is dereferenced next, so a missing one has to end the test here instead of just
        // being reported.
        ASSERT_TRUE(plan.dogEar.has_value());
        EXPECT_EQ(plan.dogEar->numberTurned, c.backTurned) << row;
    }
}

TEST(PrintPreviewPlan, PicksTheContentPictureForTheSheetAndGrid) {
    struct Case {
        std::uint8_t layout, nUp, orientation;
        const char* image;
        kestrum::ContentGrid grid;
    };
    using kestrum::ContentGrid;
    // Orientation picks between the two endings of a picture's name, and the number of cells picks
    // the rest. The 6, 8 and 9-up rows share the 1_8 pictures, so there the grid is the one thing
    // that tells them apart. Booklet needs no N-up value to get two cells.
    const Case cases[] = {
        {0, 0, values::Orientation::kPort, "PRINTPREVIEW_IMG_CONTENT_1_1_P", ContentGrid::kOne},
        {0, 0, values::Orientation::kLand, "PRINTPREVIEW_IMG_CONTENT_1_1_L", ContentGrid::kOne},
        {values::Layout::kBooklet, 0, values::Orientation::kPort, "PRINTPREVIEW_IMG_CONTENT_1_2_P", ContentGrid::kTwo},
        {0, values::NUpCount::k2, values::Orientation::kLand, "PRINTPREVIEW_IMG_CONTENT_1_2_L", ContentGrid::kTwo},
        {0, values::NUpCount::k4, values::Orientation::kPort, "PRINTPREVIEW_IMG_CONTENT_1_4_P", ContentGrid::kFour},
        {0, values::NUpCount::k6, values::Orientation::kPort, "PRINTPREVIEW_IMG_CONTENT_1_8_P", ContentGrid::kSix},
        {0, values::NUpCount::k8Reverse, values::Orientation::kLand, "PRINTPREVIEW_IMG_CONTENT_1_8_L",
         ContentGrid::kEight},
        {0, values::NUpCount::k9, values::Orientation::kPort, "PRINTPREVIEW_IMG_CONTENT_1_8_P", ContentGrid::kNine},
        {0, values::NUpCount::k16, values::Orientation::kLand, "PRINTPREVIEW_IMG_CONTENT_1_16_L",
         ContentGrid::kSixteen},
    };
    for (const Case& c : cases) {
        // A zero for layout or N-up writes the value PreviewRecord has already set, so rows
        // without either behave as the plain one-page case.
        const kestrum::PrintPreviewPlan plan = kestrum::PlanPrintPreview(PreviewRecord(
            {Byte<field::Layout>(c.layout), Byte<field::NUpCount>(c.nUp), Byte<field::Orientation>(c.orientation)}));
        EXPECT_STREQ(plan.content.image, c.image) << c.image;
        EXPECT_EQ(plan.content.grid, c.grid) << c.image;
    }
}

// The strips' pictures and alignments in painting order.
std::vector<std::pair<std::string, int>> Strips(const kestrum::PrintPreviewPlan& plan) {
    std::vector<std::pair<std::string, int>> strips;
    // Storing the picture's name as a string makes the later comparison go by text and not by
    // address.
    for (const kestrum::StripPlan& strip : plan.strips) strips.emplace_back(strip.image, strip.alignment);
    return strips;
}

// The vectors are compared element by element, so a strip that is missing, extra or out of
// painting order fails its row.
TEST(PrintPreviewPlan, PlacesTheEdgeStripsAtTheBindingEdge) {
    using Strip = std::pair<std::string, int>;
    struct Case {
        const char* what;
        settings::CoreData record;
        std::vector<Strip> strips;
    };
    const auto punch = [](std::uint8_t value) { return Byte<field::Punch>(value); };
    const auto staple = [](std::uint8_t value) { return Byte<field::Staple>(value); };
    const auto binding = [](std::uint8_t value) { return Byte<field::Binding>(value); };
    // Binding changes both picture and alignment: holes use 0x10 at the left and 0x12 at the
    // right, and the top has pictures of its own with alignment 1. A single left staple under a
    // right binding takes the same picture as a single right staple at the top. The fold stitch is
    // expected at 17 with and without a booklet, even under a right binding. Rows that name no
    // binding take the one in the default record.
    const Case cases[] = {
        {"nothing", PreviewRecord(), {}},
        {"two holes left", PreviewRecord({punch(values::Punch::k2Holes)}), {{"PRINTPREVIEW_IMG_P2P_LR", 0x10}}},
        {"three holes right",
         PreviewRecord({punch(values::Punch::k3Holes), binding(values::Binding::kRight)}),
         {{"PRINTPREVIEW_IMG_P3P_LR", 0x12}}},
        {"four holes top",
         PreviewRecord({punch(values::Punch::k4Holes), binding(values::Binding::kTop)}),
         {{"PRINTPREVIEW_IMG_P4L_T", 1}}},
        {"multi punch top of a landscape sheet",
         PreviewRecord({punch(values::Punch::kGBCStreampunch), binding(values::Binding::kTop),
                        Byte<field::Orientation>(values::Orientation::kLand)}),
         {{"PRINTPREVIEW_IMG_P10L_T", 1}}},
        {"one staple left", PreviewRecord({staple(values::Staple::k1Staple)}), {{"PRINTPREVIEW_IMG_S1P_L", 0}}},
        {"one left staple under a right binding",
         PreviewRecord({staple(values::Staple::k1StapleLeft), binding(values::Binding::kRight)}),
         {{"PRINTPREVIEW_IMG_S1P_R", 2}}},
        {"one right staple at the top",
         PreviewRecord({staple(values::Staple::k1StapleRight), binding(values::Binding::kTop)}),
         {{"PRINTPREVIEW_IMG_S1P_R", 2}}},
        {"two narrow staples at the top",
         PreviewRecord({staple(values::Staple::k2StaplesNarrow), binding(values::Binding::kTop)}),
         {{"PRINTPREVIEW_IMG_S2L_T_NARROW", 1}}},
        {"holes, staples, fold stitch and rings in that order",
         PreviewRecord({punch(values::Punch::k2Holes), staple(values::Staple::k2StaplesWide),
                        Byte<field::Stitch>(values::Stitch::k4Positions), Byte<field::RingBinding>(1),
                        binding(values::Binding::kRight)}),
         {{"PRINTPREVIEW_IMG_P2P_LR", 0x12},
          {"PRINTPREVIEW_IMG_S2P_LR_WIDE", 0x12},
          {"PRINTPREVIEW_IMG_S4L_T", 17},
          {"PRINTPREVIEW_IMG_RBP_LR", 2}}},
        {"booklet fold stitch",
         PreviewRecord(
             {Byte<field::Layout>(values::Layout::kBooklet), Byte<field::Stitch>(values::Stitch::k2Positions)}),
         {{"PRINTPREVIEW_IMG_S2P_LR_NORMAL", 17}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Strips(kestrum::PlanPrintPreview(c.record)), c.strips) << c.what;

    // Holes come before rings, so strip 0 is the punch strip and strip 1 the rings. With a right
    // binding the ring picture is mirrored, and neither strip is scaled to the paper.
    const kestrum::PrintPreviewPlan rings = kestrum::PlanPrintPreview(PreviewRecord(
        {Byte<field::RingBinding>(1), binding(values::Binding::kRight), punch(values::Punch::kGBCStreampunch)}));
    // Stops the test if the count is wrong, since the lines below index both strips.
    ASSERT_EQ(rings.strips.size(), 2u);
    EXPECT_FALSE(rings.strips[0].scaledToPaper);
    EXPECT_FALSE(rings.strips[1].scaledToPaper);
    EXPECT_TRUE(rings.strips[1].mirrored);
}

}  // namespace
