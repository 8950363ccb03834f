// The screening defaults of the device's two screen sets.
#include <optional>
#include <string>
#include <vector>

#include "device/link/device_link.h"
#include "device/queries/device_objects.h"
#include "device/queries/device_value_maps.h"
#include "device/queries/screen_value_search.h"
#include "device/queries/table_rows.h"
#include "settings/lists/screen_defaults.h"
#include "settings/util/text.h"

namespace device {
namespace {

constexpr int kScreenSets = 2;
constexpr std::int32_t kFirstSetKind = 6;
constexpr std::int32_t kSecondSetKind = 8;
constexpr char kToneCurveOff[] = "OFF";

// An empty optional keeps "not answered" apart from a reported 0, so the caller's value is
// replaced only by a real answer.
std::optional<std::int32_t> RowInteger(const SnmpResultList& results, const char* prefix, int row) {
    std::int32_t value = 0;
    if (!FindIntegerAnswer(RowOid(prefix, row), results, value)) return std::nullopt;
    return value;
}

// The reported kind, not the row number, chooses the entry to fill, so the device may list its
// sets in either order. If both rows report the same kind, the second overwrites what the first
// gave.
void ReadScreenSet(const SnmpResultList& results, int set, settings::ScreenDefaults& defaults) {
    const std::optional<std::int32_t> kind = RowInteger(results, kScreenKindPrefix, set);
    // Without a known kind there is no entry to write to, so the whole row is ignored and its set
    // stays invalid.
    if (!kind || (*kind != kFirstSetKind && *kind != kSecondSetKind)) return;
    settings::ScreenDefaultSet& entry = *kind == kFirstSetKind ? defaults.dpi600 : defaults.dpi1200;
    entry.valid = true;
    if (const std::optional<std::int32_t> method = RowInteger(results, kScreenMethodPrefix, set)) {
        const std::optional<std::int32_t> screening =
            ScreeningFromDevice(*method, RowInteger(results, kScreenDetailPrefix, set));
        if (screening) entry.method = *screening;
    }
    if (const std::optional<std::int32_t> frequency = RowInteger(results, kScreenFrequencyPrefix, set)) {
        // The nearest search yields an index for any number, so frequency and angle need no
        // unknown case, unlike the dot code.
        entry.frequency = NearestScreenFrequency(*frequency);
    }
    if (const std::optional<std::int32_t> code = RowInteger(results, kScreenDotPrefix, set)) {
        if (const std::optional<std::int32_t> dot = ScreenDotFromDevice(*code)) entry.dot = *dot;
    }
    if (const std::optional<std::int32_t> angle = RowInteger(results, kScreenAnglePrefix, set)) {
        entry.angle = NearestScreenAngle(*angle);
    }
    std::string toneCurve;
    // An answered but empty tone curve means that none is set and is stored as "OFF"; an
    // unanswered one keeps the caller's text.
    if (FindTextAnswer(RowOid(kScreenToneCurvePrefix, set), results, kToneCurveLength, toneCurve)) {
        settings::CopyUtf8Bounded(entry.toneCurve, toneCurve.empty() ? kToneCurveOff : toneCurve.c_str(),
                                  sizeof entry.toneCurve);
    }
}

}  // namespace

bool DeviceLink::QueryScreenDefaults(settings::ScreenDefaults& defaults) {
    if (!CheckReachable()) return false;
    // The flags are cleared only once the device is known to be reachable, so an unreachable one
    // leaves the defaults wholly untouched. After this point a set counts as valid only if its row
    // was read in this call.
    defaults.dpi600.valid = false;
    defaults.dpi1200.valid = false;
    std::vector<SnmpRequestItem> items;
    // Both sets are asked in one query of 14 items, six integers and one text for each.
    for (int set = 1; set <= kScreenSets; ++set) {
        for (const char* prefix : {kScreenKindPrefix, kScreenMethodPrefix, kScreenDetailPrefix, kScreenFrequencyPrefix,
                                   kScreenDotPrefix, kScreenAnglePrefix}) {
            items.emplace_back(RowOid(prefix, set), kIntegerLength);
        }
        items.emplace_back(RowOid(kScreenToneCurvePrefix, set), kToneCurveLength);
    }
    SnmpResultList results;
    // The outcome is judged by the valid flags, not by this call's return value, so one answered
    // set is enough for success.
    QueryObjects(items, results);
    for (int set = 1; set <= kScreenSets; ++set) ReadScreenSet(results, set, defaults);
    return defaults.dpi600.valid || defaults.dpi1200.valid;
}

}  // namespace device
