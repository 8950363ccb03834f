// What the Paper page's tray list shows, without the toolkit: which trays
// have a row for the installed paper sources, how tall the list is for its
// rows, the order that keeps the Auto row first, whether the paper name the
// device reported for a tray still describes it, and a weight text without
// the weight unit it repeats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/queries/device_tray_table.h"
#include "settings/paper/tray_media.h"
#include "settings/record/installable_options.h"

namespace kestrum {

// The trays of the list, numbered like InputSlot: 0 Auto, 1 to 11 Tray1 to
// Tray11, 12 the roll feeder.
inline constexpr std::int32_t kAutoTray = 0;
inline constexpr std::int32_t kTrayCount = 0
#define TRAY(name) +1
#include "settings/paper/trays.def"
    ;
static_assert(kTrayCount == device::kDeviceTrayCount + 1, "every tray but Auto has a device record");

// The rows are at most this many before the list scrolls.
inline constexpr int kMostShownTrayRows = 6;
// What the list adds to its rows and header: its border.
inline constexpr int kTrayListFrame = 8;

// The trays the installed paper sources provide, in ascending order.
std::vector<std::int32_t> TrayRowsFor(const settings::InstallableOptions& installed);

// The list's height for `rows` rows.
int TrayListHeight(int rowHeight, int headerHeight, int rows);

// Where the Auto row decides the order of rows x and y, whether x goes
// first as the list asks it (the list reverses the answer when sorting
// descending, so Auto stays first either way); none when neither is Auto.
std::optional<bool> AutoRowPrecedes(std::int64_t xTray, std::int64_t yTray, bool descending);

// The device's paper name belongs to the tray while each media value it
// reported is the record's too, or the record leaves that value open.
bool DevicePaperNameApplies(const device::DeviceTrayInfo& tray, const settings::TrayMedia& media);

// The weight text without its unit when it ends with it (trimmed of blanks
// then); otherwise the text as it is.
std::wstring WeightWithoutUnit(const std::wstring& weight, const std::wstring& unit);

// The text row of a tray's name in the list ("Auto", "Tray 1" ...); the
// Auto row's for a number outside the trays.
std::int64_t TrayNameRow(std::int32_t tray);

}  // namespace kestrum
