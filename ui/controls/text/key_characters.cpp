/*
 * Finds the character a key event types, from its Unicode value or, without one, its key code.
 */
#include "ui/controls/text/key_characters.h"

namespace kestrum {

std::optional<wxChar> TypedCharacter(const wxKeyEvent& event) {
    const int keyCode = event.GetKeyCode();
    const wxChar unicode = event.GetUnicodeKey();
    const int code = unicode != WXK_NONE ? static_cast<int>(unicode) : keyCode;
    // Drops control codes such as Tab (9), below the blank (32).
    if (code < WXK_SPACE || code == WXK_DELETE) return std::nullopt;
    if (unicode == WXK_NONE && keyCode > WXK_START) return std::nullopt;
    return static_cast<wxChar>(code);
}

}  // namespace kestrum
