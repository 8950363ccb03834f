// The default user-interface language of the user, read once per process.
#pragma once

#include <cstdint>
#include <optional>

namespace settings {

// The language index for the user's language (ChooseUserLanguage of the
// formats and interface languages): the language-file language with that
// exact language id, else the built-in language of its primary language,
// else English (0). Loads the language file first.
std::int32_t DefaultLanguageIndex();

// The index (8 on) of the first language-file language whose code, the text
// of row 1, is `languageId`.
std::optional<std::int32_t> FileLanguageIndex(std::uint16_t languageId);

}  // namespace settings
