// Showing a window of the toolkit inside a widget of the host: the
// window's own widget moves out of its hidden frame into the host's
// container, where it takes the container's size and keyboard order.
#pragma once

class wxWindow;

namespace kestrum {

// `hostContainer` is a GtkContainer of the host, or null when the host's
// page is not on screen (the window then stays in its frame). False when
// nothing was moved.
bool MoveIntoHostWidget(wxWindow* window, void* hostContainer);

}  // namespace kestrum
