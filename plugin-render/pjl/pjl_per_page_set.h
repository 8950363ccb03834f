// The value of one per-page set of the job ticket: thirteen fields joined
// by "," that tell the device how to print a group of pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/paper/tray_media.h"
#include "settings/record/core_data.h"

namespace ostrak {

// The entry of a per-page set, as the job ticket hands it over.
struct PerPageSetEntry {
    // PageException kind: 1 and 2 blank sheets, 3 one-sided, 4 two-sided,
    // 5 printed tab, 6 and 7 inserted tabs, 0 as the body.
    std::uint8_t pageType = 0;
    std::int32_t trayId = 0;
    // 0 and 1 the two tab sets; any other value carries no tab.
    std::uint8_t tabSet = 2;
    // 0 (and codes past the tables) follow the job's settings.
    std::uint8_t stapleCode = 0;
    std::uint8_t punchCode = 0;
    std::uint8_t finish = 0;
    std::optional<settings::TrayMedia> media;
};

inline constexpr std::size_t kMaxPerPageSetPageText = 20;

// The empty text when the side text is missing or empty, or the page text
// is missing or longer than 20 characters; an empty page text leaves its
// field empty.
std::string BuildPerPageSetValue(const PerPageSetEntry& entry, std::optional<std::string_view> side,
                                 std::optional<std::string_view> pageText, const settings::CoreData& record);

}  // namespace ostrak
