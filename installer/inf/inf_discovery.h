// Finding the INF file the model page starts with: the command line, the
// current folder, the uninstall log, then the INF last chosen.
#pragma once

#include <string>
#include <vector>

namespace installer {

// Where the profile keeps the INF last chosen (by Have Disk and at Finish).
inline constexpr char16_t kInfProfileSection[] = u"Directories";
inline constexpr char16_t kInfProfileEntry[] = u"INFFile";

// Where the search looks.
struct InfSearchPlaces {
    std::vector<std::u16string> arguments;  // the command line as CommandLineToArgvW splits it
    std::u16string currentDirectory;
    std::u16string lastInfFile;  // the profile's "INFFile" under "Directories"
};

// The INF as the profile keeps it, so that it is found again from any
// folder: a path relative to the current folder (a bare file name, say)
// joined to that folder; a path from a root, a drive or a server as it is.
std::u16string InfPathToRemember(const std::u16string& path, const std::u16string& currentDirectory);
// The same for this process's current folder.
std::u16string InfPathToRemember(const std::u16string& path);

// The places of this process: its command line and current folder, with
// the INF last chosen as the caller read it from the profile.
InfSearchPlaces ProcessInfSearchPlaces(std::u16string lastInfFile);

// A file that exists and is not empty.
bool IsUsableFile(const std::u16string& path);

// The first of: the second argument; "setup.inf", then "oemsetup.inf" in
// the current folder; the bare name of the first "*.inf" the folder lists;
// the last INF named by the folder's "uninstall.log" that is usable; the
// INF last chosen. Each only when usable; empty when none is.
std::u16string FindDefaultInf(const InfSearchPlaces& places);

}  // namespace installer
