/*
 * Checks the previews built from a settings record: fold, collate, forms, perfect binding, cover,
 * print position and image shift. Most tests run a table of cases: they set a few fields on a
 * PreviewRecord, build the picture and compare it with the named resource it should show. Composed
 * pictures are checked by repeating the composition, by searching for their parts, or through the
 * plan that precedes the drawing. Two tests look at sharing instead, where equal reference data
 * shows that a picture was reused. Unknown field values are included, since a record may hold
 * numbers without a named meaning.
 */
#include <gtest/gtest.h>
#include <wx/filename.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "settings/record/enum_values.h"
#include "tests/ui/preview/image_test_support.h"
#include "tests/ui/preview/preview_records.h"
#include "ui/controls/leaf/resource_images.h"
#include "ui/preview/cover_preview.h"
#include "ui/preview/fold_preview.h"
#include "ui/preview/picked_previews.h"
#include "ui/preview/preview_caches.h"
#include "ui/preview/preview_images.h"
#include "ui/preview/print_position_preview.h"
#include "ui/preview/shifting_preview.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using testing_support::Byte;
using testing_support::PreviewRecord;

// Images that are not Ok compare as different, even from each other, so a failed load cannot pass
// as a match. The size and alpha checks must precede the memcmp calls, which read 3 bytes of
// colour and 1 byte of alpha per pixel from both buffers.
bool SamePixels(const wxImage& a, const wxImage& b) {
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha()) return false;
    const std::size_t pixels = std::size_t(a.GetWidth()) * std::size_t(a.GetHeight());
    if (std::memcmp(a.GetData(), b.GetData(), 3 * pixels) != 0) return false;
    return !a.HasAlpha() || std::memcmp(a.GetAlpha(), b.GetAlpha(), pixels) == 0;
}

// ASSERT_TRUE would need a function returning void, so a missing resource is reported with
// EXPECT_TRUE and the image is still returned; SamePixels then fails as well.
wxImage Resource(const std::string& name) {
    const wxImage image = kestrum::LoadResourceImage(wxString(name).wc_str());
    EXPECT_TRUE(image.IsOk()) << name;
    return image;
}

TEST(FoldPreview, NamesThePictureByFoldDirectionAndStitching) {
    struct Case {
        std::uint8_t fold, direction, stitch;
        const char* picture;
    };
    // Stitching shows only with the centre fold here: four or two positions select a staple
    // picture, and none selects the TWO picture. The letter fold with two positions still gets its
    // plain picture, and without a fold the stitching is ignored. The unknown fold 42 falls back
    // to the picture for no fold.
    const Case cases[] = {
        {values::Fold::kNone, values::FoldDirection::kOutside, values::Stitch::k2Positions, "FOLDPREVIEW_IMG_NOFOLD"},
        {values::Fold::kZFold1, values::FoldDirection::kOutside, 0, "FOLDPREVIEW_IMG_ZLEFTINSIDE"},
        {values::Fold::kZFold2, values::FoldDirection::kInside, 0, "FOLDPREVIEW_IMG_ZLEGAL"},
        {values::Fold::kCenterFold, values::FoldDirection::kOutside, values::Stitch::k4Positions,
         "FOLDPREVIEW_IMG_4STAPLEHALFOUTSIDE"},
        {values::Fold::kCenterFold, values::FoldDirection::kInside, values::Stitch::k2Positions,
         "FOLDPREVIEW_IMG_2STAPLEHALFINSIDE"},
        {values::Fold::kCenterFold, values::FoldDirection::kOutside, values::Stitch::kNone,
         "FOLDPREVIEW_IMG_TWOOUTSIDE"},
        {values::Fold::kMultiCenterFold, values::FoldDirection::kOutside, values::Stitch::kNone,
         "FOLDPREVIEW_IMG_HALFOUTSIDE"},
        {values::Fold::kLetterFold, values::FoldDirection::kInside, values::Stitch::k2Positions,
         "FOLDPREVIEW_IMG_LETTERINSIDE"},
        {values::Fold::kGateFold, values::FoldDirection::kOutside, 0, "FOLDPREVIEW_IMG_GATEOUTSIDE"},
        {values::Fold::kDoubleParallel, values::FoldDirection::kInside, 0, "FOLDPREVIEW_IMG_DOUBLEPARALLELINSIDE"},
        {values::Fold::kZigZag, values::FoldDirection::kOutside, 0, "FOLDPREVIEW_IMG_ZIGZAGOUTSIDE"},
        {values::Fold::kMultiLetterFold, values::FoldDirection::kOutside, 0, "FOLDPREVIEW_IMG_MULTILETTEROUTSIDE"},
        {42, values::FoldDirection::kInside, 0, "FOLDPREVIEW_IMG_NOFOLD"},
    };
    for (const Case& c : cases) {
        const settings::CoreData record = PreviewRecord(
            {Byte<field::Fold>(c.fold), Byte<field::FoldDirection>(c.direction), Byte<field::Stitch>(c.stitch)});
        EXPECT_TRUE(SamePixels(kestrum::BuildFoldPreview(record), Resource(c.picture))) << c.picture;
    }
}

