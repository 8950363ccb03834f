// The chapter start pages of a record, as the job ticket and the page array
// of the repeat layouts read them.
#pragma once

#include "settings/lists/pages/page_range_list.h"
#include "settings/record/core_data.h"

namespace ostrak {

// The ranges that the record's ChapterPages decode to; what was read when
// the data ends early.
settings::PageRangeList DecodeChapterPages(const settings::CoreData& record);

// ChapterMode True with at least one decoded range.
bool ChaptersInUse(const settings::CoreData& record);

}  // namespace ostrak
