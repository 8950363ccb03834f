// The label under the pages' previews that describes the output paper: its
// name and, in the user's measure unit, its size; and the fields of the
// settings record on which it depends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/record/core_data.h"
#include "ui/app/engine/models/paper_list.h"

namespace kestrum {

enum PaperDescriptionPart : std::int32_t {
    kPaperNameAndSize = 0,
    kPaperNameOnly = 1,
};

// The measure units of the user's preference.
inline constexpr std::uint8_t kMeasureMillimetres = 0;
inline constexpr std::uint8_t kMeasureInches = 1;

// Appends the addresses of the record's fields that decide its output
// paper, in record order of the paper's inputs.
void AddOutputPaperFields(const settings::CoreData& record, std::vector<const void*>& fields);

// A standard paper is named as the paper list names it (and measured so);
// a custom paper by its own name only when the device defined it, else as
// the custom size. With the size: a line break, then width "x" height and
// the unit in millimetres with one decimal or in inches with two; nothing
// for another measure unit. Any other part gives the empty text.
std::u16string DescribePaper(const settings::CoreData& record, const PaperList& papers, std::int32_t language,
                             std::uint8_t measureUnit, std::int32_t part);

}  // namespace kestrum
