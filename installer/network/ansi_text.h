// Texts between UTF-16 and the thread's ANSI code page, as the installer
// hands host names to the sockets and the SNMP library.
#pragma once

#include <string>
#include <string_view>

namespace installer {

// Empty for an empty text and for one the code page cannot take.
std::string AnsiFromWide(std::u16string_view text);
std::u16string WideFromAnsi(std::string_view text);

}  // namespace installer
