/*
 * Reads tables of 16-bit numbers keyed by text from the printer's data. A stored value opens with
 * the schema signature as hexadecimal text and a zero byte, and ReadTable goes on to the records
 * only when that text equals the current one. ReadRecords then steps through them, each a name, a
 * zero byte and two value bytes.
 */
#include "driver-shared/pscript_tables.h"

#include <cstring>
#include <optional>

#include "driver-shared/printer_data_bytes.h"
#include "settings/schema/schema_signature.h"
#include "settings/util/hex.h"

namespace plugin {

namespace {

constexpr std::uint64_t kValueBytes = 2;
// Bytes after the last record that are too few for another one.
constexpr std::uint64_t kIgnoredLeftOver = 2;

bool ReadRecords(const std::uint8_t* bytes, std::uint64_t length, PScriptTable& table) {
    std::uint64_t at = 0;
    // The smallest record, with an empty name, takes three bytes, so one or two left over end the
    // table without an error.
    while (length - at > kIgnoredLeftOver) {
        const void* nul = std::memchr(bytes + at, 0, length - at);
        if (nul == nullptr) return false;
        const auto nameLength = static_cast<std::uint64_t>(static_cast<const std::uint8_t*>(nul) - (bytes + at));
        // The zero byte may be the last one present, so the value bytes need their own check.
        if (length - at < nameLength + 1 + kValueBytes) return false;
        const std::string name(reinterpret_cast<const char*>(bytes + at), nameLength);
        const std::uint8_t* value = bytes + at + nameLength + 1;
        // Low byte first: 0x34 0x12 gives 0x1234. A repeated name keeps its last value.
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
    if (std::strlen(text) != version.size() || version.compare(text) != 0) return false;
    const std::uint64_t recordsStart = version.size() + 1;
    // The right version with no records is an empty table, not a failure.
    if (value->Size() <= recordsStart) return true;
    if (ReadRecords(value->bytes.data() + recordsStart, value->Size() - recordsStart, table)) return true;
    // Drops the records read before the broken one, so a failure leaves no partial table.
    table.clear();
    return false;
}

}  // namespace

std::string PScriptVersionText() { return settings::IntegerToHex(settings::SchemaSignature()); }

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

}  // namespace plugin
