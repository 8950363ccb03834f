// The tray and the running tab number that a tab sheet of a job gets from
// its tab set's settings in the record.
#pragma once

#include <cstdint>

#include "settings/lists/pages/page_exception.h"
#include "settings/record/core_data.h"

namespace settings {

// The InputSlot index of the tab set's tray: Tray1 to Tray11 of Tab1Tray (set
// 0) or Tab2Tray (set 1); 1 (Tray1) for any other set or value.
std::uint8_t TabTrayInputSlot(const CoreData& record, std::uint8_t tabSet);

// Numbers the entry's tab within its tab set with the set's running counter:
// a tab that has a number sets the counter to it; otherwise the counter moves
// on by one, back to 1 past the set's number of tabs, and the tab takes it.
// Tabs of other sets stay unnumbered.
void AssignTabNumber(const CoreData& record, PageSetting& entry, std::uint8_t& tab1Counter, std::uint8_t& tab2Counter);

}  // namespace settings
