// The previews that pick one fixed picture by a few settings values: how
// copies are collated, how a stored form is applied, how a perfect-bound
// cover is printed. Cached by their keys; they never change the record.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "settings/record/core_data.h"

namespace kestrum {

wxImage BuildCollatePreview(const settings::CoreData& record);
wxImage BuildFormsPreview(const settings::CoreData& record);
wxImage BuildPerfectBindingPreview(const settings::CoreData& record);

}  // namespace kestrum
