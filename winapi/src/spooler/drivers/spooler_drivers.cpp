// Installing printer drivers and reading a printer's driver.
#include <cstring>
#include <optional>
#include <type_traits>

#include "last_error_result.h"
#include "spooler/drivers/driver_events.h"
#include "spooler/drivers/driver_records.h"
#include "spooler/info_packer.h"
#include "spooler/printers/printer_object.h"
#include "spooler/printers/printer_records.h"
#include "spooler/store_records.h"
#include "store/name_compare.h"
#include "store/store_file.h"
#include "text/wide_text.h"
#include "winapi/files.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// A bare file name means a file of the driver folder.
std::u16string DriverFilePath(const MachineLayout& layout, LPCWSTR file) {
    // An empty name stays empty instead of turning into the folder's path, and one with either
    // separator is kept as given. A bare "x.dll" becomes the driver folder, "/" and "x.dll".
    const std::u16string_view name = WideView(file);
    if (name.empty() || name.find_first_of(u"\\/") != std::u16string_view::npos) return std::u16string(name);
    return LayoutPathText(layout.DriverFolder()) + u"/" + std::u16string(name);
}

std::vector<std::u16string> DependentFilePaths(const MachineLayout& layout, LPCWSTR list) {
    std::vector<std::u16string> files;
    // The list is a run of terminated texts closed by an empty one. In "a.dll", NUL, "b.dll", NUL,
    // NUL each step moves 6 characters, the 5 of the name and its NUL, and the third entry is
    // empty and ends the loop. A null list gives no files.
    for (LPCWSTR entry = list; entry != nullptr && *entry != u'\0'; entry += std::u16string_view(entry).size() + 1) {
        files.push_back(DriverFilePath(layout, entry));
    }
    return files;
}

// Call only after CheckNewDriver has accepted the same level and info: pName is used without a
// null check. The environment is not copied, because the check lets only the default one through
// and the record starts with that.
DriverRecord RecordFromInfo(const MachineLayout& layout, DWORD level, LPBYTE info) {
    DRIVER_INFO_3W given{};
    // DRIVER_INFO_2W has the same members as the start of DRIVER_INFO_3W. At level 2 only that
    // part is read, since the caller's structure ends there, and the members beyond it stay null
    // from the initialisation above.
    std::memcpy(&given, info, level == 3 ? sizeof(DRIVER_INFO_3W) : sizeof(DRIVER_INFO_2W));
    DriverRecord driver;
    driver.name = given.pName;
    driver.version = given.cVersion;
    driver.driverPath = DriverFilePath(layout, given.pDriverPath);
    driver.dataFile = DriverFilePath(layout, given.pDataFile);
    driver.configFile = DriverFilePath(layout, given.pConfigFile);
    driver.helpFile = DriverFilePath(layout, given.pHelpFile);
    driver.dependentFiles = DependentFilePaths(layout, given.pDependentFiles);
    if (given.pMonitorName != nullptr) driver.monitorName = given.pMonitorName;
    if (given.pDefaultDataType != nullptr) driver.defaultDataType = given.pDefaultDataType;
    return driver;
}

// The level is checked first, as it says what info points to, and nothing is read through info
// before the null check. The level 2 layout is enough for both levels, because the members that
// must be given all lie in it.
DWORD CheckNewDriver(DWORD level, LPBYTE info) {
    if (level != 2 && level != 3) return ERROR_INVALID_LEVEL;
    if (info == nullptr) return ERROR_INVALID_PARAMETER;
    DRIVER_INFO_2W given;
    std::memcpy(&given, info, sizeof given);
    const auto named = [](LPCWSTR text) { return text != nullptr && *text != u'\0'; };
    if (!named(given.pName) || !named(given.pDriverPath) || !named(given.pDataFile) || !named(given.pConfigFile)) {
        return ERROR_INVALID_PARAMETER;
    }
    // The name becomes a key of the driver store, so it must be usable as a record name.
    if (!IsRecordName(given.pName)) return ERROR_INVALID_NAME;
    return IsDefaultEnvironment(given.pEnvironment) ? ERROR_SUCCESS : ERROR_INVALID_ENVIRONMENT;
}

std::u16string MultiText(const std::vector<std::u16string>& texts) {
    std::u16string joined;
    // Each text keeps its own NUL, so "a" and "b" give 4 characters; no texts give an empty
    // string.
    for (const std::u16string& text : texts) joined += text + u'\0';
    return joined;  // the packer adds the closing terminator
}

