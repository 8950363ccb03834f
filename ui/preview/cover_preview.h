// The cover picture of the cover page: which front and back covers are
// inserted, side by side. Cached by its key; never changes the record.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "settings/record/core_data.h"

namespace kestrum {

wxImage BuildCoverPreview(const settings::CoreData& record);

}  // namespace kestrum
