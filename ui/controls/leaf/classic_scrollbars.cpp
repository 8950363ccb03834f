/*
 * Turns off GTK's overlay scrolling and works out how small a window may get before its bars are
 * squeezed. Raising the minimum builds on that measured size; a window whose widget is no
 * GtkScrolledWindow measures (0, 0) and so keeps its minimum.
 */
#include "ui/controls/leaf/classic_scrollbars.h"

#include <gtk/gtk.h>

#include <algorithm>

namespace kestrum {

void UseClassicScrollbars(wxWindow& window) {
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (widget != nullptr && GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
}

wxSize LeastScrollbarsSize(wxWindow& window) {
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (widget == nullptr || !GTK_IS_SCROLLED_WINDOW(widget)) return {0, 0};
    GtkWidget* vertical = gtk_scrolled_window_get_vscrollbar(GTK_SCROLLED_WINDOW(widget));
    GtkWidget* horizontal = gtk_scrolled_window_get_hscrollbar(GTK_SCROLLED_WINDOW(widget));
    if (vertical == nullptr || horizontal == nullptr) return {0, 0};
    int verticalLength = 0;
    int verticalThickness = 0;
    int horizontalLength = 0;
    int horizontalThickness = 0;
    gtk_widget_get_preferred_height(vertical, &verticalLength, nullptr);
    gtk_widget_get_preferred_width(vertical, &verticalThickness, nullptr);
    gtk_widget_get_preferred_width(horizontal, &horizontalLength, nullptr);
    gtk_widget_get_preferred_height(horizontal, &horizontalThickness, nullptr);
    // The window's border frames both bars.
    const wxSize frame = window.GetWindowBorderSize();
    // Along each axis one bar's length and the other's thickness add up: lengths of 40,
    // thicknesses of 12 and a border of 2 give 54 by 54.
    return {horizontalLength + verticalThickness + std::max(frame.GetWidth(), 0),
            verticalLength + horizontalThickness + std::max(frame.GetHeight(), 0)};
}

void KeepScrollbarsWhole(wxWindow& window) {
    const wxSize least = LeastScrollbarsSize(window);
    wxSize minimum = window.GetMinSize();
    // wxDefaultCoord (-1) means that no minimum is set in this direction; taking the maximum with
    // it would impose one.
    if (minimum.GetWidth() != wxDefaultCoord) minimum.SetWidth(std::max(minimum.GetWidth(), least.GetWidth()));
    if (minimum.GetHeight() != wxDefaultCoord) minimum.SetHeight(std::max(minimum.GetHeight(), least.GetHeight()));
    if (minimum != window.GetMinSize()) window.SetMinSize(minimum);
}

}  // namespace kestrum
