// The general page in the main dialog: its default rows and quick-print
// group, features of other pages placed on it and bound to the same
// fields as their twins, the rows split into two columns, the highlight of
// the quick-print buttons following the settings, a click that prints, the
// stored choice, and the customize dialog applied to it.
#include "ui/pages/general/generic_panel.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "settings/record/enum_values.h"
#include "settings/record/text_rows.h"
#include "settings/util/base64.h"
#include "tests/ui/pages/shown_page_fixture.h"
#include "tests/ui/pages/squeezed_windows.h"
#include "ui/app/config/app_config.h"
#include "ui/controls/bound/bound_list_ctrl.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/bound/page_size_controls.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/pages/general/generic_panel_config.h"
#include "ui/pages/options/customize_general_dialog.h"
#include "winapi/wizard_sheet.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using kestrum::FeatureEntry;
using kestrum::FeatureList;
using kestrum::GenericPanel;
using kestrum::QuickPreset;

constexpr int kPageSize = kestrum::FeatureIdOf<field::PageSize>();
constexpr int kOrientation = kestrum::FeatureIdOf<field::Orientation>();
constexpr int kInputSlot = kestrum::FeatureIdOf<field::InputSlot>();
constexpr int kStaple = kestrum::FeatureIdOf<field::Staple>();
constexpr int kPunch = kestrum::FeatureIdOf<field::Punch>();
constexpr int kDuplex = kestrum::FeatureIdOf<field::Duplex>();
constexpr int kLayout = kestrum::FeatureIdOf<field::Layout>();
constexpr int kNUpCount = kestrum::FeatureIdOf<field::NUpCount>();

const FeatureList kDefaults = {{"GenericPanel", kPageSize},  {"GenericPanel", kOrientation},
                               {"GenericPanel", kInputSlot}, {"GenericPanel", kStaple},
                               {"GenericPanel", kPunch},     {"GenericPanel", kestrum::kQuickPrintFeatureId}};

// "Panel:id" per entry, so that a failure names them.
std::string Names(const FeatureList& features) {
    std::string names;
    for (const FeatureEntry& entry : features)
        names += entry.panel.utf8_string() + ":" + std::to_string(entry.featureId) + " ";
    return names;
}

class GeneralPage : public testing_support::ShownPageFixture<GenericPanel> {
protected:
    // With a stapler, a punch unit and a finisher, so that staple and punch are offered,
    // in a host large enough for the default rows in one column.
    void SetUp() override {
        ShownPageFixture::SetUp();
        InstallUnits({{settings::InstalledUnit::Stacker, 1},
                      {settings::InstalledUnit::Stapler, 1},
                      {settings::InstalledUnit::PunchUnit, 1},
                      {settings::InstalledUnit::ThirdPartyFinisher, 1}});
        ResizeHost(800, 640);
        ASSERT_NE(ShowPage("GenericPanel"), nullptr);
        testing_support::Settle();
    }
    // The host gives its page that room, whatever the dialog asks for.
    void ResizeHost(int width, int height) {
        gtk_widget_set_size_request(host->Container(), width, height);
        gtk_window_resize(GTK_WINDOW(host->Window()), width, height);
        testing_support::GtkHostPage::Pump(std::chrono::milliseconds(50));
        testing_support::Settle();
    }

