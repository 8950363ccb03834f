// Where the files of a copy section go: the directory ids of an INF and the
// "DestinationDirs" lines that name them.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "setupapi/inf_file.h"

namespace winapi {

// The native folder of a directory id for this INF; nothing with
// ERROR_INVALID_PARAMETER for an id that names no folder.
std::optional<std::filesystem::path> DirectoryIdFolder(const InfFileObject& file, DWORD id);

// The folder of the section's "DestinationDirs" line, else of its
// "DefaultDestDir" line, else the system folder; with the line's
// sub-folder. Nothing, with the last error, when the line names no folder.
std::optional<std::filesystem::path> DestinationFolder(const InfFileObject& file, std::u16string_view section);

}  // namespace winapi
