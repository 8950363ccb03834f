/*
 * Picks the tray and the number of a tab from its tab set's record fields. The caller keeps one
 * counter per set and must pass tabs in job order, as each number depends on the one before.
 */
#include "settings/lists/tabs/tab_numbering.h"

#include "settings/record/core_data_fields.h"

namespace settings {

namespace {

constexpr std::uint8_t kTrayCount = 11;

void NumberWithin(std::uint16_t tabCount, std::uint8_t& number, std::uint8_t& counter) {
    if (number != 0) {
        counter = number;
        return;
    }
    ++counter;
    // With 5 tabs, a tab numbered 9 sets the counter to 9, and the next unnumbered tab gets 1, as
    // 10 exceeds 5.
    if (counter > tabCount) counter = 1;
    number = counter;
}

}  // namespace

std::uint8_t TabTrayInputSlot(const CoreData& record, std::uint8_t tabSet) {
    // Starts out of range, so a set other than 0 or 1 ends at slot 1.
    std::uint8_t tray = kTrayCount;
    if (tabSet == 0) tray = Get<field::Tab1Tray>(record);
    if (tabSet == 1) tray = Get<field::Tab2Tray>(record);
    return tray < kTrayCount ? static_cast<std::uint8_t>(tray + 1) : 1;
}

void AssignTabNumber(const CoreData& record, PageSetting& entry, std::uint8_t& tab1Counter, std::uint8_t& tab2Counter) {
    if (entry.tab.tabSet == 0) NumberWithin(Get<field::Tab1NumOfTabs>(record), entry.tab.number, tab1Counter);
    if (entry.tab.tabSet == 1) NumberWithin(Get<field::Tab2NumOfTabs>(record), entry.tab.number, tab2Counter);
}

}  // namespace settings
