// The toolkit started, shut down and started again in one process, as a
// host that opens and closes the printing preferences again and again
// does: what the toolkit keeps across the shutdown still works.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/renderer.h>

#include <chrono>

#include "tests/ui/app/running_app.h"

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

}  // namespace
