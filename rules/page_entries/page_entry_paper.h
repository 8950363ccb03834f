// The paper name of a page entry and the media of the named paper, taken
// from the device's paper catalogue.
#pragma once

#include <cstdint>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "settings/lists/pages/page_exception.h"

namespace rules {

// The names of a known paper catalogue; whole, case-sensitive names.
using PaperNameSet = std::set<std::string, std::less<>>;

// The media bytes of a named paper from the catalogue's 32-bit indices: an
// index outside its enumeration is no value (the enumeration's none marker),
// never a byte cut from a larger number.
void SetPaperMedia(settings::PageSetting& entry, std::int32_t type, std::int32_t weight, std::int32_t color,
                   std::int32_t prepunched) noexcept;

// No paper name and no media.
void ClearPaperName(settings::PageSetting& entry);

// A catalogue entry's name, up to its terminator.
template <class Paper>
std::string_view CataloguePaperName(const Paper& paper) {
    return std::string_view(std::data(paper.name), strnlen(std::data(paper.name), std::size(paper.name)));
}

template <class Papers>
PaperNameSet PaperNamesOf(const Papers& papers) {
    PaperNameSet names;
    for (const auto& paper : papers) names.emplace(CataloguePaperName(paper));
    return names;
}

// The name, with the media of the catalogue entry of exactly that name, or
// no media when none carries it.
template <class Papers>
void SetPaperName(settings::PageSetting& entry, std::string_view name, const Papers& papers) {
    entry.paperName = std::string(name);
    if (!name.empty()) {
        for (const auto& paper : papers) {
            if (CataloguePaperName(paper) != name) continue;
            SetPaperMedia(entry, paper.type, paper.weight, paper.color, paper.prepunched);
            return;
        }
    }
    SetPaperMedia(entry, -1, -1, -1, -1);
}

}  // namespace rules
