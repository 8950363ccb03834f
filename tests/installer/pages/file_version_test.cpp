/*
 * Checks how the packed numbers of a VS_FIXEDFILEINFO become a three-part version and how that
 * version is written in a line with the language's name.
 */
#include "installer/pages/file_version.h"

#include <gtest/gtest.h>

namespace {

using installer::FileVersion;

// Major and minor are the low bytes of the two words of the first value: 0x12345678 gives 0x34 and
// 0x78. The build is the high word of the second, so 0x00890000 gives 0x89, which is 137; its low
// word is dropped.
TEST(FileVersionOf, TakesMajorMinorAndBuildFromTheirBytesAndWords) {
    const struct {
        DWORD most, least;
        std::uint32_t major, minor, build;
    } cases[] = {
        {0x00020001, 0x00890000, 2, 1, 137},
        {0x12345678, 0xABCD1234, 0x34, 0x78, 0xABCD},
        {0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        VS_FIXEDFILEINFO info{};
        info.dwFileVersionMS = c.most;
        info.dwFileVersionLS = c.least;
        const FileVersion version = installer::FileVersionOf(info);
        EXPECT_EQ(version.major, c.major);
        EXPECT_EQ(version.minor, c.minor);
        EXPECT_EQ(version.build, c.build);
    }
}

TEST(ReadFileVersion, ReadsTheRunningProgramsVersionResource) {
    // The test program carries the installer's resources, of version 1.0.0.0.
    const FileVersion version = installer::ReadFileVersion();
    EXPECT_EQ(installer::VersionLine(version, u"non localized"), u"v1.0.0 - non localized");
    // A version of zeros is still written out, and an empty language leaves the dash in place.
    EXPECT_EQ(installer::VersionLine(FileVersion{}, u"Deutsch"), u"v0.0.0 - Deutsch");
    EXPECT_EQ(installer::VersionLine(FileVersion{2, 10, 4711}, u""), u"v2.10.4711 - ");
}

}  // namespace
