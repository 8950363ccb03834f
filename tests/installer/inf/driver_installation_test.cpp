/*
 * Runs InstallDriverFromInf as a whole and checks its two roads: handing the INF to the spooler's
 * driver-package functions, or reading it, copying the files and registering monitor and driver.
 * The test class lays out the fixture package in a fresh machine root and points the probe library
 * at a log; a test that wants the package functions copies the probe into the system folder before
 * it installs. Results are read back from the spooler's lists, the files in the driver folder and
 * the log. Further tests cover taking an installation back and the clean-up after a refusal or a
 * full disk.
 */
#include "installer/inf/driver_installation.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "installer/inf/driver_directories.h"
#include "installer/inf/driver_take_back.h"
#include "tests/installer/core/inf/inf_package.h"
#include "tests/support/small_file_system.h"
#include "tests/winapi/file_text.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/spooler.h"

namespace {

using installer::DriverGroup;
using installer::ProfileList;

// The fixture INF's package in a fresh machine root, and the log of the
// probe that plays the spooler's driver-package functions.
class DriverInstallation : public testing::Test {
protected:
    // The package comes first because Install needs its path. The probe looks up the variable on
    // each call, so setting it here, before a test body runs, is early enough.
    DriverInstallation() {
        infPath_ = installer_test::PlaceInfPackage(root_.path());
        log_ = root_.path() / "calls.log";
        ::setenv("HOOK_PROBE_LOG", log_.c_str(), 1);
    }
    // Environment variables outlive the test, and a leftover upload result would make a later
    // test's upload fail. Unsetting one that was not set does no harm.
    ~DriverInstallation() override {
        ::unsetenv("HOOK_PROBE_LOG");
        ::unsetenv("PACKAGE_PROBE_UPLOAD_RESULT");
    }

    DWORD Install(const std::u16string& model, std::int32_t osClass = 7) {
        return installer::InstallDriverFromInf(nullptr, DriverGroup{u"Demo.NTamd64", model, infPath_}, osClass,
                                               profiles_);
    }
    // The name decides which library the probe poses as; the tests use spoolss.dll and
    // winspool.drv, and the installer finds the functions in either.
    void PlacePackageFunctions(const char* libraryName) const {
        std::filesystem::copy_file(HOOK_PROBE_PATH, root_.path() / "Windows" / "System32" / libraryName);
    }
    std::string Calls() const {
        // The probe creates the log with its first entry, so a missing file means that no call was
        // made.
        return std::filesystem::exists(log_) ? testing_support::ReadFileText(log_) : std::string();
    }

    // Takes a function with the parameters of EnumPrinterDriversW and copies the names out, since
    // the pointers in the records lead into the local buffer. The first call only asks for the
    // size.
    static std::vector<std::u16string> Names(BOOL (*enumerate)(LPWSTR, LPWSTR, DWORD, LPBYTE, DWORD, LPDWORD,
                                                               LPDWORD)) {
        DWORD needed = 0;
        DWORD count = 0;
        enumerate(nullptr, nullptr, 1, nullptr, 0, &needed, &count);
        std::vector<BYTE> buffer(needed);
        std::vector<std::u16string> names;
        if (!enumerate(nullptr, nullptr, 1, buffer.data(), needed, &needed, &count)) return names;
        for (DWORD i = 0; i < count; ++i) {
            // The cast serves monitors as well: a level 1 record consists of a single name pointer
            // in both lists.
            names.emplace_back(reinterpret_cast<const DRIVER_INFO_1W*>(buffer.data())[i].pName);
        }
        return names;
    }
    static std::vector<std::u16string> InstalledDrivers() { return Names(EnumPrinterDriversW); }
    static std::vector<std::u16string> InstalledMonitors() {
        // EnumMonitorsW has no environment parameter, so the lambda drops that argument. It
        // captures nothing and therefore converts to the plain function pointer Names expects.
        return Names([](LPWSTR server, LPWSTR, DWORD level, LPBYTE buffer, DWORD size, LPDWORD needed, LPDWORD count) {
            return EnumMonitorsW(server, level, buffer, size, needed, count);
        });
    }

