/*
 * Checks the device metrics and the imageable area that the render plug-in gives a printer driver
 * for a job. The fixture turns a settings record into an application DEVMODE, merges it and
 * enables the device in a driver session; the tests then set the adjusted values against the
 * driver's own, which the session keeps beside them. Two adjustments are covered: full bleed,
 * which opens the whole sheet, and the largest printable area, to which a bigger page is cut. The
 * cases that need no adjustment must come back exactly as the driver gave them.
 */
#include "plugin-render/pages/page_metrics.h"

#include <gtest/gtest.h>

#include <cstring>

#include "hosts/ps-driver/devmode/core_part_model.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/plugin-render/render_test_support.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

// Compares bytes, so a change to a field that no test names shows as well.
bool SameGdiInfo(const GDIINFO& a, const GDIINFO& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Both enable overloads end in the same steps, and gdi() dereferences the session they create, so
// a test calls enable first.
class PageMetrics : public render_test::PrinterRoot {
protected:
    // Renders the job's metrics for a record and a public DEVMODE set up by
    // `shape`.
    template <class Shape>
    void enable(const settings::CoreData& record, Shape shape) {
        // Each call starts a new session, so a test may enable several times in a loop without
        // state from the case before.
        session = std::make_unique<psdriver::PsDriverSession>(render_test::SessionFor());
        // A failed ASSERT in this helper returns from the helper only; the calling test goes on.
        ASSERT_EQ(session->Load(), S_OK);
        psdriver::DevmodeBuffer application = render_test::ApplicationDevmode(record);
        shape(application);
        // The shape has to run before this merge, since the merged job DEVMODE is what the device
        // is enabled with.
        ASSERT_EQ(session->PrepareDevmode(&application, OEMDM_MERGE), S_OK);
        ASSERT_EQ(session->Enable(), S_OK);
    }

    void enable(const settings::CoreData& record) {
        enable(record, [](psdriver::DevmodeBuffer&) {});
    }

    // A custom page of 400 x 600 mm, the driver's own custom size.
    static void customPage(psdriver::DevmodeBuffer& devmode) {
        // The public part holds only the number for a custom size; the measures go into the
        // driver's core part in micrometres, so 400000 is 400 mm.
        devmode.Public()->dmPaperSize = 0x7FFF;
        psdriver::SetCoreCustomPageSize(devmode.CorePart(), 400000, 600000);
    }

    const GDIINFO& gdi() const { return session->GdiInfo(); }

    std::unique_ptr<psdriver::PsDriverSession> session;
};

TEST(MaxPrintableArea, LimitsToTheDevicesLargestArea) {
    // At 25400 dpi a pixel is one micrometre, so the third case shows the limit itself: 313972 x
    // 483306. At 600 dpi the width gives 313972 * 600 / 25400 = 7416.66, rounded to 7417. A4 with
    // full bleed keeps its whole 210000 x 297000, which is 4961 x 7016 pixels, and a width of 0
    // stays 0 without affecting the height.
    const struct {
        std::uint32_t resolution, width, height;
        std::int32_t fullBleed, pageSize;
        std::int64_t pixelsWide, pixelsHigh;
    } cases[] = {
        {600, 400000, 600000, 0, 36, 7417, 11417},
        {600, 210000, 297000, 1, 1, 4961, 7016},
        {25400, 400000, 600000, 0, 36, 313972, 483306},
        {600, 0, 297000, 0, 1, 0, 7016},
    };
    for (const auto& c : cases) {
        const ostrak::PixelArea area =
            ostrak::MaxPrintableArea(c.resolution, c.resolution, c.width, c.height, c.fullBleed, c.pageSize);
        EXPECT_EQ(area.width, c.pixelsWide) << c.width;
        EXPECT_EQ(area.height, c.pixelsHigh) << c.height;
    }
}

TEST_F(PageMetrics, FullBleedPrintsTheWholeA4Sheet) {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::FullBleed>(record, values::FullBleed::kTrue);
    enable(record);
    // The record was not given a page size here, so this makes sure the merge left A4, a size that
    // full bleed applies to, before the numbers below are read.
    ASSERT_EQ(settings::Get<field::PageSize>(render_test::RecordOfPart(session->JobDevmode().PluginPart().data())),
              values::PageSize::kA4);
    EXPECT_EQ(gdi().ulHorzRes, static_cast<ULONG>(gdi().szlPhysSize.cx));
    EXPECT_EQ(gdi().ulVertRes, static_cast<ULONG>(gdi().szlPhysSize.cy));
    EXPECT_EQ(gdi().ptlPhysOffset.x, 0);
    EXPECT_EQ(gdi().ptlPhysOffset.y, 0);
    // A negative size in GDIINFO means micrometres instead of millimetres. The field is unsigned,
    // hence the cast. At 600 dpi a width of 4961 pixels would give -(4961 * 25400 / 600) =
    // -210015.
    EXPECT_EQ(static_cast<LONG>(gdi().ulHorzSize), -(gdi().szlPhysSize.cx * 25400 / 600));
    EXPECT_EQ(static_cast<LONG>(gdi().ulVertSize), -(gdi().szlPhysSize.cy * 25400 / 600));
    EXPECT_TRUE(session->AdjustmentDone());
    EXPECT_EQ(session->ImageableArea().left, 0);
    // With equal margins, left plus right is the sheet's width: a 210000 sheet with 4000 on both
    // sides has left 4000 and right 206000, together 210000.
    EXPECT_EQ(session->ImageableArea().right,
              session->DriverImageableArea().right + session->DriverImageableArea().left);
}

TEST_F(PageMetrics, FullBleedLeavesWideTabAndCustomSizesAlone) {
    for (const std::uint8_t pageSize :
         {std::uint8_t{values::PageSize::kTNA3W}, std::uint8_t{values::PageSize::kTNLetterTab}, std::uint8_t{36}}) {
        SCOPED_TRACE(int{pageSize});
        settings::CoreData record = settings::DefaultCoreData();
        settings::Set<field::FullBleed>(record, values::FullBleed::kTrue);
        settings::Set<field::PageSize>(record, pageSize);
        // The record counts tenths of a micrometre, so this is 300 x 400 mm. That lies within the
        // largest area, and clamping cannot be mistaken for full bleed here.
        settings::Set<field::CustomPageSizeWidth>(record, 3000000);
        settings::Set<field::CustomPageSizeHeight>(record, 4000000);
        // Without paper fields the record keeps its page size.
        enable(record, [](psdriver::DevmodeBuffer& devmode) { devmode.Public()->dmFields &= ~DM_PAPERSIZE; });
        EXPECT_TRUE(SameGdiInfo(gdi(), session->DriverGdiInfo()));
        EXPECT_FALSE(session->AdjustmentDone());
    }
}

TEST_F(PageMetrics, OversizedCustomPageIsClampedToTheLargestAreaAndCentred) {
    enable(settings::DefaultCoreData(), customPage);
    EXPECT_EQ(gdi().ulHorzRes, 7417u);
    EXPECT_EQ(gdi().ulVertRes, 11417u);
    // The added 1 rounds an odd remainder up: 2032 spare pixels give an offset of 1016, 2033 give
    // 1017.
    EXPECT_EQ(gdi().ptlPhysOffset.x, static_cast<LONG>((gdi().szlPhysSize.cx - 7417 + 1) / 2));
    EXPECT_EQ(gdi().ptlPhysOffset.y, static_cast<LONG>((gdi().szlPhysSize.cy - 11417 + 1) / 2));
    // This size is worked out from the rounded pixel count, 7417 * 25400 / 600 = 313986, and so is
    // 14 more than the 313972 of the imageable area below.
    EXPECT_EQ(static_cast<LONG>(gdi().ulHorzSize), -(7417 * 25400 / 600));
    const RECTL& area = session->ImageableArea();
    EXPECT_EQ(area.right - area.left, 313972);
    EXPECT_EQ(area.bottom - area.top, 483306);
    // The cut area keeps the middle of the driver's area. If that ran from 0 to 400000, the new
    // left edge would be (400000 - 313972) / 2 = 43014.
    EXPECT_EQ(area.left, (session->DriverImageableArea().left + session->DriverImageableArea().right - 313972) / 2);
}

// The same page as in the portrait test, so the two limits must simply change places.
TEST_F(PageMetrics, LandscapeTurnsTheLimit) {
    enable(settings::DefaultCoreData(), [](psdriver::DevmodeBuffer& devmode) {
        customPage(devmode);
        devmode.Public()->dmOrientation = DMORIENT_LANDSCAPE;
    });
    EXPECT_EQ(gdi().ulHorzRes, 11417u);
    EXPECT_EQ(gdi().ulVertRes, 7417u);
}

TEST_F(PageMetrics, ScaleWidensTheLimitInMicrometres) {
    // At 50 percent the limit counts double on the page, 2 * 313972 = 627944, and the 400000 wide
    // page fits. A scale of 0 has to behave like 100, not as a limit without bounds or a division
    // by zero.
    const struct {
        SHORT scale;
        bool clamped;
    } cases[] = {{50, false}, {0, true}, {100, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        enable(settings::DefaultCoreData(), [&](psdriver::DevmodeBuffer& devmode) {
            customPage(devmode);
            // DM_SCALE marks dmScale as set.
            devmode.Public()->dmFields |= DM_SCALE;
            devmode.Public()->dmScale = c.scale;
        });
        // The two checks together allow just two widths, the limit or the driver's own; a partly
        // scaled value fails both ways.
        EXPECT_EQ(gdi().ulHorzRes == 7417u, c.clamped);
        EXPECT_EQ(gdi().ulHorzRes == session->DriverGdiInfo().ulHorzRes, !c.clamped);
    }
}

TEST_F(PageMetrics, ShortGdiInfoAndOtherAdjustmentsAreLeftAlone) {
    settings::CoreData record = settings::DefaultCoreData();
    settings::Set<field::FullBleed>(record, values::FullBleed::kTrue);
    enable(record);
    IPrintOemPS2* plugin = session->Plugin().Plugin();
    // Full bleed is on, so a plug-in that did adjust this copy would change it. One byte less than
    // the structure's size must leave it alone, yet the call still succeeds and returns a state.
    GDIINFO shortInfo = session->DriverGdiInfo();
    PDEVOEM state = nullptr;
    ASSERT_EQ(plugin->EnablePDEV(session->Device(), nullptr, 0, nullptr, sizeof(GDIINFO) - 1, &shortInfo, 0, nullptr,
                                 nullptr, &state),
              S_OK);
    EXPECT_TRUE(SameGdiInfo(shortInfo, session->DriverGdiInfo()));
    // The state from the direct call is released through a copy of the device, which leaves the
    // session's own pdevOEM in place.
    DEVOBJ device = *session->Device();
    device.pdevOEM = state;
    plugin->DisablePDEV(&device);
    // Without a place to return the state the call fails.
    EXPECT_EQ(plugin->EnablePDEV(session->Device(), nullptr, 0, nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr),
              E_FAIL);

    RECTL area = session->DriverImageableArea();
    // Starts as TRUE so that the last check can tell whether a refused request wrote to it.
    BOOL changed = TRUE;
    EXPECT_EQ(plugin->GetPDEVAdjustment(session->Device(), 2, &area, sizeof area, &changed), S_FALSE);
    // The right adjustment type, but 15 bytes are one too few for the four LONGs of a RECTL.
    EXPECT_EQ(plugin->GetPDEVAdjustment(session->Device(), PDEV_ADJUST_PAPER_MARGIN_TYPE, &area, 15, &changed),
              S_FALSE);
    EXPECT_TRUE(changed);
}

TEST_F(PageMetrics, AreaInsideTheLargestWithoutFullBleedIsNotChanged) {
    enable(settings::DefaultCoreData());
    // S_OK with nothing done differs from the S_FALSE of a refused request: the margin type is
    // handled, there is just nothing to change.
    EXPECT_EQ(session->AdjustmentResult(), S_OK);
    EXPECT_FALSE(session->AdjustmentDone());
    EXPECT_EQ(std::memcmp(&session->ImageableArea(), &session->DriverImageableArea(), sizeof(RECTL)), 0);
    EXPECT_TRUE(SameGdiInfo(gdi(), session->DriverGdiInfo()));
}

}  // namespace
