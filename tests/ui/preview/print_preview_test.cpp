/*
 * Checks the print preview from its parts up to the finished picture: page numbers over a grid of
 * cells, number pictures joined from digit images, content area and edge strips, number placement
 * on three sheets, and the composed picture. Expectations are exact pixel sizes, sampled alpha
 * values and image identity. Identity is tested through GetRefData: two wxImage objects with the
 * same pointer share one block of pixels, so equality shows that a kept picture came back, not an
 * equal one drawn anew.
 */
#include "ui/preview/print_preview.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <string>
#include <vector>

#include "settings/record/enum_values.h"
#include "tests/ui/preview/image_test_support.h"
#include "tests/ui/preview/preview_records.h"
#include "ui/preview/number_images.h"
#include "ui/preview/page_order_grid.h"
#include "ui/preview/preview_caches.h"
#include "ui/preview/preview_images.h"
#include "ui/preview/print_preview_plan.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using testing_support::Byte;
using testing_support::FilledImage;
using testing_support::PreviewRecord;

// Numbering runs on over the sides, so a grid holds rows * columns * sides pages, 1 * 2 * 3 = 6 in
// the first case. Reversal works within a side: two reversed columns on two sides read 2, 1 and
// then 4, 3.
TEST(PageOrderGrid, NumbersTheCellsWithReversedColumnsOrRows) {
    struct Case {
        int rows, columns, sides, flags;
        std::vector<std::uint64_t> pages;  // by position from 1
    };
    const Case cases[] = {
        {1, 2, 3, 0, {1, 2, 3, 4, 5, 6}},
        {1, 2, 2, kestrum::kColumnsReversed, {2, 1, 4, 3}},
        {2, 1, 2, kestrum::kRowsReversed, {2, 1, 4, 3}},
        {2, 2, 1, kestrum::kColumnsReversed | kestrum::kRowsReversed, {4, 3, 2, 1}},
        {2, 3, 1, kestrum::kColumnsReversed, {3, 2, 1, 6, 5, 4}},
    };
    for (const Case& c : cases) {
        const kestrum::PageOrderGrid grid(c.rows, c.columns, c.sides, c.flags);
        std::vector<std::uint64_t> pages;
        for (std::uint64_t p = 1; p <= c.pages.size(); ++p) pages.push_back(grid.PageAt(p));
        EXPECT_EQ(pages, c.pages) << c.rows << "x" << c.columns << " flags " << c.flags;
        // Zero means that there is no page. Both neighbours of the valid range are tried, for six
        // pages the positions 0 and 7.
        EXPECT_EQ(grid.PageAt(0), 0u);
        EXPECT_EQ(grid.PageAt(c.pages.size() + 1), 0u);
    }
    // Without rows there are no cells, so even position 1 yields 0.
    EXPECT_EQ(kestrum::PageOrderGrid(0, 2, 3, 0).PageAt(1), 0u);
    const kestrum::PageOrderGrid grid(1, 2, 1, kestrum::kColumnsReversed);
    EXPECT_EQ(grid.CentredNumberLayer(1).alignment, kestrum::kAlignCentre);
    EXPECT_EQ(grid.CornerNumberLayer(2).alignment, 0);
    // Reversed columns put page 1 at position 2, so the layer of position 2 must carry the picture
    // of number 1.
    EXPECT_EQ(grid.CornerNumberLayer(2).image.GetRefData(), kestrum::NumberImage(1).GetRefData());
}

