/*
 * Turns catalogue media indices into the bytes kept in a page entry, and empties an entry's paper.
 * Clearing passes -1 through the same range check as setting, so both leave the same none markers.
 */
#include "rules/page_entries/page_entry_paper.h"

#include "settings/record/enum_values.h"

namespace values = settings::values;

namespace rules {

namespace {

// The none markers of the four media bytes.
static_assert(values::MediaTypeAuto::kCount == 10 && values::MediaWeightAuto::kCount == 11 &&
              values::MediaColorAuto::kCount == 7 && values::MediaPrepunchedAuto::kCount == 2);

// The check sees all 32 bits before the cast: 258 as a media type gives 10, the none marker, where
// a bare cast would give 2, a valid index.
std::uint8_t MediaIndex(std::int32_t index, std::int32_t count) {
    return static_cast<std::uint8_t>(index >= 0 && index < count ? index : count);
}

}  // namespace

void SetPaperMedia(settings::PageSetting& entry, std::int32_t type, std::int32_t weight, std::int32_t color,
                   std::int32_t prepunched) noexcept {
    entry.mediaType = MediaIndex(type, values::MediaTypeAuto::kCount);
    entry.mediaWeight = MediaIndex(weight, values::MediaWeightAuto::kCount);
    entry.mediaColor = MediaIndex(color, values::MediaColorAuto::kCount);
    entry.mediaPrepunched = MediaIndex(prepunched, values::MediaPrepunchedAuto::kCount);
}

void ClearPaperName(settings::PageSetting& entry) {
    entry.paperName.clear();
    SetPaperMedia(entry, -1, -1, -1, -1);
}

}  // namespace rules
