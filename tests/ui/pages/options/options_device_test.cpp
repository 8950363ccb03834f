// The Device tab of the Options page: the units gathered from the SNMP test
// agent, the unit controls and their setters, the tab captions, and the
// page's pictures.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "settings/record/text_rows.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/options/options_page_fixture.h"
#include "ui/pages/options/options_tables.h"

namespace {

using settings::InstalledUnit;
namespace text = settings::text;

class OptionsDevice : public testing_support::OptionsPageFixture {
protected:
    // Whether every unit control shows its unit's byte.
    void ExpectControlsShowTheUnits() {
        for (const kestrum::UnitControlRow& row : kestrum::UnitControlRows()) {
            const std::uint8_t byte = Installed()[row.unit];
            if (row.kind == kestrum::UnitControlKind::Choice) {
                auto* choice = Find<kestrum::PdCcChoice>(wxString("OPTIONS_CH_") + row.optionName);
                ASSERT_NE(choice, nullptr) << row.optionName;
                EXPECT_EQ(choice->GetItemKey(choice->GetSelection()), byte) << row.optionName;
            } else {
                auto* box = Find<kestrum::PdCcCheckBox>(wxString("OPTIONS_CHK_") + row.optionName);
                ASSERT_NE(box, nullptr) << row.optionName;
                EXPECT_EQ(box->IsChecked(), byte == 1) << row.optionName;
            }
        }
    }
};

TEST_F(OptionsDevice, ShowingTheDeviceTabGathersTheUnitsFromTheAgent) {
    Embed();
    ASSERT_EQ(Installed()[InstalledUnit::Stapler], 0);
    const std::size_t sent = Sent();
    kestrum::OptionsPanel* page = ShowOptions();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPanelName(), "OPTIONS");
    ASSERT_NE(page->ResultPanel(), nullptr);
    EXPECT_EQ(page->ResultPanel()->GetState(), kestrum::kOutcomeSuccess);
    EXPECT_EQ(Installed()[InstalledUnit::Stapler], 1);
    EXPECT_EQ(Installed()[InstalledUnit::PunchUnit], 2);
    EXPECT_EQ(Installed()[InstalledUnit::PaperSources], 7);
    ExpectControlsShowTheUnits();
    EXPECT_EQ(Sent(), sent) << "the installed units are no change of the sheet";
    ASSERT_NE(page->GatherButton(), nullptr);
    EXPECT_TRUE(page->GatherButton()->IsEnabled());
    EXPECT_FALSE(Find<kestrum::PdCcChoice>("OPTIONS_CH_ZFOLDUNIT")->IsShown());
    EXPECT_FALSE(Find<kestrum::PdCcStaticText>("OPTIONS_LBL_ZFOLDUNIT")->IsShown());
}

TEST_F(OptionsDevice, OnlyAShowWithTheDeviceTabCurrentAsksTheDevice) {
    Embed();
    kestrum::OptionsPanel* page = ShowOptions();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->Notebook(), nullptr);
    ASSERT_EQ(page->Notebook()->GetPageCount(), 3u);
    page->Notebook()->SetSelection(1);
    EXPECT_EQ(page->ResultPanel()->GetState(), kestrum::kOutcomeSuccess) << "changing tabs asks nothing";
    ShowFirstPage();
    ASSERT_EQ(ShowOptions(), page);
    EXPECT_EQ(page->ResultPanel()->GetState(), kestrum::kOutcomeNone) << "cleared, and no gather from the Driver tab";
    page->Notebook()->SetSelection(0);
    ShowFirstPage();
    ShowOptions();
    EXPECT_EQ(page->ResultPanel()->GetState(), kestrum::kOutcomeSuccess);
}

TEST_F(OptionsDevice, ADeviceThatDoesNotAnswerShowsTheFailureAndKeepsTheUnits) {
    Embed(false);
    kestrum::OptionsPanel* page = ShowOptions();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ResultPanel()->GetState(), kestrum::kOutcomeFailure);
    EXPECT_EQ(Installed()[InstalledUnit::Stapler], 0);
    EXPECT_TRUE(page->GatherButton()->IsEnabled()) << "enabled again after the gather";
}

TEST_F(OptionsDevice, ReadOnlyTheGatherDoesNothingAndTheUnitsCannotBeChanged) {
    Embed(true, winapi::PrinterUserAccess::Full, 1);
    kestrum::OptionsPanel* page = ShowOptions();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->GatherButton()->IsEnabled());
    EXPECT_EQ(page->ResultPanel()->GetState(), kestrum::kOutcomeNone);
    page->GatherInstalledOptions();
    EXPECT_EQ(Installed()[InstalledUnit::Stapler], 0);
    EXPECT_FALSE(Find<kestrum::PdCcCheckBox>("OPTIONS_CHK_STAPLER")->IsEnabled());
    EXPECT_FALSE(Find<kestrum::PdCcChoice>("OPTIONS_CH_PUNCHUNIT")->IsEnabled());
    EXPECT_TRUE(Find<kestrum::PdCcChoice>("OPTIONS_CH_LANGUAGE")->IsEnabled()) << "a preference stays usable";
    EXPECT_TRUE(Find<kestrum::PdCcChoice>("OPTIONS_CH_WEIGHTUNIT")->IsEnabled());
    EXPECT_FALSE(Find<kestrum::PdCcChoice>("OPTIONS_CH_SNMPV3SECURITYLEVEL")->IsEnabled());
}

