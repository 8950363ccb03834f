// Test support: the toolkit started with the library's application object,
// as EmbedExtern starts it, over a fresh machine root, and stopped again at
// the end of the test.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>

#include <optional>

#include "settings/record/core_data.h"
#include "tests/ui/support/gtk_host_page.h"
#include "tests/winapi/store_test_root.h"
#include "ui/app/application/own_app.h"
#include "ui/app/application/printer_driver_app.h"
#include "ui/app/config/app_config.h"
#include "ui/app/toolkit/framework_lifecycle.h"
#include "ui/interface/dev_mode_summary.h"

namespace testing_support {

class RunningApp : public testing::Test {
protected:
    kestrum::PrinterDriverApp& Start() {
        EXPECT_TRUE(kestrum::EnsureFrameworkRunning(kestrum::CreatePrinterDriverApp));
        return *static_cast<kestrum::PrinterDriverApp*>(kestrum::OwnRunningApp(wxCLASSINFO(kestrum::PrinterDriverApp)));
    }
    ~RunningApp() override { kestrum::ShutDownOwnFramework(wxCLASSINFO(kestrum::PrinterDriverApp)); }

    kestrum::RegistryConfig& Config(const wxString& path = "/") {
        kestrum::ApplicationConfig().SetPath(path);
        return kestrum::ApplicationConfig();
    }

    // The main dialog in a host's page, for an apply.
    kestrum::PrinterDriverApp& StartWithMainDialog(const char16_t* printer) {
        AddTestPrinter(printer);
        host.emplace();
        kestrum::PrinterDriverApp& app = Start();
        app.SetPrinterAndSettings(nullptr, nullptr, printer);
        EXPECT_TRUE(app.CreateMainDialog(host->Page(), 0));
        return app;
    }
    bool Apply(kestrum::PrinterDriverApp& app) {
        settings::CoreData record;
        summary::DevModeSummary summary;
        return !app.ApplyToHost(settings::kCoreDataSize, &record, summary::kDevModeSummarySize, &summary);
    }

    TemporaryMachineRoot root;
    // Outlives the toolkit, whose windows go while the host's still exist.
    std::optional<GtkHostPage> host;
};

}  // namespace testing_support
