// One line of the PJL job ticket: "@PJL SET " key "=" value CR LF, the
// value bare or between double quotes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrak {

enum class PjlQuoting { Rule, Always };

// The position of the first character from position 1 on that is not a
// decimal digit; nothing for a text of at most one character or one whose
// characters from position 1 on are all digits.
std::optional<std::size_t> FindNonDigitAfterSign(std::string_view text);

// The empty text for an empty key. A value is quoted when forced, or when
// it is not empty and either begins with "-" followed by something other
// than digits, or holds anything but ASCII letters and digits. No double
// quote, carriage return or line feed of the value reaches the line, nor
// any other control character: each would end the string or the command
// for the device's PJL reader.
std::string PjlSetLine(std::string_view key, std::string_view value, PjlQuoting quoting);

}  // namespace ostrak
