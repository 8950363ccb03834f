/*
 * Keeps an undo list for file copies. The queue callback reports each target just before it is
 * copied, BeforeCopy stores it only if it is absent from disk at that moment, and Remove later
 * works through the lists and empties them. A file that is merely overwritten is therefore never
 * deleted.
 */
#include "installer/inf/copied_files.h"

#include <algorithm>

#include "installer/inf/driver_from_inf.h"
#include "winapi/files.h"

namespace installer {

namespace {

bool Exists(const std::u16string& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The folder a path lies in; empty at the top.
std::u16string FolderOf(const std::u16string& path) {
    // For "C:\a\b.dll" the results are "C:\a", then "C:", then empty, which ends the walk in
    // BeforeCopy.
    const std::size_t separator = path.find_last_of(u"\\/");
    return separator == std::u16string::npos || separator == 0 ? std::u16string() : path.substr(0, separator);
}

}  // namespace

void CopiedFiles::BeforeCopy(const std::u16string& target) {
    if (target.empty() || Exists(target)) return;
    // A target can be reported again while it still does not exist, so duplicates are dropped.
    if (std::find(files_.begin(), files_.end(), target) == files_.end()) files_.push_back(target);
    std::vector<std::u16string> newFolders;
    // Climbs from the target and stops at the first folder that exists, so the new folders come
    // out deepest first; the reverse loop below stores parents before children.
    for (std::u16string folder = FolderOf(target); !folder.empty() && !Exists(folder); folder = FolderOf(folder)) {
        newFolders.push_back(folder);
    }
    for (auto folder = newFolders.rbegin(); folder != newFolders.rend(); ++folder) {
        if (std::find(folders_.begin(), folders_.end(), *folder) == folders_.end()) folders_.push_back(*folder);
    }
}

void CopiedFiles::Remove() {
    for (const std::u16string& file : files_) DeleteFileW(file.c_str());
    std::vector<std::u16string> folders = folders_;
    // A subfolder's path is longer than its parent's, so sorting by length empties parents before
    // their turn. RemoveDirectoryW refuses a folder that still holds anything, which protects
    // files from elsewhere.
    std::sort(folders.begin(), folders.end(),
              [](const std::u16string& a, const std::u16string& b) { return a.size() > b.size(); });
    for (const std::u16string& folder : folders) RemoveDirectoryW(folder.c_str());
    files_.clear();
    folders_.clear();
}

UINT RecordingQueueCallback(PVOID context, UINT notification, UINT_PTR param1, UINT_PTR param2) {
    const auto* recording = static_cast<const RecordingQueueContext*>(context);
    if (notification == SPFILENOTIFY_STARTCOPY && recording->copied != nullptr && param1 != 0) {
        const auto* paths = reinterpret_cast<const FILEPATHS_W*>(param1);
        if (paths->Target != nullptr) recording->copied->BeforeCopy(paths->Target);
    }
    return InstallQueueCallback(recording->defaultContext, notification, param1, param2);
}

}  // namespace installer
