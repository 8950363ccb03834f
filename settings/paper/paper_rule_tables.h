// The paper rule tables: for each feature that limits the sheet (a
// PaperFeature code, 0 to 32), which papers it refuses outright or in one
// feed direction.
//
// A table is a constant array of rows ended by a row of class 0. A row names
// a paper class (the targetCode of a standard paper, 37 for a custom sheet or
// a paper without a row) and its rule: 0 refused, 1 refused when fed long
// edge first, 2 refused when fed short edge first. A class has at most one
// row; a class without one is allowed. A row of class 37 ignores its rule and
// allows the custom sheet whose size lies within its bounds (1/1000 mm, the
// first dimension being the edge that leads into the device); every custom
// row here has all bounds 0.
#pragma once

#include <cstdint>

namespace settings {

using PaperFeature = std::int32_t;

namespace paper_feature {
inline constexpr PaperFeature kOffsetOutput = 0;
inline constexpr PaperFeature kZFolding = 1;
inline constexpr PaperFeature kMultiLetterFolding = 2;
inline constexpr PaperFeature kMultiCenterFolding = 3;
inline constexpr PaperFeature kMultiCenterFoldingCreased = 4;
inline constexpr PaperFeature kStitching = 5;
inline constexpr PaperFeature kOneStaple = 6;
inline constexpr PaperFeature kTwoStaples = 7;
inline constexpr PaperFeature kTwoHolePunch = 8;
inline constexpr PaperFeature kStapledZFolding = 9;
inline constexpr PaperFeature kThreeHolePunch = 10;
inline constexpr PaperFeature kFourHolePunch = 11;
inline constexpr PaperFeature kStreamPunch = 12;
inline constexpr PaperFeature kBindingSuggestion = 13;
inline constexpr PaperFeature kOffCenterPrintPosition = 14;
inline constexpr PaperFeature kRingBindingFirstInside = 15;
inline constexpr PaperFeature kRingBindingFirstOutside = 16;
inline constexpr PaperFeature kRingBindingLastInside = 17;
inline constexpr PaperFeature kRingBindingLastOutside = 18;
inline constexpr PaperFeature kCenterFolding = 19;
inline constexpr PaperFeature kLetterFolding = 20;
inline constexpr PaperFeature kZigZagFolding = 21;
inline constexpr PaperFeature kDoubleParallelFolding = 22;
inline constexpr PaperFeature kGateFolding = 23;
inline constexpr PaperFeature kPerfectBinding = 24;
inline constexpr PaperFeature kStackerOutput = 25;
inline constexpr PaperFeature kMultiFolderOutput = 26;
inline constexpr PaperFeature kSlitting = 27;
inline constexpr PaperFeature kCreasing = 28;
inline constexpr PaperFeature kFourPositionStitching = 29;
inline constexpr PaperFeature kFourPositionStitchingSlit = 30;
inline constexpr PaperFeature kAutoTrayFeed = 31;
inline constexpr PaperFeature kRollFeederFeed = 32;
}  // namespace paper_feature

inline constexpr std::int32_t kCustomPaperClass = 37;

enum PaperRule : std::int32_t {
    kPaperRefused = 0,
    kPaperRefusedLongEdgeFirst = 1,
    kPaperRefusedShortEdgeFirst = 2,
};

struct PaperRuleRow {
    std::int32_t paperClass;  // 0 ends the table
    std::int32_t rule;
    std::uint32_t minFirst;
    std::uint32_t minSecond;
    std::uint32_t maxFirst;
    std::uint32_t maxSecond;
};

static_assert(sizeof(PaperRuleRow) == 24);

class InstallableOptions;

// The first row of the feature's table, never null. The installed units
// choose among the tables of features 0, 3, 4, 5, 8, 10, 11 and 25; without
// installed options every unit counts as absent. A code outside 0 to 32
// gets the empty table.
const PaperRuleRow* PaperRuleTable(const InstallableOptions* installed, PaperFeature code);

// The row of a paper class in a table, or null when the class is not listed.
const PaperRuleRow* FindPaperRuleRow(const PaperRuleRow* table, std::int32_t paperClass);

}  // namespace settings
