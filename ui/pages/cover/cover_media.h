// The media a cover's paper name stands for: the type, weight class, colour
// and pre-punching of the first paper of that name in the device's paper
// catalogue, or no media for a name the catalogue lacks. Plain C++.
#pragma once

#include <string_view>

#include "rules/layer/cover_media_group_changes.h"
#include "ui/app/device/device_list_records.h"

namespace kestrum {

// Every part is set. A part the catalogue gives outside its table (the
// device's indices are 32-bit) is no media for that part, as is every part
// for an empty or unknown name.
rules::CoverMediaGroupValue CoverMediaOfPaper(const PaperNames& catalogue, std::string_view paperName);

}  // namespace kestrum
