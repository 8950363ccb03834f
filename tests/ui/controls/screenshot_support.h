// Test support for shown controls: letting the toolkit paint, taking the
// picture of a shown top-level window, and saving it as a test artefact
// under the screenshot folder.
#pragma once

#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <filesystem>

namespace testing_support {

// Lets the toolkit run its pending work (layout, paints) for a while.
inline void Settle() {
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
}

// The picture of the shown top-level window (the caller unrefs it); null
// when it is not shown.
inline GdkPixbuf* TakePicture(wxWindow* topLevel) {
    GdkWindow* shown = gtk_widget_get_window(static_cast<GtkWidget*>(topLevel->GetHandle()));
    if (shown == nullptr) return nullptr;
    return gdk_pixbuf_get_from_window(shown, 0, 0, gdk_window_get_width(shown), gdk_window_get_height(shown));
}

// Saves the window's picture as a PNG file of that name in the screenshot
// folder; true when a file with content was written.
inline bool SaveScreenshot(wxWindow* topLevel, const char* fileName) {
    GdkPixbuf* picture = TakePicture(topLevel);
    if (picture == nullptr) return false;
    std::filesystem::create_directories(SCREENSHOT_FOLDER);
    const std::filesystem::path path = std::filesystem::path(SCREENSHOT_FOLDER) / fileName;
    const bool saved = gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr);
    g_object_unref(picture);
    return saved && std::filesystem::file_size(path) > 0;
}

}  // namespace testing_support
