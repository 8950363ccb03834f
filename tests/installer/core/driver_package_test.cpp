// The driver package the build gathers: the installer finds its INF in the
// package folder, lists its model, and installs it into a fresh machine
// root over the simulated system's core PostScript driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "hosts/system-files/system_files.h"
#include "installer/inf/driver_installation.h"
#include "installer/inf/inf_discovery.h"
#include "installer/inf/inf_models.h"
#include "installer/ports/printer_installation.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/spooler.h"

namespace {

// The package's own folder, used both as the working folder during the tests and as the reference
// copy that the installed files are compared with.
const std::filesystem::path kPackage = DRIVER_PACKAGE_FOLDER;
// The empty u"" literal in front turns the macro's narrow literal into a char16_t one by literal
// concatenation, so the macro has to expand to a string literal and not to an expression.
constexpr char16_t kModel[] = u"" DRIVER_PACKAGE_MODEL;

// A file that cannot be opened yields an empty string.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The spooler's paths separate with either slash.
std::filesystem::path Native(std::u16string path) {
    // Outside Windows a backslash is an ordinary character of a file name. Without this step
    // filename() and parent_path() would treat a whole spooler path as one component.
    std::replace(path.begin(), path.end(), u'\\', u'/');
    return path;
}

// Walks a list of null-terminated strings closed by an empty one and keeps the file names without
// their folders. For "a.ppd\0b.dll\0\0" the starts are 0, 6 and 12; the unit at 12 is the closing
// null, so two names result. A null list gives an empty vector.
std::vector<std::u16string> Names(LPCWSTR list) {
    std::vector<std::u16string> names;
    for (LPCWSTR file = list; file != nullptr && *file != u'\0'; file += std::u16string_view(file).size() + 1)
        names.push_back(Native(file).filename().u16string());
    return names;
}

std::u16string FileName(LPCWSTR path) { return Native(path).filename().u16string(); }

// The installer runs in the package folder, as when started from it.
class InPackageFolder {
public:
    // The member initializer saves the old folder before the body changes it. The working folder
    // belongs to the whole process, so the destructor has to put it back for later tests.
    InPackageFolder() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(kPackage); }
    ~InPackageFolder() { std::filesystem::current_path(previous_); }
    // A copy would restore the old folder at the end of its own life, while the first object still
    // needs the package folder.
    InPackageFolder(const InPackageFolder&) = delete;
    InPackageFolder& operator=(const InPackageFolder&) = delete;

private:
    std::filesystem::path previous_;
};

// The result is a bare file name, as the first test checks, so both tests keep an InPackageFolder
// alive while they use it.
std::u16string PackageInf() { return installer::FindDefaultInf(installer::ProcessInfSearchPlaces(u"")); }

// The driver group the model page would hand on for the package's model.
installer::DriverGroup PackageDriver() {
    const std::u16string inf = PackageInf();
    const auto manufacturers = installer::ReadManufacturers(inf);
    // An unreadable INF or a manufacturer count other than one gives an empty group. The caller
    // recognises it by the empty InfPath.
    if (!manufacturers || manufacturers->size() != 1) return {};
    return {installer::ModelsSectionOf(manufacturers->front()), kModel, inf};
}

TEST(DriverPackage, ItsFolderOffersTheOneModelForBothArchitectures) {
    const InPackageFolder folder;
    const std::u16string inf = PackageInf();
    EXPECT_EQ(inf, u"" DRIVER_MODULE_BASE_NAME ".inf");
    const auto manufacturers = installer::ReadManufacturers(inf);
    ASSERT_TRUE(manufacturers);
    ASSERT_EQ(manufacturers->size(), 1u);
    EXPECT_TRUE(manufacturers->front().ntAmd64);
    const std::vector<std::u16string> model{kModel};
    // The models are read once through the section ModelsSectionOf picks and once through the
    // manufacturer's own name. Comparing whole vectors also rejects a second model or a duplicate.
    EXPECT_EQ(installer::ReadModels(inf, installer::ModelsSectionOf(manufacturers->front())), model);
    EXPECT_EQ(installer::ReadModels(inf, manufacturers->front().name), model);
}

