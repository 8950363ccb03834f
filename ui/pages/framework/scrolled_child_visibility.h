// Showing and hiding a window inside a scrolled window. The toolkit scrolls
// a window's content by moving the allocation of every child widget, which
// it refuses (and reports as a fault) for a hidden widget; a window hidden
// here stays a shown widget that the toolkit neither maps nor draws, so
// that it moves with the rest.
#pragma once

class wxWindow;

namespace kestrum {

// Shows or hides the window; true when its shown state changed.
bool ShowInScrolledWindow(wxWindow& window, bool show);

}  // namespace kestrum
