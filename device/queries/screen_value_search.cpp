/*
 * Matches the screen numbers a device reports to the settings' value indices. Frequencies and
 * angles arrive in thousandths and go to the entry whose keyword is numerically nearest; the
 * screening comes from a fixed choice by method and detail.
 */
#include "device/queries/screen_value_search.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "settings/record/enum_tables.h"
#include "settings/record/enum_values.h"

namespace device {
namespace {

namespace values = settings::values;

// The option keyword of each value read as a number; the index of the
// nearest, the first of equals.
std::int32_t NearestKeyword(const settings::EnumTable& table, double wanted) {
    std::int32_t best = 0;
    // Any finite distance beats infinity, so the first numeric keyword is always taken. If no
    // keyword is numeric, the result is index 0.
    double bestDistance = INFINITY;
    for (std::uint32_t index = 0; index < table.valueCount; ++index) {
        const char* keyword = table.entries[index].ppdOption;
        double number = 0;
        // from_chars needs only a leading number and ignores what follows it. Entries without one
        // are skipped but still count in the index.
        if (keyword == nullptr || std::from_chars(keyword, keyword + std::strlen(keyword), number).ec != std::errc()) {
            continue;
        }
        const double distance = std::fabs(number - wanted);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<std::int32_t>(index);
        }
    }
    return best;
}

}  // namespace

std::int32_t NearestScreenFrequency(std::int32_t thousandthsLpi) {
    // Integer division drops the fraction before the search, so 133900 is looked up as 133. The
    // angle search keeps its fraction: 22500 is looked up as 22.5.
    return NearestKeyword(settings::kScreenFreqValues, static_cast<double>(thousandthsLpi / 1000));
}

std::int32_t NearestScreenAngle(std::int32_t thousandthsDegree) {
    return NearestKeyword(settings::kScreenAngleValues, thousandthsDegree / 1000.0);
}

std::optional<std::int32_t> ScreeningFromDevice(std::int32_t method, std::optional<std::int32_t> detail) {
    if (method == 2) return values::Screening::kDot;
    // Only method 3 needs the detail; with it missing, or with any other method, there is no
    // result and the caller keeps its value.
    if (method != 3 || !detail) return std::nullopt;
    switch (*detail) {
    case 2: return values::Screening::kText;
    case 3: return values::Screening::kPhoto;
    case 4: return values::Screening::kTextPhoto;
    default: return std::nullopt;
    }
}

}  // namespace device
