// The per-page sets of the job ticket: the covers, the inserter sheets and
// every page entry of the record, each as "PERPAGESET" n with its companion
// keys, numbered 1 for the front cover, 2 for the back cover and 3 to 102
// for the page entries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plugin-render/pjl/pjl_per_page_set.h"
#include "settings/lists/pages/page_range_list.h"
#include "settings/record/core_data.h"

namespace ostrak {

inline constexpr std::uint32_t kFirstEntrySetNumber = 3;
inline constexpr std::uint32_t kLastSetNumber = 102;

// Clears the list and fills it with the values of one entry: one value when
// the page list renders in at most 20 characters, else one value per chunk
// of ranges that fits, filled first-fit in page order. An entry without
// pages has no value, except blank sheets before the first page (kind 1),
// which take the page text "F".
void AppendPerPageSets(const PerPageSetEntry& entry, std::string_view side, const settings::PageRangeList& pages,
                       const settings::CoreData& record, std::vector<std::string>& values);

// Appends the value of one page text when it is not empty.
void AppendPerPageSet(const PerPageSetEntry& entry, std::string_view side, std::string_view pageText,
                      const settings::CoreData& record, std::vector<std::string>& values);

}  // namespace ostrak
