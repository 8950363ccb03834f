// The plug-ins' private part of the DEVMODE: a 23-byte header that
// identifies and versions it, then the whole settings record.
//
//   offset  size  field
//        0     4  size, 25580
//        4     4  signature 0x4457544E ("DWTN" with D most significant)
//        8     4  version: the schema signature of the record
//       12     4  extension tag, -1
//       16     4  extension length, 11 (bytes from offset 12 to the record)
//       20     1  tab-job flag
//       21     2  reserved, 0
//       23 25557  CoreData
//
// Header numbers are little-endian. A part of the older layout has no
// extension (its word at offset 12 is not -1) and holds its record from
// offset 16 to its end.
//
// A part is handed around as its first byte and its extent: the number of
// bytes that may be read there, which is never more than its size field.
#pragma once

#include <cstdint>
#include <optional>

#include "settings/record/core_data.h"
#include "winapi/devmode.h"

namespace driver_shared {

inline constexpr std::uint32_t kPrivateDevmodeSize = 25580;
inline constexpr std::uint32_t kPrivateDevmodeSignature = 0x4457544E;
inline constexpr std::int32_t kPrivateDevmodeExtensionTag = -1;
inline constexpr std::int32_t kPrivateDevmodeExtensionLength = 11;

inline constexpr std::uint32_t kPartSizeOffset = 0;
inline constexpr std::uint32_t kPartSignatureOffset = 4;
inline constexpr std::uint32_t kPartVersionOffset = 8;
inline constexpr std::uint32_t kPartExtensionTagOffset = 12;
inline constexpr std::uint32_t kPartExtensionLengthOffset = 16;
inline constexpr std::uint32_t kPartTabJobFlagOffset = 20;
inline constexpr std::uint32_t kPartRecordOffset = 23;
inline constexpr std::uint32_t kLegacyPartRecordOffset = 16;

static_assert(kPartExtensionTagOffset + kPrivateDevmodeExtensionLength == kPartRecordOffset);
static_assert(kPartRecordOffset + settings::kCoreDataSize == kPrivateDevmodeSize);

// A private part: its first byte and the bytes readable there.
struct PartBytes {
    const std::uint8_t* data = nullptr;
    std::uint64_t extent = 0;
};

// The little-endian word at the offset; nothing when it does not lie
// within the extent.
std::optional<std::uint32_t> LoadPartWord(PartBytes part, std::uint64_t offset);

// How far the part at `part` may be read: its size field, cut to the end
// of the public DEVMODE's dmSize + dmDriverExtra bytes. 0 for a null part,
// for a part that does not begin within those bytes, or for one that has
// no room there for its size field. Without a public DEVMODE only the size
// field tells.
std::uint64_t PrivatePartExtent(const DEVMODEW* publicDevmode, const void* part);

// Size at least 25580, signature, version equal to the schema signature,
// tag -1 and extension length 11, and an extent that holds the whole part.
bool IsCurrentPrivateDevmode(PartBytes part);

// Writes a fresh current part into the 25580 bytes at `part`: the header
// and a copy of the default record. A null part is ignored.
void InitPrivateDevmode(void* part);

// Where the record of a part begins: 12 plus the extension length for a
// part with the tag, else 16; nothing when the header words do not lie
// within the extent.
std::optional<std::uint64_t> PrivatePartRecordOffset(PartBytes part);

// The record of a part of the current layout; false, with the record
// untouched, when the extent does not hold the whole part.
bool ReadPartRecord(PartBytes part, settings::CoreData& record);

// Stores the record at offset 23 of a part of at least 25580 bytes.
void WritePartRecord(void* part, const settings::CoreData& record);

}  // namespace driver_shared
