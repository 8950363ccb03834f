// The tab settings page in a frame of its own: the tab height range and
// the height that follows the tab paper, the font size steps, the font
// faces, the choice of the shown tab and a click on the sheet preview,
// and the one change message each user change sends to the host's sheet.
#include "ui/pages/tabs/tab_settings_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "settings/record/enum_values.h"
#include "settings/record/text_rows.h"
#include "tab/tab_sheet_preview_layout.h"
#include "tests/settings/lists/page_exception_test_util.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/framed_page.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/pages/tabs/tab_settings_fonts.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
namespace text = settings::text;
using kestrum::PdCcChoice;
using kestrum::PdCcSpinCtrl;
using testing_support::kMillimetres;

class TabSettingsPage : public testing_support::FramedPage<kestrum::TabSettingsPanel> {
protected:
    void SetUp() override {
        previousFaces = kestrum::SetTabFontFaceSource([this] { return faces; });
    }
    void TearDown() override {
        FramedPage::TearDown();
        kestrum::SetTabFontFaceSource(previousFaces);
    }
    void Open(const std::function<void(settings::CoreData&)>& prepare = {}) {
        FramedPage::Open("TabSettingsPanel", kMillimetres, prepare);
        page->OnPageShow(true);
    }
    PdCcSpinCtrl& Spin(const char* name) const { return Find<PdCcSpinCtrl>(name); }
    PdCcChoice& Choice(const char* name) const { return Find<PdCcChoice>(name); }
    std::vector<wxString> Items(const PdCcChoice& choice) const {
        std::vector<wxString> items;
        for (unsigned item = 0; item < choice.GetCount(); ++item) items.push_back(choice.GetString(item));
        return items;
    }
    void Pick(const char* choice, int item) { Choice(choice).SetSelectionNotify(item, true); }
    void PickKey(const char* choice, std::uint64_t key) {
        Pick(choice, Choice(choice).FindItemByKey(static_cast<kestrum::ChoiceKey>(key)));
    }
    void Click(wxWindow& window, wxPoint point) {
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetEventObject(&window);
        click.SetPosition(point);
        window.GetEventHandler()->ProcessEvent(click);
    }

    // A tray other than the first that the installed paper sources offer.
    std::uint8_t OfferedTray() const {
        const PdCcChoice& trays = Choice("TABSETTINGS_CH_TAB2TRAY");
        for (std::uint8_t tray = 1; tray < 11; ++tray) {
            if (trays.FindItemByKey(tray) >= 0 && !trays.IsItemDisabled(tray)) return tray;
        }
        ADD_FAILURE() << "no second tray offered";
        return 0;
    }

    kestrum::FontFaceList faces{u"Zeta Sans", u"Arial", u"Beta Serif"};
    kestrum::FontFaceSource previousFaces;
};

template <class F>
void StoreText(settings::CoreData& record, const std::string& text) {
    auto bytes = settings::FieldBytes<F>(record);
    std::fill(bytes.begin(), bytes.end(), 0);
    std::copy(text.begin(), text.end(), bytes.begin());
}

std::string SelectedFace(const kestrum::DwCcChoiceBase& choice) {
    return choice.GetItemValueNameNarrow(choice.GetSelection());
}

constexpr const char* kHeight1 = "TABSETTINGS_SPIN_TAB1HEIGHT";
constexpr const char* kCount1 = "TABSETTINGS_SPIN_TAB1NUMOFTABS";
constexpr const char* kTabChoice1 = "TABSETTINGS_CH_TAB1CURRENTTAB";
constexpr const char* kSetChoice1 = "TABSETTINGS_CH_TAB1CURRENTSET";

