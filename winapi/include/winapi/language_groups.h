// The language groups of the system: the script families whose fonts and
// input support are installed.
//
// Every one of the 17 groups counts as installed unless the environment
// variable WINAPI_LANGUAGE_GROUPS is set: then exactly the groups whose
// decimal ids it lists, separated by commas, are installed ("1,9,10"; the
// empty text: none; entries that are no group id are ignored). The variable
// is read on every call.
#pragma once

#include "winapi/types.h"

using LGRPID = DWORD;

inline constexpr LGRPID LGRPID_WESTERN_EUROPE = 1;
inline constexpr LGRPID LGRPID_CENTRAL_EUROPE = 2;
inline constexpr LGRPID LGRPID_BALTIC = 3;
inline constexpr LGRPID LGRPID_GREEK = 4;
inline constexpr LGRPID LGRPID_CYRILLIC = 5;
inline constexpr LGRPID LGRPID_TURKIC = 6;
inline constexpr LGRPID LGRPID_JAPANESE = 7;
inline constexpr LGRPID LGRPID_KOREAN = 8;
inline constexpr LGRPID LGRPID_TRADITIONAL_CHINESE = 9;
inline constexpr LGRPID LGRPID_SIMPLIFIED_CHINESE = 10;
inline constexpr LGRPID LGRPID_THAI = 11;
inline constexpr LGRPID LGRPID_HEBREW = 12;
inline constexpr LGRPID LGRPID_ARABIC = 13;
inline constexpr LGRPID LGRPID_VIETNAMESE = 14;
inline constexpr LGRPID LGRPID_INDIC = 15;
inline constexpr LGRPID LGRPID_GEORGIAN = 16;
inline constexpr LGRPID LGRPID_ARMENIAN = 17;

// Which groups to enumerate, and the state of each group reported to the
// callback.
inline constexpr DWORD LGRPID_INSTALLED = 0x1;
inline constexpr DWORD LGRPID_SUPPORTED = 0x2;

// Called once per group with its id, the id as decimal text, the group's
// English name, LGRPID_INSTALLED or LGRPID_SUPPORTED (supported but not
// installed) and the caller's parameter. FALSE stops the enumeration.
using LANGUAGEGROUP_ENUMPROCW = BOOL (*)(LGRPID languageGroup, LPWSTR languageGroupString,
                                         LPWSTR languageGroupNameString, DWORD flags, LONG_PTR param);

// Enumerates the installed groups (LGRPID_INSTALLED) or all 17
// (LGRPID_SUPPORTED) in ascending id order. Fails with
// ERROR_INVALID_PARAMETER for a null callback and ERROR_INVALID_FLAGS
// (winapi/locale.h) for any other flags; a callback that stops the
// enumeration does not make it fail.
BOOL EnumSystemLanguageGroupsW(LANGUAGEGROUP_ENUMPROCW enumProc, DWORD flags, LONG_PTR param);
