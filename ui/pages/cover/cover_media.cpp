// The cover media of a named paper.
#include "ui/pages/cover/cover_media.h"

#include <cstdint>
#include <cstring>

#include "settings/record/enum_tables.h"

namespace kestrum {

namespace {

// The index when the table holds it, else the table's value count, which
// means no media.
rules::OptionValue<std::uint8_t> MediaPart(const settings::EnumTable& table, std::int64_t index) {
    // In a table of five values, 0 to 4 pass, while -1 and 5 both become 5. The range is tested on
    // the wide index, since 256 narrowed first would pass as 0. The count itself has to fit in a
    // byte.
    const std::int64_t none = table.valueCount;
    return rules::MakeOptionValue(static_cast<std::uint8_t>(index >= 0 && index < none ? index : none));
}

const device::PaperNameEntry* FindPaper(const PaperNames& catalogue, std::string_view name) {
    // Otherwise an empty name would match a catalogue entry whose name is empty.
    if (name.empty()) return nullptr;
    // The first match wins. strnlen stops at the array's end, so a name filling it needs no
    // terminating zero.
    for (const device::PaperNameEntry& entry : catalogue)
        if (name == std::string_view(entry.name, strnlen(entry.name, sizeof entry.name))) return &entry;
    return nullptr;
}

}  // namespace

rules::CoverMediaGroupValue CoverMediaOfPaper(const PaperNames& catalogue, std::string_view paperName) {
    const device::PaperNameEntry* paper = FindPaper(catalogue, paperName);
    // Lies outside every table, so MediaPart turns it into "no media".
    constexpr std::int64_t kNoMedia = -1;
    return {MediaPart(settings::kMediaTypeAutoValues, paper != nullptr ? paper->type : kNoMedia),
            MediaPart(settings::kMediaWeightAutoValues, paper != nullptr ? paper->weight : kNoMedia),
            MediaPart(settings::kMediaColorAutoValues, paper != nullptr ? paper->color : kNoMedia),
            MediaPart(settings::kMediaPrepunchedAutoValues, paper != nullptr ? paper->prepunched : kNoMedia)};
}

}  // namespace kestrum