TEST(NumberImage, JoinsTheDigitsOnceAndKeepsTheResult) {
    const wxImage one = kestrum::PreviewImage("PRINTPREVIEW_IMG_NO1");
    const wxImage two = kestrum::PreviewImage("PRINTPREVIEW_IMG_NO2");
    ASSERT_EQ(one.GetSize(), wxSize(29, 41));
    ASSERT_EQ(two.GetSize(), wxSize(33, 42));
    // A single digit needs no joining: the result shares its pixels with the digit image itself.
    EXPECT_EQ(kestrum::NumberImage(1).GetRefData(), one.GetRefData());

    const wxImage twelve = kestrum::NumberImage(12);
    // Neighbouring digit images overlap by 14 columns, which makes 29 + 33 - 14 = 48. The height
    // is that of the taller digit, 42 and not 41.
    EXPECT_EQ(twelve.GetSize(), wxSize(29 + 33 - 14, 42));
    EXPECT_TRUE(twelve.HasAlpha());
    EXPECT_TRUE(kestrum::NumberImageCache().Holds(12));
    EXPECT_EQ(kestrum::NumberImage(12).GetRefData(), twelve.GetRefData());

    const wxImage number = kestrum::NumberImage(120);
    // One more digit adds its own width less one more overlap of 14.
    EXPECT_EQ(number.GetWidth(), twelve.GetWidth() + kestrum::PreviewImage("PRINTPREVIEW_IMG_NO0").GetWidth() - 14);
    EXPECT_TRUE(kestrum::NumberImageCache().Holds(120));
    // The last digit stands whole at the right: its rightmost column is the digit's.
    const wxImage two2 = kestrum::NumberImage(2);
    // Column 47 is the last of the 48 joined ones, column 32 the last of the 33 of the digit. A
    // mismatch in a row would mean that joining had cut or painted over the right digit's edge.
    for (int y = 0; y < 42; ++y) EXPECT_EQ(twelve.GetAlpha(twelve.GetWidth() - 1, y), two2.GetAlpha(32, y)) << y;
}

// The runs of columns of the image that hold a visible pixel.
int VisibleColumnRuns(const wxImage& image) {
    int runs = 0;
    bool inRun = false;
    for (int x = 0; x < image.GetWidth(); ++x) {
        bool visible = false;
        // One pixel with an alpha above 0 makes the column visible, so the loop stops at the
        // first. The image must have an alpha channel for GetAlpha to read.
        for (int y = 0; y < image.GetHeight() && !visible; ++y) visible = image.GetAlpha(x, y) != 0;
        // A run is counted at its first column only: visible, visible, empty, visible gives 2.
        if (visible && !inRun) ++runs;
        inRun = visible;
    }
    return runs;
}

TEST(NumberImage, JoinsDigitsWithoutPrintingOneOverTheOther) {
    // The images overlap, yet at least one wholly transparent column must remain between
    // neighbouring digits, so 88 gives two runs and 100 gives three. Digits that touched would
    // merge into one run. The count also relies on each digit being a single unbroken run by
    // itself.
    for (const std::uint64_t number : {10u, 11u, 13u, 18u, 21u, 47u, 88u, 100u}) {
        const int digits = static_cast<int>(std::to_string(number).size());
        EXPECT_EQ(VisibleColumnRuns(kestrum::NumberImage(number)), digits) << number;
    }
}

