// The system's colours of display elements.
#pragma once

#include "winapi/bitmaps.h"
#include "winapi/types.h"

inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNTEXT = 18;

// The colours of a fresh Windows installation (the window white, its text
// black, buttons light grey with black text) until SetSysColors changes
// them for the process; 0 for an element without a colour here.
DWORD GetSysColor(int index);
// FALSE with ERROR_INVALID_PARAMETER, changing nothing, when one of the
// elements has no colour here.
BOOL SetSysColors(int count, const INT* elements, const COLORREF* values);