// Trim is part of the cache key but not of the picture. Changing it must therefore miss the cache
// and add an entry, although the new pixels equal the old ones.
TEST(FoldPreview, ChangingTrimAloneStoresTheSamePictureUnderANewKey) {
    settings::CoreData record = PreviewRecord({Byte<field::Fold>(values::Fold::kGateFold), Byte<field::Trim>(0)});
    const wxImage untrimmed = kestrum::BuildFoldPreview(record);
    // The cache may already hold pictures from other tests, so the count is taken here and only
    // the growth is checked later.
    const std::size_t count = kestrum::FoldPreviewCache().Count();
    settings::Set<field::Trim>(record, 1);
    // Find returns -1 for a key that is not stored. This has to be checked before the next build,
    // which stores the key.
    EXPECT_EQ(kestrum::FoldPreviewCache().Find(kestrum::FoldPreviewKey(record)), -1);
    const wxImage trimmed = kestrum::BuildFoldPreview(record);
    EXPECT_TRUE(SamePixels(trimmed, untrimmed));
    // A full cache stays at its limit: the count grows by one or remains at kMaxPreviewEntries.
    EXPECT_EQ(kestrum::FoldPreviewCache().Count(), std::min<std::size_t>(count + 1, kestrum::kMaxPreviewEntries));
    // A third build with the same record must return the stored picture itself, not an equal one
    // drawn again.
    EXPECT_EQ(kestrum::BuildFoldPreview(record).GetRefData(), trimmed.GetRefData());
}

TEST(CollatePreview, ShowsGroupedOrSortedCopies) {
    EXPECT_TRUE(SamePixels(kestrum::BuildCollatePreview(PreviewRecord({Byte<field::Collate>(values::Collate::kGroup)})),
                           Resource("COLLATEPREVIEW_IMG_GROUP")));
    EXPECT_TRUE(SamePixels(kestrum::BuildCollatePreview(PreviewRecord({Byte<field::Collate>(values::Collate::kSort)})),
                           Resource("COLLATEPREVIEW_IMG_SORT")));
}

