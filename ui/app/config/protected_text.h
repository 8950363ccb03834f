// Passwords kept in the per-user configuration: the text and its NUL
// sealed with the user's data protection, stored as Base64 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrum {

// Nothing when the protection fails.
std::optional<std::string> ProtectText(const std::string& text);
// The text of a stored protected value: Base64 that decodes, unprotects
// and ends in the text's one NUL. Nothing otherwise (a value stored before
// protection existed, or a damaged one).
std::optional<std::string> UnprotectText(std::string_view stored);

}  // namespace kestrum
