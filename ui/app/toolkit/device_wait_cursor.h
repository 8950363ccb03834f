// The busy cursor while the user-interface thread waits on the device. At
// the start of an embedding no window of the library is on the screen yet,
// so the toolkit's own busy cursor would show nowhere: the host's windows
// of the process show it too, as every window of a thread that does not
// answer would.
#pragma once

#include <wx/utils.h>

#include <vector>

typedef struct _GdkWindow GdkWindow;
typedef struct _GdkCursor GdkCursor;

namespace kestrum {

class DeviceWaitCursor {
public:
    DeviceWaitCursor();
    ~DeviceWaitCursor();
    DeviceWaitCursor(const DeviceWaitCursor&) = delete;
    DeviceWaitCursor& operator=(const DeviceWaitCursor&) = delete;

private:
    // A top-level window of the process and the cursor it had before.
    struct Covered {
        GdkWindow* window;
        GdkCursor* before;
    };

    wxBusyCursor toolkitWindows_;
    std::vector<Covered> covered_;
};

}  // namespace kestrum
