// The wizard's error boxes: a text of the language file, or the system's
// text of an error code, in a box with the program's name as caption.
#pragma once

#include <string>

#include "winapi/types.h"

namespace mfc {
class CWnd;
}

namespace installer {

// A modal error box owned by `page` (none when null) showing `text`; an
// empty text shows nothing, so a language file can silence an error.
void ShowLngError(mfc::CWnd* page, const std::u16string& text);

// The system's text of the Win32 or SetupAPI error `code` in the same box.
// False, and no box, for code 0 and for a code the system cannot describe;
// the caller then shows its own text.
bool ShowSystemError(mfc::CWnd* page, DWORD code);

}  // namespace installer
