/*
 * Finds the machine's driver-related folders and maps INF directory ids to them. Each lookup asks
 * the system for the needed size, allocates a slightly larger zero-filled buffer and reads the
 * path into it. The two spooler folders share one helper that takes the API function as a
 * parameter, while the colour folder goes through a library loaded at run time.
 */
#include "installer/inf/driver_directories.h"

#include "installer/system/system_library.h"
#include "settings/util/wide_text.h"
#include "winapi/spooler.h"
#include "winapi/system_info.h"

namespace installer {

namespace {

using GetColorDirectory = BOOL (*)(const char16_t* machineName, char16_t* buffer, DWORD* size);

// The colour library's function called once with `buffer` of `size` bytes;
// false when the library or the function is missing or the call fails.
bool CallColorDirectory(char16_t* buffer, DWORD& size) {
    // The library is loaded and freed within each call, so the size query and the read that
    // follows each load it afresh and no function pointer outlives it.
    HMODULE library = nullptr;
    if (LoadSystemLibrary(library, u"mscms.dll", kLoadFromSystemFolders) == nullptr) return false;
    const auto function = reinterpret_cast<GetColorDirectory>(GetProcAddress(library, "GetColorDirectoryW"));
    const bool called = function != nullptr && function(nullptr, buffer, &size) != FALSE;
    FreeLibrary(library);
    return called;
}

using SpoolerFolderQuery = BOOL (*)(LPWSTR serverName, LPWSTR environment, DWORD level, LPBYTE buffer, DWORD bufferSize,
                                    LPDWORD needed);

// A folder of the local spooler for the running environment: its size
// asked first, then read into a buffer a character longer.
std::u16string SpoolerFolderPath(SpoolerFolderQuery query) {
    DWORD needed = 0;
    // With no buffer this call is expected to fail, so its result is ignored and only the size it
    // reports counts; zero means that nothing can be read.
    query(nullptr, nullptr, 1, nullptr, 0, &needed);
    if (needed == 0) return {};
    // The spooler counts in bytes: 80 bytes make 40 characters, so the buffer gets 41 and is
    // passed on as 82 bytes. The extra character is zero from the start.
    std::u16string folder(needed / sizeof(char16_t) + 1, u'\0');
    const auto bytes = static_cast<DWORD>(folder.size() * sizeof(char16_t));
    if (!query(nullptr, nullptr, 1, reinterpret_cast<LPBYTE>(folder.data()), bytes, &needed)) return {};
    return settings::BoundedWideText(folder.data(), folder.size());
}

}  // namespace

// The result refers into `directories`, so that object must outlive its use.
const std::u16string& DirectoryForDirId(DWORD id, const DriverDirectories& directories) {
    switch (id) {
    case kPrintProcessorDirectoryId: return directories.printProcessor;
    case kSystemDirectoryId: return directories.system;
    case kColorDirectoryId: return directories.colour;
    default: return directories.driver;
    }
}

std::u16string DriverDirectoryPath() { return SpoolerFolderPath(GetPrinterDriverDirectoryW); }

std::u16string PrintProcessorDirectoryPath() { return SpoolerFolderPath(GetPrintProcessorDirectoryW); }

std::u16string SystemDirectoryPath() {
    // Given too small a buffer, GetSystemDirectoryW answers the required length in characters,
    // terminator included, so no division by the character size is needed here.
    const UINT needed = GetSystemDirectoryW(nullptr, 0);
    if (needed == 0) return {};
    std::u16string folder(needed + 1, u'\0');
    if (GetSystemDirectoryW(folder.data(), needed + 1) == 0) return {};
    return settings::BoundedWideText(folder.data(), folder.size());
}

std::u16string ColorDirectoryPath() {
    DWORD size = 0;
    // A failed size query leads to the driver folder, but a failed read after a successful query
    // gives an empty path.
    if (!CallColorDirectory(nullptr, size)) return DriverDirectoryPath();
    std::u16string folder(size / sizeof(char16_t) + 1, u'\0');
    size = static_cast<DWORD>(folder.size() * sizeof(char16_t));
    if (!CallColorDirectory(folder.data(), size)) return {};
    return settings::BoundedWideText(folder.data(), folder.size());
}

std::u16string DriverEnvironmentName(std::int32_t osClass) { return osClass >= 1 ? u"Windows x64" : u"Windows 4.0"; }

}  // namespace installer
