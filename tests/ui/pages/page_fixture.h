// Test support: the running application with its main dialog in a host's
// page, and the feature page's layout loaded beside the library's own.
#pragma once

#include <gtest/gtest.h>
#include <wx/fs_mem.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "tests/ui/app/application/running_app.h"
#include "tests/ui/pages/test_pages.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/pages/framework/main_dialog.h"

namespace testing_support {

class PageFixture : public RunningApp {
protected:
    void SetUp() override {
        app = &StartWithMainDialog(u"Office");
        dialog = kestrum::ObjectAs<kestrum::MainDialog>(app->MainDialog());
        ASSERT_NE(dialog, nullptr);
        wxMemoryFSHandler::AddFileWithMimeType(kLayoutFile, kTestFeatureLayout, std::strlen(kTestFeatureLayout),
                                               "text/xml");
        ASSERT_TRUE(wxXmlResource::Get()->Load(wxString("memory:") + kLayoutFile));
        HookLog().clear();
    }
    void TearDown() override {
        wxXmlResource::Get()->Unload(wxString("memory:") + kLayoutFile);
        wxMemoryFSHandler::RemoveFile(kLayoutFile);
    }

    // The dialog of the next opening of the preferences: its pages are
    // built from the state set before it, as every page's controls are
    // made at the opening.
    void ReopenMainDialog() {
        ASSERT_TRUE(app->CreateMainDialog(host->Page(), 0));
        dialog = kestrum::ObjectAs<kestrum::MainDialog>(app->MainDialog());
        ASSERT_NE(dialog, nullptr);
        HookLog().clear();
    }

    // A feature page of the dialog's, built from its layout.
    TestFeaturePage* NewFeaturePage() {
        auto* page = new TestFeaturePage();
        page->SetOwner(dialog);
        EXPECT_TRUE(wxXmlResource::Get()->LoadPanel(page, dialog, "TestFeaturePage"));
        return page;
    }

    // The units as given, whether or not they make a configuration the
    // device offers, and the constraints that follow from them.
    void InstallUnits(std::initializer_list<std::pair<settings::InstalledUnit, std::uint8_t>> units) {
        kestrum::ChangeEngine& engine = app->Changes();
        for (const auto& [unit, value] : units) engine.Installed().Set(unit, value);
        engine.Installed().Set(settings::InstalledUnit::Known, 1);
        kestrum::ChangedFields changes;
        engine.RevalidateAllOptions(changes);
    }

    static constexpr char kLayoutFile[] = "XRC/test_feature_page";

    kestrum::PrinterDriverApp* app = nullptr;
    kestrum::MainDialog* dialog = nullptr;
};

}  // namespace testing_support
