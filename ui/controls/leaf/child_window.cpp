/*
 * Tests a point against one level of children, or repeats that test downwards until no child takes
 * the point. Both searches share one filter, which passes over top-level children whatever the
 * flags.
 */
#include "ui/controls/leaf/child_window.h"

namespace kestrum {

namespace {

bool Skipped(const wxWindow& child, unsigned flags) {
    if (child.IsTopLevel()) return true;
    if ((flags & CWP_SKIPINVISIBLE) != 0 && !child.IsShown()) return true;
    if ((flags & CWP_SKIPDISABLED) != 0 && !child.IsEnabled()) return true;
    return (flags & CWP_SKIPTRANSPARENT) != 0 && child.HasFlag(wxTRANSPARENT_WINDOW);
}

}  // namespace

wxWindow* ChildWindowFromPointEx(wxWindow* window, const wxPoint& point, unsigned flags) {
    if (window == nullptr || !wxRect(window->GetClientSize()).Contains(point)) return nullptr;
    for (wxWindow* child : window->GetChildren()) {
        if (!Skipped(*child, flags) && child->GetRect().Contains(point)) return child;
    }
    return window;
}

wxWindow* ChildWindowAtPoint(wxWindow* window, const wxPoint& point, unsigned flags) {
    wxPoint local = point;
    for (;;) {
        wxWindow* child = ChildWindowFromPointEx(window, local, flags);
        if (child == nullptr || child == window) return window;
        // A point at (50, 40) over a child at (30, 10) whose client area starts at (2, 2) becomes
        // (18, 28).
        local -= child->GetPosition() + child->GetClientAreaOrigin();
        window = child;
    }
}

}  // namespace kestrum
