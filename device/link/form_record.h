// One job of the device's stored-forms archive.
#pragma once

#include <cstdint>
#include <string>

namespace device {

struct FormRecord {
    std::uint32_t jobId = 0;
    std::u16string name;
    std::u16string pageSize;  // empty when the device gives none
    std::uint8_t highResolution = 1;  // 0 for a 600-dpi job, else 1200 dpi
    std::uint32_t pageCount = 0;

    friend bool operator==(const FormRecord&, const FormRecord&) = default;
};

}  // namespace device
