/*
 * Holds the standard paper sizes and answers look-ups by paper id. A compile-time check ties ids
 * and target codes together, FindPaperSize scans for a row, and GetPaperDimensions converts that
 * row's size to the caller's unit from either its point or its micrometre columns. The two columns
 * do not always agree after conversion, so the choice of source changes the result.
 */
#include "settings/paper/paper_size_table.h"

#include <array>

#include "settings/paper/paper_units.h"
#include "settings/util/arithmetic.h"

namespace settings {

namespace {

constexpr PaperUnitSystem kNeither = PaperUnitSystem::Neither;
constexpr PaperUnitSystem kInch = PaperUnitSystem::Inch;
constexpr PaperUnitSystem kMetric = PaperUnitSystem::Metric;

// Some values differ from what their neighbours suggest, and are kept so:
// "TNA4Tab1" and "TNA4Tab2" are 841 pt high, "TNLetterTab" is 647 pt wide
// although its millimetres are those of "9x11", and "TNA4W" has no double.
constexpr std::array<PaperSizeInfo, kStandardPaperCount> kStandardPaperSizes{{
    // id, target, units, width, height, 0, widthPt, heightPt, Windows code, double, quad, 0
    {0, 1, kMetric, 297000, 420000, 0, 842, 1191, 8, 36, 36, 0},     // A3
    {1, 2, kMetric, 210000, 297000, 0, 595, 842, 9, 0, 36, 0},       // A4
    {2, 3, kMetric, 148000, 210000, 0, 420, 595, 11, 1, 0, 0},       // A5
    {3, 4, kMetric, 257000, 364000, 0, 729, 1032, 12, 36, 36, 0},    // B4
    {4, 5, kMetric, 182000, 257000, 0, 516, 729, 13, 3, 36, 0},      // B5
    {5, 6, kMetric, 250000, 353000, 0, 709, 1001, 42, 36, 36, 0},    // ISOB4
    {6, 7, kMetric, 176000, 250000, 0, 499, 709, 34, 5, 36, 0},      // ISOB5
    {19, 20, kNeither, 100000, 148000, 0, 284, 419, 43, 36, 36, 0},  // Postcard
    {7, 8, kMetric, 320000, 450000, 0, 907, 1276, 0, 36, 36, 0},     // SRA3
    {8, 9, kMetric, 225000, 320000, 0, 638, 907, 0, 7, 36, 0},       // SRA4
    {10, 11, kInch, 279400, 431800, 0, 792, 1224, 3, 36, 36, 0},     // Tabloid
    {9, 10, kInch, 304800, 457200, 0, 864, 1296, 52, 36, 36, 0},     // TabloidExtra
    {11, 12, kInch, 228600, 279400, 0, 648, 792, 44, 36, 36, 0},     // 9x11
    {12, 13, kInch, 215900, 355600, 0, 612, 1008, 5, 36, 36, 0},     // Legal
    {17, 18, kInch, 215900, 279400, 0, 612, 792, 1, 10, 36, 0},      // Letter
    {18, 19, kInch, 139700, 215900, 0, 396, 612, 6, 17, 10, 0},      // Statement
    {13, 14, kInch, 203200, 330200, 0, 576, 936, 0, 36, 36, 0},      // 8x13
    {34, 35, kNeither, 270000, 390000, 0, 765, 1105, 0, 36, 36, 0},  // 8K
    {35, 36, kNeither, 195000, 270000, 0, 553, 765, 0, 34, 36, 0},   // 16K
    {31, 32, kMetric, 222700, 297000, 0, 631, 841, 0, 36, 36, 0},    // TNA4Tab1
    {32, 33, kMetric, 225000, 297000, 0, 638, 841, 0, 36, 36, 0},    // TNA4Tab2
    {33, 34, kInch, 228600, 279400, 0, 647, 792, 0, 36, 36, 0},      // TNLetterTab
    {27, 28, kInch, 309880, 462280, 0, 878, 1310, 0, 36, 36, 0},     // TNTabloidExtraW
    {14, 15, kInch, 215900, 330200, 0, 612, 936, 14, 36, 36, 0},     // FanFoldGermanLegal
    {15, 16, kInch, 209550, 330200, 0, 594, 936, 0, 36, 36, 0},      // 825x13
    {16, 17, kInch, 206375, 336550, 0, 585, 954, 0, 36, 36, 0},      // 8125x1325
    {20, 21, kMetric, 302080, 425080, 0, 856, 1205, 0, 36, 36, 0},   // TNA3W
    {21, 22, kMetric, 215080, 302080, 0, 610, 856, 0, 36, 36, 0},    // TNA4W
    {22, 23, kMetric, 153080, 215080, 0, 434, 610, 0, 21, 20, 0},    // TNA5W
    {23, 24, kMetric, 262080, 369080, 0, 743, 1046, 0, 36, 36, 0},   // TNB4W
    {24, 25, kMetric, 187080, 262080, 0, 530, 743, 0, 23, 36, 0},    // TNB5W
    {25, 26, kMetric, 255080, 358080, 0, 722, 1015, 0, 36, 36, 0},   // TNISOB4W
    {26, 27, kMetric, 181080, 255080, 0, 513, 722, 0, 25, 36, 0},    // TNISOB5W
    {28, 29, kInch, 284480, 436880, 0, 806, 1238, 0, 36, 36, 0},     // TNTabloidW
    {29, 30, kInch, 220980, 284480, 0, 626, 806, 0, 28, 36, 0},      // TNLetterW
    {30, 31, kInch, 144780, 220980, 0, 410, 626, 0, 29, 28, 0},      // TNStatementW
}};

// Proves that the table is complete: 36 rows whose ids all lie in 0 to 35 without a repeat must
// use each id exactly once. The rows may therefore be reordered freely as far as this check goes,
// though their order still settles ties in the size search.
constexpr bool EveryIdOnceWithItsTargetCode() {
    std::array<bool, kStandardPaperCount> seen{};
    for (const PaperSizeInfo& row : kStandardPaperSizes) {
        // The range tests come first because the id is then used as an index into `seen`.
        if (row.id < 0 || row.id >= kStandardPaperCount || seen[row.id]) return false;
        // Target codes are thereby unique too, so a search by target code can match one row at
        // most.
        if (row.targetCode != row.id + 1) return false;
        seen[row.id] = true;
    }
    return true;
}
static_assert(EveryIdOnceWithItsTargetCode());

}  // namespace

// A view of the constant table, not a copy; it stays valid for the whole run.
std::span<const PaperSizeInfo, kStandardPaperCount> StandardPaperSizes() { return kStandardPaperSizes; }

// The id cannot serve as an index, since the rows are not in id order: Postcard, id 19, is the
// eighth row. Negative and too large ids simply match nothing.
const PaperSizeInfo* FindPaperSize(std::int32_t paperId) {
    if (paperId == kCustomPaperId) return nullptr;
    for (const PaperSizeInfo& row : kStandardPaperSizes) {
        if (row.id == paperId) return &row;
    }
    return nullptr;
}

// The source matters even for common papers. In 1/1000 mm, A4 from points is 25400 x 595 / 72 =
// 209902.78, cut to 209902, and 297038 high, while its micrometre columns hold 210000 and 297000.
void GetPaperDimensions(std::int32_t paperId, std::uint32_t unitsPerMillimetre, std::int32_t source,
                        PaperDimensions& size) {
    const PaperSizeInfo* row = FindPaperSize(paperId);
    // The caller gets no sign of a missing row, so `size` should hold a meaningful value before
    // the call.
    if (row == nullptr) return;
    // With source 2, A3 has Windows code 8 and takes its micrometre size, while SRA3 has code 0
    // and takes its point size.
    const bool fromPoints = source == kDimensionsFromPoints ||
                            (source == kDimensionsFromPointsUnlessWindowsPaper && row->windowsPaperCode == 0);
    if (fromPoints) {
        size.width = static_cast<std::int32_t>(PointsToUnits(row->widthPt, unitsPerMillimetre));
        size.height = static_cast<std::int32_t>(PointsToUnits(row->heightPt, unitsPerMillimetre));
    } else {
        // The stored sizes are all positive, so the cast to unsigned keeps their value.
        const auto rescale = [&](std::int32_t micrometres) {
            return static_cast<std::int32_t>(RescaleUnsigned(static_cast<std::uint32_t>(micrometres),
                                                             kMicrometresPerMillimetre, unitsPerMillimetre));
        };
        size.width = rescale(row->width);
        size.height = rescale(row->height);
    }
}

}  // namespace settings
