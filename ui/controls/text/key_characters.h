// Which key events type a character, as the entries filter and count them.
#pragma once

#include <wx/event.h>

#include <optional>

namespace kestrum {

// The character a key event types, or none for keys that type nothing
// (cursor, function and control keys, Delete). The toolkit reports
// characters beyond Latin-1 with no key code, so the Unicode character
// decides where there is one.
std::optional<wxChar> TypedCharacter(const wxKeyEvent& event);

}  // namespace kestrum
