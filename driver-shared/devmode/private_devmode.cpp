/*
 * Builds, checks and takes apart the private part as raw bytes. PrivatePartExtent works out how
 * many bytes may be read, and the reading functions test their offsets against that extent.
 * InitPrivateDevmode and WritePartRecord take a bare pointer instead, so their caller must provide
 * room for the whole part. The record is copied bytewise because it begins at the odd offset 23.
 */
#include "driver-shared/devmode/private_devmode.h"

#include <algorithm>
#include <cstring>

#include "settings/defaults/default_record.h"
#include "settings/record/byte_order.h"
#include "settings/schema/schema_signature.h"

namespace driver_shared {

namespace {

void StoreWord(std::uint8_t* part, std::uint32_t offset, std::uint32_t value) {
    settings::StoreLittleEndian32(part + offset, value);
}

// The bytes from the part to the end of the DEVMODE's dmSize + dmDriverExtra
// bytes; 0 when the part does not begin within them.
std::uint64_t BytesFromPartToDevmodeEnd(const DEVMODEW& devmode, const std::uint8_t* part) {
    // Addresses are compared as integers because the part may lie outside the DEVMODE, where
    // comparing pointers has no dependable order.
    const std::uint64_t start = reinterpret_cast<std::uintptr_t>(&devmode);
    const std::uint64_t end = start + devmode.dmSize + devmode.dmDriverExtra;
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(part);
    // For a DEVMODE at address 5000 with dmSize 220 and dmDriverExtra 1000 the end is 6220: a part
    // at 5220 gets 1000 bytes, one at 6220 gets 0.
    return address >= start && address < end ? end - address : 0;
}

}  // namespace

std::optional<std::uint32_t> LoadPartWord(PartBytes part, std::uint64_t offset) {
    // Subtracting from the extent avoids the wrap that offset + 4 could suffer, and needs the
    // offset > extent test first because the values are unsigned. With an extent of 24, offset 20
    // passes and 21 fails.
    if (part.data == nullptr || offset > part.extent || part.extent - offset < 4) return std::nullopt;
    return settings::LoadLittleEndian32(part.data + offset);
}

std::uint64_t PrivatePartExtent(const DEVMODEW* publicDevmode, const void* part) {
    if (part == nullptr) return 0;
    const auto* bytes = static_cast<const std::uint8_t*>(part);
    // The four bytes of the size field are taken as readable here, so the caller must vouch for at
    // least those.
    if (publicDevmode == nullptr) return LoadPartWord({bytes, 4}, kPartSizeOffset).value_or(0);
    const std::uint64_t available = BytesFromPartToDevmodeEnd(*publicDevmode, bytes);
    const std::optional<std::uint32_t> size = LoadPartWord({bytes, available}, kPartSizeOffset);
    if (!size) return 0;
    // A size field of 25580 with 1000 bytes available gives 1000; a size field of 500 gives 500.
    return std::min<std::uint64_t>(*size, available);
}

bool IsCurrentPrivateDevmode(PartBytes part) {
    // Must come first: it puts every header word inside the extent, so for a non-null part the
    // loads below can be dereferenced without a test.
    if (part.extent < kPrivateDevmodeSize) return false;
    return *LoadPartWord(part, kPartSizeOffset) >= kPrivateDevmodeSize &&
           *LoadPartWord(part, kPartSignatureOffset) == kPrivateDevmodeSignature &&
           *LoadPartWord(part, kPartVersionOffset) == settings::SchemaSignature() &&
           *LoadPartWord(part, kPartExtensionTagOffset) == static_cast<std::uint32_t>(kPrivateDevmodeExtensionTag) &&
           *LoadPartWord(part, kPartExtensionLengthOffset) ==
               static_cast<std::uint32_t>(kPrivateDevmodeExtensionLength);
}

void InitPrivateDevmode(void* part) {
    if (part == nullptr) return;
    auto* bytes = static_cast<std::uint8_t*>(part);
    // Clears the 23 header bytes, which leaves the tab-job flag and the reserved bytes at 0, as
    // they get no store of their own. The record behind them is overwritten in full at the end.
    std::memset(bytes, 0, kPartRecordOffset);
    StoreWord(bytes, kPartSizeOffset, kPrivateDevmodeSize);
    StoreWord(bytes, kPartSignatureOffset, kPrivateDevmodeSignature);
    StoreWord(bytes, kPartVersionOffset, settings::SchemaSignature());
    StoreWord(bytes, kPartExtensionTagOffset, static_cast<std::uint32_t>(kPrivateDevmodeExtensionTag));
    StoreWord(bytes, kPartExtensionLengthOffset, static_cast<std::uint32_t>(kPrivateDevmodeExtensionLength));
    WritePartRecord(part, settings::DefaultCoreData());
}

std::optional<std::uint64_t> PrivatePartRecordOffset(PartBytes part) {
    const std::optional<std::uint32_t> tag = LoadPartWord(part, kPartExtensionTagOffset);
    if (!tag) return std::nullopt;
    // Without the tag the word at offset 16 already belongs to the record, so it must not be read
    // as a length.
    if (*tag != static_cast<std::uint32_t>(kPrivateDevmodeExtensionTag)) return kLegacyPartRecordOffset;
    const std::optional<std::uint32_t> length = LoadPartWord(part, kPartExtensionLengthOffset);
    if (!length) return std::nullopt;
    // The length is a signed word of the part; a negative one would put the
    // record before the header.
    const auto signedLength = static_cast<std::int32_t>(*length);
    if (signedLength < 0) return std::nullopt;
    // The current layout gives 12 + 11 = 23. The sum is not held against the extent here, so the
    // caller has to check it before reading.
    return std::uint64_t{kPartExtensionTagOffset} + static_cast<std::uint64_t>(signedLength);
}

bool ReadPartRecord(PartBytes part, settings::CoreData& record) {
    // Only the room is checked, not the signature or version; a caller that needs those asks
    // IsCurrentPrivateDevmode first.
    if (part.data == nullptr || part.extent < kPrivateDevmodeSize) return false;
    std::memcpy(record.Bytes(), part.data + kPartRecordOffset, settings::kCoreDataSize);
    return true;
}

void WritePartRecord(void* part, const settings::CoreData& record) {
    std::memcpy(static_cast<std::uint8_t*>(part) + kPartRecordOffset, record.Bytes(), settings::kCoreDataSize);
}

}  // namespace driver_shared
