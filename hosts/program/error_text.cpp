/*
 * Asks the winapi layer for an error's text and falls back on the number when that comes back
 * empty.
 */
#include "hosts/program/error_text.h"

#include "winapi/format_message.h"

namespace hostprogram {

std::string ErrorText(DWORD error) {
    const std::string text = winapi::SystemErrorText(error);
    const std::string number = "error " + std::to_string(error);
    return text.empty() ? number : text + " (" + number + ")";
}

}  // namespace hostprogram