    static std::filesystem::path DriverFolder() {
        const std::u16string folder = installer::DriverDirectoryPath();
        // Copies unit by unit into a narrow string, which keeps the path intact as long as it is
        // ASCII.
        return std::filesystem::path(std::string(folder.begin(), folder.end()));
    }
    // The files below the folder, by their paths relative to it.
    static std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
        std::vector<std::string> files;
        std::error_code ignored;
        // A folder that does not exist counts as empty; the iterator would throw on it.
        if (!std::filesystem::exists(folder, ignored)) return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // Subfolders are listed as well, so a comparison with an empty list also finds a
            // folder left behind.
            files.push_back(std::filesystem::relative(entry.path(), folder).string());
        }
        // The iterator promises no order, and the lists are compared element by element.
        std::sort(files.begin(), files.end());
        return files;
    }

    testing_support::TemporaryMachineRoot root_;
    std::u16string infPath_;
    std::filesystem::path log_;
    ProfileList profiles_;
};

TEST_F(DriverInstallation, InstallsTheDriverAndItsMonitorFromTheInf) {
    ASSERT_EQ(Install(u"Demo PS"), 0u);
    EXPECT_EQ(InstalledDrivers(), std::vector<std::u16string>{u"Demo PS"});
    // Only the last entry is checked, because the machine may have monitors of its own before it.
    EXPECT_EQ(InstalledMonitors().back(), u"Demo Monitor");
    EXPECT_EQ(profiles_, (ProfileList{u"demo.icc", u"demo_print.icc"}));
    ProfileList again;
    EXPECT_EQ(installer::InstallDriverFromInf(nullptr, DriverGroup{u"Demo.NTamd64", u"Demo PS", infPath_}, 7, again),
              0u)
        << "a monitor already there does not stop the installation";
    EXPECT_EQ(Calls(), "") << "without the package functions the INF road is taken";
}

TEST_F(DriverInstallation, ATakeBackRemovesANewDriverWithItsMonitorAndFilesButNotOneItReplaced) {
    // Taken before the installation, so that the take-back can be measured against the machine's
    // own monitors.
    const std::vector<std::u16string> monitorsBefore = InstalledMonitors();
    installer::DriverTakeBack takeBack;
    ASSERT_EQ(installer::InstallDriverFromInf(nullptr, DriverGroup{u"Demo.NTamd64", u"Demo PS", infPath_}, 7, profiles_,
                                              &takeBack),
              0u);
    ASSERT_TRUE(takeBack.HasNoted());
    ASSERT_FALSE(FilesIn(DriverFolder()).empty());
    takeBack.Run();
    EXPECT_TRUE(InstalledDrivers().empty());
    EXPECT_EQ(InstalledMonitors(), monitorsBefore);
    EXPECT_EQ(FilesIn(DriverFolder()), std::vector<std::string>{});
    // Run uses up what was noted, so the same object can serve the second half of the test.
    EXPECT_FALSE(takeBack.HasNoted());

    // Now the driver is already there when the installation with the take-back runs. It replaces a
    // driver of its name and notes nothing, so Run must leave the driver and the files as the
    // first installation made them.
    ASSERT_EQ(Install(u"Demo PS"), 0u);
    const std::vector<std::string> filesOfTheFirst = FilesIn(DriverFolder());
    ASSERT_EQ(installer::InstallDriverFromInf(nullptr, DriverGroup{u"Demo.NTamd64", u"Demo PS", infPath_}, 7, profiles_,
                                              &takeBack),
              0u);
    EXPECT_FALSE(takeBack.HasNoted()) << "the driver replaced one of its name";
    takeBack.Run();
    EXPECT_EQ(InstalledDrivers(), std::vector<std::u16string>{u"Demo PS"});
    EXPECT_EQ(FilesIn(DriverFolder()), filesOfTheFirst);
}

TEST_F(DriverInstallation, ReportsTheSpoolersRefusalOfTheDriver) {
    // Without a data section the driver names neither its driver nor its
    // configuration file.
    EXPECT_EQ(Install(u"Demo Bare Monitor"), ERROR_INVALID_PARAMETER);
    EXPECT_TRUE(InstalledDrivers().empty());
    EXPECT_EQ(FilesIn(DriverFolder()), std::vector<std::string>{}) << "the copied PPD file is removed again";
    // This model fails earlier, while the INF is read, and the INF's error comes back instead of
    // the spooler's.
    EXPECT_EQ(Install(u"Demo No Copies"), ERROR_LINE_NOT_FOUND);
}

