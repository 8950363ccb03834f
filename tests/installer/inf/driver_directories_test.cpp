/*
 * Checks how the installer turns an INF's directory id into a target folder, which environment
 * name goes with an index, and which folders it reads from a machine root. The first test works on
 * made-up folder names, the second on a fresh root.
 */
#include "installer/inf/driver_directories.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/winapi/store_test_root.h"

namespace {

TEST(DriverDirectories, ChoosesTheFolderOfEachDirectoryId) {
    const installer::DriverDirectories directories{u"driver", u"processor", u"system", u"colour"};
    // The four ids from 66000 to 66003 have folders of their own; others fall back to the driver
    // folder. That includes 11, which INF files otherwise use for the system folder, and 0.
    const std::pair<DWORD, std::u16string> cases[] = {
        {66000, u"driver"}, {66001, u"processor"}, {66002, u"system"},
        {66003, u"colour"}, {11, u"driver"},       {0, u"driver"},
    };
    for (const auto& [id, folder] : cases) EXPECT_EQ(installer::DirectoryForDirId(id, directories), folder) << id;
    EXPECT_EQ(installer::DriverEnvironmentName(0), u"Windows 4.0");
    EXPECT_EQ(installer::DriverEnvironmentName(1), u"Windows x64");
}

TEST(DriverDirectories, ReadsTheMachinesFoldersAndTakesTheDriverFolderWithoutTheColourLibrary) {
    const testing_support::TemporaryMachineRoot root;
    const std::filesystem::path drivers = root.path() / "Windows/System32/spool/drivers/x64/3";
    EXPECT_EQ(std::filesystem::path(installer::DriverDirectoryPath()), drivers);
    EXPECT_EQ(std::filesystem::path(installer::PrintProcessorDirectoryPath()),
              root.path() / "Windows/System32/spool/prtprocs/x64");
    EXPECT_EQ(std::filesystem::path(installer::SystemDirectoryPath()), root.path() / "Windows/System32");
    // Nothing in this root supplies a colour folder, so the driver folder stands in for it.
    EXPECT_EQ(installer::ColorDirectoryPath(), installer::DriverDirectoryPath());
}

}  // namespace
