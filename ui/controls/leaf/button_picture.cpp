/*
 * Works on two layers: a handle that is null or no GtkButton skips the first, never the second.
 */
#include "ui/controls/leaf/button_picture.h"

#include <gtk/gtk.h>

namespace kestrum {

void RemoveButtonPicture(wxAnyButton& button) {
    if (auto* widget = static_cast<GtkWidget*>(button.GetHandle()); widget != nullptr && GTK_IS_BUTTON(widget))
        gtk_button_set_image(GTK_BUTTON(widget), nullptr);
    button.SetBitmap(wxNullBitmap);
}

}  // namespace kestrum
