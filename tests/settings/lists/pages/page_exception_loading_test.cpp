/*
 * Checks how stored page exceptions become the list that is shown or used, for the modes
 * kTabPreviewPages, kJobFormPages and 2. RecordWith encodes entries into a record,
 * LoadPageExceptions reads them back under that record's settings, and Describe turns the result
 * into one line of text to compare. The cases cover tab groups growing into single sheets, tab
 * numbering, entries dropped because of finishing or layout, tab image shift, and the merging of
 * equal entries.
 */
#include "settings/lists/pages/page_exception_loading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/lists/pages/page_range_text.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "tests/settings/lists/page_exception_test_util.h"

namespace settings {
namespace {

using test::Entry;
using test::Sheet;
using test::Tab;
using test::TabEntry;

// A record that allows per-page settings and tab sheets, holding the entries.
CoreData RecordWith(std::vector<PageException> entries) {
    CoreData record;
    // The tab counts and trays belong to tab sets 0 and 1. Trays 2 and 6 show up in the expected
    // texts as t3 and t7, one higher than stored.
    Set<field::Tab1NumOfTabs>(record, 5);
    Set<field::Tab2NumOfTabs>(record, 5);
    Set<field::Tab1Tray>(record, 2);
    Set<field::Tab2Tray>(record, 6);
    PageExceptionList list;
    list.entries.assign(entries.begin(), entries.end());
    // The entries are written straight into the record's own field bytes, so loading runs through
    // the real byte form. The check catches a test whose entries do not fit the field.
    EXPECT_TRUE(list.Encode(FieldBytes<field::PageSpecificTrays>(record).data(), field::PageSpecificTrays::kSize));
    return record;
}

// "kind@pages", and for tab entries the tab's flag, number and the tray.
std::string Describe(const PageExceptionList& list) {
    std::string text;
    for (const PageException& e : list.entries) {
        if (!text.empty()) text += ' ';
        text += std::to_string(e.kind) + "@" + FormatPageRanges(e.pages);
        if (IsTabKind(e.kind)) {
            text +=
                "/f" + std::to_string(e.tab.flag) + "n" + std::to_string(e.tab.number) + "t" + std::to_string(e.tray);
        }
    }
    return text;
}

std::string Loaded(const CoreData& record, int mode) {
    PageExceptionList list;
    // This leftover entry on page 1 must not appear in any result: loading replaces the list's
    // former content.
    list.entries.push_back(Entry(3, {{1, 1}}));
    LoadPageExceptions(record, list, mode);
    return Describe(list);
}

std::vector<PageSetting> TwoSheets() { return {Sheet(Tab(0, 0, 0, 0)), Sheet(Tab(0, 1, 0, 0))}; }

TEST(LoadPageExceptions, TabGroupsExpandAndShiftLaterPages) {
    struct Case {
        const char* name;
        PageException group;
        int mode;
        std::string loaded;
    };
    // In "sheets before", the two sheets take pages 4 and 5 and the group's own tab moves to 6, so
    // the entry on page 10 moves by two to 12. Numbers count per tab set: the sheets are 1 in set
    // 0 and 1 in set 1, and the own tab is 2 in set 0. A carrier gives no entry of its own. Mode 2
    // expands the group but leaves the pages as stored. Page 10 is stored first, so the results
    // also show sorting.
    const Case cases[] = {
        {"sheets before", TabEntry({{4, 4}}, Tab(0, 0, 1, 0), TwoSheets()), kTabPreviewPages,
         "5@4/f1n1t3 5@5/f1n1t7 5@6/f0n2t3 3@12"},
        {"sheets after", TabEntry({{4, 4}}, Tab(0, 0, 2, 0), TwoSheets()), kTabPreviewPages,
         "5@4/f0n1t3 5@5/f2n2t3 5@6/f2n1t7 3@12"},
        {"carrier before", TabEntry({{4, 4}}, Tab(1, 0, 1, 0), TwoSheets()), kTabPreviewPages,
         "5@4/f1n1t3 5@5/f1n1t7 3@12"},
        {"carrier after", TabEntry({{4, 4}}, Tab(1, 0, 2, 0), TwoSheets()), kTabPreviewPages,
         "5@5/f2n1t3 5@6/f2n1t7 3@12"},
        {"before, pages kept", TabEntry({{4, 4}}, Tab(0, 0, 1, 0), TwoSheets()), 2,
         "5@4/f1n1t3 5@4/f1n1t7 5@4/f0n2t3 3@10"},
        {"after, pages kept", TabEntry({{4, 4}}, Tab(0, 0, 2, 0), TwoSheets()), 2,
         "5@4/f0n1t3 5@4/f0n2t3 5@4/f0n1t7 3@10"},
        {"group without sheets", TabEntry({{4, 4}}, Tab(0, 0, 1, 0)), kTabPreviewPages, "3@10"},
        {"other flag", TabEntry({{4, 4}}, Tab(0, 0, 3, 0), TwoSheets()), kTabPreviewPages, "5@4/f3n0t0 3@10"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Loaded(RecordWith({Entry(3, {{10, 10}}), c.group}), c.mode), c.loaded) << c.name;
    }
}

TEST(LoadPageExceptions, TabsNumberedRoundTheirSet) {
    std::vector<PageException> entries;
    for (std::uint16_t page = 1; page <= 5; ++page) entries.push_back(TabEntry({{page, page}}, Tab(0, 0, 0, 0)));
    // Page 4 carries its own number, which is kept, and counting goes on from it. With three tabs
    // in the set the numbers run 1, 2, 3, then the given 3, then round to 1.
    entries[3].tab.number = 3;
    CoreData record = RecordWith(entries);
    Set<field::Tab1NumOfTabs>(record, 3);
    EXPECT_EQ(Loaded(record, kTabPreviewPages), "5@1/f0n1t3 5@2/f0n2t3 5@3/f0n3t3 5@4/f0n3t3 5@5/f0n1t3");
}

TEST(LoadPageExceptions, FinishingAndLayoutFilterEntries) {
    // The last entry, kind 2 without pages, is absent even from the "as stored" result, while kind
    // 1 without pages stays.
    const std::vector<PageException> entries = {Entry(1, {}), Entry(2, {{3, 3}}), Entry(3, {{4, 4}}),
                                                TabEntry({{5, 5}}, Tab(0, 0, 0, 0)), Entry(2, {})};
    struct Case {
        const char* name;
        const EnumTable& table;
        // A plain function pointer lets one table set different fields, since each field is a
        // separate template argument. The lambdas capture nothing and so convert to it.
        void (*set)(CoreData&, std::uint8_t);
        const char* value;
        std::string loaded;
    };
    // A booklet keeps kinds 1 and 2 and drops kind 3 and the tab. Center fold and grouped output
    // drop everything, and "MultiLetterFold" removes just the tab entry.
    const Case cases[] = {
        {"as stored", kFoldValues, [](CoreData& r, std::uint8_t v) { Set<field::Fold>(r, v); }, "None",
         "1@ 2@3 3@4 5@5/f0n1t3"},
        {"booklet", kLayoutValues, [](CoreData& r, std::uint8_t v) { Set<field::Layout>(r, v); }, "Booklet", "1@ 2@3"},
        {"center fold", kFoldValues, [](CoreData& r, std::uint8_t v) { Set<field::Fold>(r, v); }, "CenterFold", ""},
        {"grouped output", kCollateValues, [](CoreData& r, std::uint8_t v) { Set<field::Collate>(r, v); }, "Group", ""},
        {"no tab sheets", kFoldValues, [](CoreData& r, std::uint8_t v) { Set<field::Fold>(r, v); }, "MultiLetterFold",
         "1@ 2@3 3@4"},
    };
    for (const Case& c : cases) {
        CoreData record = RecordWith(entries);
        // Looking the value up by name keeps the cases independent of the numeric positions in the
        // tables.
        c.set(record, static_cast<std::uint8_t>(c.table.IndexFromValueName(c.value)));
        EXPECT_EQ(Loaded(record, kTabPreviewPages), c.loaded) << c.name;
    }
}

TEST(LoadPageExceptions, TabImageShiftDropsCarriersAndStripsTabs) {
    PageException plain = TabEntry({{3, 3}}, Tab(0, 1, 1, 4, "x"), TwoSheets());
    CoreData record = RecordWith({plain, TabEntry({{6, 6}}, Tab(1, 0, 1, 0), TwoSheets())});
    Set<field::TabImageShift>(record, static_cast<std::uint8_t>(kTabImageShiftValues.IndexFromValueName("True")));
    PageExceptionList list;
    LoadPageExceptions(record, list, kTabPreviewPages);
    // The carrier on page 6 is gone and the other group is not expanded. Its flag 1 and number 4
    // are cleared before numbering, so it counts as the first tab of set 1 and gets that set's
    // tray.
    EXPECT_EQ(Describe(list), "5@3/f0n1t7");
    EXPECT_EQ(list.entries.front().tab.text, "");
}

TEST(LoadPageExceptions, JobFormMergesEqualEntries) {
    // Entries a, b and c merge into one. A different tray or setEnd keeps an entry apart, and c
    // joins across the page 7 entry that lies between them.
    PageException a = Entry(3, {{1, 2}});
    PageException b = Entry(3, {{3, 5}, {9, 9}});
    PageException otherTray = Entry(3, {{7, 7}});
    otherTray.tray = 4;
    PageException c = Entry(3, {{11, 11}});
    c.mediaType = 6;  // media are not compared
    PageException endsSet = Entry(3, {{20, 20}});
    endsSet.setEnd = 1;
    const CoreData record = RecordWith({a, otherTray, b, c, endsSet});
    EXPECT_EQ(Loaded(record, kJobFormPages), "3@1-5,9,11 3@7 3@20");
    // The same record in the preview mode stays unmerged, so merging belongs to the job form mode.
    EXPECT_EQ(Loaded(record, kTabPreviewPages), "3@1-2 3@3-5,9 3@7 3@11 3@20");
}

}  // namespace
}  // namespace settings
