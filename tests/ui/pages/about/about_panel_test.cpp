// The About page as the main dialog creates it from its page table: the
// version and notice texts, the links and the logo.
#include "ui/pages/about/about_panel.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/page_fixture.h"
#include "ui/controls/bound/bound_controls.h"

namespace {

class AboutPage : public testing_support::PageFixture {
protected:
    // The dialog's About page, shown for the first time.
    kestrum::AboutPanel* ShowAbout() {
        kestrum::PageEntry* row = dialog->FindPageEntry("AboutPanel");
        if (row == nullptr || !dialog->SelectPage(*row)) return nullptr;
        return kestrum::ObjectAs<kestrum::AboutPanel>(row->page);
    }
    static wxColour PixelAt(GdkPixbuf* picture, const wxPoint& at) {
        const guchar* pixel = gdk_pixbuf_get_pixels(picture) + at.y * gdk_pixbuf_get_rowstride(picture) +
                              at.x * gdk_pixbuf_get_n_channels(picture);
        return wxColour(pixel[0], pixel[1], pixel[2]);
    }
    static bool IsLink(const wxWindow* label) {
        return label->GetForegroundColour() == kestrum::AboutPanel::LinkColour() && label->GetFont().GetUnderlined();
    }
};

TEST_F(AboutPage, ShowsTheVersionAndTheBuildsNoticeWithoutADeviceLink) {
    app->Device().host.clear();
    kestrum::AboutPanel* about = ShowAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->GetPanelName(), "ABOUT");
    ASSERT_NE(about->AboutWindow(), nullptr);
    ASSERT_NE(about->VersionLabel(), nullptr);
    ASSERT_NE(about->NoticeLabel(), nullptr);
    ASSERT_NE(about->SecondNoticeLabel(), nullptr);
    EXPECT_EQ(about->VersionLabel()->GetLabel(), "5.0.551 / US - 115");
    EXPECT_EQ(about->NoticeLabel()->GetLabel(), wxString::FromUTF8(kestrum::BuildNoticeLine()));
    EXPECT_TRUE(IsLink(about->NoticeLabel()));
    EXPECT_TRUE(about->SecondNoticeLabel()->GetLabel().empty());
    EXPECT_FALSE(IsLink(about->SecondNoticeLabel()));
    EXPECT_EQ(about->DeviceLinkLabel(), nullptr);
    wxWindow* engine = about->FindWindow("ABOUT_LBL_HTTPENGINE");
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(engine->GetLabel().empty());
    EXPECT_FALSE(IsLink(engine));
    EXPECT_TRUE(about->Logo().IsOk());
    EXPECT_TRUE(about->IsShown());
    EXPECT_GT(about->AboutWindow()->GetClientSize().GetWidth(), 0);
}

// The page in a frame of its own, as a picture to look at.
TEST_F(AboutPage, DrawsTheLogoAndTheTexts) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "about", wxDefaultPosition, wxSize(900, 560));
    auto* about = new kestrum::AboutPanel();
    about->SetOwner(dialog);
    ASSERT_TRUE(wxXmlResource::Get()->LoadPanel(about, frame, "AboutPanel"));
    about->CreateControls();
    frame->Show();
    about->SetSize(frame->GetClientSize());
    about->Layout();
    testing_support::Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "about_panel.png"));
    // The band of the texts is the page's white, not the toolkit's
    // background; above it the logo shows.
    GdkPixbuf* picture = testing_support::TakePicture(frame);
    ASSERT_NE(picture, nullptr);
    const wxPoint band(frame->GetClientSize().GetWidth() / 2, about->NoticeLabel()->GetPosition().y);
    EXPECT_EQ(PixelAt(picture, band), wxColour(*wxWHITE));
    EXPECT_NE(PixelAt(picture, wxPoint(band.x, band.y / 2)), wxColour(*wxWHITE));
    g_object_unref(picture);
    frame->Destroy();
}

TEST_F(AboutPage, AKnownDeviceAddressMakesTheDeviceLink) {
    app->Device().host = u"192.0.2.7";
    ReopenMainDialog();
    kestrum::AboutPanel* about = ShowAbout();
    ASSERT_NE(about, nullptr);
    ASSERT_NE(about->DeviceLinkLabel(), nullptr);
    EXPECT_EQ(about->DeviceLinkLabel()->GetLabel(), "Pendralink");
    EXPECT_TRUE(IsLink(about->DeviceLinkLabel()));
}

// Enlarged to a wider panel and cached by size; the logo itself for a
// narrower one.
TEST_F(AboutPage, TheLogoIsEnlargedForAWiderPanelAndCached) {
    kestrum::AboutPanel* about = ShowAbout();
    ASSERT_NE(about, nullptr);
    const wxImage& logo = about->Logo();
    ASSERT_TRUE(logo.IsOk());
    const int wider = logo.GetWidth() + 240;
    const wxImage& enlarged = about->GetScaledLogo(wxSize(wider, 100));
    EXPECT_EQ(enlarged.GetWidth(), wider);
    EXPECT_EQ(enlarged.GetHeight(), kestrum::ScaledLogoSize({logo.GetWidth(), logo.GetHeight()}, wider).height);
    EXPECT_EQ(&about->GetScaledLogo(wxSize(wider, 300)), &enlarged);
    EXPECT_EQ(&about->GetScaledLogo(wxSize(logo.GetWidth() - 10, 100)), &logo);
}

}  // namespace
