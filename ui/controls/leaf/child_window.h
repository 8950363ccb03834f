// Finding the window under a point: the child that holds it, and the
// deepest descendant, skipping children the flags name.
#pragma once

#include <wx/window.h>

namespace kestrum {

// Which children the search passes over.
inline constexpr unsigned CWP_ALL = 0x0000;
inline constexpr unsigned CWP_SKIPINVISIBLE = 0x0001;
inline constexpr unsigned CWP_SKIPDISABLED = 0x0002;
inline constexpr unsigned CWP_SKIPTRANSPARENT = 0x0004;

// The first child (in child order) whose rectangle holds the point, in
// the window's client coordinates; the window itself when none does, and
// null when the point lies outside the window's client area.
wxWindow* ChildWindowFromPointEx(wxWindow* window, const wxPoint& point, unsigned flags);

// The deepest window under the point: the search goes on in the child
// that holds it, the point converted to that child's client coordinates;
// the window itself when no child holds it.
wxWindow* ChildWindowAtPoint(wxWindow* window, const wxPoint& point, unsigned flags);

}  // namespace kestrum
