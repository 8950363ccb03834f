// Texts the user typed, without the white space around them.
#pragma once

#include <string>
#include <string_view>

namespace installer {

// Without blanks, tabs, line breaks and form feeds at either end.
std::u16string TrimmedText(std::u16string_view text);

}  // namespace installer
