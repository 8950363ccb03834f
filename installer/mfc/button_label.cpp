#include "installer/mfc/button_label.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace mfc {

void WrapButtonLabel(wxWindow* button) {
    if (button == nullptr || button->GetHandle() == nullptr || !GTK_IS_BIN(button->GetHandle())) return;
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(button->GetHandle()));
    if (label == nullptr || !GTK_IS_LABEL(label)) return;
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    // Between words, and within a word only where it is wider than the
    // control.
    gtk_label_set_line_wrap_mode(GTK_LABEL(label), PANGO_WRAP_WORD_CHAR);
}

int LeastButtonHeight(wxWindow* button) {
    if (button == nullptr || button->GetHandle() == nullptr) return 0;
    gint least = 0;
    gint natural = 0;
    gtk_widget_get_preferred_height_for_width(button->GetHandle(), button->GetSize().GetWidth(), &least, &natural);
    return least;
}

}  // namespace mfc
