// A number on a host program's command line.
#pragma once

#include <optional>
#include <string_view>

namespace hostprogram {

// The whole number the text spells in decimal digits (a leading "-" for a
// negative one) when it lies from `least` to `most`; nothing for any other
// text: an empty one, one with other characters or one out of the range.
std::optional<long> NumberArgument(std::string_view text, long least, long most);

}  // namespace hostprogram
