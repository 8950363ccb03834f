// The run-time library's locale for a user-interface language.
#pragma once

#include <cstdint>

namespace settings {

// Sets the locale of all categories to the run-time library's name of the
// language: "us", "deu", "fra", "ita", "esp", "cht", "chs", "kor" for the
// built-in languages, and for a file language the name that its language
// identifier (its row-1 text) has in the file language table. Nothing for a
// negative index, an identifier that does not read, and one without a
// locale name. A locale the machine lacks leaves the current one.
void ApplyLanguageLocale(std::int32_t language);

}  // namespace settings