TEST(FormsPreview, PicksThePictureByPatternAndPageCount) {
    struct Case {
        std::uint32_t form;
        std::uint8_t pattern;
        std::uint32_t pages;
        const char* picture;
    };
    // The form 0xFFFFFFFF means that no form is chosen and overrides pattern and pages, while 0 is
    // an ordinary form. For a form printed once, a page count of 0 is shown like 1, the counts 1
    // to 3 have their own pictures, and 7 takes the N picture. The unknown pattern 5 counts as
    // once. A repeated form has one picture for a single page and another for 9 pages.
    const Case cases[] = {
        {0xFFFFFFFF, values::FormPrintPattern::kOnce, 2, "FORMS_IMG_NONE"},
        {0xFFFFFFFF, values::FormPrintPattern::kRepeated, 0, "FORMS_IMG_NONE"},
        {7, values::FormPrintPattern::kOnce, 0, "FORMS_IMG_ONCE1"},
        {7, values::FormPrintPattern::kOnce, 1, "FORMS_IMG_ONCE1"},
        {7, values::FormPrintPattern::kOnce, 2, "FORMS_IMG_ONCE2"},
        {7, values::FormPrintPattern::kOnce, 3, "FORMS_IMG_ONCE3"},
        {7, values::FormPrintPattern::kOnce, 7, "FORMS_IMG_ONCEN"},
        {7, 5, 2, "FORMS_IMG_ONCE2"},
        {0, values::FormPrintPattern::kRepeated, 1, "FORMS_IMG_REPEAT1"},
        {0, values::FormPrintPattern::kRepeated, 9, "FORMS_IMG_REPEAT2"},
    };
    for (const Case& c : cases) {
        settings::CoreData record = PreviewRecord({Byte<field::FormPrintPattern>(c.pattern)});
        settings::Set<field::JobForm>(record, c.form);
        settings::Set<field::JobFormPageCount>(record, c.pages);
        // The page count is in the message because two cases expect the same ONCE1 picture.
        EXPECT_TRUE(SamePixels(kestrum::BuildFormsPreview(record), Resource(c.picture))) << c.picture << " " << c.pages;
    }
}

TEST(PerfectBindingPreview, PicksThePictureByModeAndDuplex) {
    struct Case {
        std::uint8_t mode, duplex;
        const char* picture;
    };
    // Duplex picks between the DPLX and SIMPL variants of the modes that have pages inside. Mode
    // none stays EMPTY even with duplex set, and the unknown mode 77 is treated like none.
    const Case cases[] = {
        {values::PerfectBindMode::kNone, 1, "PERFECTBINDINGPREVIEW_IMG_EMPTY"},
        {values::PerfectBindMode::kBlank, 0, "PERFECTBINDINGPREVIEW_IMG_UNPRINTET"},
        {values::PerfectBindMode::k1In1Landscape, 1, "PERFECTBINDINGPREVIEW_IMG_1IN1DPLX"},
        {values::PerfectBindMode::k1In1Portrait, 0, "PERFECTBINDINGPREVIEW_IMG_1IN1SIMPL"},
        {values::PerfectBindMode::k2In1, 1, "PERFECTBINDINGPREVIEW_IMG_2IN1DPLX"},
        {values::PerfectBindMode::k3In1, 0, "PERFECTBINDINGPREVIEW_IMG_3IN1SIMPL"},
        {77, 0, "PERFECTBINDINGPREVIEW_IMG_EMPTY"},
    };
    for (const Case& c : cases) {
        const settings::CoreData record =
            PreviewRecord({Byte<field::PerfectBindMode>(c.mode), Byte<field::PerfectBindDuplex>(c.duplex)});
        EXPECT_TRUE(SamePixels(kestrum::BuildPerfectBindingPreview(record), Resource(c.picture))) << c.picture;
    }
}

// Whether the cover stands at the place in the picture: pasted onto the
// transparent canvas, its opaque pixels keep their colour and every pixel
// its transparency.
bool ShowsCoverAt(const wxImage& picture, const wxImage& cover, int left) {
    for (int y = 0; y < cover.GetHeight(); ++y) {
        for (int x = 0; x < cover.GetWidth(); ++x) {
            const auto shown = testing_support::PixelAt(picture, left + x, y);
            const auto drawn = testing_support::PixelAt(cover, x, y);
            // Blending may round alpha by one step, so 254 passes for 255 but 253 does not. The
            // channels are promoted to int, so the difference can go below 0 before abs is taken.
            if (std::abs(shown.a - drawn.a) > 1) return false;
            // Only fully opaque pixels are compared by colour; for translucent ones the check of
            // their alpha has to do.
            if (drawn.a == 255 && !(shown == drawn)) return false;
        }
    }
    return true;
}

bool ShowsCovers(const wxImage& picture, const char* front, const char* back) {
    const wxImage f = Resource(front);
    const wxImage b = Resource(back);
    // The picture must be exactly as wide as both covers together and as high as the taller one.
    // Checking this first also keeps the pixel reads of ShowsCoverAt inside the picture.
    if (picture.GetSize() != wxSize(f.GetWidth() + b.GetWidth(), std::max(f.GetHeight(), b.GetHeight()))) return false;
    // Both covers start at the top edge, and the back cover begins where the front cover's width
    // ends.
    return ShowsCoverAt(picture, f, 0) && ShowsCoverAt(picture, b, f.GetWidth());
}

