// The PJL job ticket: the "@PJL SET" lines through which the device learns
// what PostScript does not carry, in a fixed order of 54 rows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/record/core_data.h"

namespace ostrak {

inline constexpr std::size_t kTicketRowCount = 54;

// Never empty: the first line is always written. An absent name writes no
// line; an empty one writes an empty value.
std::string BuildPjlJobTicket(const settings::CoreData& record, std::optional<std::string_view> jobName,
                              std::optional<std::string_view> userName);

}  // namespace ostrak
