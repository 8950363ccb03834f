// The Windows version this system plays.
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "winapi/kernel.h"
#include "winapi/system_info.h"

namespace {

struct PlayedVersion {
    DWORD major = 10;
    DWORD minor = 0;
    DWORD build = 19045;
    DWORD platform = VER_PLATFORM_WIN32_NT;
};

// "major.minor[.build[.platform]]"; anything else leaves the default.
PlayedVersion VersionFromEnvironment() {
    PlayedVersion version;
    const char* text = std::getenv("WINAPI_OS_VERSION");
    if (text == nullptr) return version;
    // Parsed apart from `version`, so a bad later part cannot leave a mix of given and default
    // numbers. The platform is preset because it may be omitted.
    DWORD parts[4] = {0, 0, 0, VER_PLATFORM_WIN32_NT};
    const std::string_view all(text);
    std::size_t count = 0;
    const char* at = all.data();
    const char* const end = all.data() + all.size();
    while (count < 4) {
        const auto [next, error] = std::from_chars(at, end, parts[count]);
        // Also reached by "10.", where no digit follows the dot, and by a number too large for 32
        // bits.
        if (error != std::errc()) return version;
        ++count;
        if (next == end) break;
        if (*next != '.') return version;
        at = next + 1;
    }
    if (count < 2 || at > end) return version;
    // A build that is not given becomes 0, not the default build: "6.1" gives 6, 1, 0 and the NT
    // platform.
    return PlayedVersion{parts[0], parts[1], count > 2 ? parts[2] : 0, parts[3]};
}

}  // namespace

BOOL GetVersionExW(LPOSVERSIONINFOW versionInformation) {
    if (versionInformation == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The caller must set the size beforehand; it tells which of the two structures the pointer
    // leads to.
    const DWORD size = versionInformation->dwOSVersionInfoSize;
    if (size != sizeof(OSVERSIONINFOW) && size != sizeof(OSVERSIONINFOEXW)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    const PlayedVersion played = VersionFromEnvironment();
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = size;
    info.dwMajorVersion = played.major;
    info.dwMinorVersion = played.minor;
    info.dwBuildNumber = played.build;
    info.dwPlatformId = played.platform;
    info.wProductType = VER_NT_WORKSTATION;
    // The shorter structure is the leading part of the longer one, so copying `size` bytes fills
    // either without writing past the caller's memory. The product type reaches only callers of
    // the longer form.
    std::memcpy(versionInformation, &info, size);
    return TRUE;
}
