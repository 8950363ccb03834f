// The C run-time library's locale, set by the Windows run-time library's
// language names ("deu", "fra", "cht", "plk", ...), which name the POSIX
// locale of that language in UTF-8 ("deu" is "de_DE.UTF-8"). "C" and the
// empty text (the locale of the environment) pass through.
#pragma once

#include <string>

#include "winapi/types.h"

// Sets the locale of `category`, a category of <clocale> (LC_ALL, LC_CTYPE,
// ...), to the locale that `locale` names, and returns the locale's name as
// the C library reports it, in a buffer of the calling thread that the next
// call replaces. Null, with nothing changed, for a name it does not know and
// for a locale that is not installed on this machine. A null `locale` only
// reports the current one. Like setlocale, not to be raced with other
// threads' locale-dependent calls.
LPWSTR _wsetlocale(int category, LPCWSTR locale);

// The name of the last request to set a locale (a non-null `locale`) in this
// process, whether or not it took effect; empty before the first.
std::u16string GetLastRequestedCrtLocale();
