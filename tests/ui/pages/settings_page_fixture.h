// Test support: a settings page of the embedded main dialog, selected as
// the user selects it, with what its tests look at: the live record, the
// changes the host's sheet heard, the installed units, the page's
// controls by name, the record an Apply hands the host and a picture of
// the page in a frame of its own.
#pragma once

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "settings/record/core_data.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/page_fixture.h"
#include "ui/app/engine/changes/change_scope.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/interface/dev_mode_summary.h"

namespace testing_support {

class SettingsPageFixture : public PageFixture {
protected:
    kestrum::PageEntry* Row(const char* className) { return dialog->FindPageEntry(className); }

    // The dialog's page of the class, selected; null when it cannot be.
    template <class Page>
    Page* ShowPage(const char* className) {
        kestrum::PageEntry* row = Row(className);
        if (row == nullptr || !dialog->SelectPage(*row)) return nullptr;
        return kestrum::ObjectAs<Page>(row->page);
    }

    template <class Control>
    static Control* Find(wxWindow* page, const char* name) {
        return kestrum::ObjectAs<Control>(kestrum::FindWindowByNameAndClass(page, name, wxCLASSINFO(Control)));
    }

    // The ids the page lists under the flags, each under the page's class.
    std::vector<int> ListedIds(kestrum::Base4Panels& page, unsigned flags) {
        kestrum::FeatureList features;
        page.ListFeatures(features, flags);
        std::vector<int> ids;
        for (const kestrum::FeatureEntry& entry : features) {
            EXPECT_EQ(entry.panel, page.GetClassInfo()->GetClassName());
            ids.push_back(entry.featureId);
        }
        return ids;
    }

    // A user's change in a control of the page, and whether a record holds
    // its result.
    struct UserChange {
        const char* what;
        std::function<void()> change;
        std::function<bool(const settings::CoreData&)> changed;
    };
    // Each change reaches the live record with one change message to the
    // sheet, and the record Apply hands over holds them all.
    void ExpectEachChangeOnceAndApplied(const std::vector<UserChange>& changes) {
        for (const UserChange& c : changes) {
            const std::size_t sent = Sent();
            c.change();
            EXPECT_TRUE(c.changed(Live())) << c.what;
            EXPECT_EQ(Sent(), sent + 1) << c.what;
        }
        const settings::CoreData applied = Applied();
        for (const UserChange& c : changes) EXPECT_TRUE(c.changed(applied)) << c.what;
    }

    const settings::CoreData& Live() const { return app->LiveSettings(); }
    std::size_t Sent() const { return host->ChangedPages().size(); }

    void Install(settings::InstalledUnit unit, std::uint8_t value) {
        app->Changes().SetInstalled(unit, value, kestrum::ChangeScope::Programmatic);
    }

    // The record the host receives at Apply; the live one when it refuses.
    settings::CoreData Applied() {
        settings::CoreData record;
        summary::DevModeSummary summary;
        EXPECT_FALSE(app->ApplyToHost(settings::kCoreDataSize, &record, summary::kDevModeSummarySize, &summary));
        return record;
    }

    // A page of the class built in a frame of its own, with its controls,
    // saved as the picture.
    template <class Page>
    bool SavePagePicture(const char* className, const char* fileName, const wxSize& size) {
        auto* frame = new wxFrame(nullptr, wxID_ANY, className, wxDefaultPosition, size);
        auto* page = new Page();
        page->SetOwner(dialog);
        const bool loaded = wxXmlResource::Get()->LoadPanel(page, frame, className);
        if (loaded) page->CreateControls();
        frame->Show();
        page->SetSize(frame->GetClientSize());
        page->Layout();
        Settle();
        const bool saved = loaded && SaveScreenshot(frame, fileName);
        frame->Destroy();
        return saved;
    }
};

}  // namespace testing_support
