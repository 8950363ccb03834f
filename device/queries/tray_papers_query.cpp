/*
 * Reads the tray table in two rounds of SNMP requests and fills one entry per tray. The first
 * round asks for the media columns, and ReadMedia both stores the answers and passes them to the
 * application's handlers. The second round asks for sizes, custom size names and tray names, which
 * go into the table alone. The same item and result lists serve both rounds, so they are emptied
 * in between.
 */
#include "device/queries/tray_papers_query.h"

#include <array>
#include <string>
#include <vector>

#include "device/link/device_link.h"
#include "device/queries/device_objects.h"

namespace device {
namespace {

using MediaHandler = void (DeviceQueryApplication::*)(int, std::int32_t, int);

// Describes how one media column is handled: its column in the device's table, the mapping from
// device code to settings value, the value that means none, the two entry fields to fill and the
// handler to call. ReadMedia and the request loop both walk these rows, so a further column needs
// only a further row.
struct MediaColumn {
    int column;
    std::int32_t (*map)(std::int32_t);
    std::int32_t none;
    std::int32_t DeviceTrayInfo::*known;
    std::int32_t DeviceTrayInfo::*value;
    MediaHandler handler;
};

constexpr std::array<MediaColumn, 4> kMediaColumns = {{
    {kTrayMediaTypeColumn, MediaTypeFromDevice, kMediaTypeNone, &DeviceTrayInfo::typeKnown, &DeviceTrayInfo::type,
     &DeviceQueryApplication::UserSetMediaType},
    {kTrayMediaWeightColumn, MediaWeightFromDevice, kMediaWeightNone, &DeviceTrayInfo::weightKnown,
     &DeviceTrayInfo::weight, &DeviceQueryApplication::UserSetMediaWeight},
    {kTrayMediaColorColumn, MediaColorFromDevice, kMediaColorNone, &DeviceTrayInfo::colorKnown, &DeviceTrayInfo::color,
     &DeviceQueryApplication::UserSetMediaColor},
    {kTrayPrepunchedColumn, PrepunchedFromDevice, kPrepunchedNone, &DeviceTrayInfo::prepunchedKnown,
     &DeviceTrayInfo::prepunched, &DeviceQueryApplication::UserSetMediaPrepunched},
}};

std::string TrayOid(int column, int tray) {
    return JoinOid(kTrayTablePrefix + std::to_string(column) + ".", std::to_string(tray));
}

bool ReadMedia(DeviceQueryApplication& application, const SnmpResultList& results, DeviceTrayTable& table) {
    bool answered = false;
    for (const MediaColumn& media : kMediaColumns) {
        for (int tray = 1; tray <= kDeviceTrayCount; ++tray) {
            std::int32_t code = 0;
            // A missing answer leaves the entry's fields for this column untouched.
            if (!FindIntegerAnswer(TrayOid(media.column, tray), results, code)) continue;
            answered = true;
            // Trays count from 1 on the device and from 0 in the table, so tray 1 is entry 0.
            DeviceTrayInfo& entry = table[tray - 1];
            const std::int32_t value = media.map(code);
            entry.*media.known = 1;
            entry.*media.value = value;
            // The handler runs at once, before sizes are even requested. A weight answered for
            // tray 2 that maps to a real value ends in UserSetMediaWeight with tray 2, that value
            // and the from-device scope.
            if (value != media.none) (application.*media.handler)(tray, value, kChangeScopeFromDevice);
        }
    }
    return answered;
}

bool ReadSizesAndNames(const SnmpResultList& results, DeviceTrayTable& table) {
    bool answered = false;
    for (int tray = 1; tray <= kDeviceTrayCount; ++tray) {
        DeviceTrayInfo& entry = table[tray - 1];
        std::int32_t code = 0;
        const bool sized = FindIntegerAnswer(TrayOid(kTrayPaperSizeColumn, tray), results, code);
        entry.sizeKnown = sized ? 1 : 0;
        // Without an answer the size counts as custom, so the custom name is still looked up
        // below.
        entry.size = sized ? PaperCodeFromDevice(code) : kCustomPaperCode;
        answered |= sized;
        std::string name;
        // A custom name counts only for a custom size, and an empty one is treated as not
        // answered.
        if (entry.size == kCustomPaperCode &&
            FindTextAnswer(TrayOid(kTrayCustomSizeNameColumn, tray), results, kNameLength, name) && !name.empty()) {
            entry.customNameKnown = 1;
            entry.customName = name;
            answered = true;
        }
    }
    for (int tray = 1; tray <= kDeviceTrayCount; ++tray) {
        std::string name;
        if (!FindTextAnswer(TrayOid(kTrayNameColumn, tray), results, kNameLength, name)) continue;
        table[tray - 1].trayNameKnown = 1;
        table[tray - 1].trayName = name;
        answered = true;
    }
    return answered;
}

}  // namespace

bool QueryTrayPapers(DeviceQueryApplication* application, DeviceTrayTable* table) {
    if (application == nullptr || table == nullptr) return false;
    DeviceLink& link = application->Link();
    if (!link.CheckReachable()) return false;

    std::vector<SnmpRequestItem> items;
    SnmpResultList results;
    for (const MediaColumn& media : kMediaColumns) {
        for (int tray = 1; tray <= kDeviceTrayCount; ++tray)
            items.emplace_back(TrayOid(media.column, tray), kIntegerLength);
    }
    link.QueryObjects(items, results);
    bool answered = ReadMedia(*application, results, *table);

    items.clear();
    results.clear();
    for (int tray = 1; tray <= kDeviceTrayCount; ++tray) {
        items.emplace_back(TrayOid(kTrayPaperSizeColumn, tray), kIntegerLength);
        items.emplace_back(TrayOid(kTrayCustomSizeNameColumn, tray), kNameLength);
    }
    for (int tray = 1; tray <= kDeviceTrayCount; ++tray)
        items.emplace_back(TrayOid(kTrayNameColumn, tray), kNameLength);
    link.QueryObjects(items, results);
    // The |= runs the second reading whatever the first one found; a short-circuiting || would
    // skip it once a media value had been answered.
    answered |= ReadSizesAndNames(results, *table);
    return answered;
}

}  // namespace device
