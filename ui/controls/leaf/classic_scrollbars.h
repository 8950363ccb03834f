// Scroll bars that stand beside a window's content instead of the toolkit's
// overlay line, which shows only under the pointer.
#pragma once

#include <wx/window.h>

namespace kestrum {

// The window's scroll bars, where it has them, take room of their own and
// stay visible while there is more to scroll to.
void UseClassicScrollbars(wxWindow& window);

// The least size at which such scroll bars stand whole beside each other:
// a window given less squeezes them below their least length. (0, 0) for a
// window without them.
wxSize LeastScrollbarsSize(wxWindow& window);

// Raises the window's minimum width and height, where it has them, to its
// scroll bars' least size.
void KeepScrollbarsWhole(wxWindow& window);

}  // namespace kestrum
