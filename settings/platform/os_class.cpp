/*
 * Sorts the Windows version into one of the class numbers, from a version record that is fetched
 * once and then reused.
 */
#include "settings/platform/os_class.h"

namespace settings {

// The platform decides first; the numbers matter just for the NT line. There 5.1 and 5.2 both give
// XP, and 6.3 or 10.0 fall through to the newest class.
std::int32_t OsClassFromVersion(const OSVERSIONINFOEXW& version) {
    if (version.dwPlatformId < VER_PLATFORM_WIN32_NT) return kOsClassWindows9x;
    if (version.dwPlatformId > VER_PLATFORM_WIN32_NT) return kOsClassNewer;
    const DWORD major = version.dwMajorVersion;
    const DWORD minor = version.dwMinorVersion;
    if (major <= 4) return kOsClassNt4;
    if (major == 5) return minor == 0 ? kOsClassWindows2000 : kOsClassWindowsXp;
    if (major == 6 && minor == 0) return kOsClassVista;
    if (major == 6 && minor == 1) return kOsClassWindows7;
    if (major == 6 && minor == 2) return kOsClassWindows8;
    return kOsClassNewer;
}

std::int32_t GetOsClass() {
    // Filled once, thread-safely; a failed call leaves the zeroed record.
    static const OSVERSIONINFOEXW version = [] {
        OSVERSIONINFOEXW record{};
        // GetVersionExW reads this size to tell which record it has been given, so it must be set
        // before the call.
        record.dwOSVersionInfoSize = sizeof record;
        if (!GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&record))) record = OSVERSIONINFOEXW{};
        return record;
    }();
    return OsClassFromVersion(version);
}

}  // namespace settings
