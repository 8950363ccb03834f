// Real numbers as the set-up PostScript writes them.
#pragma once

#include <string>

namespace ostrak {

// Fixed notation with 16 digits after the point, always "." as the decimal
// separator: the C++ conversion ignores the locale, so no thread's numeric
// locale is switched for it.
std::string FormatPostScriptReal(double value);

}  // namespace ostrak