// 20 mm above and below on the Letter tab paper leave 239.4 mm; with one
// tab the height is that whole length, stored as a user change.
TEST_F(TabSettingsPage, TheHeightRangeIsWhatTheTabEdgeLeaves) {
    Open([](settings::CoreData& record) {
        settings::Set<field::Tab1PageSize>(record, values::Tab1PageSize::kTNLetterTab);
        settings::Set<field::Tab1SpaceAbove>(record, 200000);
        settings::Set<field::Tab1SpaceBelow>(record, 200000);
        settings::Set<field::Tab1NumOfTabs>(record, 5);
        settings::Set<field::Tab1Height>(record, 343000);
    });
    PdCcSpinCtrl& height = Spin(kHeight1);
    EXPECT_EQ(height.GetMin(), 25000);
    EXPECT_EQ(height.GetMax(), 2394000);
    EXPECT_EQ(settings::Get<field::Tab1Height>(Live()), 343000u);

    const std::size_t sent = Sent();
    Spin(kCount1).SetValueNotify(1, true);
    EXPECT_EQ(height.GetMin(), 2394000);
    EXPECT_EQ(height.GetMax(), 2394000);
    EXPECT_EQ(settings::Get<field::Tab1Height>(Live()), 2394000u);
    EXPECT_EQ(height.GetValue(), 2394000);
    EXPECT_EQ(Sent(), sent + 2) << "the number of tabs and the height";

    // Spaces that use up the paper leave the range as it was.
    Spin("TABSETTINGS_SPIN_TAB1SPACEABOVE").SetValueNotify(500000, true);
    app->Changes().UserSet<field::Tab1SpaceBelow>(2500000);
    page->UpdateHeightRange(0);
    EXPECT_EQ(height.GetMin(), 2094000);
    EXPECT_EQ(height.GetMax(), 2094000);
}

// A height at the other paper's preset follows the paper; another stays.
TEST_F(TabSettingsPage, APresetHeightFollowsTheTabPaper) {
    Open([](settings::CoreData& record) {
        settings::Set<field::Tab1PageSize>(record, values::Tab1PageSize::kTNA4Tab1);
        settings::Set<field::Tab1Height>(record, 403000);
        settings::Set<field::Tab2PageSize>(record, values::Tab2PageSize::kTNA4Tab1);
        settings::Set<field::Tab2Height>(record, 400000);
    });
    PickKey("TABSETTINGS_CH_TAB1PAGESIZE", values::Tab1PageSize::kTNLetterTab);
    PickKey("TABSETTINGS_CH_TAB2PAGESIZE", values::Tab2PageSize::kTNLetterTab);
    EXPECT_EQ(settings::Get<field::Tab1PageSize>(Live()), values::Tab1PageSize::kTNLetterTab);
    EXPECT_EQ(settings::Get<field::Tab1Height>(Live()), 343000u);
    EXPECT_EQ(Spin(kHeight1).GetValue(), 343000);
    EXPECT_EQ(Spin(kHeight1).GetTextPart()->GetValue(), "34.3");
    EXPECT_EQ(settings::Get<field::Tab2Height>(Live()), 400000u);

    // Between the two A4 tab papers a Letter preset becomes the A4 one.
    PickKey("TABSETTINGS_CH_TAB1PAGESIZE", values::Tab1PageSize::kTNA4Tab2);
    EXPECT_EQ(settings::Get<field::Tab1Height>(Live()), 403000u);
    PickKey("TABSETTINGS_CH_TAB1PAGESIZE", values::Tab1PageSize::kTNA4Tab1);
    EXPECT_EQ(settings::Get<field::Tab1Height>(Live()), 403000u);
}

