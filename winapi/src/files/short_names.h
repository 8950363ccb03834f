// Short 8.3 names of folder entries, so that paths in that form (as old
// Windows components report them) can be expanded. Every entry of a
// folder has one: a name that already fits 8.3 is its own (upper-cased);
// another gets the first six of its letters and digits, "~" and its
// number among the entries of the same start and extension in name order,
// and up to three characters of its extension.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace winapi {

std::string ShortNameOf(const std::filesystem::path& folder, const std::string& entry);

// The entry of `folder` that `component` names, as itself or by its short
// name; nothing when none.
std::optional<std::string> EntryNamed(const std::filesystem::path& folder, const std::string& component);

}  // namespace winapi
