// Defaults of the tab paper that follow the user locale's default page size:
// the letter tab in an inch locale, the A4 tab otherwise.
#pragma once

#include <cstdint>

namespace settings {

// True when the locale's default page size is a standard paper measured in
// inches (Letter and Legal).
bool LocaleUsesInchPaper();

// The Tab1PageSize / Tab2PageSize index: 2 "TNLetterTab" or 0 "TNA4Tab1".
std::uint8_t LocaleTabPageSize();

// The Tab1Height / Tab2Height in 1/10000 mm: 343000 or 403000.
std::uint32_t LocaleTabHeight();

}  // namespace settings
