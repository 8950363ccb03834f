// The horizontally scrolled strip that holds the page buttons of the main
// dialog. Its native scroll bars never show: the wheel scrolls it, and the
// arrow buttons beside it, which the owner drives.
#pragma once

#include <wx/scrolwin.h>

namespace kestrum {

class DwCcToolsScroller : public wxScrolledWindow {
public:
    DwCcToolsScroller();

    // The leading picture buttons whose widths fit the client width
    // together; counting stops at the first that does not fit.
    int CountFittingButtons() const;
    wxSize GetMinSize() const override;
    // The native bars never show, not even briefly after a scroll.
    void HideScrollBars();
    // Scrolls, then repaints the strip and the arrow buttons beside it.
    void Scroll(int x, int y) override;

private:
    void OnMouseWheel(wxMouseEvent& event);
    void RefreshNeighbourButton(wxWindow* sibling);

    wxDECLARE_DYNAMIC_CLASS(DwCcToolsScroller);
    wxDECLARE_EVENT_TABLE();
};

}  // namespace kestrum
