// The backslash escapes of the installer's language texts.
#pragma once

#include <string>

namespace installer {

// Expands, in one scan from the start: \x or \X with up to three
// hexadecimal digits, and up to three octal digits, to the character of
// that value (none for 0; \x without a digit is "x"); \a \b \f \n \r \t \v
// to their control characters and \\ to one backslash; a backslash before
// any other character to that character. A backslash at the end stays. The
// scan goes on after what an escape produced, so a produced backslash
// starts no escape.
void ExpandEscapes(std::u16string& text);

}  // namespace installer