// From 8 pt the up arrow gives 9 pt and the down arrow 7.5 pt; below 8 pt
// the size shows one decimal, above it only a needed one.
TEST_F(TabSettingsPage, TheFontSizeStepsByHalfPointsBelowEightPoints) {
    Open([](settings::CoreData& record) { settings::Set<field::Tab1FontSize>(record, 80); });
    PdCcSpinCtrl& size = Spin("TABSETTINGS_SPIN_TAB1FONTSIZE");
    EXPECT_EQ(size.GetTextPart()->GetValue(), "8");
    EXPECT_EQ(Find<wxWindow>("TABSETTINGS_LBL_TAB1FONTSIZEUNIT").GetLabel(), "pt");
    const struct {
        int steps;
        std::int32_t value;
        const char* shown;
    } cases[] = {
        {+1, 90, "9"}, {-1, 80, "8"}, {-1, 75, "7.5"}, {-1, 70, "7.0"}, {+1, 75, "7.5"}, {+1, 80, "8"}, {+1, 90, "9"},
    };
    for (const auto& c : cases) {
        size.GetSpinButton()->StepBy(c.steps);
        EXPECT_EQ(size.GetValue(), c.value) << c.shown;
        EXPECT_EQ(size.GetTextPart()->GetValue(), c.shown);
    }
    size.SetValueNotify(125, true);
    EXPECT_EQ(settings::Get<field::Tab1FontSize>(Live()), 125u);
    EXPECT_EQ(size.GetTextPart()->GetValue(), "12.5");
    app->Changes().UserSet<field::Tab1FontSize>(120);
    EXPECT_EQ(size.GetTextPart()->GetValue(), "12");
}

// The faces come sorted; a stored face that is not installed gives way to
// the default face, or without it to the first, which is stored.
TEST_F(TabSettingsPage, AMissingFaceGivesWayToTheDefaultOrTheFirst) {
    faces = {u"Zeta Sans", u"Beta Serif", u"Gamma Mono"};
    Open([](settings::CoreData& record) {
        StoreText<field::Tab1FontName>(record, "Gamma Mono");
        StoreText<field::Tab2FontName>(record, "Missing Face");
    });
    const std::vector<std::u16string> sorted{u"Beta Serif", u"Gamma Mono", u"Zeta Sans"};
    EXPECT_EQ(page->InstalledFonts(), sorted);
    auto& first = Find<kestrum::DwCcChoiceBase>("TABSETTINGS_CH_TAB1FONTNAME");
    auto& second = Find<kestrum::DwCcChoiceBase>("TABSETTINGS_CH_TAB2FONTNAME");
    EXPECT_EQ(first.GetCount(), 3u);
    EXPECT_EQ(SelectedFace(first), "Gamma Mono");
    EXPECT_EQ(SelectedFace(second), "Beta Serif");
    EXPECT_EQ(settings::GetText<field::Tab2FontName>(Live()), "Beta Serif");

    // A face stored elsewhere is shown; a missing one falls back to Arial
    // when there is one.
    app->Changes().UserSet<field::Tab1FontName>("Zeta Sans");
    EXPECT_EQ(SelectedFace(first), "Zeta Sans");
    faces.push_back(u"Arial");
    EXPECT_EQ(kestrum::InstalledTabFontFaces().front(), u"Arial");
}

TEST_F(TabSettingsPage, TheShownTabChoiceListsEachTabOfTheSet) {
    Open([](settings::CoreData& record) { settings::Set<field::Tab1NumOfTabs>(record, 5); });
    PdCcChoice& tabs = Choice(kTabChoice1);
    const std::vector<wxString> five{"No Setting", " 1 / 5", " 2 / 5", " 3 / 5", " 4 / 5", " 5 / 5"};
    EXPECT_EQ(Items(tabs), five);
    EXPECT_EQ(tabs.GetSelection(), 0);
    EXPECT_EQ(page->PreviewLabel(0).text, u"Sample");
    EXPECT_EQ(Items(Choice(kSetChoice1)), std::vector<wxString>{"No Setting"});
    EXPECT_FALSE(Choice(kSetChoice1).IsEnabled());

    Pick(kTabChoice1, 3);
    EXPECT_EQ(page->ShownTab(0), 3u);
    EXPECT_EQ(page->PreviewLabel(0).text, u"") << "no tab entry of the job";
    // The shown tab outlives a number of tabs that does not hold it.
    Spin(kCount1).SetValueNotify(2, true);
    EXPECT_EQ(Items(tabs), (std::vector<wxString>{"No Setting", " 1 / 2", " 2 / 2"}));
    EXPECT_EQ(tabs.GetSelection(), 0);
    EXPECT_EQ(page->ShownTab(0), 3u);
    Spin(kCount1).SetValueNotify(5, true);
    EXPECT_EQ(tabs.GetSelection(), 3);
}

