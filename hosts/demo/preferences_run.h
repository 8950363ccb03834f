// The user's road through the printing preferences of the demo's printer:
// preferences-walk changes finishing and job options on the real pages
// and presses Apply and OK, on a virtual display when there is none.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace demo {

// What the walk reported of its steps; nothing, with its output in
// `error`, when it failed.
std::optional<std::string> WalkThePreferences(const std::filesystem::path& program, const std::u16string& printer,
                                              std::string& error);

}  // namespace demo
