// Showing a window of the toolkit inside a widget of the host: the
// window's own widget moves out of its hidden frame into the host's
// container, where it takes the container's size and keyboard order, and
// asks the host for room for its best size.
#pragma once

class wxWindow;

namespace kestrum {

// `hostContainer` is a GtkContainer of the host, or null when the host's
// page is not on screen (the window then stays in its frame). False when
// nothing was moved.
bool MoveIntoHostWidget(wxWindow* window, void* hostContainer);

// Asks the host for room for the window's best size: the toolkit's
// widget of the window requests that size, which a host that fits its
// page to the page's content grows to (as far as its screen allows).
void RequestHostRoom(wxWindow* window);

}  // namespace kestrum
