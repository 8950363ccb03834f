// Starting and stopping the toolkit inside a host that knows nothing of
// it: no message loop of the toolkit ever runs; its windows live in the
// host's widgets and are served by the host's loop.
//
// The toolkit's libraries are shared by the whole process, and so is its
// one application object: a second loaded copy of this library finds the
// first copy's object running and must neither use nor stop it.
#pragma once

#include <wx/app.h>

namespace kestrum {

// When no application object exists: starts the toolkit with an empty
// command line, its application object made by `factory`, and runs the
// object's OnInit. When OnInit fails the toolkit is shut down again, so
// that the next start begins afresh. True when an application object runs
// afterwards.
bool EnsureFrameworkRunning(wxAppInitializerFunction factory);

// The running application object when it is of class `ownClass` (of this
// copy of the library), else null.
wxAppConsole* OwnRunningApp(const wxClassInfo* ownClass);

// Shuts the toolkit down unless an application object of another class
// runs it; harmless when nothing runs.
void ShutDownOwnFramework(const wxClassInfo* ownClass);

}  // namespace kestrum