    kestrum::ChangeEngine& Engine() { return app->Changes(); }
    FeatureList Placed() const {
        FeatureList placed;
        for (const kestrum::PlacedFeatureRow& row : page->PlacedRows()) placed.push_back(row.entry);
        return placed;
    }
    // Store mode, as the customize dialog applies a choice.
    void Choose(const FeatureList& features) {
        page->BuildCustomControls(features, false, nullptr);
        testing_support::Settle();
    }
    template <class Window>
    std::vector<Window*> CustomWindows() const {
        std::vector<Window*> windows;
        for (wxWindow* child : page->CustomPanel()->GetChildren()) {
            if (auto* window = kestrum::ObjectAs<Window>(child)) windows.push_back(window);
        }
        return windows;
    }
    std::vector<bool> Highlighted() const {
        std::vector<bool> lit;
        for (QuickPreset preset : kestrum::kQuickPresets) lit.push_back(page->QuickButton(preset)->IsHighlighted());
        return lit;
    }
    bool SheetOkPressed() const {
        MSG message{};
        return PeekMessageW(&message, host->Sheet(), PSM_PRESSBUTTON, PSM_PRESSBUTTON, PM_REMOVE) != FALSE &&
               message.wParam == PSBTN_OK;
    }
    static void Click(wxWindow& button) {
        wxCommandEvent click(wxEVT_BUTTON, button.GetId());
        click.SetEventObject(&button);
        button.GetEventHandler()->ProcessEvent(click);
    }
    wxConfigBase& PrinterConfig() { return Config(kestrum::PrinterConfigPath("Office")); }
    // The placed rows' shown windows that the toolkit gave no place on the
    // page (a widget never allocated keeps a size of 1 x 1 or less), by name.
    std::vector<std::string> UnplacedRowWindows() const {
        std::vector<std::string> unplaced;
        for (wxWindow* child : page->CustomPanel()->GetChildren()) {
            if (!child->IsShown()) continue;
            GtkAllocation allocation{};
            gtk_widget_get_allocation(static_cast<GtkWidget*>(child->GetHandle()), &allocation);
            if (allocation.width <= 1 || allocation.height <= 1) unplaced.push_back(child->GetName().utf8_string());
        }
        return unplaced;
    }
    // The lowest bottom of the placed rows' windows, and the top of the
    // quick-print group, in the page's coordinates.
    int RowsBottom() const {
        int bottom = 0;
        for (wxWindow* child : page->CustomPanel()->GetChildren()) {
            if (child->IsShown())
                bottom = std::max(bottom, page->ScreenToClient(child->GetScreenRect().GetBottomRight()).y);
        }
        return bottom;
    }
    int QuickPrintTop() const { return page->ScreenToClient(page->QuickPrintGroup()->GetScreenPosition()).y; }
    bool SaveHostScreenshot(const char* fileName) const {
        std::filesystem::create_directories(SCREENSHOT_FOLDER);
        return host->SaveScreenshot(std::filesystem::path(SCREENSHOT_FOLDER) / fileName);
    }
};

TEST_F(GeneralPage, ShowsTheDefaultFeaturesInOneColumnAndTheQuickPrintGroup) {
    EXPECT_EQ(Names(page->SavedFeatures()), Names(kDefaults));
    EXPECT_EQ(Names(Placed()), Names(FeatureList(kDefaults.begin(), kDefaults.end() - 1)));
    for (const kestrum::PlacedFeatureRow& row : page->PlacedRows()) EXPECT_EQ(row.column, 0);
    ASSERT_NE(page->QuickPrintGroup(), nullptr);
    EXPECT_TRUE(page->QuickPrintGroup()->IsShown());
    for (QuickPreset preset : kestrum::kQuickPresets) {
        ASSERT_NE(page->QuickButton(preset), nullptr);
        EXPECT_TRUE(page->QuickButton(preset)->IsShown());
        EXPECT_TRUE(page->QuickButton(preset)->GetBitmap(kestrum::DwCcBitmapButton::kNormal).IsOk());
    }
    EXPECT_EQ(page->QuickButton(QuickPreset::kDuplex)->GetLabel(),
              app->GetText(settings::text::L10N_GENERIC_BTN_DUPLEX));
    EXPECT_EQ(page->QuickPrintGroup()->GetLabel(), app->GetText(settings::text::L10N_GENERIC_GRP_QUICKPRINTBUTTONS));
    EXPECT_TRUE(SaveHostScreenshot("generic_panel.png"));
}

TEST_F(GeneralPage, ThePageSizeChoiceAndItsCustomSizeButtonStandInTheFirstRow) {
    const std::vector<kestrum::PdCcPageSizeChoice*> choices = CustomWindows<kestrum::PdCcPageSizeChoice>();
    ASSERT_EQ(choices.size(), 1u);
    kestrum::PdCcPageSizeChoice& choice = *choices.front();
    EXPECT_EQ(choice.GetName(), "choice");
    EXPECT_TRUE(choice.IsShown());
    EXPECT_EQ(choice.GetMaxSize().GetWidth(), 200);
    const std::vector<wxButton*> buttons = CustomWindows<wxButton>();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons.front()->GetName(), "button");
    EXPECT_EQ(buttons.front()->GetLabel(), app->GetText(settings::text::L10N_GENERIC_BTN_CUSTOMPAGESIZE));
    EXPECT_TRUE(buttons.front()->IsEnabled());
    EXPECT_TRUE(buttons.front()->IsShown());
    EXPECT_LT(choice.GetPosition().x, buttons.front()->GetPosition().x) << "the button stands right of the choice";

    const int other = choice.GetSelection() == 0 ? 1 : 0;
    const std::size_t sentBefore = Sent();
    choice.SetSelectionNotify(other, true);
    EXPECT_GT(Sent(), sentBefore);
    EXPECT_EQ(choice.GetSelection(), other);
}

