// Building page exceptions in tests.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "settings/lists/pages/page_exception.h"
#include "tests/settings/lists/page_range_test_util.h"

namespace settings::test {

// Shorthand for page exceptions in tests. Entry sets kind and pages and leaves the other fields at
// their defaults, TabEntry builds on it for kind 5, and Tab and Sheet supply the parts it takes.
inline PageException Entry(std::uint8_t kind, std::initializer_list<PageRange> pages) {
    PageException entry;
    entry.kind = kind;
    entry.pages = Ranges(pages);
    return entry;
}

inline TabDescriptor Tab(std::uint8_t kind, std::uint8_t tabSet, std::uint8_t flag, std::uint8_t number,
                         const std::string& text = "") {
    return TabDescriptor{kind, tabSet, flag, number, text};
}

// A tab entry (kind 5) with its tab and further sheets.
inline PageException TabEntry(std::initializer_list<PageRange> pages, const TabDescriptor& tab,
                              std::vector<PageSetting> sheets = {}) {
    // Starts from Entry, so a test may pass empty pages to get a tab entry that stands on no page.
    PageException entry = Entry(5, pages);
    entry.tab = tab;
    entry.tabs = std::move(sheets);
    return entry;
}

inline PageSetting Sheet(const TabDescriptor& tab) {
    PageSetting sheet;
    // Kind 5 matches what the decoder puts into further sheets, so built and decoded entries
    // compare equal.
    sheet.kind = 5;
    sheet.tab = tab;
    return sheet;
}

}  // namespace settings::test
