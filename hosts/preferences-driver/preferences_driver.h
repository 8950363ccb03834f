// Drives the printing preferences' settings pages as a user would, for the
// demo and the tests: switches pages with the page strip's buttons, clicks
// buttons, ticks check boxes, types into text entries, picks items of
// drop-down lists and selects rows of lists with the mouse, each control
// found by its name in the layout, and lets the toolkit deliver what the
// pages did.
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
    // Clicks the button; false without one or when it is disabled.
    bool Click(const std::string& button);
    // Ticks or clears the check box; false without one.
    bool Check(const std::string& control, bool ticked);
    // Opens the drop-down list and clicks the item with that text; false
    // without the list or such an item.
    bool Pick(const std::string& control, const std::string& item);
    // Replaces the text entry's text with the typed text; false without
    // the entry or when it is disabled.
    bool Type(const std::string& control, const std::string& text);
    // Clicks the row of the list (counted from 0), which selects it alone;
    // false without the list or such a row.
    bool SelectRow(const std::string& control, unsigned row);

    // The items of a drop-down list, for telling what it offers.
    std::vector<std::string> Items(const std::string& control) const;
    // The text a drop-down list shows.
    std::string Shown(const std::string& control) const;
    // The label of a control (a button's text); empty without the control.
    std::string Label(const std::string& control) const;
};

}  // namespace prefsdriver
