// Directory ids: the folders of the machine root that the well-known ids
// stand for, the ids an INF is given, and the destinations of copy sections.
#include "last_error_result.h"
#include "machine/machine_layout.h"
#include "paths/native_path.h"
#include "setupapi/destination_folders.h"
#include "store/name_compare.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

constexpr DWORD kSystemFolderId = 11;

// Opens the machine layout afresh on each call, and a layout that can't be opened passes its own
// error on. Ids 11 and 66002 both give the system folder.
std::optional<std::filesystem::path> WellKnownFolder(DWORD id) {
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return FailWith(error, std::optional<std::filesystem::path>());
    const std::filesystem::path spool = layout.SystemFolder() / "spool";
    switch (id) {
    case 10: return layout.WindowsFolder();
    case 11: return layout.SystemFolder();
    case 12: return layout.SystemFolder() / "drivers";
    case 66000: return layout.DriverFolder();
    case 66001: return layout.PrintProcessorFolder();
    case 66002: return layout.SystemFolder();
    case 66003: return spool / "drivers" / "color";
    default: return FailWith(ERROR_INVALID_PARAMETER, std::optional<std::filesystem::path>());
    }
}

}  // namespace

namespace winapi {

// A folder held for the id by the INF object is taken before the built-in table is asked, so a
// caller can redirect even a well-known id such as 11. Only an id without one reaches
// WellKnownFolder.
std::optional<std::filesystem::path> DirectoryIdFolder(const InfFileObject& file, DWORD id) {
    if (const std::optional<std::u16string> given = file.Directory(id)) {
        const std::optional<std::string> native = NativePath(*given);
        if (!native) return FailWith(ERROR_INVALID_PARAMETER, std::optional<std::filesystem::path>());
        return std::filesystem::path(*native);
    }
    return WellKnownFolder(id);
}

std::optional<std::filesystem::path> DestinationFolder(const InfFileObject& file, std::u16string_view section) {
    const std::optional<std::size_t> dirs = file.document.FindSection(u"DestinationDirs");
    const inf::Line* chosen = nullptr;
    // The section's own line is looked for first and the default line second; the check at the top
    // of the loop keeps a match from being replaced by the default.
    for (const std::u16string_view key : {section, std::u16string_view(u"DefaultDestDir")}) {
        if (!dirs || chosen != nullptr) break;
        for (const inf::Line& line : file.document.sections[*dirs].lines) {
            if (line.key && store::SameName(*line.key, key)) {
                chosen = &line;
                break;
            }
        }
    }
    // Goes straight to the built-in folder, so a directory set for id 11 doesn't change this
    // fallback.
    if (chosen == nullptr) return WellKnownFolder(kSystemFolderId);
    INT id = 0;
    // Field 0 is the key, so the values count from 1: in "Drivers = 12,extra" field 1 is the id 12
    // and field 2 the sub-folder, which gives "drivers/extra" under the system folder when id 12
    // isn't redirected.
    const std::u16string* idText = chosen->Field(1);
    if (idText == nullptr || !inf::ParseNumber(*idText, id)) {
        return FailWith(ERROR_INVALID_DATA, std::optional<std::filesystem::path>());
    }
    std::optional<std::filesystem::path> folder = DirectoryIdFolder(file, static_cast<DWORD>(id));
    const std::u16string* subFolder = chosen->Field(2);
    if (folder && subFolder != nullptr && !subFolder->empty()) {
        const std::optional<std::string> native = NativePath(*subFolder);
        // Appending an absolute path with /= would replace the folder instead of extending it, so
        // such a sub-folder is refused.
        if (!native || std::filesystem::path(*native).is_absolute()) {
            return FailWith(ERROR_INVALID_DATA, std::optional<std::filesystem::path>());
        }
        *folder /= *native;
    }
    return folder;
}

}  // namespace winapi

BOOL SetupSetDirectoryIdW(HINF inf, DWORD id, PCWSTR directory) {
    const std::shared_ptr<InfFileObject> file = FindInf(inf);
    if (!file) return FALSE;
    // A null directory hands over nullopt rather than an empty path.
    file->SetDirectory(id, directory != nullptr ? std::optional(std::u16string(WideView(directory))) : std::nullopt);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}
