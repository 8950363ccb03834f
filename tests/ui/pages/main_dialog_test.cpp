#include "ui/pages/framework/main_dialog.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/frame.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/localisation/builtin_text_table.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/ui/controls/drop_down_test_support.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/page_fixture.h"
#include "tests/ui/pages/squeezed_windows.h"
#include "ui/app/config/sheet_size_store.h"
#include "ui/app/engine/models/favorite_slots.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/pages/framework/base4_panels.h"
#include "winapi/wizard_sheet.h"

namespace {

using namespace kestrum;
using testing_support::HookLog;
using testing_support::HooksOf;
using Hooks = std::vector<std::string>;
namespace field = settings::field;

constexpr std::size_t kFoldRow = 3;
constexpr std::size_t kScreenRow = 11;
// The large screen of the virtual display.
constexpr int kLargeScreen = 1024;

class MainDialogPages : public testing_support::PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, wxString());
    }
    void TearDown() override {
        frame->Destroy();
        PageFixture::TearDown();
    }

    // The built-in table with three rows whose pages record their hooks.
    static std::vector<PageEntry> RecordingTable() {
        std::vector<PageEntry> table = PageTable();
        table[0].className = "TestFirstPage";
        table[kFoldRow].className = "TestSecondPage";
        table[kScreenRow].className = "TestThirdPage";
        return table;
    }

    // Without `remembered`, the sizes remembered are forgotten first: the
    // opening builds every page.
    MainDialog* NewDialog(std::vector<PageEntry> table = PageTable(), int clientWidth = 700,
                          int screenHeight = kLargeScreen, bool remembered = false) {
        if (!remembered) Config().DeleteGroup("/SheetSizes");
        frame->SetClientSize(clientWidth, 500);
        auto* made = new MainDialog(MakePageApp(*app), std::move(table));
        EXPECT_TRUE(made->Create(frame, screenHeight));
        return made;
    }

    static void Click(wxWindow* button) {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    static int ViewStart(MainDialog& shown) {
        int x = 0;
        int y = 0;
        shown.Strip()->GetViewStart(&x, &y);
        return x;
    }

    // What the dialog's first painting starts, and then idle events, as
    // the toolkit sends them, until the dialog has built every page; false
    // when it does not in time. The events are sent, not pumped, so that
    // no page is laid out on the screen meanwhile.
    static bool BuildsEveryPage(MainDialog& shown) {
        shown.BuildPagesWhenIdle();
        for (std::size_t i = 0; i <= shown.Pages().size() && !shown.MeasuredPagesSize(); ++i) {
            wxIdleEvent idle;
            shown.ProcessWindowEvent(idle);
        }
        return shown.MeasuredPagesSize().has_value();
    }

    // The app's dialog in the host's page opened anew, with the sizes
    // remembered before or without.
    MainDialog& Reopen(bool remembered) {
        if (!remembered) Config().DeleteGroup("/SheetSizes");
        ReopenMainDialog();
        return *dialog;
    }

    wxFrame* frame = nullptr;
};

TEST(PageTable, HoldsTheNineteenPagesInButtonOrderWithTheirButtonLabels) {
    const std::vector<PageEntry>& table = PageTable();
    ASSERT_EQ(table.size(), 19u);
    EXPECT_STREQ(table.front().className, "GenericPanel");
    EXPECT_STREQ(table[kScreenRow].className, "ScreenPanel");
    EXPECT_STREQ(table[kScreenRow].helpFile, "screening.htm");
    EXPECT_STREQ(table.back().helpFile, "about.htm");
    for (const PageEntry& row : table) {
        EXPECT_EQ(row.modeMask, 3u) << row.className;
        EXPECT_EQ(std::string(settings::BuiltinTextKey(row.labelRow)), std::string("L10N_") + row.buttonName)
            << row.className;
        EXPECT_EQ(row.page, nullptr);
        EXPECT_FALSE(row.controlsCreated);
    }
}

TEST(PageTable, APageIsOfferedForEveryKindInItsMaskAndBeforeTheKindIsKnown) {
    PageEntry row;
    row.modeMask = 1;
    EXPECT_TRUE(IsPageOffered(row, 0));
    EXPECT_TRUE(IsPageOffered(row, 1));
    EXPECT_FALSE(IsPageOffered(row, 2));
    row.modeMask = 3;
    EXPECT_TRUE(IsPageOffered(row, 2));
}

