// Splitting a text at separator characters, as the schema description is
// read: every separator ends a piece, so adjacent separators give an empty
// piece, and a remainder after the last separator counts only when it is not
// empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace settings {

// " " splits "a  b" into "a", "", "b" and "a b " into "a", "b"; the empty
// text gives no pieces.
std::vector<std::string> SplitText(std::string_view text, std::string_view separators);

}  // namespace settings
