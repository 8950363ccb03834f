/*
 * Works out the sheet a job is printed on: its paper, size, name, orientation and feed direction.
 * GetOutputPaper reads the fields from the record and hands them to MakeOutputPaper, which first
 * settles layout, orientation and feed, then fills in the sheet from either the target paper or
 * the page size. Only the page-size path sends the size through SheetPaperForLayout, where a
 * layout turns and doubles it. Sizes stay in record units until SetSize converts them to
 * micrometres.
 */
#include "settings/paper/output_paper.h"

#include <string>

#include "settings/paper/paper_size_search.h"
#include "settings/paper/paper_size_table.h"
#include "settings/paper/paper_units.h"
#include "settings/paper/paper_variants.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/util/arithmetic.h"
#include "settings/util/text.h"

namespace settings {

namespace {

constexpr std::int32_t kLayoutNone = values::Layout::kNone;
constexpr std::int32_t kLastLayout = values::Layout::kCount - 1;
constexpr std::int32_t kLastNUpCount = values::NUpCount::kCount - 1;
constexpr std::int32_t kPageSizeTypeBuiltInCustomSize = values::PageSizeType::kBuiltInCustomSize;
constexpr std::int32_t kTargetAuto = values::TargetPaperSize::kAuto;
constexpr std::int32_t kTargetCustom = values::TargetPaperSize::kCount;
constexpr std::int32_t kFeedDirAuto = values::FeedDir::kAuto;
constexpr std::int32_t kFeedLongEdge = values::FeedDir::kLongEdge;
constexpr std::int32_t kFeedShortEdge = values::FeedDir::kShortEdge;
constexpr std::int32_t kBindingTop = values::Binding::kTop;

bool SetsPagesSideBySide(std::int32_t layout) { return layout >= 1 && layout <= kLastLayout; }

// Maps unknown layouts to None, so that later code may treat every value other than None as two
// pages side by side.
std::int32_t EffectiveLayout(std::int32_t layout) { return layout < 0 || layout > kLastLayout ? kLayoutNone : layout; }

// NUpCount indices 1, 2, 5 to 8: 2, 6 and 8 pages per sheet, forward or reversed.
bool NUpTurnsSheet(std::int32_t nUpCount) { return nUpCount == 1 || nUpCount == 2 || (nUpCount >= 5 && nUpCount <= 8); }

// Expects a layout already passed through EffectiveLayout. An N-up count or orientation out of
// range gives Unknown rather than a guess.
std::int32_t SheetOrientationOf(std::int32_t layout, std::int32_t nUpCount, std::int32_t orientation) {
    if (nUpCount < 0 || nUpCount > kLastNUpCount || orientation < 0 || orientation > 1) {
        return kSheetOrientationUnknown;
    }
    // A layout and an N-up count that both turn the sheet still turn it once: layout 1 with N-up 1
    // and orientation 0 gives 1, not 0 again.
    const bool turned = layout != kLayoutNone || NUpTurnsSheet(nUpCount);
    return turned ? 1 - orientation : orientation;
}

std::int32_t ResolvedFeedDirection(std::int32_t feedDir, std::int32_t sheetOrientation, std::int32_t binding) {
    if (feedDir != kFeedDirAuto) return feedDir;
    const bool topBinding = binding == kBindingTop;
    // Auto picks the short edge for landscape bound at a side and for portrait bound at the top.
    // Every other case takes the long edge, an unknown orientation included.
    const bool shortEdgeFirst =
        (sheetOrientation == kSheetLandscape && !topBinding) || (sheetOrientation == kSheetPortrait && topBinding);
    return shortEdgeFirst ? kFeedShortEdge : kFeedLongEdge;
}

// Goes from 1/10000 mm to 1/1000 mm, so 2100000 becomes 210000.
std::uint32_t ToMicrometres(std::uint32_t recordUnits) {
    return RescaleUnsigned(recordUnits, kRecordUnitsPerMillimetre, kMicrometresPerMillimetre);
}

void SetSize(OutputPaper& paper, SheetSize recordUnits) {
    paper.width = ToMicrometres(recordUnits.width);
    paper.height = ToMicrometres(recordUnits.height);
}

// The target is already the final sheet, so no layout is applied to its size. The record's name is
// copied for a standard target as well as a custom one.
void TakeTargetSheet(OutputPaper& paper, std::int32_t targetPaperSize, SheetSize customTarget,
                     const char* targetPaperSizeName) {
    paper.source = kSheetFromTargetPaperSize;
    paper.paperId = PageSizeFromTargetPaperSize(targetPaperSize);
    SheetSize size{0, 0};
    // The custom dimensions count only for this one value; for any other target they are ignored
    // and the size comes from the paper's id.
    if (targetPaperSize == kTargetCustom) {
        size = customTarget;
    } else {
        PaperDimensions dimensions{0, 0};
        GetPaperDimensions(paper.paperId, kRecordUnitsPerMillimetre, kDimensionsFromMicrometres, dimensions);
        size = {static_cast<std::uint32_t>(dimensions.width), static_cast<std::uint32_t>(dimensions.height)};
    }
    SetSize(paper, size);
    if (targetPaperSizeName != nullptr) CopyUtf8Bounded(paper.name, targetPaperSizeName, sizeof paper.name);
}

void TakePageSheet(OutputPaper& paper, std::int32_t pageSize, SheetSize customPage, const char* pageSizeName,
                   std::int32_t pageSizeType, std::int32_t layout) {
    paper.source = kSheetFromPageSize;
    std::int32_t paperId = pageSize;
    // A custom page that measures the same as a standard paper is treated as that paper, unless
    // its type marks it as a built-in custom size, which stays custom.
    if (pageSize == kCustomPaperId && pageSizeType != kPageSizeTypeBuiltInCustomSize) {
        const std::int32_t standardId =
            MatchPaperSize(customPage.width, customPage.height, kRecordUnitsPerMillimetre).bestId;
        if (standardId != kCustomPaperId) paperId = standardId;
    }
    // Zero is the result for an id without a table row, as SheetPaperForLayout then leaves the
    // size untouched.
    SheetSize size{0, 0};
    SheetPaperForLayout(layout, paperId, customPage, &paper.paperId, &size);
    SetSize(paper, size);
    // The name belongs to the page, so it is dropped once a layout makes the sheet a different
    // one. The test is on the original pageSize, so a custom page matched to a standard paper
    // keeps its name.
    if (pageSize == kCustomPaperId && layout == kLayoutNone && pageSizeName != nullptr) {
        CopyUtf8Bounded(paper.name, pageSizeName, sizeof paper.name);
    }
}

}  // namespace

void SheetPaperForLayout(std::int32_t layout, std::int32_t paperId, SheetSize customSize, std::int32_t* sheetPaperId,
                         SheetSize* sheetSize) {
    if (sheetPaperId == nullptr && sheetSize == nullptr) return;
    const PaperSizeInfo* row = FindPaperSize(paperId);
    // Custom is tested ahead of the row throughout, since a custom sheet takes its size from
    // customSize and needs no row.
    const bool custom = paperId == kCustomPaperId;

    if (SetsPagesSideBySide(layout)) {
        // Without a row there is no double size to report, and the row is dereferenced below.
        if (!custom && row == nullptr) return;
        if (sheetPaperId != nullptr) *sheetPaperId = custom ? kCustomPaperId : row->doubleSizeId;
        // The page's height becomes the sheet's width, and twice its width the sheet's height: a
        // custom 2100000 x 2970000 page lies on a 2970000 x 4200000 sheet.
        if (sheetSize != nullptr) {
            *sheetSize = custom ? SheetSize{customSize.height, 2 * customSize.width}
                                : SheetSize{PointsToUnits(row->heightPt, kRecordUnitsPerMillimetre),
                                            DoubledPointsToUnits(row->widthPt, kRecordUnitsPerMillimetre)};
        }
        return;
    }

    if (sheetPaperId != nullptr) *sheetPaperId = paperId;
    if (sheetSize == nullptr) return;
    if (custom) {
        *sheetSize = customSize;
    } else if (row != nullptr) {
        *sheetSize = {PointsToUnits(row->widthPt, kRecordUnitsPerMillimetre),
                      PointsToUnits(row->heightPt, kRecordUnitsPerMillimetre)};
    }
}

// The steps build on each other: the orientation needs the cleaned layout, and the feed direction
// needs the orientation.
OutputPaper MakeOutputPaper(std::int32_t pageSize, std::uint32_t customPageWidth, std::uint32_t customPageHeight,
                            const char* pageSizeName, std::int32_t pageSizeType, std::int32_t feedDir,
                            std::int32_t targetPaperSize, std::uint32_t customTargetWidth,
                            std::uint32_t customTargetHeight, const char* targetPaperSizeName, std::int32_t layout,
                            std::int32_t nUpCount, std::int32_t orientation, std::int32_t binding) {
    OutputPaper paper;
    layout = EffectiveLayout(layout);
    paper.sheetOrientation = SheetOrientationOf(layout, nUpCount, orientation);
    paper.feedDirection = ResolvedFeedDirection(feedDir, paper.sheetOrientation, binding);
    // A target paper replaces the paper, size and name only; orientation and feed direction still
    // follow the layout and N-up count set above.
    if (targetPaperSize != kTargetAuto) {
        TakeTargetSheet(paper, targetPaperSize, {customTargetWidth, customTargetHeight}, targetPaperSizeName);
    } else {
        TakePageSheet(paper, pageSize, {customPageWidth, customPageHeight}, pageSizeName, pageSizeType, layout);
    }
    return paper;
}

OutputPaper GetOutputPaper(const CoreData& record) {
    // These local strings keep the character pointers valid during the call. MakeOutputPaper
    // copies the text it needs into the result, which therefore holds no pointer into them.
    const std::string pageSizeName(GetText<field::PageSizeName>(record));
    const std::string targetPaperSizeName(GetText<field::TargetPaperSizeName>(record));
    return MakeOutputPaper(
        Get<field::PageSize>(record), Get<field::CustomPageSizeWidth>(record), Get<field::CustomPageSizeHeight>(record),
        pageSizeName.c_str(), Get<field::PageSizeType>(record), Get<field::FeedDir>(record),
        Get<field::TargetPaperSize>(record), Get<field::CustomTargetPaperSizeWidth>(record),
        Get<field::CustomTargetPaperSizeHeight>(record), targetPaperSizeName.c_str(), Get<field::Layout>(record),
        Get<field::NUpCount>(record), Get<field::Orientation>(record), Get<field::Binding>(record));
}

}  // namespace settings
