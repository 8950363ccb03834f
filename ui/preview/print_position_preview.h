// The print-position picture: where the image sits on the sheet in the
// tray, fitted into the size asked for. Cached by its key.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "settings/record/core_data.h"

namespace kestrum {

wxImage BuildPrintPositionPreview(const settings::CoreData& record, const wxSize& size);

}  // namespace kestrum
