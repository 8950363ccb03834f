// The built-in languages of the user interface and how a Windows language
// id chooses one of them.
//
// Language indices: 0 English, 1 German, 2 French, 3 Italian, 4 Spanish,
// 5 Traditional Chinese, 6 Simplified Chinese, 7 Korean; from 8 on the
// languages of the language file. A language id holds the primary language
// in its low 10 bits and the sub-language in its upper 6 bits.
#pragma once

#include <cstdint>

namespace settings {

inline constexpr std::int32_t kEnglishLanguageIndex = 0;

// The user's language: the formats language when it has the same primary
// language as the user-interface language, else the user-interface one.
std::uint16_t ChooseUserLanguage(std::uint16_t userLanguageId, std::uint16_t uiLanguageId);

// The built-in language of a language id: the first row of its primary
// language that accepts its sub-language, or, when none of them does, the
// last row of that primary language; 0 (English) for a primary language
// without a row.
std::int32_t BuiltInLanguageIndex(std::uint16_t languageId);

}  // namespace settings
