/*
 * Loads a driver's configuration module, calls one of its exports by name and frees it again. A
 * guard object spans each notice: it holds the module while the entry runs and puts the caller's
 * last error back at the end. A new printer's notice turns the module's answer into an error code,
 * while a replaced driver's notice goes to each printer found in the store and ignores the
 * answers.
 */
#include "spooler/drivers/driver_events.h"

#include <vector>

#include "spooler/printers/printer_records.h"
#include "store/name_compare.h"
#include "winapi/files.h"
#include "winapi/kernel.h"
#include "winapi/loader.h"
#include "winapi/spooler.h"

namespace winapi {

namespace {

// The configuration module loaded for one notice. The caller's last error
// is given back when the notice is done, whatever the module set.
class ConfigModuleNotice {
public:
    // A module that does not load leaves module_ null, and Export then answers null as for a
    // missing entry.
    explicit ConfigModuleNotice(const DriverRecord& driver)
        : lastError_(GetLastError()), module_(LoadLibraryW(driver.configFile.c_str())) {}
    ~ConfigModuleNotice() {
        if (module_ != nullptr) FreeLibrary(module_);
        SetLastError(lastError_);
    }
    ConfigModuleNotice(const ConfigModuleNotice&) = delete;
    ConfigModuleNotice& operator=(const ConfigModuleNotice&) = delete;

    template <class Entry>
    Entry Export(const char* name) const {
        return module_ != nullptr ? reinterpret_cast<Entry>(GetProcAddress(module_, name)) : nullptr;
    }

private:
    // Declared before module_ because members are initialised in this order: the last error must
    // be read before LoadLibraryW can change it.
    const DWORD lastError_;
    const HMODULE module_;
};

std::vector<std::u16string> PrintersOfDriver(const MachineLayout& layout, std::u16string_view driverName) {
    std::vector<PrinterRecord> printers;
    std::vector<std::u16string> names;
    // If the printers cannot be read, the list is empty and no notice is sent.
    if (ReadPrinterRecords(layout, printers) != ERROR_SUCCESS) return names;
    for (const PrinterRecord& printer : printers) {
        if (store::SameName(printer.driverName.value_or(u""), driverName)) names.push_back(printer.name);
    }
    return names;
}

// Either separator may end the folder.
std::u16string FolderOf(const std::u16string& file) {
    const std::size_t end = file.find_last_of(u"\\/");
    return end == std::u16string::npos ? std::u16string() : file.substr(0, end);
}

}  // namespace

DWORD TellPrinterAdded(const DriverRecord& driver, const std::u16string& printerName) {
    const ConfigModuleNotice config(driver);
    const auto printerEvent = config.Export<DrvPrinterEventFunction>("DrvPrinterEvent");
    if (printerEvent == nullptr) return ERROR_SUCCESS;
    // The entry takes a writable pointer, so it gets a copy.
    std::u16string name = printerName;
    // Cleared so that an error found after the call is not one left over from loading the module.
    SetLastError(ERROR_SUCCESS);
    if (printerEvent(name.data(), PRINTER_EVENT_INITIALIZE, PRINTER_EVENT_FLAG_NO_UI, 0)) return ERROR_SUCCESS;
    // Read while `config` still lives, since its destructor overwrites the last error.
    const DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? error : ERROR_GEN_FAILURE;
}

void TellDriverReplaced(const MachineLayout& layout, const DriverRecord& driver, const DriverRecord& replaced) {
    const std::vector<std::u16string> printers = PrintersOfDriver(layout, driver.name);
    if (printers.empty()) return;
    const ConfigModuleNotice config(driver);
    const auto upgradePrinter = config.Export<DrvUpgradePrinterFunction>("DrvUpgradePrinter");
    if (upgradePrinter == nullptr) return;
    std::u16string oldFolder = FolderOf(replaced.configFile);
    // Copied on purpose: the info structure takes writable pointers.
    for (std::u16string name : printers) {
        DRIVER_UPGRADE_INFO_1 info{name.data(), oldFolder.data()};
        upgradePrinter(1, reinterpret_cast<LPBYTE>(&info));
    }
}

}  // namespace winapi
