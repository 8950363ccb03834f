#include "hosts/demo/settings_devmode.h"

#include "driver-shared/core_data_to_devmode.h"
#include "driver-shared/devmode_to_core_data.h"
#include "driver-shared/private_devmode.h"
#include "hosts/ps-driver/application_devmode.h"
#include "winapi/spooler.h"

namespace demo {

std::optional<psdriver::DevmodeBuffer> SettingsDevmode(const std::u16string& printerName,
                                                       const settings::CoreData& record) {
    std::optional<psdriver::DevmodeBuffer> devmode = psdriver::UserDefaultDevmode(printerName);
    if (!devmode || devmode->PluginPart().size() < plugin::kPrivateDevmodeSize) return std::nullopt;
    plugin::WritePartRecord(devmode->PluginPart().data(), record);
    // The DEVMODE's paper and source stay as the driver gave them; the
    // record's orientation and resolution go into the public fields.
    std::u16string name = printerName;
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ACCESS_USE};
    if (!OpenPrinterW(name.data(), &printer, &access)) return std::nullopt;
    summary::DevModeSummary publicFields;
    plugin::DevmodeToCoreData(devmode->Public(), nullptr, &publicFields, printer);
    ClosePrinter(printer);
    plugin::CoreDataToDevmode(record, publicFields, *devmode->Public());
    return devmode;
}

}  // namespace demo
