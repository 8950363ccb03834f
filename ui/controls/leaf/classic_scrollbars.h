// Scroll bars that stand beside a window's content instead of the toolkit's
// overlay line, which shows only under the pointer.
#pragma once

#include <wx/window.h>

namespace kestrum {

// The window's scroll bars, where it has them, take room of their own and
// stay visible while there is more to scroll to.
void UseClassicScrollbars(wxWindow& window);

}  // namespace kestrum
