// Paper defaults of the user's locale, read once per process: a later
// change of the locale is not seen.
#pragma once

#include <cstdint>

namespace settings {

// True unless the locale's measure is metric; also true when the locale
// cannot be read.
bool LocaleUsesInches();

// The PageSize index of the locale's paper size: 17 Letter, 12 Legal, 0 A3
// or 1 A4; A4 also for any other paper and when the locale cannot be read.
std::int32_t LocaleDefaultPageSize();

// The PageSize index for the first character of a locale paper-size code.
std::int32_t PageSizeFromLocalePaperCode(char16_t code);

}  // namespace settings
