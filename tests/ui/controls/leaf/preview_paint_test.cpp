#include "ui/controls/leaf/preview_paint.h"

#include <gtest/gtest.h>
#include <wx/utils.h>

#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/screenshot_support.h"

namespace {

using testing_support::ControlFrame;

// What the page hands the painter: an image of a fixed size, and the area
// it was offered.
struct PreviewSource {
    wxSize imageSize;
    wxSize offered;

    static wxImage Plain(void* data) { return wxImage(static_cast<PreviewSource*>(data)->imageSize); }
    static wxImage Aligned(void* data, const wxSize& area) {
        auto* source = static_cast<PreviewSource*>(data);
        source->offered = area;
        return source->imageSize.x > 0 ? wxImage(source->imageSize) : wxImage();
    }
};

class PreviewPaint : public ControlFrame {
protected:
    PreviewPaint() {
        preview = new wxPanel(panel, wxID_ANY, wxPoint(0, 0), wxSize(200, 150));
        preview->SetBackgroundStyle(wxBG_STYLE_PAINT);
        frame->Show();
    }

    // Repaints the preview and waits, boundedly, until its paint handler ran.
    void Repaint() {
        paints = 0;
        preview->Refresh();
        for (int i = 0; i < 100 && paints == 0; ++i) {
            preview->Update();
            wxYield();
            if (paints == 0) wxMilliSleep(10);
        }
        ASSERT_GT(paints, 0);
    }

    // Whether the preview shows the black image at that point of its own.
    bool ImageAt(wxPoint point) const {
        GdkPixbuf* picture = testing_support::TakePicture(frame);
        if (picture == nullptr) return false;
        const wxPoint inFrame = frame->ScreenToClient(preview->ClientToScreen(point));
        const guchar* pixel = gdk_pixbuf_get_pixels(picture) + inFrame.y * gdk_pixbuf_get_rowstride(picture) +
                              inFrame.x * gdk_pixbuf_get_n_channels(picture);
        const bool black = pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
        g_object_unref(picture);
        return black;
    }

    int paints = 0;

    wxPanel* preview = nullptr;
};

TEST_F(PreviewPaint, AValidImageIsDrawnOverTheClientArea) {
    PreviewSource source{{50, 40}, {}};
    wxSize painted(-1, -1);
    preview->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        painted = kestrum::PaintPreviewImage(event, PreviewSource::Plain, &source);
    });
    Repaint();
    EXPECT_EQ(painted, preview->GetClientSize());
}

TEST_F(PreviewPaint, ABottomCaptionKeepsItsHeightFreeOfTheImage) {
    PreviewSource source{{50, 40}, {}};
    wxSize painted(-1, -1);
    int alignment = wxALIGN_RIGHT | wxALIGN_BOTTOM;
    preview->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        painted =
            kestrum::PaintAlignedPreviewImage(event, PreviewSource::Aligned, &source, alignment, "A4", wxPoint(-2, -2));
    });
    Repaint();
    const wxSize client = preview->GetClientSize();
    EXPECT_EQ(painted, source.offered);
    EXPECT_EQ(painted.GetWidth(), client.GetWidth());
    EXPECT_LT(painted.GetHeight(), client.GetHeight());

    alignment = 0;
    Repaint();
    EXPECT_EQ(painted, client);

    source.imageSize = wxSize();
    Repaint();
    EXPECT_EQ(painted, wxSize(0, 0));
}

// The image of 50 by 40 in the panel of 200 by 150 stands where its flags
// say; without flags it is centred.
TEST_F(PreviewPaint, TheImageStandsWhereItsAlignmentSays) {
    struct Case {
        int alignment;
        wxPoint inside;
        wxPoint outside;
    };
    const Case cases[] = {
        {0, {100, 75}, {10, 10}},
        {wxALIGN_RIGHT | wxALIGN_BOTTOM, {190, 140}, {100, 75}},
        {wxALIGN_CENTRE_HORIZONTAL | wxALIGN_BOTTOM, {100, 140}, {100, 75}},
        {wxALIGN_RIGHT | wxALIGN_CENTRE_VERTICAL, {190, 75}, {100, 75}},
        {wxALIGN_CENTRE_HORIZONTAL, {100, 10}, {100, 75}},
    };
    PreviewSource source{{50, 40}, {}};
    int alignment = 0;
    preview->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        kestrum::PaintAlignedPreviewImage(event, PreviewSource::Aligned, &source, alignment, wxString(), wxPoint());
    });
    for (const Case& c : cases) {
        alignment = c.alignment;
        Repaint();
        testing_support::Settle();
        EXPECT_TRUE(ImageAt(c.inside)) << "alignment " << c.alignment;
        EXPECT_FALSE(ImageAt(c.outside)) << "alignment " << c.alignment;
    }
}

}  // namespace
