// The answer of a login: accepted with an authentication key, refused with
// the device's error detail, or neither.
#pragma once

#include <optional>
#include <string>

#include "settings/record/text_rows.h"

namespace device {

struct LoginAnswer {
    // The key of an accepted login.
    std::optional<std::u16string> authenticationKey;
    // The message row of a fault that names its error.
    std::optional<settings::text::TextRow> faultMessage;
};

LoginAnswer ReadLoginAnswer(const std::u16string& answer);

}  // namespace device
