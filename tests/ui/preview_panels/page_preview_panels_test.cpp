/*
 * Checks that the preview panels of a property page are found by name, paint the record as it is
 * at that moment, and place their picture properly. The fixture builds two named panels and a
 * record; a test binds them through a source that returns the record by reference, then forces a
 * paint. Whether a preview was composed is read from the preview caches, which are looked up by a
 * key made from the record. Where the picture stands is read from the frame's pixels.
 */
#include "ui/preview/page_preview_panels.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/screenshot_support.h"
#include "ui/controls/leaf/panels.h"
#include "ui/preview/preview_caches.h"
#include "ui/preview/preview_keys.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using testing_support::ControlFrame;

// The cover page's two preview panels, painting the page's record.
class CoverPagePreviews : public ControlFrame {
protected:
    CoverPagePreviews() {
        record = settings::DefaultCoreData();
        settings::Set<field::Duplex>(record, 1);
        settings::Set<field::FrontCoverTray>(record, values::FrontCoverTray::kTray3);
        settings::Set<field::FrontCoverPrinted>(record, 1);
        settings::Set<field::PerfectBindMode>(record, values::PerfectBindMode::k2In1);
        settings::Set<field::PerfectBindDuplex>(record, 1);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        // The last argument is the window name by which binding finds the panel. With another name
        // the panel would stay unbound and the counts of 2 below would fail.
        cover = new kestrum::DwCcParentDrawnPanel(panel, wxID_ANY, wxDefaultPosition, wxSize(200, 180), 0,
                                                  "COVER_IMG_COVERPREVIEW");
        binding = new kestrum::DwCcParentDrawnPanel(panel, wxID_ANY, wxDefaultPosition, wxSize(240, 200), 0,
                                                    "COVER_IMG_PERFECTBINDINGPREVIEW");
        sizer->Add(cover, 0, wxALL, 4);
        sizer->Add(binding, 0, wxALL, 4);
        panel->SetSizer(sizer);
        frame->Show();
        frame->Layout();
    }

    // Counts the paints of a panel; bound after the preview's handler, it
    // runs first and passes the event on.
    void CountPaints(wxWindow* window, int& paints) {
        // The counter is captured by reference, so Repaint can reset and watch the same variable.
        // Without Skip the event would end here and the preview would never be drawn.
        window->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
            ++paints;
            event.Skip();
        });
    }

    // Repaints the window and waits, boundedly, until it was painted.
    void Repaint(wxWindow* window, int& paints) {
        // Reset first, so that only paints from here on count. Refresh merely marks the window as
        // needing a paint; it arrives during Update or while wxYield handles events. The loop
        // tries up to 100 times with 10 ms between tries, about a second in all.
        paints = 0;
        window->Refresh();
        for (int i = 0; i < 100 && paints == 0; ++i) {
            window->Update();
            wxYield();
            if (paints == 0) wxMilliSleep(10);
        }
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_GT(paints, 0);
    }

    const settings::CoreData& Record() const { return record; }

    // Whether the window shows anything but white in the rectangle of its own.
    bool DrawnIn(wxWindow* window, const wxRect& rect) const {
        // The picture covers the whole frame and is owned here, so it is released before
        // returning. Without a picture the answer is false, the same as for an all-white
        // rectangle.
        GdkPixbuf* picture = testing_support::TakePicture(frame);
        if (picture == nullptr) return false;
        bool drawn = false;
        // Turns the rectangle's corner from the window's coordinates into the frame's by way of
        // the screen, because the pixels are addressed from the frame's corner.
        const wxPoint origin = frame->ScreenToClient(window->ClientToScreen(rect.GetTopLeft()));
        for (int y = 0; y < rect.GetHeight() && !drawn; ++y)
            for (int x = 0; x < rect.GetWidth() && !drawn; ++x) {
                // Rows are stepped by the rowstride, as they may be padded beyond width times
                // channels. The rectangle has to lie within the picture, since the address is
                // computed without a bounds test.
                const guchar* pixel = gdk_pixbuf_get_pixels(picture) +
                                      (origin.y + y) * gdk_pixbuf_get_rowstride(picture) +
                                      (origin.x + x) * gdk_pixbuf_get_n_channels(picture);
                drawn = pixel[0] != 255 || pixel[1] != 255 || pixel[2] != 255;
            }
        g_object_unref(picture);
        return drawn;
    }

    settings::CoreData record;
    wxWindow* cover = nullptr;
    wxWindow* binding = nullptr;
};

