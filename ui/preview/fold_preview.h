// The fold picture of the fold, finishing and layout pages: how the sheet
// is folded and stitched. Cached by its key; never changes the record.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "settings/record/core_data.h"

namespace kestrum {

wxImage BuildFoldPreview(const settings::CoreData& record);

}  // namespace kestrum
