// Reading the device's PJL option-status answer: one "KEY = value" per
// line, optionally as "@PJL SET KEY = value", values optionally quoted.
#pragma once

#include <string>
#include <string_view>

#include "device/queries/unit_words.h"

namespace device {

// The value of the first line anywhere in the text that sets the key,
// trimmed of blanks and line ends, one pair of enclosing double quotes
// removed (and trimmed again); empty when no line sets it. The key may end
// a longer name on its line: the first match decides.
std::string PjlStatusValue(const std::string& answer, std::string_view key);

// The unit words of an answer: each known key whose value is exactly one of
// its known values sets that value's bits. Unknown keys and values add
// nothing; W2 bits are ORed into `words.w2` as they stand.
void ReadPjlUnitWords(const std::string& answer, UnitWords& words);

}  // namespace device
