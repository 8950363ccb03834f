// The texts of the user interface by language index and row.
//
// Language indices: 0 US English, 1 German, 2 French, 3 Italian, 4 Spanish,
// 5 Traditional Chinese, 6 Simplified Chinese, 7 Korean from the built-in
// table; 8 + i the language i of the language file. Rows are those of the
// built-in table (0 to 1,275, the last being the empty row). In the plug-in
// role (localisation_role.h) every index from 8 on gives US English.
#pragma once

#include <cstdint>
#include <string>

namespace settings {

inline constexpr std::int32_t kFirstFileLanguageIndex = 8;

// Reads and parses the language file once per process; later calls return
// at once, also when the file was missing or rejected.
void LoadLanguageFile();

// 8 plus the number of languages of the language file.
std::int32_t LanguageCount();

// The text of `row` in `language`. Never fails: a row above 1,275 (also -1)
// and the empty row give the empty text; any other index than 0 to
// LanguageCount() - 1 gives US English.
std::u16string GetLocalizedText(std::int32_t language, std::uint64_t row);

// The text of `row` in language `fileLanguage` (from 0) of the language
// file: the file's text (which may be empty) for rows below 1,273, except
// the maker's notice and web address (rows 527, 528, 1,232), which are US
// English; US English for the other rows up to 1,275 and for a file
// language that does not exist; empty above 1,275.
std::u16string GetLanguageFileText(std::int32_t fileLanguage, std::uint64_t row);

}  // namespace settings
