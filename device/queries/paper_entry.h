// One paper of the application's paper list (a table paper, a custom paper
// registered on the device, or a computer form): 148 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace device {

inline constexpr std::int32_t kPaperKindTable = 0;
inline constexpr std::int32_t kPaperKindDeviceCustom = 1;
inline constexpr std::int32_t kPaperKindForm = 2;

struct PaperEntry {
    std::int32_t kind = kPaperKindTable;
    std::int32_t paperId = 0;  // PageSize index, 36 the custom size
    std::int32_t length = 0;   // height, 1/1000 mm
    std::int32_t width = 0;    // 1/1000 mm
    char name[128] = {};       // UTF-8, terminated
    std::int32_t windowsPaperCode = 0;
};

static_assert(sizeof(PaperEntry) == 148);
static_assert(offsetof(PaperEntry, name) == 16 && offsetof(PaperEntry, windowsPaperCode) == 144);

}  // namespace device