// One body for levels 2 and 3. Strings go through the packer, and the structure receives the
// pointers it returns.
template <class Info>
void FillDriverInfo(const DriverRecord& driver, InfoPacker& packer, Info& info) {
    info.cVersion = driver.version;
    info.pName = packer.Text(driver.name);
    info.pEnvironment = packer.Text(driver.environment);
    info.pDriverPath = packer.Text(driver.driverPath);
    info.pDataFile = packer.Text(driver.dataFile);
    info.pConfigFile = packer.Text(driver.configFile);
    // Must be decided at compile time: DRIVER_INFO_2W has no such members, and a plain if would
    // not compile for it.
    if constexpr (std::is_same_v<Info, DRIVER_INFO_3W>) {
        info.pHelpFile = packer.Text(driver.helpFile);
        info.pDependentFiles = packer.Text(MultiText(driver.dependentFiles));
        info.pMonitorName = packer.Text(driver.monitorName);
        info.pDefaultDataType = packer.Text(driver.defaultDataType);
    }
}

void FillDriverName(const DriverRecord& driver, InfoPacker& packer, DRIVER_INFO_1W& info) {
    info.pName = packer.Text(driver.name);
}

// `returned` may be null, as GetPrinterDriverW passes it for its single record. Level 1 is reached
// only from the enumeration; GetPrinterDriverW refuses it beforehand.
BOOL PackDriverLevel(DWORD level, const std::vector<DriverRecord>& drivers, LPBYTE buffer, DWORD size, LPDWORD needed,
                     LPDWORD returned) {
    switch (level) {
    case 1: return PackInfoRecords<DRIVER_INFO_1W>(drivers, FillDriverName, buffer, size, needed, returned);
    case 2:
        return PackInfoRecords<DRIVER_INFO_2W>(drivers, FillDriverInfo<DRIVER_INFO_2W>, buffer, size, needed, returned);
    case 3:
        return PackInfoRecords<DRIVER_INFO_3W>(drivers, FillDriverInfo<DRIVER_INFO_3W>, buffer, size, needed, returned);
    default: return FailWith(ERROR_INVALID_LEVEL, FALSE);
    }
}

}  // namespace

// Adding a driver under an existing name replaces its record and then tells the driver's module.
// Only the local machine is served, so a server name that is not empty is refused. The driver's
// files are neither copied nor checked here; their paths are just recorded.
BOOL AddPrinterDriverW(LPWSTR serverName, DWORD level, LPBYTE driverInfo) {
    if (serverName != nullptr && *serverName != u'\0') return FailWith(ERROR_INVALID_NAME, FALSE);
    if (const DWORD error = CheckNewDriver(level, driverInfo)) return FailWith(error, FALSE);
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return FailWith(error, FALSE);
    const DriverRecord driver = RecordFromInfo(layout, level, driverInfo);
    // Filled inside the update, from the same tree the new record goes into and before
    // StoreDriverRecord overwrites the key. It stays empty for a driver that is new.
    std::optional<DriverRecord> replaced;
    const DWORD error = store::UpdateStore(layout.DriversStore(), [&](store::KeyTree& tree) {
        if (const store::StoreKey* existing = tree.FindKey(driver.name)) replaced = LoadDriverRecord(*existing);
        StoreDriverRecord(tree, driver);
        return ERROR_SUCCESS;
    });
    if (error != ERROR_SUCCESS) return FailWith(error, FALSE);
    // Sent only once the store has been updated, because the notice is about a change already
    // made. The module's answer does not alter the result.
    if (replaced) TellDriverReplaced(layout, driver, *replaced);
    return TRUE;
}

