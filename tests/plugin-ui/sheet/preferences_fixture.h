// Test support: a machine root with the driver package installed and a
// printer of it, and the printing preferences of that printer opened the
// way the simulated driver opens them.
#pragma once

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "driver-shared/private_devmode.h"
#include "hosts/ps-driver-ui/driver_package.h"
#include "hosts/ps-driver-ui/printing_preferences.h"
#include "hosts/ps-driver-ui/user_devmode.h"
#include "hosts/ps-driver/core_part_model.h"
#include "settings/record/core_data.h"
#include "tests/ui/support/gtk_host_page.h"
#include "tests/winapi/store_test_root.h"
#include "winapi/loader.h"

namespace testing_support {

inline constexpr char16_t kPreferencesPrinter[] = u"731RX-4";

class PreferencesFixture : public testing::Test {
protected:
    PreferencesFixture() {
        gtk_init_check(nullptr, nullptr);
        sheetTexts_ = LoadLibraryW(std::filesystem::path(SHEET_TEXTS_MODULE).u16string().c_str());
    }

    void Install(const std::filesystem::path& moduleFolder = DRIVER_MODULE_FOLDER) {
        ASSERT_TRUE(psdriverui::InstallDriverPackage({moduleFolder, DRIVER_PPD_FILE, CORE_UI_MODULE}));
        ASSERT_TRUE(psdriverui::AddDriverPrinter(kPreferencesPrinter));
    }

    std::unique_ptr<psdriverui::PrintingPreferences> Open() {
        auto preferences = std::make_unique<psdriverui::PrintingPreferences>(kPreferencesPrinter, sheetTexts_);
        EXPECT_EQ(preferences->Open(), S_OK);
        if (preferences->Sheet().IsOpen()) preferences->Sheet().Show();
        GtkHostPage::Pump(std::chrono::milliseconds(200));
        return preferences;
    }

    static std::size_t ChildCount(GtkWidget* container) {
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
        const std::size_t at = sizeof(DEVMODEW) + psdriver::kCorePartLength;
        if (devmode.size() < at + plugin::kPrivateDevmodeSize) return std::nullopt;
        settings::CoreData record;
        if (!plugin::ReadPartRecord({devmode.data() + at, plugin::kPrivateDevmodeSize}, record)) return std::nullopt;
        return record;
    }

    TemporaryMachineRoot root;
    HMODULE sheetTexts_ = nullptr;
};

}  // namespace testing_support
