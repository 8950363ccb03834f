// The application's paper list as plain data: the standard papers in the
// user's language, the order in which the paper controls offer papers, the
// PostScript custom page size that follows the DEVMODE summary, the device
// custom papers the printer can take, and the page-size or target-paper
// change a chosen paper stands for.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/layer/change_paper_group.h"
#include "settings/paper/paper_entry.h"
#include "ui/interface/dev_mode_summary.h"

namespace kestrum {

using PaperList = std::vector<settings::PaperEntry>;

// The target paper indices beside those of the standard papers.
inline constexpr std::int32_t kAutoTargetPaperSize = 0;
inline constexpr std::int32_t kCustomTargetPaperSize = 37;

// The 36 standard papers (kind 0, code 0), named in `language`.
void AppendBuiltinPapers(PaperList& papers, std::int32_t language);

// Stable: the papers with a standard id first, then the custom papers
// defined on the device, the other custom papers and the custom sizes;
// within each group by name as the user reads it sorted.
void SortPaperList(PaperList& papers);

// The PostScript custom page size entry (code 0x7FFF) takes the summary's
// custom page size; true when that changed it.
bool UpdateSummaryPaperEntry(const summary::DevModeSummary& summary, PaperList& papers);

// Whether a device custom paper lies within the sizes the printer takes,
// 95 x 133 mm to 324.0 x 483.3 mm.
bool CustomPaperFits(const settings::PaperEntry& paper);

// The page-size change that makes the paper the page size; it points into
// `paper`, which must outlive it.
rules::PageSizeValue PageSizeOfPaper(const settings::PaperEntry& paper);

// The target-paper change of a target index with its paper (none for
// Auto, index 0); nothing when the two do not fit together.
std::optional<rules::PageSizeValue> TargetPaperOf(std::int32_t targetIndex, const settings::PaperEntry* paper);

}  // namespace kestrum
