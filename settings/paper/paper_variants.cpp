/*
 * Relates standard papers to their wide and tab variants and decides whether a page and its target
 * paper require, forbid or leave free full bleed. The full bleed rules first turn the target into
 * a paper id and then test which group each paper belongs to.
 */
#include "settings/paper/paper_variants.h"

#include "settings/paper/paper_size_table.h"
#include "settings/record/enum_values.h"

namespace settings {

namespace {

constexpr std::int32_t kTargetAuto = values::TargetPaperSize::kAuto;
constexpr std::int32_t kTargetSRA3 = values::TargetPaperSize::kSRA3;
constexpr std::int32_t kTargetCustom = values::TargetPaperSize::kCount;
constexpr std::int32_t kPaperSRA3 = values::PageSize::kSRA3;

// Relies on the wide papers having consecutive ids; a wide paper added elsewhere would be missed.
bool IsWidePaper(std::int32_t paperId) {
    return paperId >= values::PageSize::kTNA3W && paperId <= values::PageSize::kTNStatementW;
}
bool IsTabPaper(std::int32_t paperId) { return paperId >= 31 && paperId <= 33; }
bool IsTabOrCustomPaper(std::int32_t paperId) { return IsTabPaper(paperId) || paperId == kCustomPaperId; }

std::int32_t WithoutTarget(std::int32_t pageSize) {
    if (pageSize == kPaperSRA3) return kFullBleedForbidden;
    if (IsTabOrCustomPaper(pageSize)) return kFullBleedRequired;
    return IsWidePaper(pageSize) ? kFullBleedForbidden : kFullBleedFree;
}

}  // namespace

std::int32_t PageSizeFromTargetPaperSize(std::int32_t targetPaperSize) {
    // Neither value names a standard paper, so both give the custom id, as does an unknown code.
    if (targetPaperSize == kTargetAuto || targetPaperSize == kTargetCustom) return kCustomPaperId;
    for (const PaperSizeInfo& row : StandardPaperSizes()) {
        if (row.targetCode == targetPaperSize) return row.id;
    }
    return kCustomPaperId;
}

// A wide paper maps to itself, so applying this twice changes nothing. Sizes without a wide
// variant, such as Postcard (19), give 36.
std::int32_t WidePageSize(std::int32_t paperId) {
    switch (paperId) {
    case 0:
    case 7:
    case 20: return 20;  // A3, SRA3, TNA3W
    case 1:
    case 8:
    case 21:
    case 31:
    case 32: return 21;  // A4, SRA4, TNA4W, TNA4Tab1, TNA4Tab2
    case 2:
    case 22: return 22;  // A5, TNA5W
    case 3:
    case 23: return 23;  // B4, TNB4W
    case 4:
    case 24: return 24;  // B5, TNB5W
    case 5:
    case 25: return 25;  // ISOB4, TNISOB4W
    case 6:
    case 26: return 26;  // ISOB5, TNISOB5W
    case 9:
    case 27: return 27;  // TabloidExtra, TNTabloidExtraW
    case 10:
    case 28: return 28;  // Tabloid, TNTabloidW
    case 17:
    case 29:
    case 33: return 29;  // Letter, TNLetterW, TNLetterTab
    case 18:
    case 30: return 30;  // Statement, TNStatementW
    default: return kCustomPaperId;
    }
}

std::int32_t TabPaperPageSize(std::int32_t tabPageSize) {
    // 0, 1 and 2 become 31, 32 and 33, the ids of the tab papers.
    return tabPageSize >= 0 && tabPageSize <= 2 ? 31 + tabPageSize : kCustomPaperId;
}

// The order of the tests matters, as the special targets are settled before the groups. An A4 page
// on TNA4W requires full bleed, a TNA4W page on TNA4W forbids it, and A4 on A4 leaves it free.
std::int32_t FullBleedRequirement(std::int32_t pageSize, std::int32_t targetPaperSize) {
    if (targetPaperSize == kTargetAuto) return WithoutTarget(pageSize);
    if (targetPaperSize == kTargetSRA3) return kFullBleedForbidden;
    const std::int32_t targetPaper = PageSizeFromTargetPaperSize(targetPaperSize);
    if (IsWidePaper(targetPaper)) {
        if (IsTabOrCustomPaper(pageSize)) return kFullBleedRequired;
        return IsWidePaper(pageSize) ? kFullBleedForbidden : kFullBleedRequired;
    }
    // The custom target is tested by its code, because its paper id, 36, is not in the tab range.
    if (IsTabPaper(targetPaper) || targetPaperSize == kTargetCustom) return kFullBleedRequired;
    return IsWidePaper(pageSize) ? kFullBleedForbidden : kFullBleedFree;
}

}  // namespace settings
