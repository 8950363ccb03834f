// Every password entry shows a typed secret whole, settled and while its
// confirmation shows: on every page with every unit installed at the
// dialog's best size, and on the General page when a password of another
// page is placed there.
#include <gtest/gtest.h>
#include <wx/notebook.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/record/every_unit_installed.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/page_fixture.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/text/password_ctrl.h"
#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/pages/general/generic_panel.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using kestrum::DwCcPasswordCtrl;
using kestrum::PageEntry;

// An entry shows this many masked characters, or its maximum length when
// that is less.
constexpr std::uint32_t kShownCharacters = 8;

void CollectPasswords(wxWindow& window, std::vector<DwCcPasswordCtrl*>& found) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* control = dynamic_cast<DwCcPasswordCtrl*>(child)) {
            found.push_back(control);
        } else {
            CollectPasswords(*child, found);
        }
    }
}

// Brings the notebook tabs that hold the window to the front.
void ShowTabsHolding(wxWindow& window) {
    for (wxWindow* child = &window; child->GetParent() != nullptr; child = child->GetParent()) {
        auto* book = dynamic_cast<wxNotebook*>(child->GetParent());
        if (book == nullptr) continue;
        const int tab = book->FindPage(child);
        if (tab != wxNOT_FOUND && book->GetSelection() != tab) book->SetSelection(static_cast<size_t>(tab));
    }
}

class PasswordEntries : public testing_support::PageFixture {
protected:
    void ResizeHostTo(const wxSize& size) {
        gtk_window_resize(GTK_WINDOW(host->Window()), size.GetWidth(), size.GetHeight());
        testing_support::GtkHostPage::Pump(std::chrono::milliseconds(100));
        testing_support::Settle();
    }
    void InstallEveryUnit() {
        kestrum::ChangeEngine& engine = app->Changes();
        engine.Installed() = settings::EveryUnitInstalled();
        kestrum::ChangedFields changes;
        engine.RevalidateAllOptions(changes);
        engine.NotifyChanges(std::span<const void* const>());
        testing_support::Settle();
    }

    static int MaskedWidth(wxTextCtrl& entry, std::uint32_t characters) {
        return entry.GetSizeFromText(wxString(wxUniChar(0x25CF), characters)).GetWidth();
    }
    static bool Inside(const wxWindow& inner, const wxRect& outer) { return outer.Contains(inner.GetScreenRect()); }

    // Each shown entry of the password control is wide enough for its
    // characters; typed into, the confirmation shows as wide, and both stay
    // inside the control and the control inside its page.
    void CheckPassword(DwCcPasswordCtrl& control, const wxWindow& page, const std::string& where) {
        SCOPED_TRACE(where + " " + control.GetName().utf8_string());
        ShowTabsHolding(control);
        testing_support::Settle();
        kestrum::DwCcPasswordEntry& entry = *control.GetEntry();
        kestrum::DwCcPasswordEntry& confirmation = *control.GetConfirmation();
        const std::uint32_t characters = std::min(kShownCharacters, entry.GetMaxLength());
        const wxRect area = page.GetScreenRect();
        EXPECT_GE(entry.GetSize().GetWidth(), MaskedWidth(entry, characters)) << "settled";
        EXPECT_TRUE(Inside(control, area));
        if (!control.IsEnabled() || !control.ConfirmationUsed()) return;
        const wxString committed = control.GetText();
        entry.SetValue("typed");
        testing_support::Settle();
        ASSERT_TRUE(confirmation.IsShown());
        EXPECT_GE(entry.GetSize().GetWidth(), MaskedWidth(entry, characters)) << "while confirming";
        EXPECT_GE(confirmation.GetSize().GetWidth(), MaskedWidth(confirmation, characters)) << "while confirming";
        const wxRect panel = control.GetScreenRect();
        EXPECT_TRUE(Inside(entry, panel) && Inside(confirmation, panel) && Inside(*control.GetLabelWindow(), panel));
        EXPECT_TRUE(Inside(control, area));
        control.SetText(committed);
        control.CommitIfValid(false);
        testing_support::Settle();
    }

    // Opens every page whose button shows and checks its passwords; the
    // number checked.
    int CheckEveryPage(const wxSize& hostSize) {
        int checked = 0;
        for (PageEntry& row : dialog->Pages()) {
            if (row.button == nullptr || !row.button->IsShown()) continue;
            EXPECT_TRUE(dialog->SelectPage(row));
            ResizeHostTo(hostSize.IsFullySpecified() ? hostSize : dialog->GetBestSize());
            std::vector<DwCcPasswordCtrl*> found;
            CollectPasswords(*row.page, found);
            for (DwCcPasswordCtrl* control : found) {
                CheckPassword(*control, *row.page, row.className);
                ++checked;
            }
        }
        return checked;
    }
};

TEST_F(PasswordEntries, EveryPagesEntriesShowWhatIsTypedAtTheDialogsBestSize) {
    InstallEveryUnit();
    EXPECT_GE(CheckEveryPage(wxDefaultSize), 6) << "Workflow, Authentication and the SNMP settings hold passwords";
}

// Placed on the General page the Workflow page's password is created
// there, without the size its own page gives it.
TEST_F(PasswordEntries, APasswordPlacedOnTheGeneralPageShowsWhatIsTyped) {
    ResizeHostTo(wxSize(800, 640));
    app->Changes().UserSet<field::WaitMode>(values::WaitMode::kSecurePrint);
    PageEntry* general = dialog->FindPageEntry("GenericPanel");
    ASSERT_NE(general, nullptr);
    ASSERT_TRUE(dialog->SelectPage(*general));
    auto* page = dynamic_cast<kestrum::GenericPanel*>(general->page);
    ASSERT_NE(page, nullptr);
    page->BuildCustomControls({{"WorkflowPanel", kestrum::FeatureIdOf<field::WaitModePassword>()}}, false, nullptr);
    testing_support::Settle();
    std::vector<DwCcPasswordCtrl*> found;
    CollectPasswords(*page, found);
    ASSERT_EQ(found.size(), 1u);
    CheckPassword(*found.front(), *page, "GenericPanel");
    found.front()->GetEntry()->SetValue("typed");
    testing_support::Settle();
    std::filesystem::create_directories(SCREENSHOT_FOLDER);
    EXPECT_TRUE(host->SaveScreenshot(std::filesystem::path(SCREENSHOT_FOLDER) / "general_page_password.png"));
}

}  // namespace
