// Test support: a plain GTK host with one property page. The page is a
// winapi dialog window (a child of a sheet window) whose native widget is a
// GTK box inside a shown top-level window; the sheet counts the page
// messages it gets.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "winapi/property_sheet.h"
#include "winapi/user.h"

namespace testing_support {

class GtkHostPage {
public:
    GtkHostPage() {
        gtk_init_check(nullptr, nullptr);
        RegisterSheetClass();
        window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_default_size(GTK_WINDOW(window_), 640, 480);
        container_ = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        gtk_container_add(GTK_CONTAINER(window_), container_);
        gtk_widget_show_all(window_);
        sheet_ =
            CreateWindowExW(0, kSheetClass, u"sheet", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(sheet_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        page_ = NewPage(container_);
        Pump(std::chrono::milliseconds(50));
    }
    ~GtkHostPage() {
        DestroyWindow(sheet_);
        gtk_widget_destroy(window_);
        Pump(std::chrono::milliseconds(10));
    }
    GtkHostPage(const GtkHostPage&) = delete;
    GtkHostPage& operator=(const GtkHostPage&) = delete;

    HWND Sheet() const { return sheet_; }
    HWND Page() const { return page_; }
    GtkWidget* Container() const { return container_; }
    GtkWidget* Window() const { return window_; }

    // Another page of the same sheet, shown in `widget` (null: not shown).
    HWND NewPage(GtkWidget* widget) {
        const HWND page =
            CreateWindowExW(0, u"Static", u"page", WS_CHILD, 0, 0, 640, 480, sheet_, nullptr, nullptr, nullptr);
        if (page != nullptr && widget != nullptr) winapi::SetWindowNativeWidget(page, widget);
        return page;
    }

    // Runs the host's main loop for a while, as a sheet's loop would.
    static void Pump(std::chrono::milliseconds duration) {
        const auto end = std::chrono::steady_clock::now() + duration;
        do {
            while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
            g_usleep(2000);
        } while (std::chrono::steady_clock::now() < end);
    }

    std::size_t ChildCount() const {
        GList* children = gtk_container_get_children(GTK_CONTAINER(container_));
        const std::size_t count = g_list_length(children);
        g_list_free(children);
        return count;
    }

    const std::vector<WPARAM>& ChangedPages() const { return changedPages_; }

    // What the X server shows of the window, as a PNG.
    bool SaveScreenshot(const std::filesystem::path& path) const {
        GdkWindow* shown = gtk_widget_get_window(window_);
        GdkPixbuf* picture =
            gdk_pixbuf_get_from_window(shown, 0, 0, gdk_window_get_width(shown), gdk_window_get_height(shown));
        if (picture == nullptr) return false;
        const gboolean saved = gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr);
        g_object_unref(picture);
        return saved != FALSE;
    }

private:
    static constexpr char16_t kSheetClass[] = u"TestPropertySheet";

    static LRESULT SheetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<GtkHostPage*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self != nullptr && message == PSM_CHANGED) self->changedPages_.push_back(wParam);
        return DefWindowProcW(window, message, wParam, lParam);
    }

    static void RegisterSheetClass() {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = SheetProc;
        windowClass.lpszClassName = kSheetClass;
        RegisterClassExW(&windowClass);
    }

    GtkWidget* window_ = nullptr;
    GtkWidget* container_ = nullptr;
    HWND sheet_ = nullptr;
    HWND page_ = nullptr;
    std::vector<WPARAM> changedPages_;
};

}  // namespace testing_support