// The layout page's two-sided box placed here changes the field its twin
// on the layout page shows.
TEST_F(GeneralPage, AFeatureOfAnotherPageChangesTheSameFieldAsItsTwin) {
    Choose({{"LayoutPanel", kDuplex}});
    EXPECT_EQ(Placed(), (FeatureList{{"LayoutPanel", kDuplex}}));
    EXPECT_NE(page->FieldsObserverId(), 0u);
    const std::vector<kestrum::PdCcCheckBox*> boxes = CustomWindows<kestrum::PdCcCheckBox>();
    ASSERT_EQ(boxes.size(), 1u);
    const bool before = settings::Get<field::Duplex>(Live()) == values::Duplex::kTrue;
    EXPECT_EQ(boxes.front()->IsChecked(), before);
    const std::size_t sentBefore = Sent();
    boxes.front()->SetValueNotify(!before, true);
    EXPECT_EQ(Sent(), sentBefore + 1);
    EXPECT_EQ(settings::Get<field::Duplex>(Live()), before ? values::Duplex::kFalse : values::Duplex::kTrue);
    kestrum::PageEntry& layout = *dialog->FindPageEntry("LayoutPanel");
    ASSERT_TRUE(dialog->SelectPage(layout));
    auto* twin = kestrum::ObjectAs<kestrum::PdCcCheckBox>(layout.page->FindWindow("LAYOUT_CHK_DUPLEX"));
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->IsChecked(), !before);
}

TEST_F(GeneralPage, SevenRowsThatDoNotFitOneColumnAreSplitFourAndThree) {
    const FeatureList seven = {{"GenericPanel", kPageSize},  {"GenericPanel", kOrientation},
                               {"GenericPanel", kInputSlot}, {"GenericPanel", kStaple},
                               {"GenericPanel", kPunch},     {"LayoutPanel", kLayout},
                               {"LayoutPanel", kNUpCount},   {"GenericPanel", 1}};
    ResizeHost(640, 560);
    Choose(seven);
    const std::vector<kestrum::PlacedFeatureRow> rows = page->PlacedRows();
    ASSERT_EQ(Names(Placed()), Names(FeatureList(seven.begin(), seven.end() - 1)));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(rows[index].entry, seven[index]);
        EXPECT_EQ(rows[index].column, index < 4 ? 0 : 1) << index;
        EXPECT_EQ(rows[index].row, static_cast<int>(index < 4 ? index : index - 4)) << index;
    }
    ResizeHost(800, 640);
    EXPECT_EQ(page->PlacedRows().back().column, 0) << "a larger page has room for one column";
    EXPECT_TRUE(SaveHostScreenshot("generic_panel_customised.png"));
}

// A rebuild for a new size runs after the toolkit's sizing: the rows of
// every later rebuild are laid out and drawn, the seven rows of a small
// page included, and none of them lies under the quick-print group.
TEST_F(GeneralPage, RowsBuiltAfterAResizeAreGivenTheirPlaceAndStayAboveTheQuickPrintGroup) {
    const FeatureList seven = {{"GenericPanel", kPageSize},  {"GenericPanel", kOrientation},
                               {"GenericPanel", kInputSlot}, {"GenericPanel", kStaple},
                               {"GenericPanel", kPunch},     {"LayoutPanel", kLayout},
                               {"LayoutPanel", kNUpCount},   {"GenericPanel", 1}};
    for (const wxSize& size : {wxSize(640, 480), wxSize(800, 640)}) {
        SCOPED_TRACE(size.GetWidth());
        ResizeHost(size.GetWidth(), size.GetHeight());
        Choose(seven);
        ResizeHost(size.GetWidth(), size.GetHeight());
        EXPECT_EQ(UnplacedRowWindows(), std::vector<std::string>());
        ASSERT_FALSE(Placed().empty());
        EXPECT_LE(RowsBottom(), QuickPrintTop());
        Choose(kDefaults);
        EXPECT_EQ(UnplacedRowWindows(), std::vector<std::string>());
        EXPECT_LE(RowsBottom(), QuickPrintTop());
    }
    EXPECT_TRUE(SaveHostScreenshot("generic_panel_rebuilt_after_resize.png"));
}

