// One job of the device's stored-forms archive, as the device link reads
// it and the form choices of the settings pages show it.
#pragma once

#include <cstdint>
#include <string>

namespace device {

struct FormRecord {
    std::uint32_t jobId = 0;
    std::u16string name;
    std::u16string pageSize;          // empty when the device gives none
    std::uint8_t highResolution = 1;  // 0 for a 600-dpi job, else 1200 dpi
    std::uint32_t pageCount = 0;

    // Whether any field differs (names and page sizes character by
    // character): a choice item showing this record is then stale.
    bool Differs(const FormRecord& other) const { return !(*this == other); }

    friend bool operator==(const FormRecord&, const FormRecord&) = default;
};

}  // namespace device
