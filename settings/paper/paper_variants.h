// Related papers of a paper: the page size of a target paper, the wide (W)
// and tab variants, and what a paper forces on full bleed.
#pragma once

#include <cstdint>

namespace settings {

// TargetPaperSize 0 (Auto) and 37 (custom) give 36; 1 to 36 the standard
// paper of that target code; 36 for any other index.
std::int32_t PageSizeFromTargetPaperSize(std::int32_t targetPaperSize);

// The wide paper of the same family (20 to 30), or 36.
std::int32_t WidePageSize(std::int32_t paperId);

// Tab1PageSize or Tab2PageSize 0, 1, 2 give the tab papers 31, 32, 33;
// anything else 36.
std::int32_t TabPaperPageSize(std::int32_t tabPageSize);

enum FullBleedDemand : std::int32_t {
    kFullBleedFree = 0,
    kFullBleedRequired = 1,
    kFullBleedForbidden = 2,
};

// What the page size and target paper force on FullBleed.
std::int32_t FullBleedRequirement(std::int32_t pageSize, std::int32_t targetPaperSize);

}  // namespace settings
