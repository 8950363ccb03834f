/*
 * Copies the spooler module and then each file of the system INF folder into the machine's own
 * folders. Both target folders are resolved before anything is copied, and the first copy that
 * fails ends the work with its message, leaving the files already copied in place.
 */
#include "hosts/system-files/system_files.h"

#include <filesystem>

#include "winapi/files.h"
#include "winapi/system_info.h"

namespace simulatedsystem {

namespace {

std::filesystem::path Folder(UINT (*query)(LPWSTR, UINT)) {
    char16_t folder[MAX_PATH] = {};
    const UINT length = query(folder, MAX_PATH);
    // A length of MAX_PATH or more is the size the query would have needed, not a text it wrote,
    // so it counts as no folder.
    if (length == 0 || length >= MAX_PATH) return {};
    return std::u16string(folder, length);
}

// The copy goes to a name of its own and then takes the file's name, so
// that a copy cut short (a full disk) leaves the file as it was.
bool CopyInto(const std::filesystem::path& file, const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path target = folder / file.filename();
    std::filesystem::path partial = target;
    partial += ".partial";
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (!failed) std::filesystem::copy_file(file, partial, std::filesystem::copy_options::overwrite_existing, failed);
    if (!failed) std::filesystem::rename(partial, target, failed);
    // Removal has its own error code, so the message below still tells the first failure.
    if (failed) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        error = file.string() + " cannot be put into " + folder.string() + ": " + failed.message();
    }
    return !failed;
}

}  // namespace

bool PutSystemFiles(std::string& error) {
    const std::filesystem::path system = Folder(GetSystemDirectoryW);
    const std::filesystem::path windows = Folder(GetWindowsDirectoryW);
    if (system.empty() || windows.empty()) {
        error = "the machine root has no system folder";
        return false;
    }
    if (!CopyInto(WINSPOOL_MODULE_PATH, system, error)) return false;
    std::error_code failed;
    // An unreadable folder gives an empty iteration with `failed` set, which is why it is checked
    // after the loop.
    for (const auto& file : std::filesystem::directory_iterator(SYSTEM_INF_FOLDER, failed)) {
        if (!CopyInto(file.path(), windows / "INF", error)) return false;
    }
    if (failed) error = std::string("the system INF folder cannot be read: ") + failed.message();
    return !failed;
}

}  // namespace simulatedsystem