TEST_F(DriverInstallation, HandsTheInfToTheSpoolerAsADriverPackageFromVistaOn) {
    PlacePackageFunctions("spoolss.dll");
    // No such file exists, so the installation can only succeed if nobody opens the INF.
    infPath_ = (root_.path() / "elsewhere.inf").u16string();
    ASSERT_EQ(Install(u"Demo PS", 4), 0u);
    // The name uploaded.inf is the one the probe hands out from the upload, so its return in the
    // second line shows that the install call uses the uploaded INF and not the given path. A
    // plain "upload" also confirms the flags and the buffer size, as the probe logs another word
    // otherwise.
    EXPECT_EQ(Calls(), "upload (null)|" + std::filesystem::path(infPath_).string() +
                           "|(null)\ninstall uploaded.inf|Demo PS|(null)\n");
    EXPECT_TRUE(profiles_.empty());
    EXPECT_TRUE(InstalledDrivers().empty()) << "the INF is never read";
}

TEST_F(DriverInstallation, AFailedUploadIsFinal) {
    PlacePackageFunctions("winspool.drv");
    ::setenv("PACKAGE_PROBE_UPLOAD_RESULT", "0x80070002", 1);
    // The probe's result comes back unchanged. Neither the install call nor the INF road follows,
    // although the INF is present and would work.
    EXPECT_EQ(Install(u"Demo PS", 5), 0x80070002u);
    EXPECT_EQ(Calls().find("install"), std::string::npos);
    EXPECT_TRUE(InstalledDrivers().empty());
}

TEST_F(DriverInstallation, TakesTheInfRoadBeforeVista) {
    PlacePackageFunctions("spoolss.dll");
    // The functions are in place, so class 3 alone keeps the installer from calling them; class 4
    // in the test above does.
    ASSERT_EQ(Install(u"Demo PS", 3), 0u);
    EXPECT_EQ(Calls(), "");
    EXPECT_EQ(InstalledDrivers(), std::vector<std::u16string>{u"Demo PS"});
}

// The driver folder on a 64 KiB file system: the copy of a 256 KiB file
// fails with a full disk, after the core driver's files (an earlier
// queue) or the model's first files (the same queue) were copied.
TEST_F(DriverInstallation, AFullDiskLeavesNoFileOfTheInstallationBehind) {
    const std::filesystem::path driverFolder = DriverFolder();
    // Covers the driver folder until the test ends, so it has to outlive the installations.
    const test_support::SmallFileSystem small(driverFolder, 64 * 1024);
    if (!small.Mounted()) {
        GTEST_SKIP() << "needs to mount a small tmpfs on " << driverFolder
                     << " (as root, or with CAP_SYS_ADMIN): " << small.Error();
    }
    const std::filesystem::path package =
        std::filesystem::path(std::string(infPath_.begin(), infPath_.end())).parent_path();
    const std::filesystem::path colourFolder = [] {
        const std::u16string folder = installer::ColorDirectoryPath();
        return std::filesystem::path(std::string(folder.begin(), folder.end()));
    }();
    // Listed after the mount because the colour folder may be the driver folder itself; an earlier
    // list could then show files that the mount hides.
    const std::vector<std::string> colourFilesBefore = FilesIn(colourFolder);
    const struct {
        const char16_t* model;
        const char* largeFile;
    } cases[] = {
        {u"Demo Included", "demo.ppd"},
        {u"Demo PS", "demo_render_source.dll"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.largeFile);
        {
            // The inner block closes the stream, so that the 262144 bytes are written before
            // Install reads the file. The driver folder holds 65536.
            std::ofstream large(package / c.largeFile, std::ios::binary);
            large << std::string(256 * 1024, 'x');
        }
        EXPECT_EQ(Install(c.model), ERROR_DISK_FULL);
        EXPECT_EQ(FilesIn(driverFolder), std::vector<std::string>{});
        EXPECT_EQ(FilesIn(colourFolder), colourFilesBefore);
        EXPECT_TRUE(InstalledDrivers().empty());
        // Puts the small file back. Otherwise the next case could fail because of this file
        // instead of its own, and the last installation would not fit.
        std::ofstream(package / c.largeFile, std::ios::binary) << "contents of " << c.largeFile;
    }
    // Leftovers of the failed runs would still take up room on the small file system, so this
    // success also shows that the space was given back.
    ASSERT_EQ(Install(u"Demo PS"), 0u) << "with room again the same installation succeeds";
    EXPECT_FALSE(FilesIn(driverFolder).empty());
}

}  // namespace
