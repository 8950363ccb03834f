// Test support: a machine root with the driver package installed and a
// printer of it, and the printing preferences of that printer opened the
// way the simulated driver opens them.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "driver-shared/devmode/private_devmode.h"
#include "hosts/ps-driver-ui/driver_package.h"
#include "hosts/ps-driver-ui/printing_preferences.h"
#include "hosts/ps-driver-ui/user_devmode.h"
#include "hosts/ps-driver/devmode/core_part_model.h"
#include "settings/record/core_data.h"
#include "tests/ui/support/gtk_host_page.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/loader.h"

namespace testing_support {

// Install() adds the printer under this name, and the opening and the stored-preferences reads use
// the same name, so they all meet at one printer.
inline constexpr char16_t kPreferencesPrinter[] = u"731RX-4";

// The distinct colours the X server shows in the widget's area of the
// screenshot.
inline std::size_t ColoursShown(const std::filesystem::path& screenshot, GtkWidget* window, GtkWidget* widget) {
    // A picture that can't be loaded counts as zero colours, so a caller's "more than" check fails
    // instead of the test crashing.
    GdkPixbuf* picture = gdk_pixbuf_new_from_file(screenshot.c_str(), nullptr);
    if (picture == nullptr) return 0;
    int left = 0;
    int top = 0;
    // Gives the widget's top left corner in the window's coordinates, which are used directly as
    // picture coordinates. The screenshot therefore has to start at the window's own corner.
    gtk_widget_translate_coordinates(widget, window, 0, 0, &left, &top);
    // The area is cut at the picture's right and bottom edges so that no pixel outside it is read:
    // a widget 500 wide at left 100 in a picture 550 wide is scanned for 450 columns.
    const int width = std::min(gtk_widget_get_allocated_width(widget), gdk_pixbuf_get_width(picture) - left);
    const int height = std::min(gtk_widget_get_allocated_height(widget), gdk_pixbuf_get_height(picture) - top);
    const int stride = gdk_pixbuf_get_rowstride(picture);
    const int channels = gdk_pixbuf_get_n_channels(picture);
    const guchar* pixels = gdk_pixbuf_read_pixels(picture);
    std::set<std::uint32_t> colours;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            // Rows may be padded, so the row offset uses the stride rather than width times
            // channels.
            const guchar* pixel = pixels + y * stride + x * channels;
            // Packs red, green and blue into one number, so bytes 0x12, 0x34, 0x56 become
            // 0x123456. A fourth channel is left out, so pixels differing just in alpha count as
            // one colour.
            colours.insert(std::uint32_t{pixel[0]} << 16 | std::uint32_t{pixel[1]} << 8 | pixel[2]);
        }
    }
    g_object_unref(picture);
    return colours.size();
}

class PreferencesFixture : public testing::Test {
protected:
    // The machine root is a member and so is built before this body runs, which means the texts
    // module is loaded with the root already in place.
    PreferencesFixture() {
        gtk_init_check(nullptr, nullptr);
        sheetTexts_ = LoadLibraryW(std::filesystem::path(SHEET_TEXTS_MODULE).u16string().c_str());
    }

    // A failed ASSERT here leaves just this function; the calling test runs on, records the
    // failure and then meets an opening without a usable printer.
    void Install(const std::filesystem::path& moduleFolder = DRIVER_MODULE_FOLDER) {
        ASSERT_TRUE(psdriverui::InstallDriverPackage({moduleFolder, DRIVER_PPD_FILE, CORE_UI_MODULE}));
        ASSERT_TRUE(psdriverui::AddDriverPrinter(kPreferencesPrinter));
    }

    // Needs Install() first. A failed opening is recorded, yet the object is still returned so
    // that a test can look at it. The pump gives GTK time to build and draw the page before child
    // counts or screenshots are taken.
    std::unique_ptr<psdriverui::PrintingPreferences> Open() {
        auto preferences = std::make_unique<psdriverui::PrintingPreferences>(kPreferencesPrinter, sheetTexts_);
        EXPECT_EQ(preferences->Open(), S_OK);
        if (preferences->Sheet().IsOpen()) preferences->Sheet().Show();
        GtkHostPage::Pump(std::chrono::milliseconds(200));
        return preferences;
    }

    static std::size_t ChildCount(GtkWidget* container) {
        // The caller owns the list nodes but not the widgets in them, so just the list is freed.
        GList* children = gtk_container_get_children(GTK_CONTAINER(container));
        const std::size_t count = g_list_length(children);
        g_list_free(children);
        return count;
    }

    // The settings record of the user's stored preferences.
    static std::optional<settings::CoreData> StoredRecord() {
        const std::optional<std::vector<std::uint8_t>> devmode = psdriverui::ReadUserDevmode(kPreferencesPrinter);
        if (!devmode) return std::nullopt;
        return RecordOf(*devmode);
    }

    static std::optional<settings::CoreData> RecordOf(std::span<const std::uint8_t> devmode) {
        // The record follows the full-size public fields and the core driver's part. The offset
        // uses sizeof(DEVMODEW), not dmSize, so a DEVMODE with shorter public fields has to be
        // converted before it is read here.
        const std::size_t at = sizeof(DEVMODEW) + psdriver::kCorePartLength;
        // Checked before the span is formed, since a shorter DEVMODE would make it reach past the
        // end.
        if (devmode.size() < at + driver_shared::kPrivateDevmodeSize) return std::nullopt;
        settings::CoreData record;
        if (!driver_shared::ReadPartRecord({devmode.data() + at, driver_shared::kPrivateDevmodeSize}, record))
            return std::nullopt;
        return record;
    }

    TemporaryMachineRoot root;
    HMODULE sheetTexts_ = nullptr;
};

}  // namespace testing_support
