// The printing preferences opened and closed again and again in one
// process, as an application opens them: each opening shows every page of
// the main dialog, starts from what the last OK or Apply stored, and
// closes in turn with OK, with Cancel and with Apply followed by Cancel.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/window.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/engine/rule_setters.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/plugin-ui/sheet/preferences_fixture.h"
#include "ui/app/config/global_settings.h"

namespace {

using namespace std::chrono_literals;
using testing_support::GtkHostPage;
using testing_support::PreferencesFixture;
namespace field = settings::field;
namespace values = settings::values;

struct PageRow {
    const char* button;
    const char* panel;
};

constexpr PageRow kPages[] = {
#define PAGE_ROW(button, className, helpFile, labelKey, modeMask) {button, className},
#include "ui/pages/page_table.def"
};

enum class Closing { Ok, Cancel, ApplyThenCancel };

class RepeatedPreferences : public PreferencesFixture {
protected:
    static wxWindow* Named(const char* name) {
        wxWindow* dialog = wxWindow::FindWindowByName("MainDialogAsPanel");
        return dialog != nullptr ? wxWindow::FindWindowByName(name, dialog) : nullptr;
    }

    // Clicks every page button the main dialog shows; the pages shown.
    static std::vector<const char*> VisitEveryPage() {
        std::vector<const char*> shown;
        for (const PageRow& page : kPages) {
            wxWindow* button = Named(page.button);
            if (button == nullptr || !button->IsShown()) continue;
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
            GtkHostPage::Pump(20ms);
            wxWindow* panel = Named(page.panel);
            if (panel != nullptr && panel->IsShown()) shown.push_back(page.panel);
        }
        return shown;
    }

    // Changes the number of offset copies in the settings the open sheet's
    // library edits, through the option's setters and their rules.
    static void ChangeOffsetCopiesCount(std::uint16_t count) {
        auto* app = dynamic_cast<kestrum::GlobalSettingsApp*>(wxApp::GetInstance());
        ASSERT_NE(app, nullptr);
        app->ChangeByProgram([count](settings::CoreData& record, rules::ChangeTracker& tracker) {
            rules::SetOffsetCopies(record, values::OffsetCopies::kTrue, tracker);
            rules::SetOffsetCopiesCount(record, count, tracker);
        });
        ASSERT_EQ(settings::Get<field::OffsetCopiesCount>(app->LiveSettings()), count);
    }

    static std::optional<std::uint16_t> StoredCount() {
        const std::optional<settings::CoreData> stored = StoredRecord();
        if (!stored) return std::nullopt;
        return settings::Get<field::OffsetCopiesCount>(*stored);
    }
};

TEST_F(RepeatedPreferences, TwentyOpeningsShowEveryPageAndKeepWhatOkAndApplyStored) {
    Install();
    constexpr int kOpenings = 20;
    constexpr Closing kClosings[] = {Closing::Ok, Closing::Cancel, Closing::ApplyThenCancel};
    std::optional<std::uint16_t> stored;
    std::size_t pagesShown = 0;
    for (int opening = 0; opening < kOpenings; ++opening) {
        SCOPED_TRACE(testing::Message() << "opening " << opening);
        auto preferences = Open();
        psdriverui::CommonPropertySheet& sheet = preferences->Sheet();
        ASSERT_TRUE(sheet.IsOpen());
        ASSERT_EQ(ChildCount(sheet.PageContainer(0)), 1u);
        if (stored) {
            const std::optional<settings::CoreData> shown = RecordOf(preferences->Devmode().Bytes());
            ASSERT_TRUE(shown);
            EXPECT_EQ(settings::Get<field::OffsetCopiesCount>(*shown), *stored);
        }

        const std::vector<const char*> pages = VisitEveryPage();
        if (opening == 0) pagesShown = pages.size();
        EXPECT_GE(pages.size(), 10u);
        EXPECT_EQ(pages.size(), pagesShown);

        const auto count = static_cast<std::uint16_t>(2 + opening);
        ChangeOffsetCopiesCount(count);
        switch (kClosings[opening % 3]) {
        case Closing::Ok:
            ASSERT_TRUE(sheet.Ok());
            EXPECT_EQ(preferences->DevmodeWrites(), 1);
            stored = count;
            break;
        case Closing::Cancel:
            sheet.Cancel();
            EXPECT_EQ(preferences->DevmodeWrites(), 0);
            break;
        case Closing::ApplyThenCancel:
            ASSERT_TRUE(sheet.Apply());
            EXPECT_EQ(preferences->DevmodeWrites(), 1);
            sheet.Cancel();
            stored = count;
            break;
        }
        EXPECT_FALSE(sheet.IsOpen());
        EXPECT_EQ(wxApp::GetInstance(), nullptr);
        EXPECT_EQ(StoredCount(), stored);
        // The application's own loop runs on between two openings.
        GtkHostPage::Pump(50ms);
    }
}

}  // namespace