TEST_F(CoverPagePreviews, BindsThePanelsOfThePageFoundByName) {
    // The return type has to be spelled out: a lambda without it would deduce a plain CoreData and
    // return a copy instead of the live record.
    const kestrum::PreviewRecordSource source = [this]() -> const settings::CoreData& { return Record(); };
    // The page holds none of the panels that belong to this name, which gives a count of 0 and
    // leaves the page usable for the next call.
    EXPECT_EQ(kestrum::BindPagePreviews(panel, "FoldPanel", source), 0);
    EXPECT_EQ(kestrum::BindPagePreviews(panel, "CoverPanel", source), 2);
}

TEST_F(CoverPagePreviews, PaintTheirPreviewsOfTheLiveRecord) {
    const kestrum::PreviewRecordSource source = [this]() -> const settings::CoreData& { return Record(); };
    ASSERT_EQ(kestrum::BindPagePreviews(panel, "CoverPanel", source), 2);
    int coverPaints = 0;
    int bindingPaints = 0;
    CountPaints(cover, coverPaints);
    CountPaints(binding, bindingPaints);
    // The key must be absent beforehand, or finding it later would not prove that the paint
    // composed the preview. Find returns -1 for an absent key.
    ASSERT_EQ(kestrum::CoverPreviewCache().Find(kestrum::CoverPreviewKey(record)), -1);
    Repaint(cover, coverPaints);
    Repaint(binding, bindingPaints);
    EXPECT_GE(kestrum::CoverPreviewCache().Find(kestrum::CoverPreviewKey(record)), 0);
    EXPECT_GE(kestrum::PerfectBindingPreviewCache().Find(kestrum::PerfectBindingPreviewKey(record)), 0);
    testing_support::Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "cover_page_previews.png"));

    // The next paint draws the record as it is then.
    settings::Set<field::BackCoverTray>(record, values::BackCoverTray::kTray1);
    // The tray is part of the key, so the changed record has no entry yet. The panels are not
    // bound again: the repaint alone has to pick up the change.
    ASSERT_EQ(kestrum::CoverPreviewCache().Find(kestrum::CoverPreviewKey(record)), -1);
    Repaint(cover, coverPaints);
    EXPECT_GE(kestrum::CoverPreviewCache().Find(kestrum::CoverPreviewKey(record)), 0);
}

// Without a binding mode the perfect-binding picture is a small stack; it
// stands in the middle of its panel, not in a corner.
TEST_F(CoverPagePreviews, TheSmallPerfectBindingPictureStandsInTheMiddle) {
    // Set before binding and painting, so the panel's bound preview draws the small stack from the
    // start.
    settings::Set<field::PerfectBindMode>(record, values::PerfectBindMode::kNone);
    const kestrum::PreviewRecordSource source = [this]() -> const settings::CoreData& { return Record(); };
    ASSERT_EQ(kestrum::BindPagePreviews(panel, "CoverPanel", source), 2);
    int paints = 0;
    CountPaints(binding, paints);
    Repaint(binding, paints);
    testing_support::Settle();
    const wxSize client = binding->GetClientSize();
    // Quarters split the panel: for a client area of 240 by 200 the middle part starts at (60, 50)
    // and measures 120 by 100, while the bottom right part starts at (180, 150) and measures 60 by
    // 50. The two do not overlap, so a centred small picture shows in the first only.
    const wxSize quarter(client.GetWidth() / 4, client.GetHeight() / 4);
    EXPECT_TRUE(DrawnIn(binding, wxRect(wxPoint(quarter.GetWidth(), quarter.GetHeight()), client - 2 * quarter)));
    EXPECT_FALSE(DrawnIn(
        binding,
        wxRect(wxPoint(client.GetWidth() - quarter.GetWidth(), client.GetHeight() - quarter.GetHeight()), quarter)));
}

TEST(PagePreviewFields, AreTheFieldListsOfThePreviews) {
    // Function addresses are compared, so the lookup must return the very function named, not one
    // that yields an equal list.
    EXPECT_EQ(kestrum::PagePreviewFields(kestrum::PagePreview::kFold), &kestrum::FoldPreviewFields);
    EXPECT_EQ(kestrum::PagePreviewFields(kestrum::PagePreview::kShifting), &kestrum::ShiftingPreviewFields);
    EXPECT_EQ(kestrum::PagePreviewFields(kestrum::PagePreview::kPerfectBinding), &kestrum::PerfectBindingPreviewFields);
    EXPECT_EQ(kestrum::PagePreviewFields(kestrum::PagePreview::kForms), &kestrum::FormsPreviewFields);
    EXPECT_EQ(kestrum::PagePreviewFields(kestrum::PagePreview::kPrint), &kestrum::AddPrintPreviewFields);
}

}  // namespace
