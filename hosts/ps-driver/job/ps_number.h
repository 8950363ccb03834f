// Numbers in the driver's PostScript: fixed point with two decimals, the
// bytes printf's "%.2f" writes in the C locale.
#pragma once

#include <string>

namespace psdriver {

void AppendPsNumber(std::string& text, double value);
std::string PsNumber(double value);

}  // namespace psdriver
