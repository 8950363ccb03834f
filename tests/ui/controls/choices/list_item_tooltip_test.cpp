/*
 * Checks a tooltip window that is made on first use and then reused: ShowListItemTooltip creates a
 * tip when given null and returns the same one when it is handed back. The fixture keeps that
 * pointer for later calls and for the clean-up. Pointer movements are mouse events sent to the
 * owner window, and the results are read from the tip's own state.
 */
#include "ui/controls/choices/list_item_tooltip.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>

#include "tests/ui/controls/control_test_support.h"

namespace {

using kestrum::ListItemTooltip;
using kestrum::ShowListItemTooltip;
using testing_support::ControlFrame;

class ListItemTooltips : public ControlFrame {
protected:
    ListItemTooltips() { owner = new wxPanel(panel, wxID_ANY, wxDefaultPosition, wxSize(150, 80)); }
    // Runs before the base destructor destroys the frame, so the tip goes first.
    ~ListItemTooltips() override {
        if (tooltip != nullptr) tooltip->Destroy();
    }

    // Measures in the tip's own font, so the tooltip has to be set before this is called.
    int TextWidth(const wxString& text) const {
        wxMemoryDC dc;
        dc.SetFont(tooltip->GetFont());
        return dc.GetTextExtent(text).GetWidth();
    }

    wxPanel* owner;
    ListItemTooltip* tooltip = nullptr;
};

TEST_F(ListItemTooltips, OneToolCarriesTheLatestText) {
    tooltip = ShowListItemTooltip(owner, "A4 plain", nullptr);
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->GetToolCount(), 1u);
    EXPECT_EQ(tooltip->GetToolOwner(), owner);
    EXPECT_EQ(tooltip->GetToolArea(), wxRect(owner->GetClientSize()));
    EXPECT_EQ(tooltip->GetInitialDelay(), 32767);
    EXPECT_EQ(tooltip->GetAutoPopDelay(), 32767);
    EXPECT_EQ(ShowListItemTooltip(owner, "A3 coated", tooltip), tooltip);
    EXPECT_EQ(tooltip->GetToolCount(), 1u);
    EXPECT_EQ(tooltip->GetToolText(), "A3 coated");
}

TEST_F(ListItemTooltips, TheTipIsWideEnoughForItsWidestLine) {
    tooltip = ShowListItemTooltip(owner, "single line", nullptr);
    ASSERT_NE(tooltip, nullptr);
    // A single line leaves the maximum width at -1; the text with line breaks below sets it from
    // its widest line.
    EXPECT_EQ(tooltip->GetMaxTipWidth(), -1);
    const wxString lines = "short\na much longer middle line\nend";
    ShowListItemTooltip(owner, lines, tooltip);
    EXPECT_EQ(tooltip->GetMaxTipWidth(), TextWidth("a much longer middle line"));
    // 5000 is far wider than the text, so the next call shows that a larger width is kept and not
    // reduced.
    tooltip->SetMaxTipWidth(5000);
    ShowListItemTooltip(owner, lines, tooltip);
    EXPECT_EQ(tooltip->GetMaxTipWidth(), 5000);
}

TEST_F(ListItemTooltips, ThePointerOverTheOwnerArmsTheTipAndLeavingDisarmsIt) {
    tooltip = ShowListItemTooltip(owner, "A4 plain", nullptr);
    ASSERT_NE(tooltip, nullptr);
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetPosition(wxPoint(10, 10));
    owner->GetEventHandler()->ProcessEvent(motion);
    // Motion inside the owner only arms the tip; showing it waits for the delay.
    EXPECT_TRUE(tooltip->IsShowPending());
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    owner->GetEventHandler()->ProcessEvent(leave);
    EXPECT_FALSE(tooltip->IsShowPending());
    EXPECT_FALSE(tooltip->IsShown());
}

TEST_F(ListItemTooltips, AnArmedTipShowsItsTextAfterTheDelayAndHidesWhenThePointerLeaves) {
    tooltip = ShowListItemTooltip(owner, "A4 plain\n80 g/m2", nullptr);
    ASSERT_NE(tooltip, nullptr);
    // Lowers the first two delays to 10, so that the tip can appear within the loop's wait of
    // about one second (100 rounds of 10 ms).
    tooltip->SetDelayTimes(10, 10, 60000);
    frame->Show();
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetPosition(wxPoint(10, 10));
    owner->GetEventHandler()->ProcessEvent(motion);
    for (int i = 0; i < 100 && !tooltip->IsShown(); ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    EXPECT_TRUE(tooltip->IsShown());
    wxMouseEvent outside(wxEVT_MOTION);
    // The owner is 150 wide, so x = 500 lies outside it; such a motion hides the tip without any
    // leave event.
    outside.SetPosition(wxPoint(500, 10));
    owner->GetEventHandler()->ProcessEvent(outside);
    EXPECT_FALSE(tooltip->IsShown());
}

TEST_F(ListItemTooltips, AnOwnerDestroyedFirstLeavesTheTipWithoutATool) {
    tooltip = ShowListItemTooltip(owner, "A4 plain", nullptr);
    ASSERT_NE(tooltip, nullptr);
    // A child window is deleted at once by Destroy, so the tip's tool count can be read on the
    // next line.
    owner->Destroy();
    EXPECT_EQ(tooltip->GetToolCount(), 0u);
}

}  // namespace
