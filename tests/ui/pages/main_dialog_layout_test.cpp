// The main dialog at its best size, with every unit installed and with
// none: every page that can be opened shows each of its controls whole,
// inside the page and inside the pages' area, none squashed below its
// least height; each page is kept as a picture to look at. A page taller
// than a smaller dialog scrolls.
#include <gtest/gtest.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/localisation/builtin_text_table.h"
#include "settings/record/every_unit_installed.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/page_fixture.h"
#include "tests/ui/pages/squeezed_windows.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/pages/framework/base4_panels.h"

namespace {

using kestrum::PageEntry;

class MainDialogAtBestSize : public testing_support::PageFixture {
protected:
    void Install(const settings::InstallableOptions& units) {
        kestrum::ChangeEngine& engine = app->Changes();
        engine.Installed() = units;
        kestrum::ChangedFields changes;
        engine.RevalidateAllOptions(changes);
        engine.NotifyChanges(std::span<const void* const>());
        testing_support::Settle();
    }
    // The host's window as large as the dialog asks to be.
    void ResizeHostTo(const wxSize& size) {
        gtk_window_resize(GTK_WINDOW(host->Window()), size.GetWidth(), size.GetHeight());
        testing_support::GtkHostPage::Pump(std::chrono::milliseconds(100));
        testing_support::Settle();
    }
    wxWindow* PagesArea() const { return dialog->Pages().front().page->GetParent(); }

    // "name (x, y, w x h)" of every shown window below `window` that lies
    // outside the shown part of the pages' area (screen coordinates), or
    // is less high than it needs.
    static void CollectCut(wxWindow& window, const wxRect& shown, std::vector<std::string>& cut) {
        for (wxWindow* child : window.GetChildren()) {
            if (!child->IsShown() || child->IsTopLevel()) continue;
            const wxRect rect = child->GetScreenRect();
            // A group's frame is drawn around what its sizer holds, which is
            // checked; the spin control fits its arrows to its entry.
            const bool frame = child->IsKindOf(wxCLASSINFO(wxStaticBox));
            const bool squashed = child->GetContainingSizer() != nullptr && !frame &&
                                  !child->IsKindOf(wxCLASSINFO(wxSpinButton)) &&
                                  child->GetSize().GetHeight() < child->GetEffectiveMinSize().GetHeight();
            if ((!frame && !shown.Contains(rect)) || squashed) {
                cut.push_back(child->GetName().utf8_string() + " (" + std::to_string(rect.x - shown.x) + ", " +
                              std::to_string(rect.y - shown.y) + ", " + std::to_string(rect.width) + " x " +
                              std::to_string(rect.height) + (squashed ? ", squashed)" : ")"));
            }
            CollectCut(*child, shown, cut);
        }
    }
    std::vector<std::string> CutControls(kestrum::Base4Panels& page) const {
        std::vector<std::string> cut;
        const wxRect shown(PagesArea()->ClientToScreen(wxPoint(0, 0)), PagesArea()->GetClientSize());
        if (!shown.Contains(page.GetScreenRect())) cut.push_back("the page itself");
        // A page laid out narrower than its controls need squashes them.
        if (page.GetSize().GetWidth() < page.GetEffectiveMinSize().GetWidth()) cut.push_back("the page's width");
        CollectCut(page, shown, cut);
        return cut;
    }

