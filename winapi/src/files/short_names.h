// Short 8.3 names of folder entries, so that paths in that form (as old
// Windows components report them) can be expanded. Every entry of a
// folder has one: a name that already fits 8.3 is its own (in its own
// case, as this file system tells case apart);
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

enum class PathForm { Long, Short };

// The path with every component in the wanted form; nothing when a
// component names no entry (`lastMissing` then tells whether it was the
// last component).
std::optional<std::filesystem::path> PathInForm(const std::filesystem::path& path, PathForm form,
                                                bool* lastMissing = nullptr);

}  // namespace winapi
