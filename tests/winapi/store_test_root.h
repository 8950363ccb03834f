// Test support: a fresh machine root per test, and printers in it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "winapi/kernel.h"
#include "winapi/machine_root.h"
#include "winapi/spooler.h"

namespace testing_support {

// Where a temporary root lives: the new temporary folder itself, or a
// folder inside it that laying out the root makes.
enum class RootFolder { Temporary, MadeByTheLayout };

// Points WINAPI_ROOT at a new, laid-out temporary root for the object's
// lifetime.
class TemporaryMachineRoot {
public:
    explicit TemporaryMachineRoot(RootFolder folder = RootFolder::Temporary) {
        char pattern[] = "/tmp/winapi-root-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        path_ = folder == RootFolder::MadeByTheLayout ? folder_ / "machine" : folder_;
        ::setenv("WINAPI_ROOT", path_.c_str(), 1);
        EXPECT_TRUE(winapi::PrepareMachineRoot());
    }
    ~TemporaryMachineRoot() {
        ::unsetenv("WINAPI_ROOT");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TemporaryMachineRoot(const TemporaryMachineRoot&) = delete;
    TemporaryMachineRoot& operator=(const TemporaryMachineRoot&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path path_;
};

inline constexpr char16_t kTestDriver[] = u"Test PostScript Driver";

// Installs a driver whose configuration module is `configFile`, or
// replaces the driver of that name; true when the spooler took it.
inline bool AddTestDriver(const std::u16string& name, const std::u16string& configFile) {
    std::u16string driverName = name;
    std::u16string driverPath = u"driver.dll";
    std::u16string dataFile = u"printer.ppd";
    std::u16string config = configFile;
    DRIVER_INFO_2W driver{3, driverName.data(), nullptr, driverPath.data(), dataFile.data(), config.data()};
    return AddPrinterDriverW(nullptr, 2, reinterpret_cast<LPBYTE>(&driver)) != FALSE;
}

// Adds a printer of an installed driver on `portName`; true when the
// spooler added it.
inline bool AddPrinterOfDriver(const std::u16string& name, const std::u16string& driverName,
                               const std::u16string& portName = u"IP_192.0.2.7") {
    std::u16string printerName = name;
    std::u16string driver = driverName;
    std::u16string port = portName;
    std::u16string processor = u"WinPrint";
    PRINTER_INFO_2W info{};
    info.pPrinterName = printerName.data();
    info.pPortName = port.data();
    info.pDriverName = driver.data();
    info.pPrintProcessor = processor.data();
    info.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    HANDLE printer = AddPrinterW(nullptr, 2, reinterpret_cast<LPBYTE>(&info));
    if (printer == nullptr) return false;
    ClosePrinter(printer);
    return true;
}

// Installs the test driver (each call replaces it; its configuration
// module is `configFile`) and adds a printer on `portName` with the given
// access for the user.
inline void AddTestPrinter(const std::u16string& name,
                           winapi::PrinterUserAccess access = winapi::PrinterUserAccess::Full,
                           const std::u16string& configFile = u"config.dll",
                           const std::u16string& portName = u"IP_192.0.2.7") {
    ASSERT_TRUE(AddTestDriver(kTestDriver, configFile));
    ASSERT_TRUE(AddPrinterOfDriver(name, kTestDriver, portName)) << GetLastError();
    ASSERT_EQ(winapi::SetPrinterUserAccess(name, access), 0u);
}

inline HANDLE OpenTestPrinter(const std::u16string& name, ACCESS_MASK access) {
    std::u16string copy = name;
    PRINTER_DEFAULTSW defaults{nullptr, nullptr, access};
    HANDLE printer = nullptr;
    return OpenPrinterW(copy.data(), &printer, &defaults) ? printer : nullptr;
}

}  // namespace testing_support
