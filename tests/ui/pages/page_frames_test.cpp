// The controls of the busiest input pages stay between the sides of their
// groups' frames: no drop-down arrow or spin button covers a frame's side.
#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

#include <cstdint>
#include <string>
#include <vector>

#include "settings/localisation/builtin_text_table.h"
#include "tests/ui/pages/shown_page_fixture.h"
#include "ui/pages/framework/base4_panels.h"
#include "ui/preview/cover_preview.h"

namespace {

// Walks the child windows of a shown page, sorts them into static boxes and leaf controls, and
// compares their screen rectangles. Collect fills both lists, FrameOf picks the box a control
// belongs to, and ExpectControlsInsideTheirFrames joins the two for one page; the orientation test
// uses Collect alone. Positions and sizes mean something only once the page is laid out, so each
// check shows the page and settles before measuring.
class PageFrames : public testing_support::ShownPageFixture<kestrum::Base4Panels> {
protected:
    static void Collect(wxWindow* window, std::vector<wxWindow*>& boxes, std::vector<wxWindow*>& controls) {
        for (wxWindow* child : window->GetChildren()) {
            if (!child->IsShown()) continue;
            const bool box = wxDynamicCast(child, wxStaticBox) != nullptr;
            if (box) boxes.push_back(child);
            else if (child->GetSizer() == nullptr) controls.push_back(child);
            // A child with a sizer is a container: it is searched but not listed itself. A child
            // without one is listed as a single control and its inner windows are not visited. A
            // hidden child was skipped above with everything in it.
            if (box || child->GetSizer() != nullptr) Collect(child, boxes, controls);
        }
    }

    // The innermost frame holding the control's top left corner.
    static const wxWindow* FrameOf(const wxWindow* control, const std::vector<wxWindow*>& boxes) {
        const wxWindow* frame = nullptr;
        const wxPoint corner = control->GetScreenRect().GetTopLeft();
        for (const wxWindow* box : boxes) {
            const wxRect rect = box->GetScreenRect();
            if (!rect.Contains(corner)) continue;
            // Boxes may nest, so a box lying within the current choice replaces it, whichever
            // order they come in. Null is returned when no box holds the corner.
            if (frame == nullptr || frame->GetScreenRect().Contains(rect)) frame = box;
        }
        return frame;
    }

    void ExpectControlsInsideTheirFrames(const char* className) {
        ASSERT_NE(ShowPage(className), nullptr) << className;
        testing_support::Settle();
        std::vector<wxWindow*> boxes;
        std::vector<wxWindow*> controls;
        Collect(page, boxes, controls);
        // With either list empty the loop below would check nothing and still pass.
        ASSERT_FALSE(boxes.empty()) << className;
        ASSERT_FALSE(controls.empty()) << className;
        for (const wxWindow* control : controls) {
            const wxWindow* frame = FrameOf(control, boxes);
            if (frame == nullptr) continue;
            const wxRect inside = frame->GetScreenRect();
            const wxRect shown = control->GetScreenRect();
            // Only the sides are compared. GetRight is the last pixel inside: a frame at x 10, 100
            // wide, ends at 109, so a control at 90 may be 20 wide but not 21.
            EXPECT_TRUE(shown.GetLeft() >= inside.GetLeft() && shown.GetRight() <= inside.GetRight())
                << className << ": " << control->GetName() << " reaches over a side of " << frame->GetName();
        }
    }
};

TEST_F(PageFrames, TheImagingStampAndPaperControlsStayInsideTheirGroups) {
    for (const char* className : {"ScreenPanel", "PostProcessingPanel", "PaperPanel"})
        ExpectControlsInsideTheirFrames(className);
}

// The cover picture is drawn at its own size, centred: its panel holds it
// whole.
TEST_F(PageFrames, TheCoverPanelHoldsTheWholeCoverPicture) {
    ASSERT_NE(ShowPage("CoverPanel"), nullptr);
    testing_support::Settle();
    const wxSize picture = kestrum::BuildCoverPreview(Live()).GetSize();
    const wxSize panel = Find<wxWindow>("COVER_IMG_COVERPREVIEW").GetClientSize();
    EXPECT_GE(panel.GetWidth(), picture.GetWidth());
    EXPECT_GE(panel.GetHeight(), picture.GetHeight());
}

// The General page's orientation buttons show their labels whole in
// every language: "Querformat" is not cut to "Querforma".
TEST_F(PageFrames, TheGeneralPagesOrientationButtonsAreWholeInEveryLanguage) {
    ASSERT_NE(ShowPage("GenericPanel"), nullptr);
    for (int language = 0; language < settings::kBuiltinTextColumnCount; ++language) {
        app->SetLanguage(static_cast<std::uint8_t>(language));
        testing_support::Settle();
        std::vector<wxWindow*> boxes;
        std::vector<wxWindow*> controls;
        Collect(page, boxes, controls);
        int buttons = 0;
        for (const wxWindow* control : controls) {
            if (wxDynamicCast(control, wxRadioButton) == nullptr) continue;
            ++buttons;
            EXPECT_GE(control->GetSize().GetWidth(), control->GetBestSize().GetWidth())
                << "language " << language << ": " << control->GetLabel();
        }
        // A page without radio buttons would otherwise pass unmeasured.
        EXPECT_GE(buttons, 2) << "language " << language;
    }
    app->SetLanguage(0);
}

}  // namespace
