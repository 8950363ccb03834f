/*
 * Judges a sheet against a feature's paper rule table, and builds the sheet a record would have
 * with another target paper. AllowedForFeature reduces the sheet to a paper class, looks up that
 * class's row and reads it either as a size range or as a refused feed direction. Nothing here
 * writes to a record, so a verdict holds only while the record and the installed units stay as
 * they were.
 */
#include "rules/paper/paper_rules.h"

#include <string>

#include "settings/paper/paper_size_table.h"
#include "settings/record/core_data_fields.h"

using settings::Get;
using settings::kCustomPaperClass;
using settings::OutputPaper;
namespace field = settings::field;

namespace rules {

namespace {

constexpr std::int32_t kLongEdgeFirst = 1;
constexpr std::int32_t kShortEdgeFirst = 2;

// A paper id that the size table lacks falls into the custom class too, so such a sheet is judged
// by its width and height.
std::int32_t PaperClassOf(const OutputPaper& paper) {
    if (paper.paperId == settings::kCustomPaperId) return kCustomPaperClass;
    const settings::PaperSizeInfo* info = settings::FindPaperSize(paper.paperId);
    return info != nullptr ? info->targetCode : kCustomPaperClass;
}

}  // namespace

bool CustomSizeInRange(std::uint32_t minFirst, std::uint32_t minSecond, std::uint32_t maxFirst, std::uint32_t maxSecond,
                       std::uint32_t width, std::uint32_t height, std::int32_t feedDirection) noexcept {
    if (width == 0 || height == 0) return false;
    // With bounds 100 to 200 for the first edge and 200 to 300 for the second, a sheet 250 wide
    // and 150 high fails short edge first (250 leads) but passes long edge first (150 leads), so
    // direction 0 accepts it.
    if (feedDirection == 0)
        return CustomSizeInRange(minFirst, minSecond, maxFirst, maxSecond, width, height, kShortEdgeFirst) ||
               CustomSizeInRange(minFirst, minSecond, maxFirst, maxSecond, width, height, kLongEdgeFirst);
    const std::uint32_t first = feedDirection == kLongEdgeFirst ? height : width;
    const std::uint32_t second = feedDirection == kLongEdgeFirst ? width : height;
    return minFirst <= first && first <= maxFirst && minSecond <= second && second <= maxSecond;
}

bool AllowedForFeature(const OutputPaper& paper, settings::PaperFeature code,
                       const settings::InstallableOptions* installed) noexcept {
    const settings::PaperRuleRow* row =
        settings::FindPaperRuleRow(settings::PaperRuleTable(installed, code), PaperClassOf(paper));
    if (row == nullptr) return true;
    if (row->paperClass == kCustomPaperClass)
        return CustomSizeInRange(row->minFirst, row->minSecond, row->maxFirst, row->maxSecond, paper.width,
                                 paper.height, paper.feedDirection);
    if (row->rule == settings::kPaperRefused) return false;
    // The rule now holds the one direction it refuses: rule 1 turns away a sheet fed in direction
    // 1 and accepts direction 2.
    return paper.feedDirection == 0 || paper.feedDirection != row->rule;
}

OutputPaper OutputPaperWithTarget(const settings::CoreData& record, std::int32_t targetPaperSize) {
    const std::string pageSizeName(settings::GetText<field::PageSizeName>(record));
    return settings::MakeOutputPaper(Get<field::PageSize>(record), Get<field::CustomPageSizeWidth>(record),
                                     Get<field::CustomPageSizeHeight>(record), pageSizeName.c_str(),
                                     Get<field::PageSizeType>(record), Get<field::FeedDir>(record), targetPaperSize, 0,
                                     0, nullptr, Get<field::Layout>(record), Get<field::NUpCount>(record),
                                     Get<field::Orientation>(record), Get<field::Binding>(record));
}

}  // namespace rules
