/*
 * Chooses an INF by trying candidate paths in a fixed order and opening each to see that it has
 * content. The process's command line and current folder are first gathered into a struct, and the
 * search then takes its candidates from that struct, the folder and the log in it. The same
 * reading of the current folder serves to turn a relative path into one that can be stored.
 */
#include "installer/inf/inf_discovery.h"

#include "installer/inf/text_file.h"
#include "installer/wizard/trimmed_text.h"
#include "settings/util/wide_text.h"
#include "winapi/command_line.h"
#include "winapi/crypt.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

namespace installer {

namespace {

constexpr std::u16string_view kInfExtension = u".inf";

std::u16string InFolder(const InfSearchPlaces& places, std::u16string_view name) {
    return places.currentDirectory + u"\\" + std::u16string(name);
}

std::u16string FirstInfInFolder(const InfSearchPlaces& places) {
    WIN32_FIND_DATAW entry{};
    // The search handle is needed just for the first match and is closed at once. What comes back
    // is a bare name, so opening it depends on the process's current folder still being the one
    // searched.
    HANDLE search = FindFirstFileW(InFolder(places, u"*.inf").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return {};
    FindClose(search);
    return entry.cFileName;
}

bool EndsWithInfIgnoringCase(std::u16string_view text) {
    // The length is compared first, since for a text shorter than four characters the subtraction
    // would wrap round.
    return text.size() >= kInfExtension.size() &&
           settings::WideNamesEqualIgnoringCase(text.substr(text.size() - kInfExtension.size()), kInfExtension);
}

std::u16string LastInfOfUninstallLog(const InfSearchPlaces& places) {
    const std::u16string log = ReadTextFileWide(InFolder(places, u"uninstall.log"));
    std::u16string chosen;
    std::size_t start = 0;
    while (start < log.size()) {
        std::size_t end = log.find_first_of(u"\r\n", start);
        if (end == std::u16string::npos) end = log.size();
        const std::u16string candidate = TrimmedText(std::u16string_view(log).substr(start, end - start));
        // A later match overwrites an earlier one, so the last usable line wins. The empty piece
        // between a CR and its LF fails the ending test and drops out.
        if (EndsWithInfIgnoringCase(candidate) && IsUsableFile(candidate)) chosen = candidate;
        start = end + 1;
    }
    return chosen;
}

std::u16string CurrentDirectory() {
    // Asked with no buffer, the call counts the terminator; the second call does not, so the
    // resize drops it. For "C:\Temp" the first gives 8 and the second 7.
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    if (length == 0) return {};
    std::u16string folder(length, u'\0');
    folder.resize(GetCurrentDirectoryW(length, folder.data()));
    return folder;
}

bool IsFromRoot(std::u16string_view path) {
    const bool drive = path.size() >= 2 && path[1] == u':' &&
                       ((path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z'));
    return drive || path.starts_with(u'\\') || path.starts_with(u'/');
}

}  // namespace

std::u16string InfPathToRemember(const std::u16string& path, const std::u16string& currentDirectory) {
    // With the current folder "C:\Drivers", "setup.inf" becomes "C:\Drivers\setup.inf", while
    // "D:\setup.inf" and "\\server\share\a.inf" stay as they are.
    if (path.empty() || IsFromRoot(path) || currentDirectory.empty()) return path;
    return currentDirectory + u"\\" + path;
}

std::u16string InfPathToRemember(const std::u16string& path) { return InfPathToRemember(path, CurrentDirectory()); }

InfSearchPlaces ProcessInfSearchPlaces(std::u16string lastInfFile) {
    InfSearchPlaces places;
    int count = 0;
    if (LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count)) {
        // The strings are copied before the array is released, as CommandLineToArgvW hands out
        // array and strings in one block.
        places.arguments.assign(arguments, arguments + count);
        LocalFree(arguments);
    }
    places.currentDirectory = CurrentDirectory();
    places.lastInfFile = std::move(lastInfFile);
    return places;
}

bool IsUsableFile(const std::u16string& path) {
    if (path.empty()) return false;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size{};
    const bool usable = GetFileSizeEx(file, &size) && size.QuadPart > 0;
    CloseHandle(file);
    return usable;
}

std::u16string FindDefaultInf(const InfSearchPlaces& places) {
    // Argument 0 is the program itself, so the INF is looked for at index 1.
    if (places.arguments.size() > 1 && IsUsableFile(places.arguments[1])) return places.arguments[1];
    for (const std::u16string_view name : {u"setup.inf", u"oemsetup.inf"}) {
        const std::u16string path = InFolder(places, name);
        if (IsUsableFile(path)) return path;
    }
    if (const std::u16string first = FirstInfInFolder(places); IsUsableFile(first)) return first;
    if (std::u16string logged = LastInfOfUninstallLog(places); !logged.empty()) return logged;
    if (IsUsableFile(places.lastInfFile)) return places.lastInfFile;
    return {};
}

}  // namespace installer
