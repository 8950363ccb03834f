/*
 * Holds the fixed table that links a tray id to its index in each tray option, and the look-ups
 * that go from an option index back to the id. They all run through one scan of the rows; the
 * named helpers just fix the column.
 */
#include "settings/paper/tray_index_map.h"

namespace settings {

// tray id, InputSlot, PIFrontCoverTray, PIBackCoverTray, page-exception tray,
// HeaderPage, FrontCoverTray, BackCoverTray, Tab1Tray, Tab2Tray, PerfectBindTray
const std::array<TrayIndexRow, kTrayIdCount> kTrayIndexMap{{
    {0, 0, 6, 6, 0, 1, 13, 13, 11, 11, 18},      // Auto
    {1, 1, 6, 6, 1, 2, 1, 1, 0, 0, 0},           // Tray1
    {2, 2, 6, 6, 2, 3, 2, 2, 1, 1, 1},           // Tray2
    {3, 3, 6, 6, 3, 4, 3, 3, 2, 2, 2},           // Tray3
    {4, 4, 6, 6, 4, 5, 4, 4, 3, 3, 3},           // Tray4
    {5, 5, 6, 6, 5, 6, 5, 5, 4, 4, 4},           // Tray5
    {6, 6, 6, 6, 6, 7, 6, 6, 5, 5, 5},           // Tray6
    {7, 7, 6, 6, 7, 8, 7, 7, 6, 6, 6},           // Tray7
    {8, 8, 6, 6, 8, 9, 8, 8, 7, 7, 7},           // Tray8
    {9, 9, 6, 6, 9, 10, 9, 9, 8, 8, 8},          // Tray9
    {10, 10, 6, 6, 10, 11, 10, 10, 9, 9, 9},     // Tray10
    {11, 11, 6, 6, 11, 12, 11, 11, 10, 10, 10},  // Tray11
    {12, 12, 6, 6, 12, 13, 12, 12, 11, 11, 11},  // RollFeeder
    {13, 13, 1, 1, 13, 14, 13, 13, 11, 11, 12},  // PITray1
    {14, 13, 2, 2, 14, 14, 13, 13, 11, 11, 13},  // PITray2
    {15, 13, 3, 3, 15, 14, 13, 13, 11, 11, 14},  // PFUTray1
    {16, 13, 4, 4, 16, 14, 13, 13, 11, 11, 15},  // PFUTray2
    {17, 13, 5, 5, 17, 14, 13, 13, 11, 11, 16},  // PFUTray3
    {18, 13, 6, 6, 18, 14, 13, 13, 11, 11, 17},  // PBTray
}};

// The scan stops at the first match, so order decides between trays that share an index:
// HeaderPage 14 stands in rows 13 to 18 and gives 13, while FrontCoverTray 13 already matches row
// 0 and gives Auto.
std::int32_t TrayIdFromOptionIndex(TrayColumn column, std::int32_t index) {
    const auto at = static_cast<std::size_t>(column);
    for (const TrayIndexRow& row : kTrayIndexMap) {
        if (row[at] == index) return row[static_cast<std::size_t>(TrayColumn::TrayId)];
    }
    // Reached for HeaderPage 0, for example, since that column starts at 1.
    return kNoTrayId;
}

// This column repeats the tray id, so 0 to 18 come back unchanged and anything else gives 19.
std::int32_t TrayIdFromPageTray(std::int32_t pageTray) {
    return TrayIdFromOptionIndex(TrayColumn::PageExceptionTray, pageTray);
}

// Index 0 gives tray 1 and 17 gives tray 18, but 18 gives 0, the Auto row.
std::int32_t TrayIdFromPerfectBindTray(std::int32_t perfectBindTray) {
    return TrayIdFromOptionIndex(TrayColumn::PerfectBindTray, perfectBindTray);
}

}  // namespace settings