    // Opens every page whose button shows at the dialog's best size, checks
    // its controls and saves its picture; the number of pages opened.
    int CheckEveryPage(const std::string& units) {
        const wxSize best = dialog->GetBestSize();
        ResizeHostTo(best);
        EXPECT_EQ(dialog->GetSize(), best);
        std::filesystem::create_directories(SCREENSHOT_FOLDER);
        int opened = 0;
        for (PageEntry& row : dialog->Pages()) {
            if (row.button == nullptr || !row.button->IsShown()) continue;
            SCOPED_TRACE(row.className);
            EXPECT_TRUE(dialog->SelectPage(row));
            testing_support::Settle();
            EXPECT_EQ(dialog->GetBestSize(), best);
            EXPECT_EQ(dialog->GetSize(), best);
            ++opened;
            EXPECT_EQ(CutControls(*row.page), std::vector<std::string>());
            const std::string file =
                std::string("main_dialog_") + row.page->GetPanelName().Lower().utf8_string() + "_" + units + ".png";
            EXPECT_TRUE(host->SaveScreenshot(std::filesystem::path(SCREENSHOT_FOLDER) / file));
        }
        return opened;
    }
};

TEST_F(MainDialogAtBestSize, WithEveryUnitEveryPageShowsEachOfItsControlsWhole) {
    Install(settings::EveryUnitInstalled());
    EXPECT_GE(CheckEveryPage("every_unit"), 18);
}

TEST_F(MainDialogAtBestSize, WithNoUnitEveryPageShowsEachOfItsControlsWhole) {
    settings::InstallableOptions none;
    none.Set(settings::InstalledUnit::Known, 1);
    Install(none);
    EXPECT_GE(CheckEveryPage("no_unit"), 12);
}

// A page opened first, whose controls the toolkit measures anew once they
// are on the screen, shows each of its controls whole in the size the
// dialog had from its opening.
TEST_F(MainDialogAtBestSize, APageOpenedFirstShowsEachOfItsControlsWholeInTheOpeningSize) {
    const wxSize best = dialog->GetBestSize();
    ResizeHostTo(best);
    PageEntry* workflow = dialog->FindPageNamed("WORKFLOW");
    ASSERT_NE(workflow, nullptr);
    ASSERT_TRUE(dialog->SelectPage(*workflow));
    testing_support::Settle();
    EXPECT_EQ(dialog->GetBestSize(), best);
    EXPECT_EQ(CutControls(*workflow->page), std::vector<std::string>());
}

// On a screen too small for the tallest page the pages' area scrolls it:
// its scroll range reaches the page's last control.
class SmallMainDialog : public testing_support::PageFixture {};

TEST_F(SmallMainDialog, APageTallerThanTheDialogScrollsToItsEnd) {
    // The host of a small screen gives its page less room than asked for.
    gtk_widget_set_size_request(host->Container(), 700, 400);
    gtk_window_resize(GTK_WINDOW(host->Window()), 700, 400);
    testing_support::GtkHostPage::Pump(std::chrono::milliseconds(100));
    testing_support::Settle();
    PageEntry* options = dialog->FindPageNamed("OPTIONS");
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(dialog->SelectPage(*options));
    testing_support::Settle();
    auto* area = dynamic_cast<wxScrolledWindow*>(options->page->GetParent());
    ASSERT_NE(area, nullptr);
    const int pageHeight = options->page->GetSize().GetHeight();
    ASSERT_GT(pageHeight, area->GetClientSize().GetHeight());
    EXPECT_GE(area->GetVirtualSize().GetHeight(), options->page->GetEffectiveMinSize().GetHeight());
    area->Scroll(0, area->GetVirtualSize().GetHeight());
    testing_support::Settle();
    const wxPoint end = area->ScreenToClient(options->page->GetScreenRect().GetBottomRight());
    EXPECT_LE(end.y, area->GetClientSize().GetHeight()) << "the page's end comes into view";
}

}  // namespace

// The toolkit lays out the pages not shown too: after a change of
// language, with the General page shown, the Imaging page gives each of
// its controls the least size the toolkit needs for it, its radio buttons
// and check boxes the widths of their new labels ("Tonersparmodus",
// "Économie de toner"), so that laying it out logs no fault.
using LanguageSwitchedDialog = MainDialogAtBestSize;

TEST_F(LanguageSwitchedDialog, TheImagingPageNotShownGivesItsTogglesTheWidthsOfTheirNewLabels) {
    Install(settings::EveryUnitInstalled());
    PageEntry* imaging = dialog->FindPageNamed("SCREEN");
    ASSERT_NE(imaging, nullptr);
    ASSERT_TRUE(imaging->controlsCreated);
    for (int language = 0; language < settings::kBuiltinTextColumnCount; ++language) {
        SCOPED_TRACE(language);
        app->SetLanguage(static_cast<std::uint8_t>(language));
        testing_support::Settle();
        ASSERT_FALSE(imaging->page->IsShown());
        EXPECT_EQ(testing_support::SqueezedWindowsIn(*imaging->page, "SCREEN"), std::vector<std::string>());
    }
    app->SetLanguage(0);
}
