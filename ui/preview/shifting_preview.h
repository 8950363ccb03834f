// The image-shift picture: the sheet, the printed page moved by the signs
// of the shift settings, the back page behind the sheet for 2-sided
// printing, and arrows for the shift directions; worked out first as a
// plan, then painted, cached by its key and fitted into the size asked for.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/record/core_data.h"
#include "ui/preview/print_preview_plan.h"

namespace kestrum {

struct ShiftingPlan {
    bool portrait = true;
    wxSize canvas;
    const char* sheetImage = nullptr;
    const char* pageImage = nullptr;
    const char* contentImage = nullptr;
    ContentGrid grid = ContentGrid::kOne;
    wxRect content;  // in the page picture
    std::vector<std::string> backArrows;
    std::optional<wxRect> backPage;  // 2-sided printing only
    wxRect frontPage;
    std::vector<std::string> frontArrows;
};

ShiftingPlan PlanShiftingPreview(const settings::CoreData& record);

wxImage BuildShiftingPreview(const settings::CoreData& record, const wxSize& size);

}  // namespace kestrum
