/*
 * Runs PrepareDriverFromInf on the models of a fixture INF and checks its three results: the
 * driver record, the list of colour profiles and the files and registry values it leaves on the
 * machine. The test class builds a fresh machine root with the INFs and their source files, and
 * its Prepare method passes the class's own folders, profile list and driver to the installer, so
 * a test reads the outcome from these members after the call. A second Prepare in one test works
 * on the same members and the same root. The last test checks the callback for the file queue by
 * itself.
 */
#include "installer/inf/driver_from_inf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/installer/core/inf/inf_package.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace {

using installer::DriverGroup;
using installer::InfDriver;
using installer::ProfileList;

// A file that cannot be opened reads as empty, so a missing copy fails the comparison with its
// expected text.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The driver INF in a package folder of a fresh machine root, the core INFs
// in the Windows INF folder, each with its source files.
class DriverFromInf : public testing::Test {
protected:
    // The root already exists here as a member; the folder queries below refer to it.
    void SetUp() override {
        infPath = installer_test::PlaceInfPackage(root.path());

        directories.driver = installer::DriverDirectoryPath();
        directories.system = installer::SystemDirectoryPath();
        // These two folders are chosen by the test instead of asked from the machine. In a fresh
        // root the colour folder would be the driver folder, and a profile copied to the wrong one
        // would go unnoticed.
        directories.printProcessor = (root.path() / "processors").u16string();
        directories.colour = (root.path() / "colour").u16string();
        driverFolder = std::filesystem::path(directories.driver);
    }

    // Returns 0 or the error code. The default class 7 is that of the other tests here; 0 and 1
    // select the older record versions.
    DWORD Prepare(const std::u16string& model, std::int32_t osClass = 7) {
        return installer::PrepareDriverFromInf(nullptr, DriverGroup{u"Demo.NTamd64", model, infPath}, osClass,
                                               directories, profiles, driver);
    }
    // Joined with a backslash, because the paths in the record are compared as text and not as
    // file system paths.
    std::u16string InDriverFolder(const char16_t* name) const { return directories.driver + u"\\" + name; }