// The rows' windows by name with their places on the page.
std::vector<std::string> RowPlaces(const GenericPanel& page) {
    std::vector<std::string> places;
    for (wxWindow* child : page.CustomPanel()->GetChildren()) {
        if (!child->IsShown()) continue;
        const wxRect rect = child->GetRect();
        places.push_back(child->GetName().utf8_string() + "@" + std::to_string(rect.x) + "," + std::to_string(rect.y) +
                         " " + std::to_string(rect.width) + "x" + std::to_string(rect.height));
    }
    return places;
}

// The rows' layout depends on the page's size alone, not on how often or
// at which sizes they were built before: the opening's rows stand as they
// do when built again after a build at another size.
TEST_F(GeneralPage, RowsRebuiltAfterABuildAtAnotherSizeStandAsBuiltAtTheOpening) {
    const std::vector<std::string> once = RowPlaces(*page);
    ASSERT_FALSE(once.empty());
    const wxSize size = page->GetSize();
    page->SetSize(wxSize(413, 199));
    page->BuildCustomControls(page->SavedFeatures(), false, nullptr);
    testing_support::Settle();
    page->SetSize(size);
    page->BuildCustomControls(page->SavedFeatures(), false, nullptr);
    testing_support::Settle();
    EXPECT_EQ(RowPlaces(*page), once);
}

// Built for a moment in a page narrower than its rows need (at the size of
// the window it was made in, before the sheet sizes it), the rows still
// give each radio button and check box its least width: "Landscape" is
// not squeezed.
TEST_F(GeneralPage, RowsBuiltInANarrowPageGiveTheirRadioButtonsAndCheckBoxesTheirLeastWidths) {
    page->SetSize(wxSize(385, 295));
    page->BuildCustomControls(page->SavedFeatures(), false, nullptr);
    EXPECT_EQ(
        testing_support::SqueezedWindowsIn(*page->CustomPanel(), "GENERIC", testing_support::Squeezing::WidthOnly),
        std::vector<std::string>());
}

TEST_F(GeneralPage, AListWithoutTheQuickPrintGroupHidesItsBoxAndButtons) {
    Choose({{"GenericPanel", kPageSize}, {"LayoutPanel", kDuplex}});
    EXPECT_FALSE(page->QuickPrintGroup()->IsShown());
    for (QuickPreset preset : kestrum::kQuickPresets) EXPECT_FALSE(page->QuickButton(preset)->IsShown());
    Choose({{"GenericPanel", 1}});
    EXPECT_TRUE(Placed().empty());
    EXPECT_TRUE(page->QuickPrintGroup()->IsShown());
    for (QuickPreset preset : kestrum::kQuickPresets) EXPECT_TRUE(page->QuickButton(preset)->IsShown());
}

// An entry whose page does not offer it moves to the page that does; an
// id no shown page offers is left out, but stays chosen.
TEST_F(GeneralPage, EntriesFollowThePageThatOffersThem) {
    const FeatureList chosen = {{"FoldPanel", kDuplex}, {"GenericPanel", 200}, {"GenericPanel", 237}};
    Choose(chosen);
    EXPECT_EQ(Placed(), (FeatureList{{"LayoutPanel", kDuplex}}));
    EXPECT_EQ(page->SavedFeatures(), chosen);
}

TEST_F(GeneralPage, TheHighlightFollowsTheSettings) {
    const struct {
        const char* name;
        std::uint8_t layout;
        std::uint8_t duplex;
        std::uint8_t nUp;
        std::vector<bool> lit;
    } cases[] = {
        {"one-sided", values::Layout::kNone, values::Duplex::kFalse, values::NUpCount::k1, {true, false, false}},
        {"two-sided", values::Layout::kNone, values::Duplex::kTrue, values::NUpCount::k1, {false, true, false}},
        {"booklet", values::Layout::kBooklet, values::Duplex::kTrue, values::NUpCount::k1, {false, false, true}},
        {"two pages a side", values::Layout::kNone, values::Duplex::kTrue, values::NUpCount::k2, {false, false, false}},
    };
    for (const auto& c : cases) {
        Engine().UserSet<field::Layout>(c.layout);
        Engine().UserSet<field::NUpCount>(c.nUp);
        Engine().UserSet<field::Duplex>(c.duplex);
        ASSERT_EQ(settings::Get<field::Layout>(Live()), c.layout) << c.name;
        ASSERT_EQ(settings::Get<field::NUpCount>(Live()), c.nUp) << c.name;
        ASSERT_EQ(settings::Get<field::Duplex>(Live()), c.duplex) << c.name;
        EXPECT_EQ(Highlighted(), c.lit) << c.name;
    }
}

