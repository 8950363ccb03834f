/*
 * Reads and writes the plug-in's private part of a DEVMODE, a header of little-endian words with
 * the settings record behind it. PrivatePartExtent works out how many bytes of a part count as
 * present, and PartBytes carries that extent with the address so that the readers can check
 * against it. InitPrivateDevmode writes the header words that IsCurrentPrivateDevmode compares.
 * The writers take a bare address, so the caller must supply room for a whole part.
 */
#include "driver-shared/private_devmode.h"

#include <algorithm>
#include <cstring>

#include "settings/defaults/default_record.h"
#include "settings/record/byte_order.h"
#include "settings/schema/schema_signature.h"

namespace plugin {

namespace {

void StoreWord(std::uint8_t* part, std::uint32_t offset, std::uint32_t value) {
    settings::StoreLittleEndian32(part + offset, value);
}

}  // namespace

std::optional<std::uint32_t> LoadPartWord(PartBytes part, std::uint64_t offset) {
    // The offset is compared first so that the subtraction cannot wrap. With an extent of 10,
    // offset 6 leaves 4 bytes and loads, while offset 7 leaves 3 and gives nothing.
    if (part.data == nullptr || offset > part.extent || part.extent - offset < 4) return std::nullopt;
    return settings::LoadLittleEndian32(part.data + offset);
}

std::uint64_t PrivatePartExtent(const DEVMODEW* publicDevmode, const void* part) {
    if (part == nullptr) return 0;
    const auto address = reinterpret_cast<std::uintptr_t>(part);
    std::optional<std::uint64_t> available;
    if (publicDevmode != nullptr) {
        const auto start = reinterpret_cast<std::uintptr_t>(publicDevmode);
        const std::uint64_t end = std::uint64_t{start} + publicDevmode->dmSize + publicDevmode->dmDriverExtra;
        // Only a part inside the public DEVMODE has a known limit: with dmSize 220 and
        // dmDriverExtra 1000, a part at byte 300 has 920 bytes available.
        if (address >= start && address < end) available = end - address;
    }
    // Without a known limit, four bytes are assumed, enough for one word.
    const PartBytes header{static_cast<const std::uint8_t*>(part), available.value_or(4)};
    const std::optional<std::uint32_t> size = LoadPartWord(header, kPartSizeOffset);
    if (!size) return 0;
    // A size word of 2000 with 920 bytes available gives 920.
    return available ? std::min<std::uint64_t>(*size, *available) : *size;
}

bool IsCurrentPrivateDevmode(PartBytes part) {
    // Must come before the loads below: they are dereferenced directly, so they need the header
    // within the extent and an address that is not null.
    if (part.extent < kPrivateDevmodeSize) return false;
    return *LoadPartWord(part, kPartSizeOffset) >= kPrivateDevmodeSize &&
           *LoadPartWord(part, kPartSignatureOffset) == kPrivateDevmodeSignature &&
           *LoadPartWord(part, kPartVersionOffset) == settings::SchemaSignature() &&
           *LoadPartWord(part, kPartExtensionTagOffset) == static_cast<std::uint32_t>(kPrivateDevmodeExtensionTag) &&
           *LoadPartWord(part, kPartExtensionLengthOffset) == static_cast<std::uint32_t>(kPrivateDevmodeExtensionLength);
}

void InitPrivateDevmode(void* part) {
    if (part == nullptr) return;
    auto* bytes = static_cast<std::uint8_t*>(part);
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
    // With any other tag the record is at the fixed legacy offset, and the length word is not
    // read.
    if (*tag != static_cast<std::uint32_t>(kPrivateDevmodeExtensionTag)) return kLegacyPartRecordOffset;
    const std::optional<std::uint32_t> length = LoadPartWord(part, kPartExtensionLengthOffset);
    if (!length) return std::nullopt;
    // The length is a signed word of the part; a negative one would put the
    // record before the header.
    const auto signedLength = static_cast<std::int32_t>(*length);
    if (signedLength < 0) return std::nullopt;
    // The length counts from the tag word, not from the start of the part. The result is not
    // compared with the extent, which is left to the caller.
    return std::uint64_t{kPartExtensionTagOffset} + static_cast<std::uint64_t>(signedLength);
}

bool ReadPartRecord(PartBytes part, settings::CoreData& record) {
    // On false the caller's record is left as it was.
    if (part.data == nullptr || part.extent < kPrivateDevmodeSize) return false;
    std::memcpy(record.Bytes(), part.data + kPartRecordOffset, settings::kCoreDataSize);
    return true;
}

void WritePartRecord(void* part, const settings::CoreData& record) {
    std::memcpy(static_cast<std::uint8_t*>(part) + kPartRecordOffset, record.Bytes(), settings::kCoreDataSize);
}

}  // namespace plugin
