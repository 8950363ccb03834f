// The media of one tray: the indices of its four media fields.
#pragma once

#include <cstdint>

#include "settings/record/core_data.h"
#include "settings/record/enum_values.h"

namespace settings {

// A fresh value holds the value count of each of the four enumerations, one
// past their last index, which the media rules read as any value.
struct TrayMedia {
    std::int32_t mediaType = values::MediaTypeAuto::kCount;
    std::int32_t mediaWeight = values::MediaWeightAuto::kCount;
    std::int32_t mediaColor = values::MediaColorAuto::kCount;
    std::int32_t mediaPrepunched = values::MediaPrepunchedAuto::kCount;

    friend bool operator==(const TrayMedia&, const TrayMedia&) = default;
};

// The media fields of tray 1 to 11 (Tray1 to Tray11) or 12 (RollFeeder);
// any other tray, 0 among them, reads those of the Auto tray.
TrayMedia GetTrayMedia(std::int32_t tray, const CoreData& record);

}  // namespace settings
