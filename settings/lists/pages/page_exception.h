// Page exceptions: per-page entries of a job (blank sheets to insert, pages
// with their own tray, paper and finishing, tab sheets with their tab), kept
// in the settings record's PageSpecificTrays field.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "settings/lists/pages/page_range_list.h"
#include "settings/lists/tabs/tab_descriptor.h"

namespace settings {

// The kind of a tab sheet, and of every further tab sheet read back.
inline constexpr std::uint8_t kTabSheetKind = 5;

// Kinds 5 to 7 are tab entries.
constexpr bool IsTabKind(std::uint8_t kind) { return kind >= 5 && kind <= 7; }

// One entry without its pages; the further tab sheets of a tab entry are
// entries of this kind too.
struct PageSetting {
    // 1 and 2: blank sheets inserted at the page; 3 and 4: printed pages with
    // their own settings (3 one-sided, 4 two-sided); 5 to 7: tab sheets.
    std::uint8_t kind = 0;
    // A page-tray index; for tab sheets the InputSlot index of the tab set's tray.
    std::uint8_t tray = 0;
    // Blank sheets of kinds 1 and 2 (below 2 means one).
    std::uint16_t insertCount = 0;
    // Empty when the page uses the tray's media.
    std::string paperName;
    std::uint8_t mediaType = 0;
    std::uint8_t mediaWeight = 0;
    std::uint8_t mediaColor = 0;
    std::uint8_t mediaPrepunched = 0;
    // 0 = as the job.
    std::uint8_t punch = 0;
    std::uint8_t staple = 0;
    // 1 = the entry ends a set and is never merged.
    std::uint8_t setEnd = 0;
    // Carried by further tab sheets; stored and copied only.
    std::uint16_t extra = 0;
    TabDescriptor tab;
    std::vector<PageSetting> tabs;

    friend bool operator==(const PageSetting&, const PageSetting&) = default;
};

struct PageException : PageSetting {
    PageRangeList pages;

    friend bool operator==(const PageException&, const PageException&) = default;
};

struct PageExceptionList {
    std::list<PageException> entries;

    // The byte form (page_exception_bytes.h) into a zero-filled buffer of at
    // most 0xFFFF bytes (a null buffer measures). True when every entry was
    // written and fits.
    bool Encode(std::uint8_t* buffer, std::uint64_t length) const;
    // Stable sort by the entry order (page_exception_order.h).
    void Sort();
};

}  // namespace settings