// Tab entries numbered 1, 2, 3, 1, 2 form two sets; the tab preview shows
// the text of the chosen set's tab.
TEST_F(TabSettingsPage, TheShownSetChoiceListsTheJobsSetsOfTabEntries) {
    using settings::test::Tab;
    using settings::test::TabEntry;
    Open([](settings::CoreData& record) {
        settings::Set<field::Collate>(record, values::Collate::kSort);
        settings::Set<field::Tab1NumOfTabs>(record, 5);
        settings::PageExceptionList list;
        const char* texts[] = {"A1", "A2", "A3", "B1", "B2"};
        const std::uint8_t numbers[] = {1, 2, 3, 1, 2};
        for (std::uint16_t i = 0; i < 5; ++i) {
            const auto page = static_cast<std::uint16_t>(2 * i + 1);
            list.entries.push_back(TabEntry({{page, page}}, Tab(0, 0, 0, numbers[i], texts[i])));
        }
        ASSERT_TRUE(list.Encode(settings::FieldBytes<field::PageSpecificTrays>(record).data(),
                                field::PageSpecificTrays::kSize));
    });
    PdCcChoice& sets = Choice(kSetChoice1);
    EXPECT_EQ(Items(sets), (std::vector<wxString>{" 1 / 2", " 2 / 2"}));
    EXPECT_TRUE(sets.IsEnabled());
    const struct {
        int set;
        int tab;
        std::u16string text;
    } cases[] = {{1, 2, u"B2"}, {1, 3, u""}, {0, 3, u"A3"}, {0, 0, u"Sample"}};
    for (const auto& c : cases) {
        Pick(kSetChoice1, c.set);
        Pick(kTabChoice1, c.tab);
        EXPECT_EQ(page->PreviewLabel(0).text, c.text) << c.set << " " << c.tab;
    }
    // A refill keeps the chosen set while the job holds it.
    Pick(kSetChoice1, 1);
    page->RefreshShownTabs();
    EXPECT_EQ(sets.GetSelection(), 1);
}

// Clicks on a point where tabs overlap step through them and back to the
// first; a click beside every tab shows none.
TEST_F(TabSettingsPage, ClicksOnOverlappingTabsStepThroughThem) {
    Open([](settings::CoreData& record) {
        settings::Set<field::Tab1PageSize>(record, values::Tab1PageSize::kTNA4Tab1);
        settings::Set<field::Tab1NumOfTabs>(record, 15);
        settings::Set<field::Tab1SpaceAbove>(record, 0);
        settings::Set<field::Tab1SpaceBelow>(record, 0);
        settings::Set<field::Tab1Height>(record, 600000);
    });
    auto& sheet = Find<wxWindow>("TABSETTINGS_IMG_TAB1PREVIEWGENERIC");
    const wxSize area = sheet.GetClientSize();
    const auto hit = [&](wxPoint point, int shown) {
        return tab::HitTestTabSheetPreview(area.GetWidth(), area.GetHeight(), 31, 10000, 0, 0, 600000, 15,
                                           {point.x, point.y}, shown);
    };
    wxPoint overlap{-1, -1};
    for (int y = 0; y < area.GetHeight() && overlap.x < 0; ++y) {
        for (int x = 0; x < area.GetWidth(); ++x) {
            const int first = hit({x, y}, 0);
            if (first != 0 && hit({x, y}, first) != first) {
                overlap = {x, y};
                break;
            }
        }
    }
    ASSERT_GE(overlap.x, 0) << "no point where tabs overlap";
    std::vector<std::uint32_t> shown;
    for (int click = 0; click < 16; ++click) {
        Click(sheet, overlap);
        shown.push_back(page->ShownTab(0));
        EXPECT_EQ(Choice(kTabChoice1).GetSelection(), static_cast<int>(shown.back()));
    }
    ASSERT_GT(shown[0], 0u);
    EXPECT_NE(shown[1], shown[0]);
    EXPECT_GT(shown[1], shown[0]) << "the hits are stepped through in ascending order";
    const auto back = std::find(shown.begin() + 1, shown.end(), shown[0]);
    EXPECT_NE(back, shown.end()) << "the steps come back to the first tab";
    Click(sheet, {0, 0});
    EXPECT_EQ(page->ShownTab(0), 0u);
    EXPECT_EQ(Choice(kTabChoice1).GetSelection(), 0);
    EXPECT_EQ(page->PreviewLabel(0).text, u"Sample");
}

