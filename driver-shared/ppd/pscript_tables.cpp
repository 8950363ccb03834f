/*
 * Reads and writes the two learned tables in their stored form. Reading checks the version text
 * first and then walks the records; writing encodes both tables, drops those already stored alike
 * and tries the rest through the given handle. If one of these writes is denied, the failed ones
 * are repeated through a second handle. EncodePScriptTable and ReadRecords must agree on the
 * layout.
 */
#include "driver-shared/ppd/pscript_tables.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "driver-shared/printer/printer_data_bytes.h"
#include "settings/platform/printer_data.h"
#include "settings/schema/schema_signature.h"
#include "settings/util/hex.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace driver_shared {

namespace {

constexpr std::uint64_t kValueBytes = 2;
// Bytes after the last record that are too few for another one.
constexpr std::uint64_t kIgnoredLeftOver = 2;

bool ReadRecords(const std::uint8_t* bytes, std::uint64_t length, PScriptTable& table) {
    std::uint64_t at = 0;
    // The subtraction cannot wrap, as a record is accepted only if it fits in what remains. Three
    // bytes are the smallest record: the NUL of an empty name and its number.
    while (length - at > kIgnoredLeftOver) {
        const void* nul = std::memchr(bytes + at, 0, length - at);
        if (nul == nullptr) return false;
        const auto nameLength = static_cast<std::uint64_t>(static_cast<const std::uint8_t*>(nul) - (bytes + at));
        // Finding the NUL is not enough: the two bytes of the number must also lie inside the
        // value before they are read.
        if (length - at < nameLength + 1 + kValueBytes) return false;
        const std::string name(reinterpret_cast<const char*>(bytes + at), nameLength);
        const std::uint8_t* value = bytes + at + nameLength + 1;
        // The low byte comes first: 0x34 then 0x01 gives 0x0134.
        table[name] = static_cast<std::uint16_t>(value[0] | (value[1] << 8));
        at += nameLength + 1 + kValueBytes;
    }
    return true;
}

bool ReadTable(settings::PrinterHandle* printer, const char16_t* valueName, PScriptTable& table) {
    table.clear();
    if (printer == nullptr || !printer->IsUsable()) return false;
    const std::optional<PrinterDataBytes> value = ReadPrinterDataBytes(printer, valueName);
    if (!value) return false;
    const std::string version = PScriptVersionText();
    const char* text = reinterpret_cast<const char*>(value->bytes.data());
    // Tables learned under another schema signature are refused here, before their records are
    // looked at.
    if (std::strlen(text) != version.size() || version.compare(text) != 0) return false;
    const std::uint64_t recordsStart = version.size() + 1;
    // A value with nothing after its version text is a valid empty table, not a failure.
    if (value->Size() <= recordsStart) return true;
    if (ReadRecords(value->bytes.data() + recordsStart, value->Size() - recordsStart, table)) return true;
    // Records read before the broken one are dropped, so a false answer comes with an empty table.
    table.clear();
    return false;
}

// A value whose stored bytes differ from its new form.
struct PendingValue {
    const char16_t* name;
    std::vector<std::uint8_t> bytes;
    DWORD firstWrite = ERROR_SUCCESS;
};

bool StoredAs(settings::PrinterHandle& printer, const char16_t* valueName, const std::vector<std::uint8_t>& bytes) {
    std::uint64_t size = 0;
    settings::GetPrinterDataValue(&printer, valueName, nullptr, nullptr, 0, &size);
    // The sizes must match first, because the comparison below covers only the new bytes: a longer
    // stored value with the same beginning would pass it.
    if (size != bytes.size()) return false;
    const std::optional<PrinterDataBytes> stored = ReadPrinterDataBytes(&printer, valueName);
    return stored && std::equal(bytes.begin(), bytes.end(), stored->bytes.begin());
}

DWORD WriteValue(settings::PrinterHandle& printer, const PendingValue& value) {
    return settings::SetPrinterDataValue(&printer, value.name, REG_BINARY, value.bytes.data(), value.bytes.size());
}

// The writes the sheet's handle may not make, through a handle of full
// access.
void WriteWithFullAccess(const settings::PrinterHandle& printer, const std::vector<PendingValue>& values) {
    const PRINTER_INFO_2W* info = printer.Info();
    // The null checks matter because a string cannot be built from a null pointer.
    const std::u16string name = info != nullptr && info->pPrinterName != nullptr ? info->pPrinterName : u"";
    settings::PrinterHandle full;
    full.Open(name.c_str(), settings::kPrinterFullAccess);
    for (const PendingValue& value : values) {
        // This takes in values whose first write failed for another reason than denied access;
        // those already written are left alone.
        if (value.firstWrite != ERROR_SUCCESS) WriteValue(full, value);
    }
}

}  // namespace

std::string PScriptVersionText() { return settings::IntegerToHex(settings::SchemaSignature()); }

// Keyword "Duplex" and option "None" give "Duplex_None".
std::string MakePScriptValueName(std::string_view keyword, std::string_view option) {
    std::string name(keyword);
    name.push_back('_');
    name.append(option);
    return name;
}

bool ReadPScriptOffsets(settings::PrinterHandle* printer, PScriptTable& offsets) {
    return ReadTable(printer, kPScriptOffsetsValue, offsets);
}

bool ReadPScriptValues(settings::PrinterHandle* printer, PScriptTable& values) {
    return ReadTable(printer, kPScriptValuesValue, values);
}

// The map yields its names in ascending order, so equal tables give equal bytes, which StoredAs
// depends on. Name "Fold" with 0x0134 becomes the four letters, a NUL, 0x34 and 0x01.
std::vector<std::uint8_t> EncodePScriptTable(const PScriptTable& table) {
    const std::string version = PScriptVersionText();
    std::vector<std::uint8_t> bytes(version.begin(), version.end());
    bytes.push_back(0);
    for (const auto& [name, value] : table) {
        if (name.empty()) continue;
        bytes.insert(bytes.end(), name.begin(), name.end());
        bytes.push_back(0);
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    return bytes;
}

void WritePScriptTables(settings::PrinterHandle& printer, const PScriptTable& offsets, const PScriptTable& values) {
    std::vector<PendingValue> pending;
    // Each pair holds the name as a pointer, so the two names, though arrays of different lengths,
    // give pairs of one type that fit in one list.
    for (const auto& [name, table] :
         {std::pair(kPScriptOffsetsValue, &offsets), std::pair(kPScriptValuesValue, &values)}) {
        std::vector<std::uint8_t> bytes = EncodePScriptTable(*table);
        // Even an empty table encodes to the version text and its NUL, so it is stored too and
        // replaces older records.
        if (!StoredAs(printer, name, bytes)) pending.push_back({name, std::move(bytes), ERROR_SUCCESS});
    }
    bool denied = false;
    for (PendingValue& value : pending) {
        value.firstWrite = WriteValue(printer, value);
        // Both values are tried before any second handle is opened, and only a denied write leads
        // to one.
        denied = denied || value.firstWrite == ERROR_ACCESS_DENIED;
    }
    if (denied) WriteWithFullAccess(printer, pending);
}

}  // namespace driver_shared
