// Drives the printing preferences' settings pages as a user would, for the
// demo and the tests: switches pages with the page strip's buttons, ticks
// check boxes and picks items of drop-down lists with the mouse, each
// control found by its name in the layout, and lets the toolkit deliver
// what the pages did.
#pragma once

#include <string>
#include <vector>

namespace prefsdriver {

class PreferencesDriver {
public:
    // Lets the toolkit run for a while: the pages react and draw.
    static void Settle();

    // Clicks the page strip's button of that name; false without one.
    bool ShowPage(const std::string& button);
    // Ticks or clears the check box; false without one.
    bool Check(const std::string& control, bool ticked);
    // Opens the drop-down list and clicks the item with that text; false
    // without the list or such an item.
    bool Pick(const std::string& control, const std::string& item);

    // The items of a drop-down list, for telling what it offers.
    std::vector<std::string> Items(const std::string& control) const;
    // The text a drop-down list shows.
    std::string Shown(const std::string& control) const;
};

}  // namespace prefsdriver
