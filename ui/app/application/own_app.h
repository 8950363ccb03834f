// The library's own application object, for the code that starts, finds
// and stops the toolkit without knowing the object's class.
#pragma once

#include <wx/app.h>

#include "ui/app/views/embedding_app.h"

namespace kestrum {

// The toolkit's application factory.
wxAppConsole* CreatePrinterDriverApp();

// The class of the application object, which tells it from the object of
// another loaded copy of the library.
const wxClassInfo* PrinterDriverAppClass();

// The running application object as the exports use it; null when none
// runs or another copy's runs.
EmbeddingApp* RunningEmbeddingApp();

}  // namespace kestrum
