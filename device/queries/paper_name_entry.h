// One named paper of the device's paper catalogue. Its 108 bytes are the
// record format of the configuration value "LastPaperNames".
#pragma once

#include <cstddef>
#include <cstdint>

namespace device {

struct PaperNameEntry {
    std::uint16_t paperNumber = 0;  // low 16 bits of the device's paper number
    char name[89] = {};             // UTF-8, terminated
    std::uint8_t userFlag = 0;      // 0 from the device; the application carries its own over
    std::int32_t type = 0;          // MediaType index, 0 when unanswered or unknown
    std::int32_t weight = 0;        // MediaWeight index, likewise
    std::int32_t color = 0;         // MediaColor index, likewise
    std::int32_t prepunched = 0;    // 0 or 1
};

static_assert(sizeof(PaperNameEntry) == 108);
static_assert(offsetof(PaperNameEntry, name) == 2 && offsetof(PaperNameEntry, userFlag) == 91 &&
              offsetof(PaperNameEntry, type) == 92 && offsetof(PaperNameEntry, prepunched) == 104);

}  // namespace device
