// Test support: the shown controls of the dialog's pages that a layout made
// smaller than the toolkit's least size for them, which the toolkit reports
// as a fault when it lays them out; it lays hidden pages out too.
#pragma once

#include <gtk/gtk.h>
#include <wx/window.h>

#include <string>
#include <vector>

#include "ui/controls/text/spin_ctrl.h"
#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/framework/main_dialog.h"

namespace testing_support {

// The toolkit reports each check box, radio button, spin control and
// scrolled list it is given less than its least size.
inline bool ReportsSqueezing(GtkWidget* widget) {
    return GTK_IS_TOGGLE_BUTTON(widget) || GTK_IS_SPIN_BUTTON(widget) || GTK_IS_SCROLLED_WINDOW(widget);
}

// The widget whose least size the window must have: a spin control keeps
// its arrows whole when squeezed (its panel clips them), so the panel is
// measured against the arrows.
inline GtkWidget* MeasuredWidget(const wxWindow& window) {
    if (const auto* spin = wxDynamicCast(&window, kestrum::DwCcSpinCtrl); spin != nullptr && spin->GetSpinButton())
        return static_cast<GtkWidget*>(spin->GetSpinButton()->GetHandle());
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    return widget != nullptr && ReportsSqueezing(widget) ? widget : nullptr;
}

// Which sizes a check looks at: a page built narrower than its rows need
// on purpose can only be asked to keep its controls' widths.
enum class Squeezing { WidthOrHeight, WidthOnly };

// The squeezed shown windows inside the window, each as its page, its name,
// its label if it has one, and both sizes.
inline void CollectSqueezedWindows(const wxWindow& window, const char* page, std::vector<std::string>& squeezed,
                                   Squeezing looked = Squeezing::WidthOrHeight) {
    for (const wxWindow* child : window.GetChildren()) {
        if (!child->IsShown()) continue;
        if (GtkWidget* widget = MeasuredWidget(*child)) {
            int leastWidth = 0;
            int leastHeight = 0;
            gtk_widget_get_preferred_width(widget, &leastWidth, nullptr);
            gtk_widget_get_preferred_height(widget, &leastHeight, nullptr);
            const wxSize size = child->GetSize();
            const bool tooLow = looked == Squeezing::WidthOrHeight && size.GetHeight() < leastHeight;
            if (size.GetWidth() < leastWidth || tooLow) {
                const std::string label = child->GetLabel().utf8_string();
                squeezed.push_back(std::string(page) + " " + child->GetName().ToStdString() + " " +
                                   (label.empty() ? "" : "\"" + label + "\" ") + G_OBJECT_TYPE_NAME(widget) + " " +
                                   std::to_string(size.GetWidth()) + "x" + std::to_string(size.GetHeight()) + " < " +
                                   std::to_string(leastWidth) + "x" + std::to_string(leastHeight));
            }
        }
        CollectSqueezedWindows(*child, page, squeezed, looked);
    }
}

inline std::vector<std::string> SqueezedWindowsIn(const wxWindow& window, const char* page,
                                                  Squeezing looked = Squeezing::WidthOrHeight) {
    std::vector<std::string> squeezed;
    CollectSqueezedWindows(window, page, squeezed, looked);
    return squeezed;
}

// Those of every page whose controls the dialog built, shown or not.
inline std::vector<std::string> SqueezedWindowsOfBuiltPages(kestrum::MainDialog& dialog) {
    std::vector<std::string> squeezed;
    for (const kestrum::PageEntry& row : dialog.Pages()) {
        if (row.page != nullptr && row.controlsCreated) CollectSqueezedWindows(*row.page, row.className, squeezed);
    }
    return squeezed;
}

}  // namespace testing_support
