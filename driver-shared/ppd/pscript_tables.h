// Where the core driver keeps each PPD feature's selection in its private
// DEVMODE part, as the user-interface plug-in learned it: printer data
// "PScriptOffsets" (feature keyword to byte offset in the core's part) and
// "PScriptValues" (keyword "_" option to the byte value), both REG_BINARY:
// the version text (the schema signature in upper-case hexadecimal, leading
// zero bytes dropped), a NUL, then records of a NUL-terminated name and a
// little-endian 16-bit number, in ascending byte order of the names.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "settings/platform/printer_handle.h"

namespace driver_shared {

// Keys compare byte by byte, as the stored records are ordered.
using PScriptTable = std::map<std::string, std::uint16_t>;

inline constexpr char16_t kPScriptOffsetsValue[] = u"PScriptOffsets";
inline constexpr char16_t kPScriptValuesValue[] = u"PScriptValues";
// The core driver's version, from which the user-interface plug-in tells
// how the driver lays out its part before it learns the tables.
inline constexpr char16_t kInitDriverVersionValue[] = u"InitDriverVersion";

// The version text of tables learned for the current schema.
std::string PScriptVersionText();

// Feature keyword, "_", option keyword.
std::string MakePScriptValueName(std::string_view keyword, std::string_view option);

// Clear the table, then read the value. False when the printer or its
// information is missing, the value is missing or empty, its version text
// is not the current one, or a record runs past the end; up to two bytes
// left over after the last record are ignored, and a later record of a
// name replaces an earlier one.
bool ReadPScriptOffsets(settings::PrinterHandle* printer, PScriptTable& offsets);
bool ReadPScriptValues(settings::PrinterHandle* printer, PScriptTable& values);

// The stored form of a table for the current version; names that are
// empty are left out.
std::vector<std::uint8_t> EncodePScriptTable(const PScriptTable& table);

// Stores each table whose stored bytes differ from its new form, as
// REG_BINARY through the printer's handle; a write that the handle may not
// make (ERROR_ACCESS_DENIED) is made again, for each value whose first
// write failed, through a handle of the printer opened with full access.
// Nothing is written when both tables are stored as they are. Errors are
// not reported.
void WritePScriptTables(settings::PrinterHandle& printer, const PScriptTable& offsets, const PScriptTable& values);

}  // namespace driver_shared
