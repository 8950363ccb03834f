// Small builders of tab entries and records for the page-entry tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "settings/lists/pages/page_exception.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"

namespace settings::testing {

// A paper of the device's catalogue, in the shape the paper-name rules read.
struct CataloguePaper {
    // Room for 88 characters and the closing zero.
    char name[89] = {};
    // Wider than the entry's media bytes, so a test can hold values such as 257 or -1 that no byte
    // can take.
    std::int32_t type = 0;
    std::int32_t weight = 0;
    std::int32_t color = 0;
    std::int32_t prepunched = 0;
};

inline CataloguePaper Paper(const char* name, std::int32_t type, std::int32_t weight, std::int32_t color,
                            std::int32_t prepunched) {
    CataloguePaper paper{{}, type, weight, color, prepunched};
    // Cuts a name that is too long and still ends it with a zero.
    std::snprintf(paper.name, sizeof paper.name, "%s", name);
    return paper;
}

inline PageRangeList Pages(std::initializer_list<PageRange> ranges) { return PageRangeList{ranges}; }

// A tab entry of kind 5 on one page with its own tab and the given sheets.
inline PageException TabEntry(std::uint16_t page, std::uint8_t pageMode = 0, std::uint8_t insert = 0,
                              unsigned sheets = 0, std::string text = {}) {
    PageException entry;
    entry.kind = kTabSheetKind;
    entry.pages = Pages({{page, page}});
    // The page mode ends up in tab.kind, where 1 means body paper, and the insertion in tab.flag,
    // where 1 puts the sheets before the page and 2 after it.
    entry.tab = TabDescriptor{pageMode, 0, insert, 0, std::move(text)};
    // The number of sheets does not follow from the insertion, so a caller who wants sheets gives
    // both. The index goes into extra, the same numbering SetSheetCount produces.
    for (unsigned i = 0; i < sheets; ++i) {
        PageSetting sheet;
        sheet.kind = kTabSheetKind;
        sheet.extra = static_cast<std::uint16_t>(i);
        sheet.tab.text = "sheet " + std::to_string(i);
        entry.tabs.push_back(sheet);
    }
    return entry;
}

inline PageException PageSettingEntry(std::uint8_t kind, PageRangeList pages) {
    PageException entry;
    entry.kind = kind;
    entry.pages = std::move(pages);
    return entry;
}

// Keeps the given order and does not sort, which the reload tests use to store a list out of page
// order.
inline PageExceptionList ListOf(std::vector<PageException> entries) {
    PageExceptionList list;
    list.entries.assign(entries.begin(), entries.end());
    return list;
}

// An entry without pages is listed as 0.
inline std::vector<std::uint16_t> FirstPages(const PageExceptionList& list) {
    std::vector<std::uint16_t> pages;
    for (const PageException& entry : list.entries)
        pages.push_back(entry.pages.Empty() ? 0 : entry.pages.ranges.front().first);
    return pages;
}

inline void StoreList(CoreData& record, const PageExceptionList& list) {
    auto bytes = FieldBytes<field::PageSpecificTrays>(record);
    // The assertion needs a function returning void, and a failure leaves just this helper: the
    // calling test goes on with a record that has no valid list.
    ASSERT_TRUE(list.Encode(bytes.data(), bytes.size()));
}

}  // namespace settings::testing