    // Splits a list at its nulls and stops at the first empty entry. "a\0b\0\0" has starts at 0, 2
    // and 4, and the null at 4 ends it with two entries. Each entry needs its own null, since the
    // next start is computed from it.
    static std::vector<std::u16string> Entries(const std::u16string& list) {
        std::vector<std::u16string> entries;
        for (std::size_t at = 0; at < list.size() && list[at] != u'\0';) {
            const std::size_t end = list.find(u'\0', at);
            entries.push_back(list.substr(at, end - at));
            at = end + 1;
        }
        return entries;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    testing_support::TemporaryMachineRoot root;
    std::u16string infPath;
    installer::DriverDirectories directories;
    std::filesystem::path driverFolder;
    ProfileList profiles;
    InfDriver driver;
};

TEST_F(DriverFromInf, BuildsTheDriverRecordAndPutsTheModelsFilesInPlace) {
    ASSERT_EQ(Prepare(u"Demo PS"), 0u);
    // The record is a struct of pointers, so it is read while driver is alive and before another
    // Prepare.
    DRIVER_INFO_3W record = driver.Record();
    EXPECT_EQ(record.cVersion, 3u);
    EXPECT_EQ(std::u16string(record.pName), u"Demo PS");
    EXPECT_EQ(std::u16string(record.pEnvironment), u"Windows x64");
    EXPECT_EQ(std::u16string(record.pDriverPath), InDriverFolder(u"pscript5.dll"));
    EXPECT_EQ(std::u16string(record.pDataFile), InDriverFolder(u"demo.ppd"));
    EXPECT_EQ(std::u16string(record.pConfigFile), InDriverFolder(u"ps5ui.dll"));
    // The name comes from the INF's values and not from a copied file: the fixture lays out no
    // pscript.hlp.
    EXPECT_EQ(std::u16string(record.pHelpFile), InDriverFolder(u"pscript.hlp"));
    EXPECT_EQ(Entries(driver.dependentFiles),
              (std::vector<std::u16string>{InDriverFolder(u"demo.ppd"), InDriverFolder(u"demo_ui.dll"),
                                           InDriverFolder(u"demo_render.dll")}));
    // One null ends the last entry and one the list. Entries stops at the first empty entry and
    // would not notice a missing second null.
    EXPECT_TRUE(driver.dependentFiles.ends_with(std::u16string(2, u'\0')));
    EXPECT_EQ(std::u16string(record.pMonitorName), u"Demo Monitor");
    EXPECT_EQ(driver.monitorDll, u"demomon.dll");
    EXPECT_EQ(record.pDefaultDataType, nullptr);
    EXPECT_EQ(profiles, (ProfileList{u"demo.icc", u"demo_print.icc"}));

    EXPECT_EQ(Contents(driverFolder / "demo.ppd"), "contents of demo.ppd");
    // The file is renamed on its way: the source is demo_render_source.dll, and the record and the
    // driver folder know only demo_render.dll.
    EXPECT_EQ(Contents(driverFolder / "demo_render.dll"), "contents of demo_render_source.dll");
    EXPECT_EQ(Contents(root.path() / "colour" / "demo.icc"), "contents of demo.icc");
    // An id other than the four goes to the driver folder, and its files
    // are no dependent files.
    EXPECT_TRUE(std::filesystem::exists(driverFolder / "demo.hlp"));

    // The preparation also writes the INF's registry values, not just files.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Demo Driver", 0, KEY_READ, &key), ERROR_SUCCESS);
    char16_t model[16] = {};
    // The size is in bytes, 32 for the 16 units. The zeroed buffer ends the text whatever length
    // is stored.
    DWORD size = sizeof model;
    EXPECT_EQ(RegQueryValueExW(key, u"Model", nullptr, nullptr, reinterpret_cast<BYTE*>(model), &size), ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(model), u"Demo PS");
    RegCloseKey(key);
}

TEST_F(DriverFromInf, NamesEveryCopiedFileBareAndNoProfileOnWindows9x) {
    // In class 0 the six copied files are listed without a folder, profiles and help file
    // included, where class 7 lists three full paths and keeps the profiles apart.
    ASSERT_EQ(Prepare(u"Demo PS", 0), 0u);
    EXPECT_EQ(driver.cVersion, 0u);
    EXPECT_EQ(driver.environment, u"Windows 4.0");
    EXPECT_EQ(Entries(driver.dependentFiles),
              (std::vector<std::u16string>{u"demo.ppd", u"demo_ui.dll", u"demo_render.dll", u"demo.icc",
                                           u"demo_print.icc", u"demo.hlp"}));
    EXPECT_TRUE(profiles.empty());
    // Class 1 gives record version 2, between version 0 for class 0 and version 3 for class 7.
    ASSERT_EQ(Prepare(u"Demo PS", 1), 0u);
    EXPECT_EQ(driver.cVersion, 2u);
}

TEST_F(DriverFromInf, TakesTheCoreFilesAndValuesFromTheIncludedInfThatHasTheDataSection) {
    ASSERT_EQ(Prepare(u"Demo Included"), 0u);
    // The files from the included INFs come first, in the order of the INFs, and the model's own
    // PPD last.
    EXPECT_EQ(Entries(driver.dependentFiles),
              (std::vector<std::u16string>{InDriverFolder(u"pscript5.dll"), InDriverFolder(u"ps5ui.dll"),
                                           InDriverFolder(u"core.ntf"), InDriverFolder(u"pscrptfe.ntf"),
                                           InDriverFolder(u"demo.ppd")}));
    // The second included INF has no data section: the first one's values stand.
    EXPECT_EQ(driver.driverPath, InDriverFolder(u"pscript5.dll"));
    EXPECT_EQ(driver.configFile, InDriverFolder(u"ps5ui.dll"));
    EXPECT_EQ(driver.helpFile, InDriverFolder(u"pscript.hlp"));
    EXPECT_EQ(driver.monitorName, u"Core Monitor");
    EXPECT_EQ(driver.monitorDll, u"coremon.dll");
    EXPECT_EQ(Contents(driverFolder / "pscript5.dll"), "contents of pscript5.dll");
    EXPECT_TRUE(std::filesystem::exists(driverFolder / "core.ntf"));
    // This file is copied to the system folder, yet the list above names it in the driver folder:
    // the entries get the driver folder's path wherever the file itself went.
    EXPECT_TRUE(std::filesystem::exists(root.path() / "Windows" / "System32" / "pscrptfe.ntf"));
}

TEST_F(DriverFromInf, LeavesTheMonitorOutWithoutALibraryAndTheFilesEmptyWithoutADataSection) {
    ASSERT_EQ(Prepare(u"Demo Bare Monitor"), 0u);
    DRIVER_INFO_3W record = driver.Record();
    // A missing monitor is a null pointer, whereas the missing file names below are empty strings
    // and can be read without a null check.
    EXPECT_EQ(record.pMonitorName, nullptr);
    EXPECT_EQ(std::u16string(record.pDriverPath), u"");
    EXPECT_EQ(std::u16string(record.pConfigFile), u"");
    EXPECT_EQ(std::u16string(record.pHelpFile), u"");
    EXPECT_EQ(Entries(driver.dependentFiles), std::vector<std::u16string>{InDriverFolder(u"demo.ppd")});
}

TEST_F(DriverFromInf, FailsWithTheLastErrorOfTheMissingPart) {
    struct Case {
        std::u16string model;
        DWORD error;
    };
    const Case cases[] = {
        {u"Demo No Needs", ERROR_LINE_NOT_FOUND},
        {u"Demo No Copies", ERROR_LINE_NOT_FOUND},
        {u"Absent Model", ERROR_SECTION_NOT_FOUND},
    };
    for (const Case& row : cases) {
        // A char16_t string cannot be written to the message, so the name's length marks the row:
        // 13, 14 and 12.
        EXPECT_EQ(Prepare(row.model), row.error) << row.model.size();
    }
    // The damage adds up from here on, and the three failures share one code. Each step therefore
    // removes something that the model tried next needs: an included INF, a source file and at
    // last the driver INF itself.
    std::filesystem::remove(root.path() / "Windows" / "INF" / "core_two.inf");
    EXPECT_EQ(Prepare(u"Demo Included"), ERROR_FILE_NOT_FOUND);
    std::filesystem::remove(root.path() / "package" / "demo_ui.dll");
    EXPECT_EQ(Prepare(u"Demo PS"), ERROR_FILE_NOT_FOUND);
    infPath = (root.path() / "absent.inf").u16string();
    EXPECT_EQ(Prepare(u"Demo PS"), ERROR_FILE_NOT_FOUND);
}

TEST(InstallQueueCallback, SkipsFilesThatCannotBeDeletedAndLeavesTheRestToTheDefault) {
    // The default callback needs its own context, which is created without a window and released
    // at the end.
    PVOID context = SetupInitDefaultQueueCallbackEx(nullptr, nullptr, 0, 0, nullptr);
    // A file that cannot be deleted is passed over and the queue goes on, while a failed copy ends
    // it.
    EXPECT_EQ(installer::InstallQueueCallback(context, SPFILENOTIFY_DELETEERROR, 0, 0), FILEOP_SKIP);
    EXPECT_EQ(installer::InstallQueueCallback(context, SPFILENOTIFY_COPYERROR, 0, 0), FILEOP_ABORT);
    EXPECT_EQ(installer::InstallQueueCallback(context, SPFILENOTIFY_STARTCOPY, 0, 0), FILEOP_DOIT);
    SetupTermDefaultQueueCallback(context);
}

}  // namespace