TEST_F(TabSettingsPage, EachUserChangeSendsOneChangeMessage) {
    Open();
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"tray", [&] { PickKey("TABSETTINGS_CH_TAB2TRAY", OfferedTray()); }},
        {"check box", [&] { Find<kestrum::PdCcCheckBox>("TABSETTINGS_CHK_TAB1FONTBOLD").SetValueNotify(true, true); }},
        {"length", [&] { Spin("TABSETTINGS_SPIN_TAB2TEXTPOSITION").SetValueNotify(-25000, true); }},
        {"line spacing", [&] { Spin("TABSETTINGS_SPIN_TAB1LINESPACING").SetValueNotify(13, true); }},
        {"font name", [&] { Pick("TABSETTINGS_CH_TAB1FONTNAME", 2); }},
        {"orientation", [&] { Pick("TABSETTINGS_CH_TAB1ORIENTATION", 2); }},
    };
    for (const auto& c : cases) {
        const std::size_t sent = Sent();
        c.change();
        EXPECT_EQ(Sent(), sent + 1) << c.what;
    }
    EXPECT_EQ(settings::Get<field::Tab2Tray>(Live()), OfferedTray());
    EXPECT_EQ(settings::Get<field::Tab1FontBold>(Live()), values::Tab1FontBold::kTrue);
    EXPECT_EQ(settings::Get<field::Tab2TextPosition>(Live()), -25000);
    EXPECT_EQ(settings::Get<field::Tab1LineSpacing>(Live()), 13u);
    EXPECT_EQ(settings::GetText<field::Tab1FontName>(Live()), "Zeta Sans");
    EXPECT_EQ(settings::Get<field::Tab1Orientation>(Live()), values::Tab1Orientation::kHorizontal);
}

// The image shift leaves only the trays and the numbers of tabs enabled,
// and only with it the range is enabled.
TEST_F(TabSettingsPage, TheImageShiftDisablesTheLayoutOfBothSets) {
    Open();
    auto& shift = Find<kestrum::PdCcCheckBox>("TABSETTINGS_CHK_TABIMAGESHIFT");
    const char* layout[] = {"TABSETTINGS_CH_TAB1PAGESIZE", "TABSETTINGS_SPIN_TAB2HEIGHT", "TABSETTINGS_CH_TAB1FONTNAME",
                            "TABSETTINGS_SPIN_TAB2FONTSIZE", "TABSETTINGS_LBL_TAB1FONTSTYLE"};
    for (const bool shifted : {true, false}) {
        shift.SetValueNotify(shifted, true);
        EXPECT_EQ(Find<wxWindow>("TABSETTINGS_SPIN_TABIMAGESHIFTRANGE").IsEnabled(), shifted);
        for (const char* name : layout) EXPECT_EQ(Find<wxWindow>(name).IsEnabled(), !shifted) << name << shifted;
        for (const char* name : {"TABSETTINGS_CH_TAB1TRAY", "TABSETTINGS_SPIN_TAB2NUMOFTABS"}) {
            EXPECT_TRUE(Find<wxWindow>(name).IsEnabled()) << name << shifted;
        }
    }
}

