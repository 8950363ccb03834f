// Password values of the user's configuration: the text and its NUL sealed
// with the user's data protection (CryptProtectData), stored as Base64
// text. A value that is not such a blob was stored before protection
// existed and is read as the plain text it is.
#pragma once

#include <optional>
#include <string>

#include "device/link/user_configuration.h"

namespace device {

// The UTF-8 text of the value; nothing when the value is missing.
std::optional<std::string> ReadProtectedText(const UserConfiguration& configuration, const char16_t* name);

// False when the text cannot be sealed or stored; nothing is stored then.
bool WriteProtectedText(UserConfiguration& configuration, const char16_t* name, const std::string& text);

}  // namespace device
