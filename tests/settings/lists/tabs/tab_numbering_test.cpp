/*
 * Checks which input slot a tab set's tray leads to, and how tab numbers are handed out entry by
 * entry while the caller keeps a running counter for each of two sets.
 */
#include "settings/lists/tabs/tab_numbering.h"

#include <gtest/gtest.h>

#include <vector>

#include "settings/record/core_data_fields.h"
#include "tests/settings/lists/page_exception_test_util.h"

namespace settings {
namespace {

TEST(TabTrayInputSlot, TrayOfTheTabSet) {
    CoreData record;
    Set<field::Tab1Tray>(record, 4);
    Set<field::Tab2Tray>(record, 10);
    // The slot is the tray plus one, so 4 gives 5; tray 11 and tab set 2 both give 1.
    EXPECT_EQ(TabTrayInputSlot(record, 0), 5);
    EXPECT_EQ(TabTrayInputSlot(record, 1), 11);
    EXPECT_EQ(TabTrayInputSlot(record, 2), 1);
    Set<field::Tab1Tray>(record, 11);
    EXPECT_EQ(TabTrayInputSlot(record, 0), 1);
}

TEST(AssignTabNumber, RunsThroughEachSetsTabs) {
    CoreData record;
    Set<field::Tab1NumOfTabs>(record, 3);
    Set<field::Tab2NumOfTabs>(record, 2);
    struct Step {
        std::uint8_t tabSet;
        std::uint8_t number;
        std::uint8_t assigned;
    };
    // Number 0 asks for the next tab, starting again at 1 after the set's last. A given 3 is kept
    // and moves the counter, so the next entry of that set gets 1, not 3.
    const Step steps[] = {
        {0, 0, 1}, {0, 0, 2}, {1, 0, 1}, {0, 0, 3}, {0, 0, 1}, {1, 0, 2},
        {1, 0, 1}, {0, 0, 2}, {0, 3, 3}, {0, 0, 1}, {2, 0, 0}, {0, 0, 2},
    };
    std::uint8_t tab1 = 0;
    std::uint8_t tab2 = 0;
    int index = 0;
    for (const Step& step : steps) {
        PageSetting entry;
        entry.tab = test::Tab(0, step.tabSet, 0, step.number);
        AssignTabNumber(record, entry, tab1, tab2);
        EXPECT_EQ(entry.tab.number, step.assigned) << "step " << index++;
    }
}

}  // namespace
}  // namespace settings
