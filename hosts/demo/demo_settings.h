// The demo job's settings: the default record with finishing and job
// options changed through the option setter layer, as the settings pages
// would change them.
#pragma once

#include <string>
#include <vector>

#include "settings/record/core_data.h"

namespace demo {

settings::CoreData DemoSettings();

// The demo's settings with tab sheets: a printed tab on page 1, a tab
// inserted before page 3 and one after the last page (page 9).
settings::CoreData DemoTabSettings();
// The sheets of their own that DemoTabSettings adds to a document of at
// least three pages: the inserted tab, and the late one unless the
// document reaches its page.
constexpr int DemoExtraTabSheets(int pages) { return pages < 9 ? 2 : 1; }

// "Field=value" (the text form) of every field that differs from the
// default record.
std::vector<std::string> ChangedFromDefaults(const settings::CoreData& record);

}  // namespace demo
