// Texts of the form of a UNC path: two backslashes, a server, a backslash
// and the rest.
#pragma once

#include <string>
#include <string_view>

namespace installer {

// False unless the text begins with two backslashes and does not end in
// the first backslash after them. Otherwise the server is what stands
// between the two backslashes and that separator (empty without one), the
// rest what follows it (the whole text without one), each trimmed of white
// space and written where an output is given.
bool SplitUncPath(std::u16string_view text, std::u16string* server = nullptr, std::u16string* rest = nullptr);

}  // namespace installer
