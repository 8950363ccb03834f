/*
 * Loads the driver module that an installed printer's driver record names and tests its
 * DrvEnableDriver export. The fixture goes the way a graphics engine does: from the printer to its
 * driver record, from there to the module path, then to the loaded module and its entry point. The
 * tests compare the function table that the module hands out with the tables linked into the test,
 * and check that a refused call leaves the caller's record untouched.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "hosts/ps-driver-ui/driver_package.h"
#include "hosts/ps-driver/driver_functions.h"
#include "hosts/ps-driver/engine_entries.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/gdi_driver.h"
#include "winapi/loader.h"

namespace {

using EnableDriverEntry = BOOL (*)(ULONG engineVersion, ULONG size, DRVENABLEDATA* data);

constexpr char16_t kPrinter[] = u"731RX-4";

// The driver module that the printer's driver record names.
std::u16string DriverPathOf(HANDLE printer) {
    DWORD needed = 0;
    // Called without a buffer only to learn the size, which covers the record and the strings it
    // points to.
    GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    // The size is checked against the fixed record too, because the copy below reads that many
    // bytes from the buffer.
    if (needed < sizeof(DRIVER_INFO_2W) || !GetPrinterDriverW(printer, nullptr, 2, buffer.data(), needed, &needed)) {
        return {};
    }
    DRIVER_INFO_2W driver;
    std::memcpy(&driver, buffer.data(), sizeof driver);
    // The path pointer leads into the buffer, so the text is copied into the returned string
    // before the buffer is freed.
    return driver.pDriverPath != nullptr ? driver.pDriverPath : u"";
}

// The printer of the installed driver package, its driver module loaded as
// a graphics engine loads it.
class CoreDriverModule : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(psdriverui::InstallDriverPackage({DRIVER_MODULE_FOLDER, DRIVER_PPD_FILE, CORE_UI_MODULE}));
        ASSERT_TRUE(psdriverui::AddDriverPrinter(kPrinter));
        printer_ = testing_support::OpenTestPrinter(kPrinter, PRINTER_ACCESS_USE);
        ASSERT_NE(printer_, nullptr);
        driverPath_ = DriverPathOf(printer_);
        ASSERT_FALSE(driverPath_.empty());
        module_ = LoadLibraryW(driverPath_.c_str());
        ASSERT_NE(module_, nullptr) << GetLastError();
        enableDriver_ = reinterpret_cast<EnableDriverEntry>(GetProcAddress(module_, "DrvEnableDriver"));
        ASSERT_NE(enableDriver_, nullptr);
    }
    void TearDown() override {
        // Each handle is tested for null, as TearDown also runs after a SetUp that stopped
        // halfway.
        if (module_ != nullptr) FreeLibrary(module_);
        if (printer_ != nullptr) ClosePrinter(printer_);
    }

    testing_support::TemporaryMachineRoot root_;
    HANDLE printer_ = nullptr;
    std::u16string driverPath_;
    HMODULE module_ = nullptr;
    EnableDriverEntry enableDriver_ = nullptr;
};

TEST_F(CoreDriverModule, IsTheDriverRecordsModuleInTheDriverFolder) {
    const std::filesystem::path path(driverPath_);
    EXPECT_EQ(path.filename().u16string(), psdriverui::kCoreDriverModule);
    // Compares the folders themselves and not their spelling, so two different paths to the same
    // folder are equal.
    EXPECT_TRUE(std::filesystem::equivalent(path.parent_path(), psdriverui::DriverFolder())) << path;
}

TEST_F(CoreDriverModule, GivesTheEnginesFunctionTableWithEveryDriverFunction) {
    DRVENABLEDATA data{};
    ASSERT_TRUE(enableDriver_(DDI_DRIVER_VERSION_NT5, sizeof data, &data));
    EXPECT_EQ(data.iDriverVersion, DDI_DRIVER_VERSION_NT5);
    ASSERT_NE(data.pdrvfn, nullptr);
    const std::vector<DRVFN> expected = psdriver::EngineFunctionTable();
    // Has to stop the test on a mismatch: the loop uses one index for both tables and would run
    // past the end of a shorter expected one.
    ASSERT_EQ(data.c, expected.size());
    std::set<ULONG> offered;
    for (ULONG i = 0; i < data.c; ++i) {
        // The order counts as well as the content: entry i must have the same function index in
        // both tables.
        EXPECT_EQ(data.pdrvfn[i].iFunc, expected[i].iFunc) << i;
        EXPECT_NE(data.pdrvfn[i].pfn, nullptr) << i;
        offered.insert(data.pdrvfn[i].iFunc);
    }
    // The functions that begin and end a device and its surface are looked for by name, so the
    // test does not rest only on the table it compares with.
    for (const ULONG life : {INDEX_DrvEnablePDEV, INDEX_DrvCompletePDEV, INDEX_DrvEnableSurface,
                             INDEX_DrvDisableSurface, INDEX_DrvDisablePDEV}) {
        EXPECT_TRUE(offered.contains(life)) << life;
    }
    for (const DRVFN& function : psdriver::DriverFunctionTable({})) {
        // Brush realization is the one driver function that the module's table need not offer.
        if (function.iFunc != INDEX_DrvRealizeBrush) {
            EXPECT_TRUE(offered.contains(function.iFunc)) << function.iFunc;
        }
    }
}

TEST_F(CoreDriverModule, RefusesAnOlderEngineAndAShortRecord) {
    DRVENABLEDATA data{};
    // Each of the three calls changes one argument of the call that succeeds in the test above:
    // the engine version, the record size or the record pointer.
    EXPECT_FALSE(enableDriver_(DDI_DRIVER_VERSION_NT5 - 1, sizeof data, &data));
    EXPECT_FALSE(enableDriver_(DDI_DRIVER_VERSION_NT5, sizeof data - 1, &data));
    EXPECT_FALSE(enableDriver_(DDI_DRIVER_VERSION_NT5, sizeof data, nullptr));
    // The first two calls were given this record, so its zeros show that neither filled in any
    // part of the table before refusing.
    EXPECT_EQ(data.c, 0u);
    EXPECT_EQ(data.pdrvfn, nullptr);
}

}  // namespace
