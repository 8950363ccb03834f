// DocumentPropertiesW and DeviceCapabilitiesW: the spooler hands them to
// the configuration module of the printer's driver.
#include <vector>

#include "spooler/drivers/driver_records.h"
#include "spooler/printers/printer_object.h"
#include "spooler/printers/printer_records.h"
#include "spooler/printers/user_devmode_store.h"
#include "text/wide_text.h"
#include "winapi/kernel.h"
#include "winapi/loader.h"

using namespace winapi;

namespace {

// Both entry points take the same path: they get a printer handle, find the printer's driver
// through it, load the driver's configuration module and call one of its exports. The helper
// objects are locals, so the module is freed before a handle opened for the call is closed. When
// DocumentPropertiesW is asked for output without usable input, the user's default settings stand
// in. A failed step or a missing export is answered with -1.
constexpr DWORD kGdiError = 0xFFFFFFFF;

// The printer handle to hand on: the caller's, or one opened by name for
// the call and closed afterwards.
class CallPrinter {
public:
    CallPrinter(HANDLE given, LPCWSTR name) : handle_(given) {
        if (handle_ != nullptr) return;
        PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ACCESS_USE};
        // Only a successful open sets owned_, so the destructor never closes a handle that the
        // caller gave.
        if (OpenPrinterW(const_cast<LPWSTR>(name), &handle_, &defaults)) owned_ = true;
    }
    ~CallPrinter() {
        if (owned_) ClosePrinter(handle_);
    }
    CallPrinter(const CallPrinter&) = delete;
    CallPrinter& operator=(const CallPrinter&) = delete;

    HANDLE handle() const { return handle_; }

private:
    HANDLE handle_ = nullptr;
    bool owned_ = false;
};

// The configuration module of the printer's driver, loaded for one call.
class ConfigModule {
public:
    // Goes from the handle to the printer object, its record, the driver's record and the module;
    // each lookup needs the result of the one before, so the first error stops the chain. It then
    // becomes the last error and module_ stays null, which makes Export answer null. Callers
    // therefore need to test only the function they asked for.
    explicit ConfigModule(HANDLE printer) {
        std::shared_ptr<PrinterObject> object;
        PrinterRecord record;
        DriverRecord driver;
        DWORD error = FindPrinterObject(printer, object);
        if (error == ERROR_SUCCESS) error = ReadPrinterRecord(object->layout, object->name, record);
        if (error == ERROR_SUCCESS) error = ReadDriverRecord(object->layout, record.driverName.value_or(u""), driver);
        if (error != ERROR_SUCCESS) {
            SetLastError(error);
            return;
        }
        printerName_ = record.name;
        module_ = LoadLibraryW(driver.configFile.c_str());
    }
    ~ConfigModule() {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    ConfigModule(const ConfigModule&) = delete;
    ConfigModule& operator=(const ConfigModule&) = delete;

    template <class Function>
    Function Export(const char* name) const {
        // The pointer is good only while this object lives, because the destructor frees the
        // module.
        return module_ != nullptr ? reinterpret_cast<Function>(GetProcAddress(module_, name)) : nullptr;
    }
    std::u16string& printerName() { return printerName_; }

private:
    HMODULE module_ = nullptr;
    std::u16string printerName_;
};

// What the user prints with when the caller gives no DEVMODE: the user's
// own, else the printer's default; empty when there is neither.
std::vector<BYTE> UserDefaultDevmode(HANDLE printer) {
    // A failed lookup also gives an empty result, so the caller goes on without a default.
    std::shared_ptr<PrinterObject> object;
    PrinterRecord record;
    if (FindPrinterObject(printer, object) != ERROR_SUCCESS ||
        ReadPrinterRecord(object->layout, object->name, record) != ERROR_SUCCESS) {
        return {};
    }
    return EffectiveUserDevmode(record.name, record.devMode);
}

}  // namespace

LONG DocumentPropertiesW(HWND /*window*/, HANDLE printer, LPWSTR deviceName, PDEVMODEW devModeOutput,
                         PDEVMODEW devModeInput, DWORD mode) {
    const CallPrinter call(printer, deviceName);
    if (call.handle() == nullptr) return -1;
    ConfigModule config(call.handle());
    const auto sheets = config.Export<DrvDocumentPropertySheetsFunction>("DrvDocumentPropertySheets");
    if (sheets == nullptr) return -1;
    // The fallback name points into `config`, which outlives both calls to the driver.
    LPWSTR name = deviceName != nullptr ? deviceName : config.printerName().data();
    DOCUMENTPROPERTYHEADER header{sizeof(DOCUMENTPROPERTYHEADER), 0, call.handle(), name, nullptr, nullptr, 0, 0};
    // The size of the driver's DEVMODE first: every other mode needs it.
    if (sheets(nullptr, reinterpret_cast<LPARAM>(&header)) <= 0) return -1;
    // With mode 0 the caller only asks how many bytes a DEVMODE buffer needs.
    if (mode == 0) return static_cast<LONG>(header.cbOut);
    // Declared outside the block because devModeInput may point into it until the second driver
    // call is done.
    std::vector<BYTE> userDefault;
    if ((mode & DM_OUT_BUFFER) != 0 && ((mode & DM_IN_BUFFER) == 0 || devModeInput == nullptr)) {
        userDefault = UserDefaultDevmode(call.handle());
        devModeInput = userDefault.empty() ? nullptr : reinterpret_cast<PDEVMODEW>(userDefault.data());
        // Keeps flag and pointer in agreement. DM_OUT_BUFFER (2) alone becomes 10 with
        // DM_IN_BUFFER (8) when a default exists, and stays 2 when there is none; a mode of 10
        // with a null input and no default drops to 2.
        mode = devModeInput != nullptr ? mode | DM_IN_BUFFER : mode & ~DM_IN_BUFFER;
    }
    header.pdmIn = devModeInput;
    header.pdmOut = devModeOutput;
    header.fMode = mode;
    const LONG answer = sheets(nullptr, reinterpret_cast<LPARAM>(&header));
    return answer > 0 ? IDOK : -1;
}

int DeviceCapabilitiesW(LPCWSTR device, LPCWSTR /*port*/, WORD capability, LPWSTR output, const DEVMODEW* devMode) {
    const CallPrinter call(nullptr, device);
    if (call.handle() == nullptr) return -1;
    ConfigModule config(call.handle());
    const auto capabilities = config.Export<DrvDeviceCapabilitiesFunction>("DrvDeviceCapabilities");
    if (capabilities == nullptr) return -1;
    const DWORD answer =
        capabilities(call.handle(), config.printerName().data(), capability, output, const_cast<PDEVMODEW>(devMode));
    // The driver's failure value is mapped explicitly; other answers pass through as the
    // capability's result.
    return answer == kGdiError ? -1 : static_cast<int>(answer);
}
