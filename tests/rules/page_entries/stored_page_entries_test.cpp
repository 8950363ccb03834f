// The stored form of the page-specific list.
#include "rules/page_entries/stored_page_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "settings/lists/pages/page_exception_bytes.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/page_entries/tab_entry_builders.h"

namespace settings::testing {
namespace {

TEST(StoredPageEntries, AListThatDoesNotFitStoresItsLongestLeadingPart) {
    PageExceptionList list;
    // Thirty texts of 1000 characters are more than the field can hold, so the encoder has to cut
    // the list. Entry n stands on page n, which lets the check on the last decoded entry find a
    // gap.
    for (std::uint16_t page = 1; page <= 30; ++page)
        list.entries.push_back(TabEntry(page, 0, 0, 0, std::string(1000, 'x')));
    // Receives the number of entries that were encoded, counted from the front of the list.
    std::size_t stored = 0;
    const std::vector<std::uint8_t> bytes = rules::EncodeFittingPageExceptions(list, &stored);
    // The result has the size of the whole field however many entries fit, so it can replace the
    // stored field as it is.
    ASSERT_EQ(bytes.size(), field::PageSpecificTrays::kSize);
    EXPECT_GT(stored, 15u);
    EXPECT_LT(stored, 30u);
    PageExceptionList decoded;
    EXPECT_TRUE(DecodePageExceptions(bytes.data(), bytes.size(), decoded, false, false));
    ASSERT_EQ(decoded.entries.size(), stored);
    // The last entry read back has to be on the page equal to the count. If 20 were stored it
    // would be page 20, so nothing was skipped and no later entry slipped in.
    EXPECT_EQ(decoded.entries.back().pages,
              Pages({{static_cast<std::uint16_t>(stored), static_cast<std::uint16_t>(stored)}}));

    // Encoding just the entries that fitted has to give identical bytes. The cut therefore leaves
    // no trace of the entries behind it, and a list that fits reports its full count.
    list.entries.resize(stored);
    std::size_t all = 0;
    EXPECT_EQ(rules::EncodeFittingPageExceptions(list, &all), bytes);
    EXPECT_EQ(all, stored);
}

// Reads the record's list as the page does. With tab image shift on, entries on body paper are
// missing and tab entries come without text, number, insertion and sheets.
PageExceptionList Reduced(const CoreData& record) {
    PageExceptionList list;
    rules::DecodeStoredPageExceptions(record, list);
    return list;
}

// What the tab-image-shift reduction left out comes back into a list read
// through it, unless the edit gave the entry a tab of its own; the tab set
// stays as the edit left it; without the shift nothing changes.
TEST(StoredPageEntries, AListReadWithShiftedTabImagesGetsTheStoredTabsBack) {
    PageException chapter = TabEntry(4, 0, 1, 1, "Chapter A");
    chapter.tab.number = 2;
    // Page mode 1 prints this entry on body paper. The shifted read hides it, so it has to return
    // in the result although no edit could have touched it.
    const PageException onBody = TabEntry(6, 1, 0, 0, "On body");
    const PageException blank = PageSettingEntry(3, Pages({{1, 2}}));
    const PageExceptionList stored = ListOf({blank, chapter, onBody});

    // The edits reach the chapter as the second entry, after the blank sheets that stand first in
    // the stored list. The last two members describe the entry on page 4 once the stored tabs are
    // back. For the deleted case they are not looked at, because no such entry is left.
    const struct {
        const char* what;
        bool shifted;
        std::function<void(PageExceptionList&)> edit;
        std::vector<std::string> texts;  // of the result's entries, in order
        std::size_t chapterSheets;
        std::uint8_t chapterTabSet = 0;
    } cases[] = {
        {"untouched", true, [](PageExceptionList&) {}, {"", "Chapter A", "On body"}, 1},
        {"another member changed",
         true,
         [](PageExceptionList& list) { std::next(list.entries.begin())->staple = 2; },
         {"", "Chapter A", "On body"},
         1},
        {"its tab set changed",
         true,
         [](PageExceptionList& list) { std::next(list.entries.begin())->tab.tabSet = 1; },
         {"", "Chapter A", "On body"},
         1,
         1},
        {"a tab of its own",
         true,
         [](PageExceptionList& list) { std::next(list.entries.begin())->tab.text = "Typed"; },
         {"", "Typed", "On body"},
         0},
        {"deleted",
         true,
         [](PageExceptionList& list) { list.entries.erase(std::next(list.entries.begin())); },
         {"", "On body"},
         0},
        {"not shifted",
         false,
         [](PageExceptionList& list) { std::next(list.entries.begin())->tab.text = "Typed"; },
         {"", "Typed"},
         1},
    };
    for (const auto& c : cases) {
        CoreData record;
        StoreList(record, stored);
        Set<field::TabImageShift>(record, c.shifted ? values::TabImageShift::kTrue : values::TabImageShift::kFalse);
        PageExceptionList list = Reduced(record);
        // Without the shift the read is not reduced, so the entry on body paper is taken out by
        // hand. The restore must then leave it out, and the expected texts end with the typed
        // chapter.
        if (!c.shifted) std::erase_if(list.entries, [](const PageException& e) { return e.tab.kind == 1; });
        c.edit(list);
        // The record still holds the list as it was stored. The restore compares the edited list
        // with it, so it has to run before anything overwrites that field.
        rules::RestoreShiftedTabEntries(record, list);
        std::vector<std::string> texts;
        for (const PageException& entry : list.entries) texts.push_back(entry.tab.text);
        EXPECT_EQ(texts, c.texts) << c.what;
        // Looks the chapter up by its page and not by position, since a deleted or returning entry
        // changes the positions.
        const auto found = std::find_if(list.entries.begin(), list.entries.end(), [](const PageException& e) {
            return e.pages == Pages({{4, 4}});
        });
        if (found == list.entries.end()) continue;
        EXPECT_EQ(found->tabs.size(), c.chapterSheets) << c.what;
        EXPECT_EQ(found->tab.tabSet, c.chapterTabSet) << c.what;
        // A sheet that came back has to bring the tab number 2 and the insertion 1 with it. An
        // entry with a typed tab expects no sheets and skips these checks.
        if (c.chapterSheets == 1) {
            EXPECT_EQ(found->tab.number, 2) << c.what;
            EXPECT_EQ(found->tab.flag, 1) << c.what;
        }
    }
}

}  // namespace
}  // namespace settings::testing
