// Test support: the radio buttons and check boxes below a window that
// have less width than the toolkit needs for them, which it reports as a
// fault when it lays them out.
#pragma once

#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/window.h>

#include <string>
#include <vector>

namespace testing_support {

// "name label (given < least)" of each shown one, widths in pixels.
inline void CollectNarrowToggles(wxWindow& window, std::vector<std::string>& narrow) {
    for (wxWindow* child : window.GetChildren()) {
        if (!child->IsShown()) continue;
        CollectNarrowToggles(*child, narrow);
        if (!child->IsKindOf(wxCLASSINFO(wxRadioButton)) && !child->IsKindOf(wxCLASSINFO(wxCheckBox))) continue;
        int least = 0;
        int natural = 0;
        gtk_widget_get_preferred_width(static_cast<GtkWidget*>(child->GetHandle()), &least, &natural);
        const int given = child->GetSize().GetWidth();
        if (given < least)
            narrow.push_back(child->GetName().utf8_string() + " " + child->GetLabel().utf8_string() + " (" +
                             std::to_string(given) + " < " + std::to_string(least) + ")");
    }
}

inline std::vector<std::string> NarrowToggles(wxWindow& window) {
    std::vector<std::string> narrow;
    CollectNarrowToggles(window, narrow);
    return narrow;
}

}  // namespace testing_support
