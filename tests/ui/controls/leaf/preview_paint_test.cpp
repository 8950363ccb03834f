#include "ui/controls/leaf/preview_paint.h"

#include <gtest/gtest.h>
#include <wx/utils.h>

#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/screenshot_support.h"

namespace {

using testing_support::ControlFrame;

// How far an aligned picture and its caption keep from the window's edges.
constexpr int kFrameMargin = 4;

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

    // Whether any point of the rectangle of the preview shows black.
    bool BlackIn(const wxRect& rect) const {
        GdkPixbuf* picture = testing_support::TakePicture(frame);
        if (picture == nullptr) return false;
        bool black = false;
        for (int y = rect.GetTop(); y <= rect.GetBottom() && !black; ++y)
            for (int x = rect.GetLeft(); x <= rect.GetRight() && !black; ++x) black = BlackAt(picture, {x, y});
        g_object_unref(picture);
        return black;
    }

    // Whether the preview shows the black image at that point of its own.
    bool ImageAt(wxPoint point) const { return BlackIn(wxRect(point, wxSize(1, 1))); }

    bool BlackAt(GdkPixbuf* picture, wxPoint point) const {
        const wxPoint inFrame = frame->ScreenToClient(preview->ClientToScreen(point));
        const guchar* pixel = gdk_pixbuf_get_pixels(picture) + inFrame.y * gdk_pixbuf_get_rowstride(picture) +
                              inFrame.x * gdk_pixbuf_get_n_channels(picture);
        return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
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
    EXPECT_EQ(painted.GetWidth(), client.GetWidth() - 2 * kFrameMargin);
    EXPECT_LT(painted.GetHeight(), client.GetHeight() - 2 * kFrameMargin);

    alignment = 0;
    Repaint();
    EXPECT_EQ(painted, client - wxSize(2 * kFrameMargin, 2 * kFrameMargin));

    source.imageSize = wxSize();
    Repaint();
    EXPECT_EQ(painted, wxSize(0, 0));
}

// A picture that takes the whole area offered, and the caption in the
// bottom right corner, leave the rim where the window's frame is drawn
// white; a centred picture too.
TEST_F(PreviewPaint, APictureAndItsCaptionKeepClearOfTheFrame) {
    struct Offered {
        static wxImage Black(void*, const wxSize& area) {
            wxImage image(area);
            image.Clear(0);
            return image;
        }
    };
    int alignment = wxALIGN_RIGHT | wxALIGN_BOTTOM;
    preview->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        kestrum::PaintAlignedPreviewImage(event, Offered::Black, nullptr, alignment, "210.0x297.0 mm", wxPoint());
    });
    const wxSize client = preview->GetClientSize();
    for (int flags : {wxALIGN_RIGHT | wxALIGN_BOTTOM, 0}) {
        alignment = flags;
        Repaint();
        testing_support::Settle();
        EXPECT_FALSE(BlackIn({client.GetWidth() - 2, 0, 2, client.GetHeight()})) << "right rim, alignment " << flags;
        EXPECT_FALSE(BlackIn({0, client.GetHeight() - 2, client.GetWidth(), 2})) << "bottom rim, alignment " << flags;
        EXPECT_FALSE(BlackIn({0, 0, 2, client.GetHeight()})) << "left rim, alignment " << flags;
        EXPECT_TRUE(ImageAt({client.GetWidth() - kFrameMargin - 1, client.GetHeight() / 2})) << "alignment " << flags;
    }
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