TEST(CoverPreview, ShowsTheFrontCoverLeftAndTheBackCoverRight) {
    const auto duplex = Byte<field::Duplex>(1);
    struct Case {
        settings::CoreData record;
        const char* front;
        const char* back;
    };
    // Front and back are chosen separately, so a PI tray on the front adds PI to the front picture
    // alone. Duplex changes both pictures when neither cover has a tray. In the last case the
    // front is marked as printed and the back is not, which gives PRINTED on the left and BLANK
    // with PI on the right.
    const Case cases[] = {
        {PreviewRecord(), "COVER_IMG_OFFF", "COVER_IMG_OFFB"},
        {PreviewRecord({duplex, Byte<field::PIFrontCoverTray>(values::PIFrontCoverTray::kPITray1)}),
         "COVER_IMG_OFFDUPLEXPIF", "COVER_IMG_OFFDUPLEXB"},
        {PreviewRecord({Byte<field::FrontCoverTray>(values::FrontCoverTray::kTray2), Byte<field::FrontCoverPrinted>(1),
                        Byte<field::BackCoverTray>(values::BackCoverTray::kTray1),
                        Byte<field::PIBackCoverTray>(values::PIBackCoverTray::kPFUTray2)}),
         "COVER_IMG_PRINTEDF", "COVER_IMG_BLANKPIB"},
    };
    for (const Case& c : cases) {
        const wxImage picture = kestrum::BuildCoverPreview(c.record);
        EXPECT_TRUE(ShowsCovers(picture, c.front, c.back)) << c.front << " " << c.back;
    }
    EXPECT_EQ(kestrum::BuildCoverPreview(PreviewRecord()).GetSize(), wxSize(158, 158));
}

// Rebuilds the expected picture from its three parts. The sheet goes on before the arrow, so that
// the arrow lies on top, and the arrow stays at (0, 0) wherever the sheet moves.
wxImage ExpectedPrintPosition(wxPoint sheetOffset) {
    // Works on a copy, so that adding alpha and pasting leave the image behind PreviewImage alone.
    wxImage tray = kestrum::PreviewImage("PRINTPOS_IMG_TRAY").Copy();
    // Must come before the first paste: PasteWithAlpha turns a target without alpha into a
    // transparent white canvas, and the tray would be lost.
    tray.InitAlpha();
    kestrum::PasteWithAlpha(kestrum::PreviewImage("PRINTPOS_IMG_GRAY"), tray, sheetOffset.x, sheetOffset.y);
    kestrum::PasteWithAlpha(kestrum::PreviewImage("PRINTPOS_IMG_ARROW"), tray, 0, 0);
    return tray;
}

TEST(PrintPositionPreview, MovesTheGreySheetOnTheTray) {
    struct Case {
        std::uint8_t position;
        wxPoint offset;
    };
    // Left moves the sheet 10 pixels left and 6 down, and right does the opposite, so it slides
    // along a slant. The unknown position 9 is shown as the middle.
    const Case cases[] = {{values::PrintPosition::kLeft, {-10, 6}},
                          {values::PrintPosition::kMiddle, {0, 0}},
                          {values::PrintPosition::kRight, {10, -6}},
                          {9, {0, 0}}};
    for (const Case& c : cases) {
        const wxImage picture = kestrum::BuildPrintPositionPreview(
            PreviewRecord({Byte<field::PrintPosition>(c.position)}), wxSize(250, 250));
        EXPECT_TRUE(SamePixels(picture, ExpectedPrintPosition(c.offset))) << int(c.position);
    }
    const wxImage small =
        kestrum::BuildPrintPositionPreview(PreviewRecord({Byte<field::PrintPosition>(0)}), wxSize(100, 80));
    // The picture is square, so the shorter side of the 100 x 80 box limits it to 80 x 80.
    EXPECT_EQ(small.GetSize(), wxSize(80, 80));
}

