// A Win32 error as a host program names it in a message.
#pragma once

#include <string>

#include "winapi/types.h"

namespace hostprogram {

// The system's text and the number: "There is not enough space on the
// disk. (error 112)"; "error N" alone for a code the system has no text for.
std::string ErrorText(DWORD error);

}  // namespace hostprogram
