// The binding edge that suits the sheet, orientation and layout of a job.
#pragma once

#include <cstdint>

#include "settings/record/core_data.h"

namespace settings {

inline constexpr std::int32_t kNoBindingSuggestion = 3;

// The Binding to switch to: Left or Right give Top; from Top, the side of a
// one-staple position, else Right for the reversed N-up orders and Left for
// the others.
std::int32_t AlternateBinding(std::int32_t binding, std::int32_t staple, std::int32_t nUpCount);

// The Binding (0 Left, 1 Right, 2 Top) that suits the record's output sheet,
// or 3 when its Orientation is neither portrait nor landscape.
std::int32_t SuggestedBinding(const CoreData& record);

}  // namespace settings
