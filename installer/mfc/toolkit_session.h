// The toolkit for the life of the object: started with the program's
// arguments, with every message box of the process shown through the
// class library (message_boxes.h), and stopped again at the end. One
// session per process at a time.
#pragma once

namespace mfc {

class ToolkitSession {
public:
    ToolkitSession(int argc, char** argv);
    ~ToolkitSession();
    ToolkitSession(const ToolkitSession&) = delete;
    ToolkitSession& operator=(const ToolkitSession&) = delete;

    bool Started() const { return started_; }
    // Runs the toolkit's loop until the last top-level window is gone.
    void RunLoop();
    // Delivers what is posted (PostMessage among it) and pending events.
    static void ProcessPending();

private:
    bool started_ = false;
};

}  // namespace mfc
