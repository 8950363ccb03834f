// The narrow multi-texts in which the core driver and its plug-ins
// exchange feature and option lists: texts one after another, each ended
// by a NUL, and one more NUL after the last.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace driver_shared {

// The texts of a multi-text, up to the first empty text or the end of its
// bytes; false when a text's NUL does not lie within them (the texts
// before it are given).
bool SplitMultiText(std::string_view list, std::vector<std::string>& texts);

}  // namespace driver_shared
