// National language support: the user's locale settings and languages.
//
// The user default locale is the process environment, read on every call
// with POSIX precedence: LC_ALL, then the category's own variable, then LANG;
// a variable set to the empty text counts as unset. A locale name is
// language[_territory][.codeset][@modifier]; it need not be installed, only
// its text is read. "C", "POSIX" and unknown names stand for US English
// language ids but metric measures.
//
// - Measure (LC_MEASUREMENT) and paper size (LC_PAPER): a territory of the
//   United States, Canada or Puerto Rico measures in inches ("1") on Letter
//   paper ("1"); every other locale is metric ("0") on A4 ("9").
// - GetUserDefaultLangID: the language of LANG (the formats locale).
// - GetUserDefaultUILanguage: the language of LC_MESSAGES.
#pragma once

#include "winapi/types.h"

using LANGID = WORD;
using LCID = DWORD;
using LCTYPE = DWORD;

inline constexpr DWORD ERROR_INVALID_FLAGS = 1004;

inline constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

inline constexpr LCTYPE LOCALE_IMEASURE = 0x000D;
inline constexpr LCTYPE LOCALE_IPAPERSIZE = 0x100A;

inline constexpr WORD LANG_NEUTRAL = 0x00;
inline constexpr WORD SUBLANG_DEFAULT = 0x01;

// A language id holds the primary language in its low 10 bits and the
// sub-language (the country variant) in its upper 6 bits.
constexpr LANGID MAKELANGID(WORD primaryLanguage, WORD subLanguage) {
    return static_cast<LANGID>((subLanguage << 10) | primaryLanguage);
}

// Writes the value of `type` for `locale` as a terminated text and returns
// its length in characters, the terminator included. A cchData of 0 returns
// that length without writing. Fails, returning 0, with
// ERROR_INSUFFICIENT_BUFFER when cchData is too small (nothing written),
// ERROR_INVALID_PARAMETER for a locale other than LOCALE_USER_DEFAULT, a
// negative cchData or a null buffer with a cchData, and ERROR_INVALID_FLAGS
// for a type other than LOCALE_IMEASURE and LOCALE_IPAPERSIZE.
int GetLocaleInfoW(LCID locale, LCTYPE type, LPWSTR data, int cchData);

LANGID GetUserDefaultLangID();
LANGID GetUserDefaultUILanguage();
