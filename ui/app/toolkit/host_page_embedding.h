// Showing a window of the toolkit inside a widget of the host: the
// window's own widget stands in the host's container instead of its hidden
// frame, where it takes the container's size and keyboard order, and asks
// the host for room for its best size.
#pragma once

#include <wx/frame.h>

class wxWindow;

namespace kestrum {

// The hidden, never-shown frame that holds the toolkit's windows of a
// host's page, whose client area is the host's container: a window
// created in it has its widget added to that container as it is created,
// before any window inside it exists. The tree is so styled once, for the
// host's window, instead of again when a built tree moves there.
class HostPageFrame : public wxFrame {
public:
    // `hostContainer` is a GtkContainer of the host.
    explicit HostPageFrame(void* hostContainer);

protected:
    // The frame's client area is the host's container: a window inside it
    // finds its place on the screen from the container's (the toolkit's
    // own way asks the never-shown frame, which has none).
    void DoClientToScreen(int* x, int* y) const override;
    void DoScreenToClient(int* x, int* y) const override;

private:
    void AddChildGTK(wxWindowGTK* child) override;
    // The container's top left corner on the screen; false while it is not
    // on the screen.
    bool HostContainerOrigin(int& x, int& y) const;

    void* hostContainer_;
};

// The frame that holds the windows of a host's page: a HostPageFrame where
// the host's container is one, else a plain frame (the host's page is not
// on screen, and the windows stay in their frame).
wxFrame* NewHostPageFrame(void* hostContainer);

// Shows the window's widget, which its HostPageFrame put in the host's
// container hidden; nothing for a window whose widget stands elsewhere.
void ShowInHostContainer(wxWindow* window, void* hostContainer);

// Asks the host for room for the window's best size: the host's container
// requests that size, which a host that fits its page to the page's
// content grows to (as far as its screen allows); the window takes what
// the host gives.
void RequestHostRoom(wxWindow* window);

}  // namespace kestrum
