// The toolkit started, shut down and started again in one process, as a
// host that opens and closes the printing preferences again and again
// does: what the toolkit keeps across the shutdown still works, and the
// host's loop runs on without the toolkit in between.
#include "ui/app/toolkit/toolkit_restart.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/renderer.h>
#include <wx/textctrl.h>
#include <wx/uilocale.h>

#include <chrono>

#include "tests/ui/app/application/running_app.h"

namespace {

using namespace std::chrono_literals;
using testing_support::RunningApp;

// The width of the label a native list header draws.
int DrawnHeaderLabelWidth() {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "header");
    wxBitmap picture(160, 24);
    wxMemoryDC dc(picture);
    wxHeaderButtonParams params;
    params.m_labelText = "Pages";
    const int width =
        wxRendererNative::Get().DrawHeaderButton(frame, dc, wxRect(0, 0, 160, 24), 0, wxHDR_SORT_ICON_UP, &params);
    dc.SelectObject(wxNullBitmap);
    frame->Destroy();
    return width;
}

TEST_F(RunningApp, EveryStartOfTheToolkitDrawsAListHeader) {
    for (int start = 0; start < 3; ++start) {
        Start();
        EXPECT_GT(DrawnHeaderLabelWidth(), 0) << "start " << start;
        kestrum::ShutDownOwnFramework(kestrum::PrinterDriverAppClass());
    }
}

TEST_F(RunningApp, EveryStartOfTheToolkitLaysATopLevelWindowOutInTheLocalesDirection) {
    for (int start = 0; start < 3; ++start) {
        Start();
        auto* frame = new wxFrame(nullptr, wxID_ANY, "frame");
        EXPECT_EQ(frame->GetLayoutDirection(), wxUILocale::GetCurrent().GetLayoutDirection()) << "start " << start;
        frame->Destroy();
        kestrum::ShutDownOwnFramework(kestrum::PrinterDriverAppClass());
    }
}

TEST(RememberedLayoutDirection, AsksTheToolkitAtMostOnceForTheSameLocale) {
    int asked = 0;
    const auto ask = [&asked] {
        ++asked;
        return wxUILocale::GetCurrent().GetLayoutDirection();
    };
    const wxLayoutDirection first = kestrum::RememberedLayoutDirection(ask);
    EXPECT_EQ(kestrum::RememberedLayoutDirection(ask), first);
    EXPECT_EQ(first, wxUILocale::GetCurrent().GetLayoutDirection());
    EXPECT_LE(asked, 1);
}

// A top-level window whose deletion waits for the toolkit's shutdown (one
// destroyed while no idle processing is due, as a page's tooltip or
// dialog may be) takes its children with it there.
TEST_F(RunningApp, TheHostsLoopRunsOnAfterTheToolkitIsGone) {
    host.emplace();
    for (int start = 0; start < 3; ++start) {
        Start();
        auto* frame = new wxFrame(nullptr, wxID_ANY, "frame");
        auto* text = new wxTextCtrl(new wxPanel(frame), wxID_ANY, "text");
        frame->Show();
        text->SetFocus();
        testing_support::GtkHostPage::Pump(50ms);
        frame->Destroy();
        kestrum::ShutDownOwnFramework(kestrum::PrinterDriverAppClass());
        ASSERT_EQ(wxApp::GetInstance(), nullptr);
        bool hostIdleRan = false;
        g_idle_add(
            [](gpointer ran) {
                *static_cast<bool*>(ran) = true;
                return G_SOURCE_REMOVE;
            },
            &hostIdleRan);
        testing_support::GtkHostPage::Pump(50ms);
        EXPECT_TRUE(hostIdleRan) << "start " << start;
    }
}

}  // namespace
