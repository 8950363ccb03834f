// Job numbers: a job's spool file is "NNNNN.SPL" in the printer's spool
// folder, NNNNN its number, the lowest from 1 that no spool file there has.
#pragma once

#include <string>

#include "winapi/types.h"

namespace winapi {

inline constexpr DWORD kMostJobs = 99999;

// "NNNNN." then the extension.
std::string JobFileName(DWORD id, const char* extension);

struct ReservedSpoolFile {
    int fd = -1;
    DWORD id = 0;
    std::string path;
};

// Creates the spool file of the lowest free number exclusively, open for
// writing. A number that another process took in between is passed over
// for the next free one. A Win32 error code; ERROR_FILE_EXISTS when every
// number is taken.
//
// The process reads a folder once and then follows its changes from the
// kernel's notifications (inotify) of names created, removed and renamed
// in it, so that a folder of many jobs is not read again for each job.
// Without notifications (none left for the user) the folder is read on
// each call.
DWORD ReserveSpoolFile(const std::string& folder, ReservedSpoolFile& file);

}  // namespace winapi