// Removes only the driver's record; its files are not touched here. The printers are read first,
// and one that names this driver blocks the deletion.
BOOL DeletePrinterDriverW(LPWSTR serverName, LPWSTR environment, LPWSTR driverName) {
    if (serverName != nullptr && *serverName != u'\0') return FailWith(ERROR_INVALID_NAME, FALSE);
    if (!IsDefaultEnvironment(environment)) return FailWith(ERROR_INVALID_ENVIRONMENT, FALSE);
    if (driverName == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return FailWith(error, FALSE);
    std::vector<PrinterRecord> printers;
    if (const DWORD error = ReadPrinterRecords(layout, printers)) return FailWith(error, FALSE);
    for (const PrinterRecord& printer : printers) {
        if (store::SameName(printer.driverName.value_or(u""), driverName)) {
            return FailWith(ERROR_PRINTER_DRIVER_IN_USE, FALSE);
        }
    }
    const DWORD error = store::UpdateStore(layout.DriversStore(), [&](store::KeyTree& tree) {
        // DeleteKey finding nothing becomes the update's error, so an unknown driver is reported
        // as such and not as deleted.
        return tree.DeleteKey(WideView(driverName)) ? ERROR_SUCCESS : ERROR_UNKNOWN_PRINTER_DRIVER;
    });
    return error == ERROR_SUCCESS ? TRUE : FailWith(error, FALSE);
}

// Goes from the handle to the printer's name, from there to its stored record, and by the driver
// name in it to the driver's record. Both records are read on each call, so a change made after
// the printer was opened is seen.
BOOL GetPrinterDriverW(HANDLE printer, LPWSTR environment, DWORD level, LPBYTE driverInfo, DWORD bufferSize,
                       LPDWORD needed) {
    if (needed == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    std::shared_ptr<PrinterObject> object;
    // The handle is checked before level and environment, so a bad handle is what gets reported
    // when several arguments are wrong.
    if (const DWORD error = FindPrinterObject(printer, object)) return FailWith(error, FALSE);
    if (level != 2 && level != 3) return FailWith(ERROR_INVALID_LEVEL, FALSE);
    if (!IsDefaultEnvironment(environment)) return FailWith(ERROR_INVALID_ENVIRONMENT, FALSE);
    PrinterRecord record;
    if (const DWORD error = ReadPrinterRecord(object->layout, object->name, record)) return FailWith(error, FALSE);
    DriverRecord driver;
    const DWORD error = ReadDriverRecord(object->layout, record.driverName.value_or(u""), driver);
    if (error != ERROR_SUCCESS) return FailWith(error, FALSE);
    // A list of one record lets the single query share the packing of the enumeration.
    return PackDriverLevel(level, {driver}, driverInfo, bufferSize, needed, nullptr);
}

BOOL EnumPrinterDriversW(LPWSTR serverName, LPWSTR environment, DWORD level, LPBYTE driverInfo, DWORD bufferSize,
                         LPDWORD needed, LPDWORD returned) {
    if (needed == nullptr || returned == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    *returned = 0;
    // From here on a failure leaves a count of 0, so the caller does not read records that were
    // never written.
    if (serverName != nullptr && *serverName != u'\0') return FailWith(ERROR_INVALID_NAME, FALSE);
    if (level < 1 || level > 3) return FailWith(ERROR_INVALID_LEVEL, FALSE);
    if (!IsDefaultEnvironment(environment)) return FailWith(ERROR_INVALID_ENVIRONMENT, FALSE);
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return FailWith(error, FALSE);
    std::vector<DriverRecord> drivers;
    if (const DWORD error = ReadDriverRecords(layout, drivers)) return FailWith(error, FALSE);
    // With no drivers installed this still runs, on an empty list.
    return PackDriverLevel(level, drivers, driverInfo, bufferSize, needed, returned);
}

namespace {

// A folder of the spooler as a terminated text, by the size-query protocol.
BOOL AnswerSpoolerFolder(LPWSTR serverName, LPWSTR environment, DWORD level,
                         std::filesystem::path (MachineLayout::*folderOf)() const, LPBYTE buffer, DWORD bufferSize,
                         LPDWORD needed) {
    // The folder is chosen by a member function of MachineLayout, so both directory queries share
    // these checks and their order.
    if (needed == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    if (serverName != nullptr && *serverName != u'\0') return FailWith(ERROR_INVALID_NAME, FALSE);
    if (level != 1) return FailWith(ERROR_INVALID_LEVEL, FALSE);
    if (!IsDefaultEnvironment(environment)) return FailWith(ERROR_INVALID_ENVIRONMENT, FALSE);
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return FailWith(error, FALSE);
    const std::u16string folder = LayoutPathText((layout.*folderOf)());
    // In bytes, unlike the character counts of the INF functions: a folder of 10 characters needs
    // (10 + 1) * 2 = 22.
    const DWORD size = static_cast<DWORD>((folder.size() + 1) * sizeof(char16_t));
    *needed = size;
    // `needed` is already set, so a caller can ask with a null buffer, allocate that many bytes
    // and call again. A null buffer counts as too small whatever size is given with it.
    if (buffer == nullptr || bufferSize < size) return FailWith(ERROR_INSUFFICIENT_BUFFER, FALSE);
    // `size` includes the terminator, which c_str provides.
    std::memcpy(buffer, folder.c_str(), size);
    return TRUE;
}

}  // namespace

BOOL GetPrinterDriverDirectoryW(LPWSTR serverName, LPWSTR environment, DWORD level, LPBYTE driverDirectory,
                                DWORD bufferSize, LPDWORD needed) {
    // The environment is only checked; it does not change the folder, as there is one environment.
    return AnswerSpoolerFolder(serverName, environment, level, &MachineLayout::DriverFolder, driverDirectory,
                               bufferSize, needed);
}

BOOL GetPrintProcessorDirectoryW(LPWSTR serverName, LPWSTR environment, DWORD level, LPBYTE processorDirectory,
                                 DWORD bufferSize, LPDWORD needed) {
    // Differs from the driver directory query only in the folder asked for.
    return AnswerSpoolerFolder(serverName, environment, level, &MachineLayout::PrintProcessorFolder, processorDirectory,
                               bufferSize, needed);
}
