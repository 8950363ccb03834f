#include "settings/localisation/media_weight_rows.h"

namespace settings {

namespace {

// The "No Setting" texts of the units follow one another; the other classes
// lie in one block of ten rows per unit.
constexpr std::int64_t kFirstNoSettingRow = 206;
constexpr std::int64_t kFirstClassBlockRow = 876;
constexpr std::int32_t kClassesPerBlock = kWeightClassCount - 1;

// The class of a media-weight row, or -1.
std::int32_t WeightClassOfRow(std::int64_t row) {
    if (row >= kFirstNoSettingRow && row < kFirstNoSettingRow + kWeightUnitCount) return 0;
    const std::int64_t blockEnd = kFirstClassBlockRow + std::int64_t{kClassesPerBlock} * kWeightUnitCount;
    if (row >= kFirstClassBlockRow && row < blockEnd) {
        return 1 + static_cast<std::int32_t>((row - kFirstClassBlockRow) % kClassesPerBlock);
    }
    return -1;
}

}  // namespace

std::int64_t WeightTextRow(std::int32_t weightClass, std::int32_t unit) {
    if (weightClass < 0 || weightClass >= kWeightClassCount || unit < 0 || unit >= kWeightUnitCount) return -1;
    if (weightClass == 0) return kFirstNoSettingRow + unit;
    return kFirstClassBlockRow + std::int64_t{kClassesPerBlock} * unit + (weightClass - 1);
}

std::int64_t MediaWeightRowForUnit(std::int64_t row, std::int32_t unit) {
    if (unit < 0 || unit >= kWeightUnitCount) unit = 0;
    const std::int32_t weightClass = WeightClassOfRow(row);
    return weightClass >= 0 ? WeightTextRow(weightClass, unit) : -1;
}

}  // namespace settings