TEST(DriverPackage, InstallsOverTheSystemsCoreDriverWithAPrinterOnIt) {
    const testing_support::TemporaryMachineRoot root;
    std::string error;
    // The core driver's files must be there before the installation, which is expected to put
    // pscript5.dll and ps5ui.dll next to the package's files.
    EXPECT_TRUE(simulatedsystem::PutSystemFiles(error)) << error;

    const InPackageFolder inPackage;
    const installer::DriverGroup driver = PackageDriver();
    ASSERT_FALSE(driver.InfPath.empty());
    // Filled by the driver installation and handed on to InstallPrinter, so the two calls have to
    // keep this order.
    installer::ProfileList profiles;
    ASSERT_EQ(installer::InstallDriverFromInf(nullptr, driver, 7, profiles), 0u);
    const installer::PrinterGroup printer{kModel, u"731RX-4", installer::kPortNetworkHost, u""};
    const installer::ConnectionGroup host{u"192.0.2.20", u"press.example", u"192.0.2.20", true};
    ASSERT_EQ(installer::InstallPrinter(printer, host, driver, profiles, 7), 0u);

    HANDLE added = testing_support::OpenTestPrinter(u"731RX-4", PRINTER_ACCESS_USE);
    ASSERT_NE(added, nullptr);
    DWORD needed = 0;
    // With no buffer the call only reports the size in needed; the second call fills a buffer of
    // that size. The strings of the record lie in the same buffer, so it has to outlive the
    // pointers read below.
    GetPrinterDriverW(added, nullptr, 3, nullptr, 0, &needed);
    std::vector<BYTE> record(needed);
    ASSERT_TRUE(GetPrinterDriverW(added, nullptr, 3, record.data(), needed, &needed));
    ClosePrinter(added);
    const auto* installed = reinterpret_cast<const DRIVER_INFO_3W*>(record.data());
    EXPECT_EQ(std::u16string(installed->pName), kModel);
    EXPECT_EQ(FileName(installed->pDriverPath), u"pscript5.dll");
    EXPECT_EQ(FileName(installed->pConfigFile), u"ps5ui.dll");
    EXPECT_EQ(FileName(installed->pDataFile), u"" DRIVER_MODULE_BASE_NAME ".ppd");

    // The installed modules are looked for next to the data file, whose folder the spooler
    // reports.
    const std::filesystem::path folder = Native(installed->pDataFile).parent_path();
    const std::vector<std::u16string> dependents = Names(installed->pDependentFiles);
    // The PPD is expected among the dependent files too, although the record already names it as
    // the data file.
    for (const char* module : {DRIVER_MODULE_BASE_NAME ".ppd", DRIVER_MODULE_BASE_NAME "_ui.dll",
                               DRIVER_MODULE_BASE_NAME ".dll", DRIVER_MODULE_BASE_NAME "_ps.dll"}) {
        EXPECT_NE(std::find(dependents.begin(), dependents.end(), std::filesystem::path(module).u16string()),
                  dependents.end())
            << module;
        EXPECT_EQ(std::filesystem::file_size(folder / module), std::filesystem::file_size(kPackage / module)) << module;
    }
    EXPECT_EQ(FileBytes(folder / DRIVER_MODULE_BASE_NAME ".ppd"), FileBytes(kPackage / DRIVER_MODULE_BASE_NAME ".ppd"));
    // The core files do not come from the package, so the system's INF folder is the reference for
    // their bytes.
    for (const char* core : {"pscript5.dll", "ps5ui.dll"})
        EXPECT_EQ(FileBytes(folder / core), FileBytes(std::filesystem::path(SYSTEM_INF_FOLDER) / core)) << core;
}

}  // namespace