// A record value outside a spin's range shows as the spin's substitute and
// stays in the record until the user changes the control.
TEST_F(TabSettingsPage, AValueOutsideTheRangeShowsAsTheSubstitute) {
    Open([](settings::CoreData& record) {
        settings::Set<field::Tab1NumOfTabs>(record, 0);
        settings::Set<field::Tab2LineSpacing>(record, 31);
        settings::Set<field::Tab2SpaceAbove>(record, 500001);
    });
    const struct {
        const char* spin;
        std::int32_t shown;
        const char* text;
    } cases[] = {
        {kCount1, 5, "5"},
        {"TABSETTINGS_SPIN_TAB2LINESPACING", 12, "1.2"},
        {"TABSETTINGS_SPIN_TAB2SPACEABOVE", 340000, "34.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Spin(c.spin).GetValue(), c.shown) << c.spin;
        EXPECT_EQ(Spin(c.spin).GetTextPart()->GetValue(), c.text) << c.spin;
    }
    EXPECT_EQ(settings::Get<field::Tab1NumOfTabs>(Live()), 0u);
    EXPECT_EQ(settings::Get<field::Tab2LineSpacing>(Live()), 31u);
    EXPECT_EQ(settings::Get<field::Tab2SpaceAbove>(Live()), 500001u);
}

// The face picked in the choice becomes the field; the same event coming
// from another control changes nothing.
TEST_F(TabSettingsPage, OnlyTheFaceChoiceItselfSetsTheFace) {
    Open();
    auto& faceChoice = Choice("TABSETTINGS_CH_TAB1FONTNAME");
    ASSERT_EQ(SelectedFace(faceChoice), "Arial");
    faceChoice.SetSelection(2);
    wxCommandEvent fromElsewhere(wxEVT_CHOICE, faceChoice.GetId());
    fromElsewhere.SetEventObject(&Choice("TABSETTINGS_CH_TAB1POSITION"));
    const std::size_t sent = Sent();
    faceChoice.GetEventHandler()->ProcessEvent(fromElsewhere);
    EXPECT_EQ(settings::GetText<field::Tab1FontName>(Live()), "Arial");
    EXPECT_EQ(Sent(), sent);
    faceChoice.SetSelectionNotify(2, true);
    EXPECT_EQ(settings::GetText<field::Tab1FontName>(Live()), "Zeta Sans");
}

// Loaded settings bring the heights into their new range and the shown
// tab choices up to date.
TEST_F(TabSettingsPage, LoadedSettingsRefreshTheHeightsAndTheShownTab) {
    Open();
    settings::CoreData& record = app->Changes().Live();
    settings::Set<field::Tab1PageSize>(record, values::Tab1PageSize::kTNLetterTab);
    settings::Set<field::Tab1NumOfTabs>(record, 1);
    settings::Set<field::Tab1SpaceAbove>(record, 0);
    settings::Set<field::Tab1SpaceBelow>(record, 0);
    settings::Set<field::Tab1Height>(record, 100000);
    page->OnSettingsLoaded(false);
    EXPECT_EQ(settings::Get<field::Tab1Height>(Live()), 2794000u);
    EXPECT_EQ(Spin(kHeight1).GetValue(), 2794000);
    EXPECT_EQ(Items(Choice(kTabChoice1)), (std::vector<wxString>{"No Setting", " 1 / 1"}));
}

TEST_F(TabSettingsPage, DrawsItsControlsAndPreviews) {
    Open([](settings::CoreData& record) {
        settings::Set<field::Tab1NumOfTabs>(record, 5);
        settings::Set<field::Tab1FontSize>(record, 200);
    });
    EXPECT_EQ(Find<wxWindow>("TABSETTINGS_LBL_TAB1FONTSTYLE").GetLabel(), "Font Style");
    EXPECT_EQ(Find<kestrum::PdCcNotebook>("TABSETTINGS_NTB_TABSETTING").GetPageText(1), "Tab 2");
    Pick(kTabChoice1, 0);
    testing_support::Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "tab_settings_panel.png"));
}

}  // namespace
