// Whether an effective sheet may be used with a finishing or layout feature,
// by the feature's paper rule table under the installed units.
#pragma once

#include <cstdint>

#include "settings/paper/output_paper.h"
#include "settings/paper/paper_rule_tables.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// A paper that the table does not list is allowed; a listed standard paper
// is refused always or in one feed direction; a custom sheet is judged by the
// size range of its row.
bool AllowedForFeature(const settings::OutputPaper& paper, settings::PaperFeature code,
                       const settings::InstallableOptions* installed) noexcept;

// Whether a sheet lies within the bounds, the first dimension being the edge
// that leads into the device (the height when fed long edge first, the width
// otherwise); feed direction 0 accepts either turn. Bounds are inclusive; a
// sheet without width or height is never in range.
bool CustomSizeInRange(std::uint32_t minFirst, std::uint32_t minSecond, std::uint32_t maxFirst, std::uint32_t maxSecond,
                       std::uint32_t width, std::uint32_t height, std::int32_t feedDirection) noexcept;

// The sheet the record would have with another TargetPaperSize: the given
// index in place of the record's, with no custom target size and no target
// name. Index 0 (Auto) gives the sheet of the page size alone.
settings::OutputPaper OutputPaperWithTarget(const settings::CoreData& record, std::int32_t targetPaperSize);

}  // namespace rules
