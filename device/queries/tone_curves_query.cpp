// The names of the device's tone curves.
#include <vector>

#include "device/link/device_link.h"
#include "device/queries/device_objects.h"
#include "device/queries/table_rows.h"
#include "device/queries/tone_curve_name.h"
#include "settings/util/text.h"

namespace device {
namespace {

constexpr int kToneCurveRows = 256;

}  // namespace

bool DeviceLink::QueryToneCurves(std::vector<ToneCurveName>& list) {
    // An unreachable device leaves the caller's list as it was, because the list is cleared only
    // after this check.
    if (!CheckReachable()) return false;
    list.clear();
    std::vector<SnmpRequestItem> items;
    SnmpResultList results;
    AddRowItems(items, kToneCurveNamePrefix, 1, kToneCurveRows, kToneCurveLength);
    QueryObjects(items, results);
    for (int row = 1; row <= kToneCurveRows; ++row) {
        const std::string name = RowText(results, kToneCurveNamePrefix, row, kToneCurveLength);
        // Skipped rows leave no gap: if only rows 1 and 3 have names, they become entries 0 and 1,
        // so an index does not give the row.
        if (name.empty()) continue;
        ToneCurveName curve;
        settings::CopyUtf8Bounded(curve.name, name.c_str(), sizeof curve.name);
        list.push_back(curve);
    }
    // True even when no row had a name.
    return true;
}

}  // namespace device
