/*
 * Checks the sorting of Windows versions into class numbers, first as a pure function of a version
 * record, then for the running process. GetOsClass must agree with the class of what GetVersionExW
 * reports, and must keep its first answer when the environment names another version later.
 */
#include "settings/platform/os_class.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace {

OSVERSIONINFOEXW Version(DWORD platform, DWORD major, DWORD minor) {
    OSVERSIONINFOEXW record{};
    record.dwOSVersionInfoSize = sizeof record;
    record.dwPlatformId = platform;
    record.dwMajorVersion = major;
    record.dwMinorVersion = minor;
    return record;
}

TEST(OsClassFromVersion, FollowsThePlatformAndVersionTable) {
    // Platforms 0 and 1 give class 0 whatever their version, and platform 2 is sorted by version.
    // Versions after 6.2 and the unknown platform 3 share class 7.
    const struct {
        DWORD platform, major, minor;
        std::int32_t osClass;
    } cases[] = {
        {0, 6, 1, 0}, {1, 4, 10, 0}, {2, 3, 51, 1}, {2, 4, 0, 1}, {2, 5, 0, 2},  {2, 5, 1, 3}, {2, 5, 2, 3},
        {2, 6, 0, 4}, {2, 6, 1, 5},  {2, 6, 2, 6},  {2, 6, 3, 7}, {2, 10, 0, 7}, {2, 7, 0, 7}, {3, 5, 1, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settings::OsClassFromVersion(Version(c.platform, c.major, c.minor)), c.osClass)
            << c.platform << " " << c.major << "." << c.minor;
    }
}

// Run once more as its own CTest entry that plays Windows XP.
TEST(GetOsClass, ClassifiesTheVersionThisProcessPlays) {
    OSVERSIONINFOEXW played{};
    played.dwOSVersionInfoSize = sizeof played;
    ASSERT_TRUE(GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&played)));
    EXPECT_EQ(settings::GetOsClass(), settings::OsClassFromVersion(played));
}

TEST(GetOsClass, AsksOnlyOncePerProcess) {
    const std::int32_t first = settings::GetOsClass();
    const char* before = std::getenv("WINAPI_OS_VERSION");
    // A copy, since setenv may invalidate the pointer; afterwards that pointer only tells whether
    // to restore the variable or remove it.
    const std::string saved = before != nullptr ? before : "";
    ::setenv("WINAPI_OS_VERSION", first == settings::kOsClassWindowsXp ? "6.1" : "5.1", 1);
    // The variable now names a version of a different class: 6.1 (class 5) if the process plays
    // XP, otherwise 5.1 (class 3).
    EXPECT_EQ(settings::GetOsClass(), first);
    if (before != nullptr) ::setenv("WINAPI_OS_VERSION", saved.c_str(), 1);
    else ::unsetenv("WINAPI_OS_VERSION");
}

}  // namespace
