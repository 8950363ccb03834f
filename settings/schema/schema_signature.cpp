#include "settings/schema/schema_signature.h"

#include <atomic>
#include <string>

#include "settings/schema/driver_version.h"
#include "settings/util/critical_section_once.h"
#include "settings/util/hex.h"

namespace settings {

namespace {

constexpr std::uint32_t kSignatureCrcStart = 0xFFFFFFFF;

CRITICAL_SECTION gSignatureSection;
volatile LONG gSignatureSectionState = 0;
std::atomic<bool> gSignatureComputed{false};
std::uint32_t gSignature = 0;

CRITICAL_SECTION& SignatureSection() { return InitCriticalSectionOnce(gSignatureSection, gSignatureSectionState); }

// Creates the critical section when the library is loaded and deletes it
// when it is unloaded. A static initialiser of another unit that asks for the
// signature earlier still finds the section, through SignatureSection.
struct SignatureSectionLifetime {
    SignatureSectionLifetime() { SignatureSection(); }
    ~SignatureSectionLifetime() {
        DeleteCriticalSection(&gSignatureSection);
        gSignatureSectionState = 0;
    }
} gSignatureSectionLifetime;

// The feed of FeedSchema over a running CRC.
struct SchemaCrc {
    Crc32Accumulator crc;

    void UpdateInteger(std::uint64_t value) { crc.UpdateInteger(value); }
    void UpdateName(const char* name) { crc.UpdateName(name); }
    void UpdateEnumTable(const EnumTable& table) { settings::UpdateEnumTable(crc, table); }
};

}  // namespace

void UpdateEnumTable(Crc32Accumulator& crc, const EnumTable& table) {
    crc.UpdateInteger(table.valueCount);
    for (std::uint32_t i = 0; i < table.valueCount; ++i) crc.UpdateName(table.entries[i].valueName);
}

std::uint32_t ComputeSchemaSignature(std::span<const FieldInfo> fields) {
    SchemaCrc feed{Crc32Accumulator{kSignatureCrcStart}};
    FeedSchema(feed, fields);
    return feed.crc.state;
}

std::uint32_t SchemaSignature() {
    if (gSignatureComputed.load(std::memory_order_acquire)) return gSignature;
    CRITICAL_SECTION& section = SignatureSection();
    EnterCriticalSection(&section);
    if (!gSignatureComputed.load(std::memory_order_relaxed)) {
        gSignature = ComputeSchemaSignature(kCoreDataFields);
        gSignatureComputed.store(true, std::memory_order_release);
    }
    LeaveCriticalSection(&section);
    return gSignature;
}

std::string CoreDataVersionText() { return std::string(kDriverVersionText) + ":0x" + IntegerToHex(SchemaSignature()); }

}  // namespace settings
