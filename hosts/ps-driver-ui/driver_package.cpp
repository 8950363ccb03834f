/*
 * Installs the driver and adds printers that use it. InstallDriverPackage copies the files into
 * the spooler's driver folder and then registers them by bare file name. AddDriverPrinter refers
 * to the driver by kDriverName, so the package has to be installed before a new printer can be
 * added.
 */
#include "hosts/ps-driver-ui/driver_package.h"

#include <vector>

#include "hosts/ps-driver-ui/document_properties.h"
#include "winapi/spooler.h"

namespace psdriverui {

namespace {

constexpr char16_t kPort[] = u"IP_192.0.2.7";
constexpr char16_t kPrintProcessor[] = u"WinPrint";

bool CopyInto(const std::filesystem::path& file, const std::filesystem::path& target) {
    std::error_code error;
    // Existing files are replaced, so a package can be installed again over itself. The error code
    // overload reports a failed copy as a value instead of throwing.
    std::filesystem::copy_file(file, target, std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}

}  // namespace

std::filesystem::path DriverFolder() {
    DWORD needed = 0;
    GetPrinterDriverDirectoryW(nullptr, nullptr, 1, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    // An empty path stands for failure, and InstallDriverPackage stops on it before it copies
    // anything.
    if (needed == 0 || !GetPrinterDriverDirectoryW(nullptr, nullptr, 1, buffer.data(), needed, &needed)) return {};
    return std::filesystem::path(std::u16string(reinterpret_cast<const char16_t*>(buffer.data())));
}

bool InstallDriverPackage(const DriverPackage& package) {
    const std::filesystem::path folder = DriverFolder();
    if (folder.empty()) return false;
    std::u16string dependentFiles;
    std::error_code error;
    // A folder that cannot be opened gives no entries and sets error, which is looked at after the
    // loop.
    for (const auto& entry : std::filesystem::directory_iterator(package.moduleFolder, error)) {
        if (entry.path().extension() != ".dll") continue;
        if (!CopyInto(entry.path(), folder / entry.path().filename())) return false;
        // Each name is followed by its terminator, and the one added after the loop closes the
        // list: "a.dll", "b.dll" and then an empty string.
        dependentFiles += entry.path().filename().u16string();
        dependentFiles.push_back(u'\0');
    }
    dependentFiles.push_back(u'\0');
    // The two driver modules are stored under the fixed names that the record below gives,
    // whatever their source files are called. The PPD keeps its own name.
    if (error || !CopyInto(package.ppd, folder / package.ppd.filename()) ||
        !CopyInto(package.coreUiModule, folder / kCoreUiModuleName) ||
        !CopyInto(CORE_DRIVER_MODULE_PATH, folder / kCoreDriverModule)) {
        return false;
    }
    // The record's fields point to writable characters, so the constants are copied into local
    // strings, which must outlive the call to AddPrinterDriverW.
    std::u16string name = kDriverName;
    std::u16string driverPath = kCoreDriverModule;
    std::u16string dataFile = package.ppd.filename().u16string();
    std::u16string configFile = kCoreUiModuleName;
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = name.data();
    driver.pDriverPath = driverPath.data();
    driver.pDataFile = dataFile.data();
    driver.pConfigFile = configFile.data();
    driver.pDependentFiles = dependentFiles.data();
    return AddPrinterDriverW(nullptr, 3, reinterpret_cast<LPBYTE>(&driver)) != FALSE;
}

bool AddDriverPrinter(const std::u16string& name) {
    std::u16string printerName = name;
    HANDLE printer = nullptr;
    // A printer that already opens under this name is left as it is, so a repeated call adds
    // nothing.
    if (OpenPrinterW(printerName.data(), &printer, nullptr)) {
        ClosePrinter(printer);
        return true;
    }
    std::u16string port = kPort;
    std::u16string driverName = kDriverName;
    std::u16string processor = kPrintProcessor;
    PRINTER_INFO_2W info{};
    info.pPrinterName = printerName.data();
    info.pPortName = port.data();
    info.pDriverName = driverName.data();
    info.pPrintProcessor = processor.data();
    info.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    printer = AddPrinterW(nullptr, 2, reinterpret_cast<LPBYTE>(&info));
    if (printer == nullptr) return false;
    // The printer was added without a DEVMODE, and the defaults can be made only through a handle
    // to it. If that fails, the answer is false but the printer stays added.
    const bool defaults = EnsurePrinterDevmode(printer);
    ClosePrinter(printer);
    return defaults;
}

}  // namespace psdriverui