TEST(PrintPositionPreview, KeepsTheTrayVisibleUnderTheSheet) {
    const wxImage picture = kestrum::BuildPrintPositionPreview(PreviewRecord(), wxSize(250, 250));
    const wxImage& tray = kestrum::PreviewImage("PRINTPOS_IMG_TRAY");
    // This is the condition under which pasting would wipe the tray. If the image had alpha of its
    // own, the test would no longer cover that case.
    ASSERT_FALSE(tray.HasAlpha());
    // Where neither the sheet nor the arrow lies, the tray shows as it is.
    int trayPixels = 0;
    // Samples every fifth pixel in both directions, 50 x 50 spots. Requiring alpha 255 rules out
    // spots where the tray has become transparent, and the red channel is enough to recognise the
    // tray's own colour.
    for (int y = 0; y < 250; y += 5)
        for (int x = 0; x < 250; x += 5)
            if (picture.GetAlpha(x, y) == 255 && picture.GetRed(x, y) == tray.GetRed(x, y)) ++trayPixels;
    EXPECT_GT(trayPixels, 0);
}

// Converts the C strings to std::string, so that a case's arrow list has the same type as the
// plan's and can be compared with it as a whole, order included.
std::vector<std::string> Names(std::initializer_list<const char*> names) { return {names.begin(), names.end()}; }

// Only the sign of a shift counts: 5000 and 1 both move a portrait page by 16. Positive values go
// right and down on the front. On the back, one direction is reversed, depending on the binding:
// with top binding a vertical shift of 4000 moves the page up, and with left binding a horizontal
// shift of 2 moves it left while a vertical -2 still moves it up.
TEST(ShiftingPreview, MovesThePagesBySignAndDrawsTheArrows) {
    const auto on = Byte<field::ImageShiftType>(values::ImageShiftType::kDriverSettings);
    struct Case {
        const char* what;
        settings::CoreData record;
        std::int32_t h, v, hb, vb;
        bool portrait;
        std::vector<std::string> backArrows, frontArrows;
        // The last two numbers of a page rectangle move along with the page: a page of 329 x 378
        // shifted right by 16 is {16, 0, 345, 378}. The back page adds a further 3 pixels in both
        // directions.
        wxRect front;
        bool back;
        wxRect backPage;
    };
    // Arrows need the shift type to be switched on, but the page moves even without it. The back
    // page exists only with duplex. It follows the front unless the type is on and ShiftFrontBack
    // is set, which is why the back shifts of 7 in the last case have no effect. Vertical arrows
    // are listed before horizontal ones.
    const Case cases[] = {
        {"off, shifted right: the page moves, no arrow",
         PreviewRecord(),
         5000,
         0,
         0,
         0,
         true,
         {},
         {},
         {16, 0, 329 + 16, 378},
         false,
         {}},
        {"on, up and left",
         PreviewRecord({on}),
         -1,
         -1,
         0,
         0,
         true,
         {},
         Names({"SHIFTING_IMG_APFT", "SHIFTING_IMG_APFL"}),
         {-16, -16, 329 - 16, 378 - 16},
         false,
         {}},
        {"2-up of a portrait document: landscape sheet, steps of half pages",
         PreviewRecord({on, Byte<field::NUpCount>(values::NUpCount::k2)}),
         1,
         1,
         0,
         0,
         false,
         {},
         Names({"SHIFTING_IMG_ALFB", "SHIFTING_IMG_ALFR"}),
         {9, 7, 390 + 9, 328 + 7},
         false,
         {}},
        {"duplex, the back as the front",
         PreviewRecord({on, Byte<field::Duplex>(1)}),
         1,
         0,
         0,
         0,
         true,
         Names({"SHIFTING_IMG_APBR"}),
         Names({"SHIFTING_IMG_APFR"}),
         {16, 0, 345, 378},
         true,
         {3 + 16, 3, 329 + 3 + 16, 378 + 3}},
        {"duplex, own back shifts, top binding: the back moves up",
         PreviewRecord(
             {on, Byte<field::Duplex>(1), Byte<field::ShiftFrontBack>(1), Byte<field::Binding>(values::Binding::kTop)}),
         0,
         0,
         0,
         4000,
         true,
         Names({"SHIFTING_IMG_APBT"}),
         {},
         {0, 0, 329, 378},
         true,
         {3, 3 - 16, 332, 378 + 3 - 16}},
        {"duplex, own back shifts, left binding",
         PreviewRecord({on, Byte<field::Duplex>(1), Byte<field::ShiftFrontBack>(1)}),
         0,
         0,
         2,
         -2,
         true,
         Names({"SHIFTING_IMG_APBT", "SHIFTING_IMG_APBL"}),
         {},
         {0, 0, 329, 378},
         true,
         {3 - 16, 3 - 16, 329 + 3 - 16, 378 + 3 - 16}},
        {"off, duplex: the back follows the front without arrows",
         PreviewRecord({Byte<field::Duplex>(1), Byte<field::ShiftFrontBack>(1)}),
         0,
         -3,
         7,
         7,
         true,
         {},
         {},
         {0, -16, 329, 378 - 16},
         true,
         {3, 3 - 16, 332, 378 + 3 - 16}},
    };
    for (const Case& c : cases) {
        // The case table is const, so the shifts are set on a copy of its record.
        settings::CoreData record = c.record;
        settings::Set<field::HorizontalShift>(record, c.h);
        settings::Set<field::VerticalShift>(record, c.v);
        settings::Set<field::HorizontalShiftBack>(record, c.hb);
        settings::Set<field::VerticalShiftBack>(record, c.vb);
        const kestrum::ShiftingPlan plan = kestrum::PlanShiftingPreview(record);
        EXPECT_EQ(plan.portrait, c.portrait) << c.what;
        EXPECT_EQ(plan.backArrows, c.backArrows) << c.what;
        EXPECT_EQ(plan.frontArrows, c.frontArrows) << c.what;
        EXPECT_EQ(plan.frontPage, c.front) << c.what;
        EXPECT_EQ(plan.backPage.has_value(), c.back) << c.what;
        // Both sides must have a back page before the optional is read. A mismatch has already
        // been reported by the check above.
        if (plan.backPage && c.back) {
            EXPECT_EQ(*plan.backPage, c.backPage) << c.what;
        }
    }
}

