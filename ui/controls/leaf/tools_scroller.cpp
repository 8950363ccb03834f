#include "ui/controls/leaf/tools_scroller.h"

#include <gtk/gtk.h>

#include <algorithm>

#include "ui/app/bindings/control_events.h"
#include "ui/controls/leaf/bitmap_button.h"
#include "ui/controls/leaf/object_cast.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcToolsScroller, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(DwCcToolsScroller, wxScrolledWindow)
    EVT_MOUSEWHEEL(DwCcToolsScroller::OnMouseWheel)
wxEND_EVENT_TABLE()

namespace {
constexpr int kMinWidth = 30;

// The page buttons of the strip are the library's picture buttons.
bool IsPageButton(const wxWindow* window) { return ObjectAs<DwCcBitmapButton>(window) != nullptr; }

}  // namespace

DwCcToolsScroller::DwCcToolsScroller() = default;

int DwCcToolsScroller::CountFittingButtons() const {
    const int available = GetClientSize().GetWidth();
    if (available < 0) return 0;
    int count = 0;
    int width = 0;
    for (const wxWindow* child : GetChildren()) {
        if (!IsPageButton(child)) continue;
        width += child->GetSize().GetWidth();
        if (width > available) break;
        ++count;
    }
    return count;
}

wxSize DwCcToolsScroller::GetMinSize() const {
    int height = 0;
    for (const wxWindow* child : GetChildren()) height = std::max(height, child->GetMinSize().GetHeight());
    return {kMinWidth, height};
}

// The scroll helper clamps scrolling to the native bars' range, so the bars
// keep their range and are hidden by policy instead: the external policy
// keeps the content scrollable and its width its own, where the toolkit's
// "never" would fit the content to the strip. The toolkit adjusts the bars
// without asking the window, so the policy is set once here.
void DwCcToolsScroller::HideScrollBars() {
    if (auto* widget = static_cast<GtkWidget*>(GetHandle()); widget != nullptr && GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(widget), GTK_POLICY_EXTERNAL, GTK_POLICY_EXTERNAL);
}

void DwCcToolsScroller::Scroll(int x, int y) {
    wxScrolledWindow::Scroll(x, y);
    Refresh(false);
    wxWindow* parent = GetParent();
    if (parent == nullptr) return;
    const wxWindowList& siblings = parent->GetChildren();
    const auto self = std::find(siblings.begin(), siblings.end(), this);
    if (self == siblings.end()) return;
    if (self != siblings.begin()) RefreshNeighbourButton(*std::prev(self));
    if (std::next(self) != siblings.end()) RefreshNeighbourButton(*std::next(self));
}

void DwCcToolsScroller::RefreshNeighbourButton(wxWindow* sibling) {
    if (IsPageButton(sibling) && sibling->IsShown()) sibling->Refresh();
}

void DwCcToolsScroller::OnMouseWheel(wxMouseEvent& event) {
    const int rotation = event.GetWheelRotation();
    if (rotation == 0) {
        event.Skip();
        return;
    }
    int x = 0;
    int y = 0;
    GetViewStart(&x, &y);
    Scroll(rotation < 0 ? x + 1 : x - 1, y);
    wxMouseEvent scrolled(event);
    scrolled.SetEventType(EVT_DWCC_TOOLS_SCROLLED);
    scrolled.SetEventObject(this);
    GetEventHandler()->ProcessEvent(scrolled);
}

}  // namespace kestrum