TEST_F(MainDialogPages, TheEmbeddedDialogHasEveryPageAndShowsTheFirst) {
    ASSERT_EQ(dialog->Pages().size(), 19u);
    for (const PageEntry& row : dialog->Pages()) {
        ASSERT_NE(row.page, nullptr) << row.className;
        EXPECT_EQ(row.page->GetName(), row.className);
        EXPECT_EQ(row.page->Owner(), dialog);
        EXPECT_EQ(row.page->IsShown(), &row == &dialog->Pages().front()) << row.className;
        EXPECT_NE(row.button, nullptr) << row.className;
        EXPECT_EQ(ButtonLabelText(*row.button), app->GetText(static_cast<std::uint64_t>(row.labelRow)));
    }
    EXPECT_EQ(dialog->GetCurrentPage(), dialog->Pages().front().page);
    for (const PageEntry& row : dialog->Pages()) EXPECT_TRUE(row.page->HasControls()) << row.className;
    EXPECT_EQ(app->GetCurrentHelpFile(), "general.htm");
}

TEST_F(MainDialogPages, TheHelpFileIsThatOfTheCurrentPage) {
    MainDialog* fresh = NewDialog();
    EXPECT_EQ(fresh->GetCurrentHelpFile(), "");
    EXPECT_EQ(fresh->CurrentRow(), nullptr);
    for (PageEntry& row : fresh->Pages()) {
        ASSERT_TRUE(fresh->SelectPage(row));
        EXPECT_EQ(fresh->GetCurrentHelpFile(), row.helpFile);
    }
    ASSERT_TRUE(fresh->SelectPage(fresh->Pages()[kScreenRow]));
    EXPECT_EQ(fresh->GetCurrentHelpFile(), "screening.htm");
}

// Every page gets its controls once, at the opening, before any is shown,
// so that the dialog's size can hold them all.
TEST_F(MainDialogPages, EveryPageGetsItsControlsOnceAtTheOpening) {
    MainDialog* shown = NewDialog(RecordingTable());
    EXPECT_EQ(HooksOf("TestFirstPage"), (Hooks{"OnPageCreated", "CreateControls"}));
    EXPECT_EQ(HooksOf("TestSecondPage"), (Hooks{"OnPageCreated", "CreateControls"}));
    EXPECT_EQ(HooksOf("TestThirdPage"), (Hooks{"OnPageCreated", "CreateControls"}));
    HookLog().clear();
    shown->Show(true);
    EXPECT_EQ(HooksOf("TestFirstPage"), (Hooks{"OnPageShow(first)"}));

    HookLog().clear();
    Click(shown->Pages()[kFoldRow].button);
    EXPECT_EQ(shown->CurrentRow(), &shown->Pages()[kFoldRow]);
    EXPECT_FALSE(shown->Pages()[0].page->IsShown());
    EXPECT_TRUE(shown->Pages()[kFoldRow].page->IsShown());
    EXPECT_TRUE(shown->Pages()[kFoldRow].button->IsHighlighted());
    EXPECT_FALSE(shown->Pages()[0].button->IsHighlighted());
    EXPECT_EQ(HooksOf("TestFirstPage"), (Hooks{"OnPageLeave"}));
    EXPECT_EQ(HooksOf("TestSecondPage"), (Hooks{"OnPageShow(first)"}));

    HookLog().clear();
    Click(shown->Pages()[0].button);
    EXPECT_EQ(HooksOf("TestFirstPage"), (Hooks{"OnPageShow"}));
    HookLog().clear();
    EXPECT_TRUE(shown->SelectPage(shown->Pages()[0]));
    EXPECT_TRUE(HookLog().empty());
    EXPECT_TRUE(HooksOf("TestThirdPage").empty());
}

// Back on a page shown before, the strip shows the new highlight with its
// next painting, not with one the switch forces while the page is laid out.
TEST_F(MainDialogPages, ASwitchToAPageShownBeforePaintsTheStripOnceEventsRun) {
    std::vector<PageEntry>& pages = dialog->Pages();
    ASSERT_TRUE(dialog->SelectPage(pages[kFoldRow]));
    testing_support::Settle();
    // Shared with the handlers, which outlive the test's body.
    const auto paints = std::make_shared<int>(0);
    for (const PageEntry& row : pages) {
        if (row.button == nullptr) continue;
        row.button->Bind(wxEVT_PAINT, [paints](wxPaintEvent& event) {
            ++*paints;
            event.Skip();
        });
    }
    ASSERT_TRUE(dialog->SelectPage(pages.front()));
    EXPECT_EQ(*paints, 0);
    testing_support::Settle();
    EXPECT_GT(*paints, 0);
    EXPECT_TRUE(pages.front().button->IsHighlighted());
}

