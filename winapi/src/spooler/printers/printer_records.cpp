/*
 * Translates printers between PrinterRecord and the values of a key in the printer store. Storing
 * and loading walk the same two field tables, so a text or number listed there travels both ways.
 * The read functions load the store file anew on each call and hand its keys to LoadPrinterRecord,
 * while the store function changes a tree whose saving is left to its caller.
 */
#include "spooler/printers/printer_records.h"

#include <cstring>

#include "spooler/store_records.h"
#include "store/store_file.h"
#include "store/value_codec.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace winapi {

namespace {

struct TextField {
    const char16_t* name;
    std::optional<std::u16string> PrinterRecord::*member;
};

// These names are the stored format. A renamed entry would no longer find the values of existing
// printers, and a text field without an entry is lost at the next store, which clears the key
// first.
constexpr TextField kTextFields[] = {
    {u"ShareName", &PrinterRecord::shareName},
    {u"Port", &PrinterRecord::portName},
    {u"Driver", &PrinterRecord::driverName},
    {u"Comment", &PrinterRecord::comment},
    {u"Location", &PrinterRecord::location},
    {u"SeparatorFile", &PrinterRecord::sepFile},
    {u"PrintProcessor", &PrinterRecord::printProcessor},
    {u"Datatype", &PrinterRecord::datatype},
    {u"Parameters", &PrinterRecord::parameters},
};

struct NumberField {
    const char16_t* name;
    DWORD PrinterRecord::*member;
};

constexpr NumberField kNumberFields[] = {
    {u"Attributes", &PrinterRecord::attributes},
    {u"Priority", &PrinterRecord::priority},
    {u"DefaultPriority", &PrinterRecord::defaultPriority},
    {u"StartTime", &PrinterRecord::startTime},
    {u"UntilTime", &PrinterRecord::untilTime},
    {u"Status", &PrinterRecord::status},
};

constexpr char16_t kDevModeName[] = u"DevMode";
constexpr char16_t kAccessName[] = u"UserAccess";

// The fixed header of a DEVMODEW: 32 characters of device name, two
// version words, then dmSize and dmDriverExtra.
constexpr std::size_t kDevModeSizeOffset = 68;
constexpr std::size_t kDevModeDriverExtraOffset = 70;
// The header ends here: 64 bytes of name, two words at 64 and 66, dmSize at 68 and dmDriverExtra
// at 70. A smaller dmSize would not even cover its own header.
constexpr std::size_t kSmallestDevMode = 72;

}  // namespace

void StorePrinterRecord(store::KeyTree& tree, const PrinterRecord& printer) {
    store::StoreKey& key = tree.CreateKey(printer.name);
    // Clearing first drops values whose field has since become empty, such as a removed DEVMODE;
    // the loops below write just what is present.
    key.values.clear();
    for (const TextField& field : kTextFields) {
        // An absent text writes no value and so loads as nullopt again, whereas an empty text does
        // get a value.
        if (const auto& text = printer.*field.member) key.SetValue(field.name, REG_SZ, store::TextValueBytes(*text));
    }
    for (const NumberField& field : kNumberFields) {
        key.SetValue(field.name, REG_DWORD, store::DwordValueBytes(printer.*field.member));
    }
    if (!printer.devMode.empty()) key.SetValue(kDevModeName, REG_BINARY, printer.devMode);
    key.SetValue(kAccessName, REG_DWORD, store::DwordValueBytes(static_cast<DWORD>(printer.access)));
}

// Has no way to fail: a field whose value is missing keeps the default of PrinterRecord, so a key
// without Priority loads with priority 1.
PrinterRecord LoadPrinterRecord(const store::StoreKey& key) {
    PrinterRecord printer;
    // The name is not among the values; the last part of the key's path is its one source.
    printer.name = std::u16string(store::LeafName(key.path));
    for (const TextField& field : kTextFields) {
        if (const store::StoreValue* value = key.FindValue(field.name)) {
            printer.*field.member = store::TextFromValueBytes(value->data);
        }
    }
    for (const NumberField& field : kNumberFields) {
        const store::StoreValue* value = key.FindValue(field.name);
        if (value == nullptr) continue;
        if (const auto number = store::DwordFromValueBytes(value->data)) printer.*field.member = *number;
    }
    if (const store::StoreValue* value = key.FindValue(kDevModeName)) printer.devMode = value->data;
    // A missing value keeps the default, Full. A value that is present but cannot be decoded gives
    // None.
    if (const store::StoreValue* value = key.FindValue(kAccessName)) {
        const auto access = store::DwordFromValueBytes(value->data);
        // Anything but a known grant counts as none, never as more.
        printer.access = access && *access <= static_cast<DWORD>(PrinterUserAccess::Full)
                             ? static_cast<PrinterUserAccess>(*access)
                             : PrinterUserAccess::None;
    }
    return printer;
}

DWORD ReadPrinterRecord(const MachineLayout& layout, std::u16string_view name, PrinterRecord& printer) {
    store::KeyTree tree;
    if (const DWORD error = store::ReadStore(layout.PrintersStore(), tree)) return error;
    // A name that IsRecordName refuses is reported just like an unknown printer, and `printer`
    // stays untouched in both cases.
    const store::StoreKey* key = IsRecordName(name) ? tree.FindKey(name) : nullptr;
    if (key == nullptr) return ERROR_INVALID_PRINTER_NAME;
    printer = LoadPrinterRecord(*key);
    return ERROR_SUCCESS;
}

DWORD ReadPrinterRecords(const MachineLayout& layout, std::vector<PrinterRecord>& printers) {
    return ReadStoreRecords(layout.PrintersStore(), LoadPrinterRecord, printers);
}

// The caller must provide at least 72 readable bytes, as the length is taken from the header alone
// and compared with no buffer size.
std::size_t DevModeLength(const DEVMODEW* devMode) {
    if (devMode == nullptr) return 0;
    const auto* bytes = reinterpret_cast<const BYTE*>(devMode);
    // Puts a little-endian word together from single bytes, so the pointer needs no alignment: DC
    // 00 gives 220 and 04 01 gives 260, for a total of 480.
    const auto word = [&](std::size_t offset) {
        return static_cast<std::size_t>(bytes[offset] | (bytes[offset + 1] << 8));
    };
    const std::size_t size = word(kDevModeSizeOffset);
    return size < kSmallestDevMode ? 0 : size + word(kDevModeDriverExtraOffset);
}

}  // namespace winapi
