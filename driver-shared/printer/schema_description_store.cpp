/*
 * Stores the schema description as printer data and reads it back by version. The version is part
 * of the value name, so descriptions of different versions can exist side by side, and writer and
 * reader must build that name in the same way.
 */
#include "driver-shared/printer/schema_description_store.h"

#include "driver-shared/printer/printer_data_bytes.h"
#include "settings/platform/printer_data.h"
#include "settings/schema/schema_description.h"
#include "settings/schema/schema_signature.h"
#include "settings/util/hex.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace driver_shared {

std::u16string CoreDataDescriptionValueName(std::uint32_t version) {
    std::u16string name = u"CoreDataDescription.";
    for (char digit : settings::IntegerToHex(version)) name.push_back(static_cast<char16_t>(digit));
    return name;
}

bool WriteSchemaDescription(const char16_t* printerName) {
    if (printerName == nullptr || *printerName == u'\0') return false;
    settings::PrinterHandle printer;
    printer.Open(printerName, settings::kPrinterFullThenUseAccess);
    if (!printer.IsUsable()) return false;
    const std::string description = settings::SchemaDescription();
    const std::u16string name = CoreDataDescriptionValueName(settings::SchemaSignature());
    const DWORD error =
        settings::SetPrinterDataValue(&printer, name.c_str(), REG_BINARY, description.c_str(), description.size() + 1);
    // Passes the reason for a failed write to the caller, who otherwise only sees false.
    SetLastError(error);
    return error == ERROR_SUCCESS;
}

std::string ReadStoredSchemaDescription(settings::PrinterHandle* printer, std::uint32_t version) {
    const std::u16string name = CoreDataDescriptionValueName(version);
    const std::optional<PrinterDataBytes> value = ReadPrinterDataBytes(printer, name.c_str());
    if (!value || value->type != REG_BINARY) return {};
    // The text ends at the first zero; the extra zero byte of PrinterDataBytes guarantees one even
    // if the stored value has none.
    return std::string(reinterpret_cast<const char*>(value->bytes.data()));
}

}  // namespace driver_shared
