// Private parts written under an older schema, with the description of
// that schema, for the migration tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "driver-shared/devmode/private_devmode.h"
#include "settings/record/byte_order.h"
#include "settings/record/core_data.h"
#include "settings/util/base64.h"
#include "settings/util/hex.h"

namespace driver_test {

inline constexpr std::uint32_t kOldSignature = 0x00C0FFEE;

// An old record of four fields, Orientation "land", PageSize "a3",
// NUpCount "2" and a field the current schema does not know, and its
// description.
struct OldSchemaRecord {
    std::vector<std::uint8_t> bytes;
    std::string description;  // Base64, as stored
};

inline OldSchemaRecord MakeOldSchemaRecord() {
    OldSchemaRecord old;
    old.bytes.assign(settings::kCoreDataHeaderSize, 0);
    const std::string text = "1 " + settings::IntegerToHex(kOldSignature) +
                             " 13 orientation:1:1:9:0:S:port:land "
                             "pagesize:1:1:10:0:S:a3:a4 nupcount:1:1:11:0:S:1:2 retiredoption:1:1:12:0:S:off:on ";
    old.bytes.insert(old.bytes.end(), {1, 0, 1, 1});
    old.description = settings::Base64EncodeString(text);
    return old;
}

enum class PartLayout { Extended, Older };

// A private part of the old version holding the old record: with the
// extension header, or in the older layout with the record at offset 16.
inline std::vector<std::uint8_t> OldPart(const OldSchemaRecord& old, PartLayout layout,
                                         std::uint32_t signature = driver_shared::kPrivateDevmodeSignature) {
    const std::uint32_t recordOffset =
        layout == PartLayout::Extended ? driver_shared::kPartRecordOffset : driver_shared::kLegacyPartRecordOffset;
    std::vector<std::uint8_t> part(recordOffset, 0);
    part.insert(part.end(), old.bytes.begin(), old.bytes.end());
    settings::StoreLittleEndian32(part.data(), static_cast<std::uint32_t>(part.size()));
    settings::StoreLittleEndian32(part.data() + 4, signature);
    settings::StoreLittleEndian32(part.data() + 8, kOldSignature);
    if (layout == PartLayout::Extended) {
        settings::StoreLittleEndian32(part.data() + 12, 0xFFFFFFFF);
        settings::StoreLittleEndian32(part.data() + 16, 11);
    }
    return part;
}

}  // namespace driver_test