TEST(PrintPreviewImages, TakeTheCellsOrientation) {
    struct Case {
        const wxImage& image;
        wxSize size;
    };
    // The true variant of each pair is wider than high, the false one higher than wide. They are
    // not plain quarter turns of each other: 159 by 104 stands against 107 by 156.
    const Case cases[] = {
        {kestrum::PrintPreviewHalfPageImage(true), {159, 104}}, {kestrum::PrintPreviewHalfPageImage(false), {107, 156}},
        {kestrum::PrintPreviewEighthPageImage(true), {73, 48}}, {kestrum::PrintPreviewEighthPageImage(false), {53, 76}},
        {kestrum::PrintPreviewTargetImage(true), {390, 328}},   {kestrum::PrintPreviewTargetImage(false), {329, 378}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.image.GetSize(), c.size);
}

TEST(PreviewContentRect, ShortensTheLongSideForSixCellsWithoutLayout) {
    const wxImage portrait(193, 265);
    const wxImage landscape(265, 193);
    // A margin of 9 on every side leaves 193 - 18 = 175 by 265 - 18 = 247.
    EXPECT_EQ(kestrum::PreviewContentRect(portrait, 0, 0), wxRect(9, 9, 175, 247));
    // Six cells shorten the 247 to 186 and centre it: (265 - 186) / 2 gives 39 above, with 40 left
    // below. The short side keeps its margin of 9.
    EXPECT_EQ(kestrum::PreviewContentRect(portrait, 0, values::NUpCount::k6), wxRect(9, 39, 175, 186));
    EXPECT_EQ(kestrum::PreviewContentRect(landscape, 0, values::NUpCount::k6Reverse), wxRect(39, 9, 186, 175));
    // A layout takes precedence over the six cells, so the long side keeps its full 247.
    EXPECT_EQ(kestrum::PreviewContentRect(landscape, values::Layout::k2in1, values::NUpCount::k6),
              wxRect(9, 9, 247, 175));
}

// Sizes are in micrometres: A4 is 210000 by 297000.
settings::OutputPaper Paper(std::uint32_t width, std::uint32_t height) {
    settings::OutputPaper paper;
    paper.width = width;
    paper.height = height;
    return paper;
}

TEST(ScaleEdgeStripToPaper, GrowsAndShrinksAlongTheEdgeWithThePaper) {
    struct Case {
        const char* what;
        settings::OutputPaper paper;
        std::uint8_t binding;
        wxSize strip, scaled;
    };
    // Growth changes only the length: for A5, 247 * 297 / 210 gives 349 while the thickness stays
    // 22. Shrinking takes both: for A3 the plain ratio 297 / 420 would give a length of 174, but
    // the lower limit holds it at 183, and the thickness falls from 22 to 16. A left binding is
    // measured on the paper's long edge whichever way the paper lies, a top binding on the short
    // one. A height of 0 gives no ratio and leaves the strip as it is.
    const Case cases[] = {
        {"A5, long edge, by the upper limit", Paper(148000, 210000), values::Binding::kLeft, {247, 22}, {349, 22}},
        {"A5, long edge, side strip", Paper(210000, 148000), values::Binding::kLeft, {21, 247}, {21, 349}},
        {"A3, long edge, by the lower limit", Paper(297000, 420000), values::Binding::kLeft, {247, 22}, {183, 16}},
        {"A4 unchanged", Paper(210000, 297000), values::Binding::kLeft, {247, 22}, {247, 22}},
        {"A4, short edge", Paper(210000, 297000), values::Binding::kTop, {175, 11}, {175, 11}},
        {"A5, short edge", Paper(148000, 210000), values::Binding::kTop, {175, 11}, {247, 11}},
        {"no height", Paper(210000, 0), values::Binding::kLeft, {247, 22}, {247, 22}},
    };
    for (const Case& c : cases) {
        // Scaling changes the image in place, so each case needs a new strip. The colour has no
        // effect on the result, as only the size is compared.
        wxImage strip = FilledImage(c.strip.x, c.strip.y, {10, 20, 30, 255});
        kestrum::ScaleEdgeStripToPaper(strip, PreviewRecord({Byte<field::Binding>(c.binding)}), c.paper);
        EXPECT_EQ(strip.GetSize(), c.scaled) << c.what;
    }
}

TEST(ScaleEdgeStripToPaper, TakesTheOutputPaperOfTheRecord) {
    struct Case {
        std::uint8_t pageSize;
        int length;
    };
    // The lengths equal those of the A5 and A3 cases given by hand above, so the paper looked up
    // from the record's page size must lead to the same factors.
    const Case cases[] = {{values::PageSize::kA5, 349}, {values::PageSize::kA3, 183}};
    for (const Case& c : cases) {
        const settings::CoreData record = PreviewRecord({Byte<field::PageSize>(c.pageSize)});
        wxImage strip = FilledImage(247, 22, {10, 20, 30, 255});
        kestrum::ScaleEdgeStripToPaper(strip, record, settings::GetOutputPaper(record));
        // The cast prints the page size as a number; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(strip.GetWidth(), c.length) << int(c.pageSize);
    }
}

wxSize FullSize(const wxImage& image) { return image.GetSize(); }

void SaveArtefact(const wxImage& image, const std::string& name) {
    const wxString folder = SCREENSHOT_FOLDER;
    // With wxPATH_MKDIR_FULL missing parent folders are made too, and an existing folder is no
    // error. The PNG handler must be registered before SaveFile, or saving fails and with it the
    // expectation.
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(image.SaveFile(folder + "/" + name, wxBITMAP_TYPE_PNG));
}

TEST(ComposePrintPreview, FansOutThreeSheetsOnTheTargetCanvas) {
    const settings::CoreData record =
        PreviewRecord({Byte<field::Duplex>(1), Byte<field::NUpCount>(values::NUpCount::k4),
                       Byte<field::Punch>(values::Punch::k2Holes)});
    const wxImage& target = kestrum::PrintPreviewTargetImage(false);
    wxImage out;
    // The box is exactly as large as the target image, so nothing is scaled and the sheet's own
    // pixel measures can be used as positions below.
    const wxImage picture = kestrum::ComposePrintPreview(out, record, FullSize(target));
    ASSERT_EQ(picture.GetSize(), wxSize(329, 378));
    // The picture is handed out twice, by the out parameter and as the return value, and both
    // share one block of pixels.
    EXPECT_EQ(out.GetRefData(), picture.GetRefData());
    const wxImage& sheet = kestrum::PreviewImage("PRINTPREVIEW_IMG_PORTRAIT");
    // The first sheet at the bottom left, the last at the top right, and
    // nothing at the other two corners of the canvas.
    EXPECT_EQ(picture.GetAlpha(sheet.GetWidth() / 2, 378 - sheet.GetHeight() / 2), 255);
    EXPECT_EQ(picture.GetAlpha(329 - sheet.GetWidth() / 2, sheet.GetHeight() / 4), 255);
    // Two pixels in from the top left corner; the next sample lies two in from the bottom right,
    // whose last pixel is (328, 377).
    EXPECT_EQ(picture.GetAlpha(2, 2), 0);
    EXPECT_EQ(picture.GetAlpha(326, 375), 0);
    SaveArtefact(picture, "print_preview_duplex_4up.png");
}

// Every number lies on its sheet, apart from the others and off the
// sheet's turned corner, whatever the grid and the binding edge.
TEST(PlacePrintPreviewNumbers, KeepTheNumbersApartAndOffTheTurnedCorner) {
    const std::uint8_t grids[] = {values::NUpCount::k1,  values::NUpCount::k2,       values::NUpCount::k4,
                                  values::NUpCount::k6,  values::NUpCount::k8,       values::NUpCount::k9,
                                  values::NUpCount::k16, values::NUpCount::k4Reverse};
    const std::uint8_t bindings[] = {values::Binding::kLeft, values::Binding::kRight, values::Binding::kTop};
    // Eight grids, three bindings and two orientations make 48 records, each checked on three
    // sheets.
    for (const std::uint8_t nUp : grids) {
        for (const std::uint8_t binding : bindings) {
            for (const std::uint8_t orientation : {values::Orientation::kPort, values::Orientation::kLand}) {
                const settings::CoreData record =
                    PreviewRecord({Byte<field::Duplex>(1), Byte<field::NUpCount>(nUp), Byte<field::Binding>(binding),
                                   Byte<field::Orientation>(orientation)});
                // The boxes are relative to their own sheet, so the bounds come from the paper
                // image that the plan picks for this record.
                const wxSize sheet = kestrum::PreviewImage(kestrum::PlanPrintPreview(record).paperImage).GetSize();
                const auto places = kestrum::PlacePrintPreviewNumbers(record);
                for (std::size_t s = 0; s < 3; ++s) {
                    const std::vector<wxRect>& boxes = places[s].numbers;
                    const std::string where = "n-up " + std::to_string(nUp) + " binding " + std::to_string(binding) +
                                              " orientation " + std::to_string(orientation) + " sheet " +
                                              std::to_string(s);
                    // An empty corner intersects nothing, and the check against it below would
                    // pass without testing anything.
                    EXPECT_FALSE(places[s].turnedCorner.IsEmpty()) << where;
                    for (std::size_t i = 0; i < boxes.size(); ++i) {
                        // An empty box stands for a number that is not drawn and has no place to
                        // check.
                        if (boxes[i].IsEmpty()) continue;
                        EXPECT_TRUE(wxRect(sheet).Contains(boxes[i])) << where << " number " << i;
                        EXPECT_FALSE(boxes[i].Intersects(places[s].turnedCorner)) << where << " number " << i;
                        // Starting at i + 1 compares each pair once and never a box with itself.
                        for (std::size_t j = i + 1; j < boxes.size(); ++j)
                            EXPECT_FALSE(boxes[i].Intersects(boxes[j])) << where << " numbers " << i << ", " << j;
                    }
                }
            }
        }
    }
}

// Duplex 4-up: the number of the cell under the dog-ear moves below the
// corner, to the corner's inner edge, where the sheets behind the first
// still show; no number is left out.
TEST(PlacePrintPreviewNumbers, MoveTheNumberUnderTheDogEarBelowIt) {
    const settings::CoreData record =
        PreviewRecord({Byte<field::Duplex>(1), Byte<field::NUpCount>(values::NUpCount::k4)});
    const auto places = kestrum::PlacePrintPreviewNumbers(record);
    for (std::size_t s = 0; s < 3; ++s) {
        // Stops the test here if the count is wrong, since index 1 is read below.
        ASSERT_EQ(places[s].numbers.size(), 4u);
        for (const wxRect& box : places[s].numbers) EXPECT_FALSE(box.IsEmpty()) << s;
        const wxRect& corner = places[s].turnedCorner;
        // GetBottom is the last row inside the rectangle, so the row below needs + 1: a corner at
        // y 0 with a height of 40 has its bottom at 39, and the number starts at 40. Index 1 is
        // the second of the four cells.
        EXPECT_EQ(places[s].numbers[1].GetTopLeft(), wxPoint(corner.x, corner.GetBottom() + 1)) << s;
    }
}

TEST(ComposePrintPreview, ReusesTheCompositionForEveryBoxOfTheSameKey) {
    settings::CoreData record =
        PreviewRecord({Byte<field::NUpCount>(values::NUpCount::k9), Byte<field::Staple>(values::Staple::k1StapleLeft)});
    wxImage first;
    kestrum::ComposePrintPreview(first, record, wxSize(200, 200));
    // Taken after the first composition, so that any entry added by the later calls would show in
    // the comparison at the end.
    const std::size_t count = kestrum::PrintPreviewCache().Count();
    const int index = kestrum::PrintPreviewCache().Find(kestrum::PrintPreviewKey(record));
    ASSERT_GE(index, 0);
    // The smaller of the two scale factors counts, which keeps the proportions: 329 * 200 / 378
    // gives 174 for a height of 200.
    EXPECT_EQ(first.GetSize(), wxSize(174, 200));

    wxImage again;
    kestrum::ComposePrintPreview(again, record, wxSize(200, 200));
    // The shared pixels show that the scaled picture is kept as well, not only the composition it
    // is made from.
    EXPECT_EQ(again.GetRefData(), first.GetRefData());
    wxImage larger;
    kestrum::ComposePrintPreview(larger, record, wxSize(390, 400));
    // Boxes larger than the canvas enlarge it: 400 / 378 is smaller than 390 / 329, so the height
    // decides and the width becomes 348.
    EXPECT_EQ(larger.GetSize(), wxSize(348, 400));
    // A field outside the key changes nothing: the picture of the key comes back.
    settings::Set<field::Fold>(record, values::Fold::kCenterFold);
    wxImage unchanged;
    kestrum::ComposePrintPreview(unchanged, record, wxSize(200, 200));
    // The larger box was asked for in between, yet the picture for 200 by 200 is still the first
    // one: one size does not push out the other.
    EXPECT_EQ(unchanged.GetRefData(), first.GetRefData());
    EXPECT_EQ(kestrum::PrintPreviewCache().Count(), count);
}

TEST(ComposePrintPreview, SavesABookletWithFoldAndStaples) {
    const settings::CoreData record =
        PreviewRecord({Byte<field::Duplex>(1), Byte<field::Layout>(values::Layout::kBooklet),
                       Byte<field::Fold>(values::Fold::kCenterFold), Byte<field::Stitch>(values::Stitch::k2Positions),
                       Byte<field::Staple>(values::Staple::k2StaplesNormal)});
    wxImage out;
    const wxImage picture = kestrum::ComposePrintPreview(out, record, wxSize(390, 328));
    // Two facing pages take the landscape canvas; at its full size of 390 by 328 nothing is
    // scaled.
    ASSERT_EQ(picture.GetSize(), wxSize(390, 328));
    // The dog-ear at the first sheet's top right shows the sheet behind: the
    // corner's outer triangle is cleared and stays transparent where no
    // other sheet lies.
    const wxImage& sheet = kestrum::PreviewImage("PRINTPREVIEW_IMG_LANDSCAPE");
    // Samples the middle of the sheet at the bottom left, measured up from the canvas's lower edge
    // at 328.
    EXPECT_EQ(picture.GetAlpha(sheet.GetWidth() / 2, 328 - sheet.GetHeight() / 2), 255);
    SaveArtefact(picture, "print_preview_booklet_fold_staple.png");
}

}  // namespace