// Every page has its controls, so every page hears of loads and of the
// end, the ones never shown as well; only the page shown is left.
TEST_F(MainDialogPages, EveryPageHearsOfLoadsAndOfTheEnd) {
    MainDialog* shown = NewDialog(RecordingTable());
    shown->Show(true);
    Click(shown->Pages()[kFoldRow].button);
    HookLog().clear();

    shown->LoadSettings(true, nullptr, nullptr);
    EXPECT_EQ(HookLog(), (Hooks{"TestFirstPage:OnSettingsLoaded(defaults)", "TestSecondPage:OnSettingsLoaded(defaults)",
                                "TestThirdPage:OnSettingsLoaded(defaults)"}));
    HookLog().clear();
    EXPECT_TRUE(shown->CommitSettings(1, false));
    EXPECT_EQ(HookLog(), (Hooks{"TestSecondPage:OnPageLeave"}));
    HookLog().clear();
    EXPECT_TRUE(shown->CommitSettings(0, true));
    EXPECT_EQ(HookLog(), (Hooks{"TestSecondPage:OnPageLeave", "TestFirstPage:OnApply", "TestSecondPage:OnApply",
                                "TestThirdPage:OnApply"}));
}

// Opened with a remembered size, the dialog builds its first page at the
// opening and the others later; a page selected before is built at once.
// Every page hears OnPageCreated at the opening and CreateControls once,
// before it first shows; loads and the end reach only the pages built.
TEST_F(MainDialogPages, WithARememberedSizeOnlyTheFirstPageIsBuiltAtTheOpeningAndASelectedOneAtOnce) {
    MainDialog* full = NewDialog(RecordingTable());
    full->Show(true);
    EXPECT_FALSE(full->OpenedWithRememberedSize());
    full->Destroy();
    HookLog().clear();

    MainDialog* later = NewDialog(RecordingTable(), 700, kLargeScreen, true);
    ASSERT_TRUE(later->OpenedWithRememberedSize());
    EXPECT_EQ(HooksOf("TestFirstPage"), (Hooks{"OnPageCreated", "CreateControls"}));
    EXPECT_EQ(HooksOf("TestSecondPage"), (Hooks{"OnPageCreated"}));
    EXPECT_EQ(HooksOf("TestThirdPage"), (Hooks{"OnPageCreated"}));
    EXPECT_FALSE(later->Pages()[kFoldRow].loaded);
    EXPECT_FALSE(later->EveryPageBuilt());
    HookLog().clear();
    later->Show(true);
    EXPECT_EQ(HooksOf("TestFirstPage"), (Hooks{"OnPageShow(first)"}));
    Click(later->Pages()[kFoldRow].button);
    EXPECT_TRUE(later->Pages()[kFoldRow].page->IsShown());
    EXPECT_EQ(HooksOf("TestSecondPage"), (Hooks{"CreateControls", "OnPageShow(first)"}));
    EXPECT_TRUE(HooksOf("TestThirdPage").empty());

    HookLog().clear();
    later->LoadSettings(true, nullptr, nullptr);
    EXPECT_EQ(HookLog(),
              (Hooks{"TestFirstPage:OnSettingsLoaded(defaults)", "TestSecondPage:OnSettingsLoaded(defaults)"}));
    HookLog().clear();
    EXPECT_TRUE(later->CommitSettings(0, true));
    EXPECT_EQ(HookLog(), (Hooks{"TestSecondPage:OnPageLeave", "TestFirstPage:OnApply", "TestSecondPage:OnApply"}));
}

// Once painted, the dialog builds every other page without being asked,
// one per idle event, so that a first visit only shows the page; before,
// idle events build nothing.
TEST_F(MainDialogPages, WithARememberedSizeThePagesAreBuiltAfterTheFirstPainting) {
    MainDialog& later = Reopen(true);
    ASSERT_TRUE(later.OpenedWithRememberedSize());
    EXPECT_TRUE(later.Pages().front().controlsCreated);
    EXPECT_FALSE(later.Pages().back().loaded);
    wxIdleEvent beforePainting;
    later.ProcessWindowEvent(beforePainting);
    EXPECT_FALSE(later.Pages()[1].loaded);
    ASSERT_TRUE(BuildsEveryPage(later));
    for (const PageEntry& row : later.Pages()) {
        EXPECT_TRUE(row.loaded) << row.className;
        EXPECT_TRUE(row.controlsCreated) << row.className;
        EXPECT_EQ(row.page->IsShown(), &row == &later.Pages().front()) << row.className;
    }
    EXPECT_EQ(later.CurrentRow(), &later.Pages().front());
}