// A quick-print button that takes a new size gets a picture for it once it
// is drawn; the other buttons, whose sizes and settings stayed, keep theirs.
TEST_F(GeneralPage, AQuickButtonsNewSizeRendersItsOwnPictureOnly) {
    kestrum::PdCcBitmapButton* resized = page->QuickButton(QuickPreset::kDuplex);
    const auto picture = [](const kestrum::PdCcBitmapButton* button) {
        return button->GetBitmap(kestrum::DwCcBitmapButton::kNormal).GetRefData();
    };
    std::vector<const wxObjectRefData*> before;
    for (QuickPreset preset : kestrum::kQuickPresets) before.push_back(picture(page->QuickButton(preset)));
    const wxSize size = resized->GetSize();
    resized->SetSize(wxSize(size.GetWidth() - 10, size.GetHeight()));
    testing_support::Settle();
    for (QuickPreset preset : kestrum::kQuickPresets) {
        const kestrum::PdCcBitmapButton* button = page->QuickButton(preset);
        if (button == resized) {
            EXPECT_NE(picture(button), before[static_cast<std::size_t>(preset)]);
            EXPECT_LE(button->GetBitmap(kestrum::DwCcBitmapButton::kNormal).GetWidth(),
                      button->GetClientSize().GetWidth());
        } else {
            EXPECT_EQ(picture(button), before[static_cast<std::size_t>(preset)]) << static_cast<int>(preset);
        }
    }
}

TEST_F(GeneralPage, AQuickPrintClickSetsItsPresetAndPressesTheSheetsOk) {
    Engine().UserSet<field::Layout>(values::Layout::kBooklet);
    ASSERT_FALSE(SheetOkPressed());
    const std::size_t sentBefore = Sent();
    Click(*page->QuickButton(QuickPreset::kDuplex));
    EXPECT_EQ(settings::Get<field::Duplex>(Live()), values::Duplex::kTrue);
    EXPECT_EQ(settings::Get<field::Layout>(Live()), values::Layout::kNone);
    EXPECT_EQ(settings::Get<field::Fold>(Live()), values::Fold::kNone);
    EXPECT_EQ(settings::Get<field::NUpCount>(Live()), values::NUpCount::k1);
    EXPECT_EQ(Sent(), sentBefore + 4) << "one change per value set";
    EXPECT_TRUE(SheetOkPressed());
    EXPECT_EQ(Highlighted(), (std::vector<bool>{false, true, false}));
}

TEST_F(GeneralPage, AChoiceIsStoredAndTheDefaultsRemoveIt) {
    const FeatureList chosen = {{"LayoutPanel", kDuplex}, {"GenericPanel", 1}};
    Choose(chosen);
    EXPECT_EQ(PrinterConfig().Read(kestrum::MakeCustomPanelKey("Count"), 0L), 2);
    const std::optional<FeatureList> stored = kestrum::LoadCustomPanelSelection(
        PrinterConfig(), [this](const wxString& name) { return dialog->FindPageEntry(name) != nullptr; }, 10000);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, chosen);
    Choose({});
    EXPECT_EQ(page->SavedFeatures(), kDefaults);
    EXPECT_FALSE(PrinterConfig().HasEntry(kestrum::MakeCustomPanelKey("Count")));
}

TEST_F(GeneralPage, ReadOnlySettingsDisableTheQuickPrintButtons) {
    ASSERT_TRUE(app->CreateMainDialog(host->Page(), 1));
    dialog = kestrum::ObjectAs<kestrum::MainDialog>(app->MainDialog());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(ShowPage("GenericPanel"), nullptr);
    for (QuickPreset preset : kestrum::kQuickPresets) {
        ASSERT_NE(page->QuickButton(preset), nullptr);
        EXPECT_FALSE(page->QuickButton(preset)->IsEnabled());
    }
}

// Shown first, the main dialog gives the focus to the button of the preset
// the settings match.
TEST_F(GeneralPage, TheMainDialogFocusesTheMatchingQuickButtonWhenItOpensOnThePage) {
    Engine().UserSet<field::Layout>(values::Layout::kBooklet);
    Engine().UserSet<field::Duplex>(values::Duplex::kTrue);
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(800, 640));
    auto* main = new kestrum::MainDialog(kestrum::MakePageApp(*app));
    ASSERT_TRUE(main->Create(frame));
    frame->Show();
    main->Show();
    testing_support::Settle();
    auto* shown = kestrum::ObjectAs<GenericPanel>(main->GetCurrentPage());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(wxWindow::FindFocus(), shown->QuickButton(QuickPreset::kBooklet));
    frame->Destroy();
}

