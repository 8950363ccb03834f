/*
 * Checks the two roads by which a driver is installed: from the INF's own contents, or by handing
 * the INF to the spooler's package functions. The road depends on the system class passed in and
 * on whether a library with those functions lies in the system folder, so a test places the probe
 * library there before it installs. The probe logs its calls, and the tests compare that log with
 * the drivers and monitors then enumerated. Environment variables tell the probe where to log and
 * what an upload returns.
 */
#include "installer/driver_installation.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/installer/core/inf_package.h"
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
    DriverInstallation() {
        infPath_ = installer_test::PlaceInfPackage(root_.path());
        log_ = root_.path() / "calls.log";
        ::setenv("HOOK_PROBE_LOG", log_.c_str(), 1);
    }
    // Clears both variables, also the one that a single test sets, so that neither reaches a later
    // test in the same process, even when an assertion ended the test early.
    ~DriverInstallation() override {
        ::unsetenv("HOOK_PROBE_LOG");
        ::unsetenv("PACKAGE_PROBE_UPLOAD_RESULT");
    }

    DWORD Install(const std::u16string& model, std::int32_t osClass = 7) {
        return installer::InstallDriverFromInf(nullptr, DriverGroup{u"Demo.NTamd64", model, infPath_}, osClass,
                                               profiles_);
    }
    void PlacePackageFunctions(const char* libraryName) const {
        std::filesystem::copy_file(HOOK_PROBE_PATH, root_.path() / "Windows" / "System32" / libraryName);
    }
    // No log file means that no package function was called, which gives the same empty string as
    // an empty log.
    std::string Calls() const {
        return std::filesystem::exists(log_) ? testing_support::ReadFileText(log_) : std::string();
    }

    // Asks twice: the first call, without a buffer, yields the size needed and the second fills a
    // buffer of that size. If the second fails, the list is empty.
    static std::vector<std::u16string> Names(BOOL (*enumerate)(LPWSTR, LPWSTR, DWORD, LPBYTE, DWORD, LPDWORD, LPDWORD)) {
        DWORD needed = 0;
        DWORD count = 0;
        enumerate(nullptr, nullptr, 1, nullptr, 0, &needed, &count);
        std::vector<BYTE> buffer(needed);
        std::vector<std::u16string> names;
        if (!enumerate(nullptr, nullptr, 1, buffer.data(), needed, &needed, &count)) return names;
        for (DWORD i = 0; i < count; ++i) {
            // Monitors are read through this type too: at level 1 both structures consist of a
            // single name pointer. The name is copied, as it points into the buffer.
            names.emplace_back(reinterpret_cast<const DRIVER_INFO_1W*>(buffer.data())[i].pName);
        }
        return names;
    }
    static std::vector<std::u16string> InstalledDrivers() { return Names(EnumPrinterDriversW); }
    static std::vector<std::u16string> InstalledMonitors() {
        // Drops the environment argument, which EnumMonitorsW does not have, to fit the signature
        // Names expects.
        return Names([](LPWSTR server, LPWSTR, DWORD level, LPBYTE buffer, DWORD size, LPDWORD needed,
                        LPDWORD count) { return EnumMonitorsW(server, level, buffer, size, needed, count); });
    }

    testing_support::TemporaryMachineRoot root_;
    std::u16string infPath_;
    std::filesystem::path log_;
    ProfileList profiles_;
};

TEST_F(DriverInstallation, InstallsTheDriverAndItsMonitorFromTheInf) {
    ASSERT_EQ(Install(u"Demo PS"), 0u);
    EXPECT_EQ(InstalledDrivers(), std::vector<std::u16string>{u"Demo PS"});
    // Looks at the last monitor, so others listed before it do not matter.
    EXPECT_EQ(InstalledMonitors().back(), u"Demo Monitor");
    EXPECT_EQ(profiles_, (ProfileList{u"demo.icc", u"demo_print.icc"}));
    ProfileList again;
    EXPECT_EQ(installer::InstallDriverFromInf(nullptr, DriverGroup{u"Demo.NTamd64", u"Demo PS", infPath_}, 7, again),
              0u)
        << "a monitor already there does not stop the installation";
    EXPECT_EQ(Calls(), "") << "without the package functions the INF road is taken";
}

TEST_F(DriverInstallation, ReportsTheSpoolersRefusalOfTheDriver) {
    // Without a data section the driver names neither its driver nor its
    // configuration file.
    EXPECT_EQ(Install(u"Demo Bare Monitor"), ERROR_INVALID_PARAMETER);
    EXPECT_TRUE(InstalledDrivers().empty());
    EXPECT_EQ(Install(u"Demo No Copies"), ERROR_LINE_NOT_FOUND);
}

TEST_F(DriverInstallation, HandsTheInfToTheSpoolerAsADriverPackageFromVistaOn) {
    PlacePackageFunctions("spoolss.dll");
    // The test writes no INF at this path, so a road that opened the file could not succeed.
    infPath_ = (root_.path() / "elsewhere.inf").u16string();
    // Class 4 takes the package road, while the last test shows class 3 taking the INF road with
    // the same library in place.
    ASSERT_EQ(Install(u"Demo PS", 4), 0u);
    // The second line names uploaded.inf, so the install step must use the name that the upload
    // gave back, not the path passed in.
    EXPECT_EQ(Calls(), "upload (null)|" + std::filesystem::path(infPath_).string() +
                           "|(null)\ninstall uploaded.inf|Demo PS|(null)\n");
    EXPECT_TRUE(profiles_.empty());
    EXPECT_TRUE(InstalledDrivers().empty()) << "the INF is never read";
}

TEST_F(DriverInstallation, AFailedUploadIsFinal) {
    PlacePackageFunctions("winspool.drv");
    ::setenv("PACKAGE_PROBE_UPLOAD_RESULT", "0x80070002", 1);
    // The upload's result comes back unchanged, and there is no falling back to the INF, although
    // the fixture's package is in place.
    EXPECT_EQ(Install(u"Demo PS", 5), 0x80070002u);
    EXPECT_EQ(Calls().find("install"), std::string::npos);
    EXPECT_TRUE(InstalledDrivers().empty());
}

TEST_F(DriverInstallation, TakesTheInfRoadBeforeVista) {
    PlacePackageFunctions("spoolss.dll");
    ASSERT_EQ(Install(u"Demo PS", 3), 0u);
    EXPECT_EQ(Calls(), "");
    EXPECT_EQ(InstalledDrivers(), std::vector<std::u16string>{u"Demo PS"});
}

}  // namespace