// The size remembered for a language and units is the one a full build
// measures, and so is the one the pages built after a later opening
// measure; that opening asks the host for the same size, which showing
// every page leaves as it is.
TEST_F(MainDialogPages, TheRememberedSizeIsTheOneEveryPageBuiltAtTheOpeningMeasures) {
    using Unit = settings::InstalledUnit;
    const struct {
        const char* what;
        std::uint8_t language;
        std::vector<std::pair<Unit, std::uint8_t>> units;
    } cases[] = {
        {"English, no units", 0, {}},
        {"German, no units", 1, {}},
        {"English, stapler, punch and folder", 0, {{Unit::Stapler, 1}, {Unit::PunchUnit, 1}, {Unit::MultiFolder, 1}}},
        {"French, stapler, punch and folder", 2, {{Unit::Stapler, 1}, {Unit::PunchUnit, 1}, {Unit::MultiFolder, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app->SetLanguage(c.language);
        for (const auto& [unit, value] : c.units) InstallUnits({{unit, value}});
        MainDialog& full = Reopen(false);
        ASSERT_FALSE(full.OpenedWithRememberedSize());
        const std::optional<wxSize> measured = full.MeasuredPagesSize();
        ASSERT_TRUE(measured.has_value());
        EXPECT_EQ(ReadRememberedSheetSize(Config(), full.SheetSizeKey()), measured);
        const wxSize best = full.GetBestSize();

        MainDialog& later = Reopen(true);
        ASSERT_TRUE(later.OpenedWithRememberedSize());
        EXPECT_EQ(later.GetBestSize(), best);
        const wxSize opened = later.GetSize();
        for (PageEntry& row : later.Pages()) {
            if (row.button != nullptr && !row.button->IsShown()) continue;
            ASSERT_TRUE(later.SelectPage(row)) << row.className;
            EXPECT_EQ(later.GetBestSize(), best) << row.className;
            EXPECT_EQ(later.GetSize(), opened) << row.className;
        }
        ASSERT_TRUE(BuildsEveryPage(later));
        EXPECT_EQ(later.MeasuredPagesSize(), measured);
        EXPECT_EQ(ReadRememberedSheetSize(Config(), later.SheetSizeKey()), measured);
    }
    app->SetLanguage(0);
}

// A page the user opens before its building shows the record loaded after
// the opening, and an apply before any page but the first is built
// stores every value the record holds.
TEST_F(MainDialogPages, APageSelectedBeforeItsBuildingShowsTheCurrentRecordAndApplyLosesNothing) {
    namespace freq = settings::values::ScreenFreq;
    settings::CoreData loaded = app->LiveSettings();
    const auto target = settings::Get<field::ScreenFreq>(loaded) == freq::k150 ? freq::k100 : freq::k150;
    settings::Set<field::ScreenFreq>(loaded, target);
    dialog->LoadSettings(false, &loaded, nullptr);
    ASSERT_EQ(settings::Get<field::ScreenFreq>(app->LiveSettings()), target);
    settings::CoreData appliedByFull;
    summary::DevModeSummary summary;
    ASSERT_FALSE(app->ApplyToHost(settings::kCoreDataSize, &appliedByFull, summary::kDevModeSummarySize, &summary));

    MainDialog& later = Reopen(true);
    ASSERT_TRUE(later.OpenedWithRememberedSize());
    ASSERT_FALSE(later.EveryPageBuilt());
    settings::CoreData appliedBefore;
    ASSERT_FALSE(app->ApplyToHost(settings::kCoreDataSize, &appliedBefore, summary::kDevModeSummarySize, &summary));
    EXPECT_TRUE(
        std::equal(appliedBefore.Bytes(), appliedBefore.Bytes() + settings::kCoreDataSize, appliedByFull.Bytes()));

    PageEntry& screen = later.Pages()[kScreenRow];
    ASSERT_FALSE(screen.loaded);
    ASSERT_TRUE(later.SelectPage(screen));
    auto* frequency = ObjectAs<PdCcChoice>(wxWindow::FindWindowByName("SCREEN_CH_SCREENFREQ", screen.page));
    ASSERT_NE(frequency, nullptr);
    EXPECT_EQ(frequency->GetItemKey(frequency->GetSelection()), target);
    EXPECT_TRUE(frequency->IsShown());
}

// The printer has a stapler: the loaded record's staple is one it offers.
TEST_F(MainDialogPages, ALoadedRecordKeepsTheApplicationsGlobalSettings) {
    InstallUnits({{settings::InstalledUnit::Stapler, 1}});
    auto department = [](settings::CoreData& record, const char* text) {
        auto bytes = settings::FieldBytes<field::AccountTrackDepartmentName>(record);
        std::fill(bytes.begin(), bytes.end(), 0);
        std::memcpy(bytes.data(), text, std::strlen(text));
    };
    department(app->Changes().Live(), "DEPT1");
    settings::CoreData loaded = app->LiveSettings();
    department(loaded, "OTHER");
    settings::Set<field::Staple>(loaded, 2);
    dialog->LoadSettings(false, &loaded, nullptr);
    EXPECT_EQ(settings::GetText<field::AccountTrackDepartmentName>(app->LiveSettings()), "DEPT1");
    EXPECT_EQ(settings::Get<field::Staple>(app->LiveSettings()), 2);
}

TEST_F(MainDialogPages, OnlyARowWithAPageCanBeSelected) {
    MainDialog* fresh = NewDialog();
    PageEntry orphan;
    EXPECT_FALSE(fresh->SelectPage(orphan));
    EXPECT_EQ(fresh->CurrentRow(), nullptr);
    EXPECT_EQ(fresh->FindPageEntry("FoldPanel"), &fresh->Pages()[kFoldRow]);
    EXPECT_EQ(fresh->FindPageEntry("foldpanel"), nullptr);
    EXPECT_EQ(fresh->FindPageEntry(""), nullptr);
}

TEST_F(MainDialogPages, APageButtonHidesAndShowsOnlyWhenItsStateChanges) {
    MainDialog* shown = NewDialog();
    shown->Show(true);
    EXPECT_TRUE(shown->ShowPageButton("AboutPanel", false));
    EXPECT_FALSE(shown->Pages().back().button->IsShown());
    EXPECT_FALSE(shown->ShowPageButton("AboutPanel", false));
    EXPECT_TRUE(shown->ShowPageButton("AboutPanel", true));
    EXPECT_FALSE(shown->ShowPageButton("NoSuchPanel", true));
}

TEST_F(MainDialogPages, TheNextArrowStopsWithTheLastButtonAtMostAtTheLeftEdge) {
    MainDialog* shown = NewDialog(PageTable(), 400);
    shown->Show(true);
    int previous = -1;
    for (int click = 0; click < 25 && ViewStart(*shown) != previous; ++click) {
        previous = ViewStart(*shown);
        Click(shown->NextButton());
    }
    EXPECT_GT(ViewStart(*shown), 0);
    EXPECT_LE(ViewStart(*shown), 18);
    Click(shown->NextButton());
    EXPECT_EQ(ViewStart(*shown), previous);
    for (int click = 0; click < 25; ++click) Click(shown->PreviousButton());
    EXPECT_EQ(ViewStart(*shown), 0);
}

TEST_F(MainDialogPages, TheButtonsScaleToAWiderDialog) {
    // Ten buttons of 62 pixels, two arrows of 18 and the strip's frame.
    const int exact = 658;

    // The buttons are at least that wide, wider where a label's line needs
    // it, and all as wide as the step.
    MainDialog* fitting = NewDialog(PageTable(), exact);
    EXPECT_DOUBLE_EQ(fitting->ButtonScale(), 1.0);
    EXPECT_GE(fitting->StepWidth(), 62);
    EXPECT_EQ(fitting->Pages()[1].button->GetSize().GetWidth(), fitting->StepWidth());
    const int fittingStep = fitting->StepWidth();
    fitting->Destroy();

    const int wider = exact * 105 / 100;
    MainDialog* scaled = NewDialog(PageTable(), wider);
    EXPECT_NEAR(scaled->ButtonScale(), 1.05, 0.01);
    EXPECT_GE(scaled->StepWidth(), static_cast<int>(62 * scaled->ButtonScale()));
    EXPECT_GE(scaled->StepWidth(), fittingStep);
    EXPECT_EQ(scaled->Pages()[1].button->GetSize().GetWidth(), scaled->StepWidth());
}

// Every label shows whole on its button: one line, or two broken at a
// space, none wider than the button, the buttons tall enough for them.
TEST_F(MainDialogPages, EveryButtonLabelFitsItsButton) {
    for (int screenHeight : {600, kLargeScreen}) {
        MainDialog* shown = NewDialog(PageTable(), 658, screenHeight);
        wxClientDC dc(shown);
        for (const PageEntry& row : shown->Pages()) {
            dc.SetFont(row.button->GetFont().Bold());
            const wxSize label = dc.GetMultiLineTextExtent(row.button->GetLabel());
            EXPECT_LE(label.GetWidth(), row.button->GetSize().GetWidth()) << row.className;
            EXPECT_LE(label.GetHeight(), row.button->GetSize().GetHeight()) << row.className;
            EXPECT_LE(row.button->GetLabel().Freq('\n'), 1u) << row.className;
            EXPECT_EQ(row.button->GetSize(), shown->Pages().front().button->GetSize()) << row.className;
        }
        shown->Destroy();
    }
}

TEST_F(MainDialogPages, OnASmallScreenThePageButtonsShowTextOnly) {
    // At the width that fits ten buttons, so that the large screen's
    // buttons keep their size.
    MainDialog* small = NewDialog(PageTable(), 658, 600);
    const PdCcBitmapButton* button = small->Pages()[1].button;
    EXPECT_LT(button->GetSize().GetHeight(), 80 - 58 + 30) << "no room for a picture";
    // Every button, those whose pages choose their own pictures too.
    for (const PageEntry& row : small->Pages()) {
        for (DwCcBitmapButton::State state : {DwCcBitmapButton::kNormal, DwCcBitmapButton::kFocused,
                                              DwCcBitmapButton::kHover, DwCcBitmapButton::kPushed})
            EXPECT_FALSE(row.button->GetBitmap(state).IsOk()) << row.className << " " << state;
    }
    EXPECT_DOUBLE_EQ(small->ButtonScale(), 1.0);
    small->Destroy();

    MainDialog* large = NewDialog(PageTable(), 658, 601);
    EXPECT_TRUE(large->Pages()[1].button->GetBitmap(DwCcBitmapButton::kNormal).IsOk());
    EXPECT_GE(large->Pages()[1].button->GetSize().GetHeight(), 80);
}

TEST_F(MainDialogPages, AWheelOverAPageButtonScrollsTheStripAndOverThePageGoesOn) {
    MainDialog* shown = NewDialog(PageTable(), 400);
    shown->Show(true);
    frame->Show();
    testing_support::GtkHostPage::Pump(std::chrono::milliseconds(100));
    Base4Panels* page = shown->GetCurrentPage();
    ASSERT_NE(page, nullptr);

    auto wheel = [&](const wxPoint& screen) {
        wxMouseEvent turn(wxEVT_MOUSEWHEEL);
        turn.m_wheelRotation = -120;
        turn.m_wheelDelta = 120;
        turn.SetPosition(page->ScreenToClient(screen));
        turn.SetEventObject(page);
        page->GetEventHandler()->ProcessEvent(turn);
        return turn.GetSkipped();
    };
    const wxPoint overPage = page->GetScreenRect().GetPosition() + wxPoint(5, 5);
    EXPECT_TRUE(wheel(overPage));
    EXPECT_EQ(ViewStart(*shown), 0);
    const wxPoint overButton = shown->Pages()[1].button->GetScreenRect().GetPosition() + wxPoint(5, 5);
    EXPECT_FALSE(wheel(overButton));
    EXPECT_EQ(ViewStart(*shown), 1);
}

// The strip scrolls by the wheel and the arrows only: its native bars are
// hidden by policy, so that none shows under the buttons after a scroll.
TEST_F(MainDialogPages, TheStripShowsNoScrollBarBeforeOrAfterItScrolls) {
    MainDialog* shown = NewDialog(PageTable(), 400);
    shown->Show(true);
    frame->Show();
    testing_support::GtkHostPage::Pump(std::chrono::milliseconds(100));
    auto barsHidden = [&] {
        GtkPolicyType horizontal = GTK_POLICY_ALWAYS;
        GtkPolicyType vertical = GTK_POLICY_ALWAYS;
        gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(shown->Strip()->GetHandle()), &horizontal, &vertical);
        return horizontal == GTK_POLICY_EXTERNAL && vertical == GTK_POLICY_EXTERNAL;
    };
    EXPECT_TRUE(barsHidden());
    shown->ScrollButtonsBy(2);
    testing_support::GtkHostPage::Pump(std::chrono::milliseconds(50));
    EXPECT_EQ(ViewStart(*shown), 2);
    EXPECT_TRUE(barsHidden());
}

// However a page becomes current, its button shows whole in the strip:
// chosen before the dialog is on the screen, as the host's page option
// does, by the program, by a key on its button, and after the dialog
// narrowed.
TEST_F(MainDialogPages, TheCurrentPagesButtonShowsWholeInTheStrip) {
    MainDialog* shown = NewDialog(PageTable(), 400);
    auto wholeInStrip = [&](const PageEntry& row) {
        const int left = row.button->GetPosition().x;
        return left >= 0 && left + row.button->GetSize().GetWidth() <= shown->Strip()->GetClientSize().GetWidth();
    };
    shown->Show(true);
    PageEntry* first = shown->FindPageNamed("TABSETTINGS");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(shown->SelectPage(*first));
    frame->Show();
    testing_support::GtkHostPage::Pump(std::chrono::milliseconds(100));
    testing_support::Settle();
    EXPECT_TRUE(wholeInStrip(*first)) << "chosen before showing, at " << first->button->GetPosition().x;

    auto pressSpace = [](wxWindow* button) {
        wxKeyEvent press(wxEVT_KEY_DOWN);
        press.m_keyCode = WXK_SPACE;
        press.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(press);
    };
    struct Case {
        const char* page;
        bool byKey;
    };
    const Case cases[] = {{"WORKFLOW", false}, {"OPTIONS", true}, {"GENERIC", false},
                          {"ABOUT", true},     {"LAYOUT", true},  {"ABOUT", false}};
    for (const Case& c : cases) {
        PageEntry* row = shown->FindPageNamed(c.page);
        ASSERT_NE(row, nullptr) << c.page;
        if (c.byKey) {
            pressSpace(row->button);
        } else {
            ASSERT_TRUE(shown->SelectPage(*row));
        }
        testing_support::Settle();
        ASSERT_EQ(shown->CurrentRow(), row) << c.page;
        EXPECT_TRUE(wholeInStrip(*row)) << c.page << " at " << row->button->GetPosition().x;
    }

    frame->SetClientSize(250, 500);
    shown->SetSize(frame->GetClientSize());
    testing_support::GtkHostPage::Pump(std::chrono::milliseconds(100));
    testing_support::Settle();
    EXPECT_TRUE(wholeInStrip(*shown->CurrentRow()))
        << "after the dialog narrowed, at " << shown->CurrentRow()->button->GetPosition().x;
}

}  // namespace

namespace {

using kestrum::FavoriteNameChecksum;

class MainDialogFavorites : public testing_support::PageFixture {
protected:
    kestrum::PdCcFavoritesComboBox& Box() { return *dialog->Favorites(); }
    const settings::CoreData& Live() { return app->LiveSettings(); }
};

TEST_F(MainDialogFavorites, ACommitNamesTheSelectedFavoriteInTheHeader) {
    ASSERT_NE(dialog->Favorites(), nullptr);
    ASSERT_GT(Box().GetCount(), 3u);
    testing_support::PickWithMouse(&Box(), 3);
    ASSERT_EQ(Box().GetSelection(), 3);
    ASSERT_TRUE(dialog->CommitSettings(1, false));
    EXPECT_EQ(Live().FavoriteIndex(), 3);
    EXPECT_EQ(Live().FavoriteCheck(), FavoriteNameChecksum(Box().GetValue().utf8_string()));

    testing_support::PickWithMouse(&Box(), 0);
    ASSERT_TRUE(dialog->CommitSettings(1, false));
    EXPECT_EQ(Live().FavoriteIndex(), 0);
    EXPECT_EQ(Live().FavoriteCheck(), 0xFFFFFFFFu);
}

TEST_F(MainDialogFavorites, AClosingCommitLeavesTheHeaderAsItIs) {
    testing_support::PickWithMouse(&Box(), 2);
    app->Changes().Live().SetFavoriteIndex(7);
    ASSERT_TRUE(dialog->CommitSettings(0, true));
    EXPECT_EQ(Live().FavoriteIndex(), 7);
}

TEST_F(MainDialogFavorites, AReselectionSelectsTheFavoriteTheHeaderNames) {
    ASSERT_GT(Box().GetCount(), 4u);
    Box().SetSelection(0);
    settings::CoreData& live = app->Changes().Live();
    live.SetFavoriteIndex(4);
    live.SetFavoriteCheck(FavoriteNameChecksum(Box().GetString(4).utf8_string()) ^ 1);
    dialog->RefreshFavoriteSelection(true);
    EXPECT_EQ(Box().wxOwnerDrawnComboBox::GetSelection(), 0);
    live.SetFavoriteCheck(FavoriteNameChecksum(Box().GetString(4).utf8_string()));
    dialog->RefreshFavoriteSelection(false);
    EXPECT_EQ(Box().wxOwnerDrawnComboBox::GetSelection(), 0);
    dialog->RefreshFavoriteSelection(true);
    EXPECT_EQ(Box().wxOwnerDrawnComboBox::GetSelection(), 4);
    live.SetFavoriteIndex(0);
    dialog->CommitSettings(1, false);
    EXPECT_EQ(live.FavoriteIndex(), 4u) << "the reselected favourite is the one committed";
    live.SetFavoriteIndex(static_cast<std::uint8_t>(Box().GetCount()));
    Box().SetSelection(1);
    dialog->RefreshFavoriteSelection(true);
    EXPECT_EQ(Box().wxOwnerDrawnComboBox::GetSelection(), 1);
}

}  // namespace

namespace {

// Steps of the application that reach into its main dialog.
class MainDialogOfTheApp : public testing_support::PageFixture {
protected:
    kestrum::PdCcFavoritesComboBox& Box() { return *dialog->Favorites(); }
    bool SaveOffered() { return !Box().SaveEntries().empty() && Box().SaveEntries().front().enabled; }
    int StripStart() const {
        int x = 0;
        int y = 0;
        dialog->Strip()->GetViewStart(&x, &y);
        return x;
    }
};

// The favourites' menus follow every notification: a list that changed
// without telling them is taken up by the next change of the settings.
TEST_F(MainDialogOfTheApp, EveryChangeOfTheSettingsUpdatesTheFavouritesMenus) {
    ASSERT_NE(dialog->Favorites(), nullptr);
    ASSERT_GT(Box().GetCount(), 2u);
    ASSERT_EQ(Box().GetSelection(), 0);
    Box().UpdateButtons();
    ASSERT_FALSE(SaveOffered()) << "nothing to save over the default settings";
    Box().DeleteItem(0);
    ASSERT_NE(Box().GetSelection(), 0);
    ASSERT_FALSE(SaveOffered()) << "the menus as they were";
    app->Changes().UserSet<settings::field::Zoom>(150);
    EXPECT_TRUE(SaveOffered());
}

// A new language may give the page buttons other widths: the strip starts
// from its first button again.
TEST_F(MainDialogOfTheApp, ALanguageSwitchScrollsThePageStripBackToItsStart) {
    dialog->SetSize(400, dialog->GetSize().GetHeight());
    dialog->Layout();
    dialog->ScrollButtonsTo(3);
    ASSERT_GT(StripStart(), 0) << "the strip can scroll at this width";
    app->SetLanguage(1);
    EXPECT_EQ(StripStart(), 0);
}

// After a switch to each language the page buttons' labels are wrapped
// and the buttons sized for the new texts, as at the opening: every label
// fits its button on at most two lines and the buttons keep one size.
TEST_F(MainDialogOfTheApp, AfterALanguageSwitchEveryButtonLabelFitsItsButton) {
    for (std::uint8_t language = 1; language <= 9; ++language) {
        SCOPED_TRACE(static_cast<int>(language % 9));
        app->SetLanguage(language % 9);
        testing_support::Settle();
        wxClientDC dc(dialog);
        for (const PageEntry& row : dialog->Pages()) {
            dc.SetFont(row.button->GetFont().Bold());
            const wxSize label = dc.GetMultiLineTextExtent(row.button->GetLabel());
            EXPECT_LE(label.GetWidth(), row.button->GetSize().GetWidth()) << row.className;
            EXPECT_LE(row.button->GetLabel().Freq('\n'), 1u) << row.className;
            EXPECT_EQ(row.button->GetSize(), dialog->Pages().front().button->GetSize()) << row.className;
        }
    }
}

// Every page is laid out again for the texts of a new language, the pages
// not shown as at their building: none of their controls, nor those of
// the page shown (Imaging, a page of tight rows), is left at a size the
// old texts gave it, below what its new texts need.
TEST_F(MainDialogOfTheApp, AfterALanguageSwitchEveryPageHoldsItsControlsWhole) {
    PageEntry* shown = dialog->FindPageEntry("ScreenPanel");
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(dialog->SelectPage(*shown));
    for (std::uint8_t language = 1; language <= 9; ++language) {
        SCOPED_TRACE(static_cast<int>(language % 9));
        app->SetLanguage(language % 9);
        EXPECT_EQ(testing_support::SqueezedWindowsOfBuiltPages(*dialog), std::vector<std::string>());
    }
}

// In the host's page, a page chosen by name before the host has laid out
// its window, as the host's page option does, shows its button whole in
// the strip once the window is laid out.
TEST_F(MainDialogOfTheApp, APageChosenByNameShowsItsButtonWhole) {
    PageEntry* early = dialog->FindPageNamed("TABSETTINGS");
    ASSERT_NE(early, nullptr);
    ASSERT_TRUE(dialog->SelectPage(*early));
    gtk_window_resize(GTK_WINDOW(host->Window()), 400, 700);
    testing_support::GtkHostPage::Pump(std::chrono::milliseconds(100));
    testing_support::Settle();
    for (const char* name : {"TABSETTINGS", "ABOUT", "GENERIC", "WORKFLOW"}) {
        PageEntry* row = dialog->FindPageNamed(name);
        ASSERT_NE(row, nullptr) << name;
        ASSERT_TRUE(dialog->SelectPage(*row));
        testing_support::GtkHostPage::Pump(std::chrono::milliseconds(50));
        testing_support::Settle();
        const int left = row->button->GetPosition().x;
        EXPECT_GE(left, 0) << name;
        EXPECT_LE(left + row->button->GetSize().GetWidth(), dialog->Strip()->GetClientSize().GetWidth()) << name;
    }
}

class MainDialogSheetButtons : public testing_support::PageFixture {};

TEST_F(MainDialogSheetButtons, TheOkClickGoesToTheHostsSheet) {
    kestrum::MainDialog unattached;
    unattached.ClickSheetOkButton();
    MSG message{};
    EXPECT_FALSE(PeekMessageW(&message, host->Sheet(), PSM_PRESSBUTTON, PSM_PRESSBUTTON, PM_REMOVE));

    dialog->ClickSheetOkButton();
    ASSERT_TRUE(PeekMessageW(&message, host->Sheet(), PSM_PRESSBUTTON, PSM_PRESSBUTTON, PM_REMOVE));
    EXPECT_EQ(message.wParam, static_cast<WPARAM>(PSBTN_OK));
    EXPECT_EQ(message.lParam, 0);
}

}  // namespace
