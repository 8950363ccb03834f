// The answer of the archive list: one line per stored job, fields
// separated by TAB characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/link/form_record.h"

namespace device {

// A longer list is refused: a device that never stops sending must not
// hold the user interface.
inline constexpr std::uint64_t kLongestArchiveList = 16 * 1024 * 1024;

// Lines split at any run of CR and LF, fields at any run of TABs (so there
// are no empty fields). A line needs three fields with a whole decimal job
// id (field 1) and page count (field 3) of at most 32 bits; other lines are
// skipped. The records come sorted by job id, equal ids in answer order.
std::vector<FormRecord> ParseArchiveList(const std::u16string& text);

// The records of a list answer; nothing when the text holds lines but not
// one of them is a record (an error page, say), which is no list at all.
// An empty text is the empty list.
std::optional<std::vector<FormRecord>> ReadArchiveList(const std::u16string& text);

}  // namespace device
