/*
 * Checks which Windows version and which system folders the emulated calls report. Each test gets
 * its own temporary machine root from the fixture, and the folder test builds its expected paths
 * from that root. The version test steers the answer through WINAPI_OS_VERSION, set and removed
 * again per table row so that no row sees the value of another. Both tests also pass sizes the
 * calls must refuse.
 */
#include "winapi/system_info.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"

namespace {

class SystemInfo : public testing::Test {
protected:
    testing_support::TemporaryMachineRoot root;
};

TEST_F(SystemInfo, ReportsThePlayedVersionInEitherRecordSize) {
    // Parts left out count as zero ("6.0" gives build 0), a fourth part is dropped ("4.10.1998.1"
    // gives build 1998), and text that is no version gives the default 10.0.19045.
    const struct {
        const char* played;  // null: the default
        DWORD major, minor, build, platform;
    } cases[] = {
        {nullptr, 10, 0, 19045, VER_PLATFORM_WIN32_NT},   {"5.1.2600", 5, 1, 2600, VER_PLATFORM_WIN32_NT},
        {"6.0", 6, 0, 0, VER_PLATFORM_WIN32_NT},          {"4.10.1998.1", 4, 10, 1998, VER_PLATFORM_WIN32_WINDOWS},
        {"garbage", 10, 0, 19045, VER_PLATFORM_WIN32_NT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.played != nullptr ? c.played : "default");
        if (c.played != nullptr) ::setenv("WINAPI_OS_VERSION", c.played, 1);
        OSVERSIONINFOEXW extended{};
        // The size tells the call which of the two records it was given, so it must be set before
        // the call.
        extended.dwOSVersionInfoSize = sizeof extended;
        ASSERT_TRUE(GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&extended)));
        EXPECT_EQ(extended.dwMajorVersion, c.major);
        EXPECT_EQ(extended.dwMinorVersion, c.minor);
        EXPECT_EQ(extended.dwBuildNumber, c.build);
        EXPECT_EQ(extended.dwPlatformId, c.platform);
        OSVERSIONINFOW plain{};
        plain.dwOSVersionInfoSize = sizeof plain;
        ASSERT_TRUE(GetVersionExW(&plain));
        EXPECT_EQ(plain.dwMajorVersion, c.major);
        ::unsetenv("WINAPI_OS_VERSION");
    }
    OSVERSIONINFOEXW wrong{};
    // 100 is the size of neither record.
    wrong.dwOSVersionInfoSize = 100;
    EXPECT_FALSE(GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&wrong)));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST_F(SystemInfo, FoldersLieInTheMachineRootAndFollowTheSizeProtocol) {
    const struct {
        const char* what;
        // GetTempPathW takes size and buffer in the opposite order from the other two; the lambdas
        // bring all three to one signature.
        DWORD (*query)(LPWSTR, DWORD);
        std::u16string expected;
    } cases[] = {
        {"system", [](LPWSTR b, DWORD s) -> DWORD { return GetSystemDirectoryW(b, s); },
         (root.path() / "Windows/System32").u16string()},
        {"windows", [](LPWSTR b, DWORD s) -> DWORD { return GetWindowsDirectoryW(b, s); },
         (root.path() / "Windows").u16string()},
        {"temp", [](LPWSTR b, DWORD s) { return GetTempPathW(s, b); }, (root.path() / "Temp").u16string() + u"/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        char16_t buffer[512];
        const DWORD length = c.query(buffer, 512);
        EXPECT_EQ(std::u16string(buffer, length), c.expected);
        EXPECT_EQ(buffer[length], u'\0');
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(c.expected)));
        char16_t small[4] = {u'x', u'x', u'x', u'x'};
        // Success returns the length without the terminator, a refusal the size needed with it: a
        // path of 20 units gives 20 in the large buffer and 21 here.
        EXPECT_EQ(c.query(small, 4), c.expected.size() + 1);
        EXPECT_EQ(small[0], u'x') << "nothing written into a buffer too small";
        // The boundary case: the capacity equals the length, which is one unit short.
        EXPECT_EQ(c.query(small, static_cast<DWORD>(c.expected.size())), c.expected.size() + 1)
            << "no room for the terminator";
    }
}

}  // namespace