TEST_F(OptionsDevice, EachUserPickCallsItsUnitsSetterWithoutASheetChange) {
    Embed(false);
    ASSERT_NE(ShowOptions(), nullptr);
    auto* stapler = Find<kestrum::PdCcCheckBox>("OPTIONS_CHK_STAPLER");
    auto* punch = Find<kestrum::PdCcChoice>("OPTIONS_CH_PUNCHUNIT");
    ASSERT_NE(stapler, nullptr);
    ASSERT_NE(punch, nullptr);
    const std::size_t sent = Sent();
    const struct {
        const char* what;
        std::function<void()> pick;
        InstalledUnit unit;
        std::uint8_t value;
    } cases[] = {
        {"tick the stapler", [&] { stapler->SetValueNotify(true, true); }, InstalledUnit::Stapler, 1},
        {"untick the stapler", [&] { stapler->SetValueNotify(false, true); }, InstalledUnit::Stapler, 0},
        {"2/4 hole punch kit", [&] { punch->SetSelectionNotify(punch->FindItemByKey(3), true); },
         InstalledUnit::PunchUnit, 3},
    };
    for (const auto& c : cases) {
        c.pick();
        EXPECT_EQ(Installed()[c.unit], c.value) << c.what;
    }
    EXPECT_EQ(Sent(), sent);
    ExpectControlsShowTheUnits();
}

TEST_F(OptionsDevice, TabsAndCaptionsFollowTheLanguage) {
    Embed(false);
    kestrum::OptionsPanel* page = ShowOptions();
    ASSERT_NE(page, nullptr);
    const auto expectTexts = [&](const char* when) {
        ASSERT_EQ(page->Notebook()->GetPageCount(), 3u);
        EXPECT_EQ(page->Notebook()->GetPageText(0), app->GetText(text::L10N_OPTIONS_PNL_DEVICE)) << when;
        EXPECT_EQ(page->Notebook()->GetPageText(1), app->GetText(text::L10N_OPTIONS_PNL_DRIVER)) << when;
        EXPECT_EQ(page->Notebook()->GetPageText(2), app->GetText(text::L10N_OPTIONS_PNL_SNMP)) << when;
        EXPECT_EQ(page->GatherButton()->GetLabel(), app->GetText(text::L10N_OPTIONS_BTN_GATHER)) << when;
        EXPECT_EQ(Find<kestrum::PdCcStaticText>("OPTIONS_LBL_STACKER")->GetLabel(),
                  app->GetText(text::L10N_LBL_STACKER))
            << when;
        EXPECT_EQ(Find<kestrum::PdCcCheckBox>("OPTIONS_CHK_STAPLER")->GetLabel(), app->GetText(text::L10N_LBL_STAPLER))
            << when;
    };
    expectTexts("in English");
    EXPECT_EQ(page->Notebook()->GetPageText(0), "Device Options");
    auto* language = Find<kestrum::PdCcChoice>("OPTIONS_CH_LANGUAGE");
    ASSERT_NE(language, nullptr);
    language->SetSelectionNotify(language->FindItemByKey(1), true);
    EXPECT_EQ(app->Language(), 1);
    EXPECT_NE(page->Notebook()->GetPageText(0), "Device Options");
    expectTexts("after the switch");
}

// The page in a frame of its own, one picture per tab.
TEST_F(OptionsDevice, DrawsEachTab) {
    Embed(false);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "options", wxDefaultPosition, wxSize(640, 900));
    auto* page = new kestrum::OptionsPanel();
    page->SetOwner(dialog);
    ASSERT_TRUE(wxXmlResource::Get()->LoadPanel(page, frame, "OptionsPanel"));
    page->CreateControls();
    frame->Show();
    page->SetSize(frame->GetClientSize());
    page->Layout();
    ASSERT_NE(page->Notebook(), nullptr);
    const char* files[] = {"options_panel.png", "options_panel_driver.png", "options_panel_snmp.png"};
    for (std::size_t tab = 0; tab < std::size(files); ++tab) {
        page->Notebook()->SetSelection(tab);
        page->Layout();
        testing_support::Settle();
        EXPECT_TRUE(testing_support::SaveScreenshot(frame, files[tab])) << files[tab];
    }
    frame->Destroy();
}

}  // namespace