// Only a notification that leaves every placed field hidden brings the
// defaults back, and removes the stored choice.
TEST_F(GeneralPage, ThePageFallsBackToItsDefaultsOnceEveryPlacedFieldIsHidden) {
    namespace flags = kestrum::change_flags;
    const FeatureList chosen = {{"LayoutPanel", kDuplex}};
    const struct {
        int notification;
        bool fallsBack;
    } cases[] = {
        {flags::kValueChanged, false},
        {flags::kHidden | flags::kShown, false},
        {flags::kHidden | flags::kSomeValuesShown, false},
        {flags::kHidden, true},
        {flags::kDisabled, true},
    };
    for (const auto& c : cases) {
        Choose(chosen);
        page->OnCustomFieldsStateChanged(c.notification);
        testing_support::Settle();
        EXPECT_EQ(Names(page->SavedFeatures()), Names(c.fallsBack ? kDefaults : chosen)) << c.notification;
        EXPECT_EQ(PrinterConfig().HasEntry(kestrum::MakeCustomPanelKey("Count")), !c.fallsBack) << c.notification;
        EXPECT_EQ(page->FieldsObserverId() == 0, c.fallsBack) << "only a chosen list is watched";
    }
}

// The presets as the picture of each button sees them: a booklet is
// folded, stitched and trimmed only with the units that do it.
TEST_F(GeneralPage, ARecordMatchesABookletAsTheInstalledUnitsSay) {
    using Unit = settings::InstalledUnit;
    const struct {
        const char* name;
        Unit unit;
        bool folded;
        bool trimmed;
    } cases[] = {
        {"a saddle unit", Unit::SaddleUnit, true, false},
        {"a saddle stitcher", Unit::SaddleStitcher, true, true},
        {"neither", Unit::Binder, false, false},
    };
    for (const auto& c : cases) {
        settings::InstallableOptions installed;
        installed.Set(c.unit, 1);
        settings::CoreData record = Live();
        kestrum::ApplyQuickPreset(QuickPreset::kBooklet, record, installed);
        EXPECT_EQ(settings::Get<field::Layout>(record), values::Layout::kBooklet) << c.name;
        EXPECT_EQ(settings::Get<field::Fold>(record) == values::Fold::kMultiCenterFold, c.folded) << c.name;
        EXPECT_EQ(settings::Get<field::Trim>(record) == values::Trim::kTrue, c.trimmed) << c.name;
        EXPECT_TRUE(kestrum::MatchesQuickPreset(QuickPreset::kBooklet, record, installed)) << c.name;
        EXPECT_FALSE(kestrum::MatchesQuickPreset(QuickPreset::kDuplex, record, installed)) << c.name;
        settings::Set<field::Trim>(record, values::Trim::kFalse);
        EXPECT_EQ(kestrum::MatchesQuickPreset(QuickPreset::kBooklet, record, installed), c.unit != Unit::SaddleStitcher)
            << c.name << ": untrimmed";
    }
}

TEST_F(GeneralPage, TheCustomizeDialogAppliesItsChoiceToThePage) {
    auto* customize = new kestrum::CustomizeGeneralPanelDialog(dialog, kestrum::MakePageApp(*app));
    ASSERT_TRUE(customize->Create(dialog));
    kestrum::PdCcListCtrl& list = *customize->List();
    int duplexRow = -1;
    for (int row = 0; row < list.GetRowCount(kestrum::DwCcListRowSet::All); ++row) {
        const kestrum::FeatureRowData* data = customize->RowData(row);
        if (data != nullptr && data->panel == "LayoutPanel" && data->featureId == kDuplex) duplexRow = row;
    }
    ASSERT_GE(duplexRow, 0);
    list.ToggleCheckCell(duplexRow, customize->ShowColumn());
    Click(*customize->OkButton());
    customize->Destroy();
    testing_support::Settle();
    FeatureList expected = kDefaults;
    expected.emplace_back("LayoutPanel", kDuplex);
    EXPECT_EQ(Names(page->SavedFeatures()), Names(expected));
    EXPECT_EQ(Placed().back(), FeatureEntry("LayoutPanel", kDuplex));
}

}  // namespace