TEST(ShiftingPreview, PicksTheContentForTheSheet) {
    struct Case {
        std::uint8_t orientation, nUp;
        const char* content;
    };
    // The middle number is the count of pages per sheet, with exceptions: 9-up borrows the content
    // drawn for 8, reverse 16-up uses the normal 16-up content, and 0 means one page. The final
    // letter follows the document's orientation.
    const Case cases[] = {
        {values::Orientation::kPort, values::NUpCount::k2, "SHIFTING_IMG_CONTENT_1_2_P"},
        {values::Orientation::kPort, values::NUpCount::k9, "SHIFTING_IMG_CONTENT_1_8_P"},
        {values::Orientation::kLand, values::NUpCount::k9, "SHIFTING_IMG_CONTENT_1_8_L"},
        {values::Orientation::kPort, values::NUpCount::k16Reverse, "SHIFTING_IMG_CONTENT_1_16_P"},
        {values::Orientation::kLand, 0, "SHIFTING_IMG_CONTENT_1_1_L"},
    };
    for (const Case& c : cases) {
        const kestrum::ShiftingPlan plan = kestrum::PlanShiftingPreview(
            PreviewRecord({Byte<field::Orientation>(c.orientation), Byte<field::NUpCount>(c.nUp)}));
        EXPECT_STREQ(plan.contentImage, c.content) << c.content;
    }
}

