// The device command texts that hand the page forms of a job on: "id:1:pages"
// per assignment, blank-separated, in texts of at most 256 characters.
#pragma once

#include <string>
#include <vector>

#include "settings/lists/pages/page_forms.h"
#include "settings/record/core_data.h"

namespace settings {

inline constexpr std::size_t kMaxFormCommandLength = 256;
inline constexpr std::size_t kMaxFormCommandTexts = 3;

// Decodes the record's page forms into `list` (emptied first) and appends the
// command texts of the assignments that have a form and pages; an assignment
// too long for one text is split over several, each with its form id. True
// when at most three texts were produced (they are produced all the same).
bool PageFormsToCommandTexts(const CoreData& record, std::vector<PageFormAssignment>& list,
                             std::vector<std::string>& texts);

}  // namespace settings
