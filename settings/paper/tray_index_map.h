// Tray ids and where each tray stands in the tray options.
//
// Tray ids: 0 Auto, 1 to 11 Tray1 to Tray11, 12 RollFeeder, 13 PITray1,
// 14 PITray2, 15 to 17 PFUTray1 to PFUTray3, 18 PBTray; 19 is the answer of
// a look-up that finds no tray. Each tray option numbers the trays its own
// way; an index equal to the option's value count means that the tray
// cannot be chosen there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace settings {

inline constexpr std::int32_t kTrayIdCount = 19;
inline constexpr std::int32_t kNoTrayId = 19;

// The columns of a row; column 0 is the tray id itself.
enum class TrayColumn : std::size_t {
    TrayId = 0,
    InputSlot,
    PIFrontCoverTray,
    PIBackCoverTray,
    PageExceptionTray,  // the tray field of a page exception, which holds the tray id
    HeaderPage,
    FrontCoverTray,
    BackCoverTray,
    Tab1Tray,
    Tab2Tray,
    PerfectBindTray,
};

inline constexpr std::size_t kTrayColumnCount = 11;

using TrayIndexRow = std::array<std::int32_t, kTrayColumnCount>;

// The 19 rows in tray-id order.
extern const std::array<TrayIndexRow, kTrayIdCount> kTrayIndexMap;

// The id of the first tray, in tray-id order, whose index in the column is
// `index`; 19 when none is.
std::int32_t TrayIdFromOptionIndex(TrayColumn column, std::int32_t index);

std::int32_t TrayIdFromPageTray(std::int32_t pageTray);
std::int32_t TrayIdFromPerfectBindTray(std::int32_t perfectBindTray);

}  // namespace settings
