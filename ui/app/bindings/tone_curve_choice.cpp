/*
 * Maintains the tail of a choice that lists the device's curves, behind a block of fixed items
 * that it leaves alone. ToneCurveItemsMatch tells whether the tail is current;
 * RefillToneCurveItems cuts it off and has SelectToneCurveItem append it anew and find the
 * selection again by value name. SelectToneCurveItem only appends, so an old tail has to be
 * removed before it is called.
 */
#include "ui/app/bindings/tone_curve_choice.h"

#include <wx/wupdlock.h>

#include <cstring>

namespace kestrum {

void SelectToneCurveItem(BoundChoice* choice, const ToneCurves& curves, const char* valueName) {
    if (choice == nullptr || valueName == nullptr) return;
    std::int64_t chosen = -1;
    for (std::int64_t item = 0; item < choice->ItemCount() && chosen < 0; ++item) {
        if (choice->ItemValueName(item) == valueName) chosen = item;
    }
    // Unlike the search above, this loop does not stop at a match, since each curve must be
    // appended; of two curves with the same name the later one is selected.
    for (std::size_t position = 0; position < curves.size(); ++position) {
        const char* name = curves[position].name;
        choice->AppendItem(wxString::FromUTF8(name), position, name);
        if (std::strcmp(name, valueName) == 0) chosen = choice->ItemCount() - 1;
    }
    if (chosen < 0 && curves.empty() && valueName[0] != '\0') {
        choice->AppendItem(wxString::FromUTF8(valueName), 0, valueName);
        chosen = choice->ItemCount() - 1;
    }
    if (chosen >= 0) {
        choice->SetSelectionNotify(chosen, false);
    } else if (choice->ItemCount() > 0) {
        choice->SetSelectionNotify(0, true);
    }
}

bool ToneCurveItemsMatch(BoundChoice& choice, const settings::EnumTable& fixed, const ToneCurves& curves) {
    // With 3 fixed items and 2 curves the count must be 5, and items 3 and 4 must show the curves'
    // names; the texts of the fixed items are not compared.
    if (choice.ItemCount() != static_cast<std::int64_t>(fixed.valueCount + curves.size())) return false;
    for (std::size_t position = 0; position < curves.size(); ++position) {
        const std::int64_t item = static_cast<std::int64_t>(fixed.valueCount + position);
        if (choice.ItemText(item) != wxString::FromUTF8(curves[position].name)) return false;
    }
    return true;
}

void RefillToneCurveItems(BoundChoice& choice, const settings::EnumTable& fixed, const ToneCurves& curves) {
    const std::int64_t selected = choice.Selection();
    // Copied before the deletions below, because the selected item may be among those removed.
    const std::string valueName = selected >= 0 ? choice.ItemValueName(selected) : std::string();
    wxWindowUpdateLocker noRedraw(&choice.ChoiceWindow());
    while (choice.ItemCount() > static_cast<std::int64_t>(fixed.valueCount)) choice.DeleteItem(choice.ItemCount() - 1);
    SelectToneCurveItem(&choice, curves, valueName.c_str());
}

}  // namespace kestrum
