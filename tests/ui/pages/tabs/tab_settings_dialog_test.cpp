// The tab settings page as the main dialog shows it: the states the
// constraints give its controls from the start, the installed face that
// replaces a missing one, and the one change message every user change
// sends to the host's sheet.
#include <gtest/gtest.h>

#include <functional>

#include "settings/record/enum_values.h"
#include "tests/ui/pages/shown_page_fixture.h"
#include "ui/pages/tabs/tab_settings_fonts.h"
#include "ui/pages/tabs/tab_settings_panel.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

// Swaps the source of installed faces for a fixed list, so that the results don't depend on the
// fonts of the machine. The source is shared by the whole process, which is why it is put back
// after each test.
class TabSettingsInDialog : public testing_support::ShownPageFixture<kestrum::TabSettingsPanel> {
protected:
    void SetUp() override {
        ShownPageFixture::SetUp();
        // The setter hands back the source it replaces, kept for TearDown. The list leaves out
        // Arial, so no default face is there to fall back to, and it is unsorted on purpose: Beta
        // Serif comes first only once the faces are sorted.
        previousFaces = kestrum::SetTabFontFaceSource([] {
            return kestrum::FontFaceList{u"Zeta Sans", u"Beta Serif"};
        });
    }
    void TearDown() override {
        // The source goes back before the base class takes its part down, the reverse of SetUp.
        kestrum::SetTabFontFaceSource(previousFaces);
        ShownPageFixture::TearDown();
    }
    kestrum::PdCcSpinCtrl& Spin(const char* name) const { return Find<kestrum::PdCcSpinCtrl>(name); }

    kestrum::FontFaceSource previousFaces;
};

TEST_F(TabSettingsInDialog, ShowsTheStatesOfTheConstraintsFromTheStart) {
    ASSERT_NE(ShowPage("TabSettingsPanel"), nullptr);
    EXPECT_EQ(settings::Get<field::TabImageShift>(Live()), values::TabImageShift::kFalse);
    // The range depends on the image shift, which is off in the record, so its spin must be
    // disabled before the user has touched anything.
    EXPECT_FALSE(Find<wxWindow>("TABSETTINGS_SPIN_TABIMAGESHIFTRANGE").IsEnabled());
    EXPECT_TRUE(Find<wxWindow>("TABSETTINGS_SPIN_TAB1HEIGHT").IsEnabled());
    // Lengths are stored in ten-thousandths of a millimetre and shown with one decimal: a minimum
    // of 25000 reads 2.5.
    EXPECT_EQ(Find<wxWindow>("TABSETTINGS_LBL_TAB1HEIGHTUNIT").GetLabel(), "mm [2.5…297.0]");
}

// Neither the stored face nor the default face is installed: the first
// face is shown and stored, a change the host hears of.
TEST_F(TabSettingsInDialog, AFaceThatIsNotInstalledGivesWayToTheFirst) {
    // Counted before the dialog is reopened, because the replacement of the faces happens while
    // the page is being set up, not through a user's click.
    const std::size_t before = Sent();
    ReopenMainDialog();
    ASSERT_NE(ShowPage("TabSettingsPanel"), nullptr);
    EXPECT_EQ(settings::GetText<field::Tab1FontName>(Live()), "Beta Serif");
    EXPECT_EQ(settings::GetText<field::Tab2FontName>(Live()), "Beta Serif");
    // One message for each of the two tab sets, as each stores its own face.
    EXPECT_EQ(Sent(), before + 2);
}

// The cases share one record and run in order, so those after the first run with the image shift
// on.
TEST_F(TabSettingsInDialog, EachUserChangeSendsOneChangeMessage) {
    ASSERT_NE(ShowPage("TabSettingsPanel"), nullptr);
    // Values are in the units of the record: 110000 is 11 mm, 300000 is 30 mm, and a font size of
    // 75 is 7.5 pt.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"image shift",
         [&] { Find<kestrum::PdCcCheckBox>("TABSETTINGS_CHK_TABIMAGESHIFT").SetValueNotify(true, true); }},
        {"range", [&] { Spin("TABSETTINGS_SPIN_TABIMAGESHIFTRANGE").SetValueNotify(110000, true); }},
        {"paper", [&] { Pick("TABSETTINGS_CH_TAB2PAGESIZE", values::Tab2PageSize::kTNA4Tab2); }},
        {"space above", [&] { Spin("TABSETTINGS_SPIN_TAB1SPACEABOVE").SetValueNotify(200000, true); }},
        {"height", [&] { Spin("TABSETTINGS_SPIN_TAB1HEIGHT").SetValueNotify(300000, true); }},
        {"italic", [&] { Find<kestrum::PdCcCheckBox>("TABSETTINGS_CHK_TAB2FONTITALIC").SetValueNotify(true, true); }},
        {"font size", [&] { Spin("TABSETTINGS_SPIN_TAB2FONTSIZE").SetValueNotify(75, true); }},
        {"position", [&] { Pick("TABSETTINGS_CH_TAB2POSITION", values::Tab2Position::kBottom); }},
    };
    for (const auto& c : cases) {
        // Read anew for each case, so a wrong count in one doesn't carry over into the next.
        const std::size_t sent = Sent();
        c.change();
        // An exact count catches both a change the host never hears of and one that is sent twice,
        // for instance by the control and again by a refresh.
        EXPECT_EQ(Sent(), sent + 1) << c.what;
    }
    // Checked after the last case, so a later change that overwrote an earlier field would show up
    // here too.
    EXPECT_EQ(settings::Get<field::TabImageShiftRange>(Live()), 110000u);
    EXPECT_EQ(settings::Get<field::Tab2PageSize>(Live()), values::Tab2PageSize::kTNA4Tab2);
    EXPECT_EQ(settings::Get<field::Tab1SpaceAbove>(Live()), 200000u);
    EXPECT_EQ(settings::Get<field::Tab1Height>(Live()), 300000u);
    EXPECT_EQ(settings::Get<field::Tab2FontItalic>(Live()), values::Tab2FontItalic::kTrue);
    EXPECT_EQ(settings::Get<field::Tab2FontSize>(Live()), 75u);
    EXPECT_EQ(settings::Get<field::Tab2Position>(Live()), values::Tab2Position::kBottom);
}

}  // namespace