// What the page content draws, centred in its cell of the page's content
// area, stays inside the cell: no text line runs past the page's edge.
TEST(ShiftingPreview, ThePageContentStaysInsideItsCells) {
    struct Case {
        std::uint8_t orientation, nUp;
        int columnsOnPortrait, rowsOnPortrait;
    };
    // Columns and rows are given for a portrait sheet and swapped below if the plan uses a
    // landscape one. A portrait document printed 2-up has 1 x 2 cells here, but 2 columns and 1
    // row on its landscape sheet.
    const Case cases[] = {
        {values::Orientation::kPort, 0, 1, 1},
        {values::Orientation::kLand, 0, 1, 1},
        {values::Orientation::kPort, values::NUpCount::k2, 1, 2},
        {values::Orientation::kLand, values::NUpCount::k2, 1, 2},
        {values::Orientation::kPort, values::NUpCount::k4, 2, 2},
        {values::Orientation::kPort, values::NUpCount::k6, 2, 3},
        {values::Orientation::kPort, values::NUpCount::k8, 2, 4},
        {values::Orientation::kLand, values::NUpCount::k9, 3, 3},
        {values::Orientation::kPort, values::NUpCount::k16, 4, 4},
    };
    for (const Case& c : cases) {
        const kestrum::ShiftingPlan plan = kestrum::PlanShiftingPreview(
            PreviewRecord({Byte<field::Orientation>(c.orientation), Byte<field::NUpCount>(c.nUp)}));
        const int columns = plan.portrait ? c.columnsOnPortrait : c.rowsOnPortrait;
        const int rows = plan.portrait ? c.rowsOnPortrait : c.columnsOnPortrait;
        const wxSize cell(plan.content.GetWidth() / columns, plan.content.GetHeight() / rows);
        const wxImage content = Resource(plan.contentImage);
        const std::set<std::pair<int, int>> drawn = testing_support::VisiblePixels(content);
        // Without visible pixels the loop below would check nothing and the case would pass.
        ASSERT_FALSE(drawn.empty()) << plan.contentImage;
        // The margins may be negative, because only drawn pixels have to fit, not the transparent
        // border. A picture 100 wide in a cell of 90 would get a margin of -5, and drawing from x
        // = 5 to x = 94 would still pass.
        const int left = (cell.GetWidth() - content.GetWidth()) / 2;
        const int top = (cell.GetHeight() - content.GetHeight()) / 2;
        for (const auto& [x, y] : drawn) {
            if (left + x >= 0 && left + x < cell.GetWidth() && top + y >= 0 && top + y < cell.GetHeight()) continue;
            ADD_FAILURE() << plan.contentImage << " draws (" << x << ", " << y << ") outside its cell of "
                          << cell.GetWidth() << " x " << cell.GetHeight();
            // One pixel outside is enough to fail the case; stopping here avoids a message for
            // each further pixel.
            break;
        }
    }
}

// As the plan depends only on the sign, shifts of 5000 and 20000 must return the very same stored
// picture, while -5000 needs a different one. Comparing the pixels too shows that the second
// picture was really drawn differently, not just stored twice.
TEST(ShiftingPreview, SharesOnePictureBetweenShiftsOfTheSameSign) {
    settings::CoreData record = PreviewRecord({Byte<field::ImageShiftType>(values::ImageShiftType::kDriverSettings),
                                               Byte<field::Duplex>(1), Byte<field::NUpCount>(values::NUpCount::k4)});
    settings::Set<field::HorizontalShift>(record, 5000);
    const wxImage first = kestrum::BuildShiftingPreview(record, wxSize(329, 378));
    EXPECT_EQ(first.GetSize(), wxSize(329, 378));
    settings::Set<field::HorizontalShift>(record, 20000);
    EXPECT_EQ(kestrum::BuildShiftingPreview(record, wxSize(329, 378)).GetRefData(), first.GetRefData());
    settings::Set<field::HorizontalShift>(record, -5000);
    const wxImage left = kestrum::BuildShiftingPreview(record, wxSize(329, 378));
    EXPECT_NE(left.GetRefData(), first.GetRefData());
    EXPECT_FALSE(SamePixels(left, first));
    const wxString folder = SCREENSHOT_FOLDER;
    // Creates missing parent folders as well. The result is not checked here, since a folder that
    // could not be created makes the SaveFile below fail.
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // Leaves the duplex 4-up picture on disk for viewing. SaveFile can write it only if the PNG
    // handler of wxImage is registered.
    EXPECT_TRUE(first.SaveFile(folder + "/shifting_preview_duplex_4up.png", wxBITMAP_TYPE_PNG));
}

}  // namespace
