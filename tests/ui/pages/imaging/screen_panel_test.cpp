// The Screen page as the main dialog creates it: its feature list, its
// controls, the tone-curve choice, and the two screening sets kept in step
// while the device's defaults are unknown.
#include "ui/pages/imaging/screen_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "settings/localisation/option_text_rows.h"
#include "settings/record/enum_tables.h"
#include "settings/record/enum_values.h"
#include "tests/ui/pages/imaging/screen_page_fixture.h"
#include "ui/pages/framework/option_bindings.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

// Checks the Screen page while nothing is known of the device's defaults, which is the state that
// makes it keep two screening sets in step. A pick in a screening control changes its field and is
// then copied to the other resolution's field, so it counts as two changes, while the remaining
// features count as one. A resolution pick swaps the sets and may then adjust the frequency. Tone
// curves have to be stored before the dialog is reopened, since the page builds its choice from
// them when shown.
class ScreenPage : public testing_support::ScreenPageFixture {};

// Reduces a list to its ids for comparison, checking on the way that every entry names this panel.
std::vector<int> Ids(const kestrum::FeatureList& features) {
    std::vector<int> ids;
    for (const kestrum::FeatureEntry& feature : features) {
        EXPECT_EQ(feature.panel, "ScreenPanel");
        ids.push_back(feature.featureId);
    }
    return ids;
}

TEST_F(ScreenPage, ListsItsTwelveFeaturesInPageOrderForEitherAsking) {
    ASSERT_NE(ShowScreen(), nullptr);
    // The ids stand in page order, not in number order: 176 comes after 178.
    const std::vector<int> all = {174, 175, 177, 178, 176, 179, 185, 186, 187, 188, 189, 190};
    // Bit 1 or bit 2 of the flags brings the list; 4 alone brings nothing, and 6 works because it
    // contains 2.
    const struct {
        unsigned flags;
        std::vector<int> ids;
    } cases[] = {{0, {}}, {1, all}, {2, all}, {3, all}, {4, {}}, {6, all}};
    for (const auto& c : cases) {
        kestrum::FeatureList features;
        screen->ListFeatures(features, c.flags);
        EXPECT_EQ(Ids(features), c.ids) << "flags " << c.flags;
    }
    // Ties the field types to the ids at both ends of the list, 174 and 190.
    EXPECT_EQ(kestrum::FeatureIdOf<field::Resolution>(), 174);
    EXPECT_EQ(kestrum::FeatureIdOf<field::UseCieColor>(), 190);
}

TEST_F(ScreenPage, ShowingThePageBindsEveryControlAndSetsItsTexts) {
    ASSERT_NE(ShowScreen(), nullptr);
    EXPECT_EQ(screen->GetPanelName(), "SCREEN");
    for (const char* name :
         {"SCREEN_CH_SCREENING", "SCREEN_CH_SCREENFREQ", "SCREEN_CH_SCREENANGLE", "SCREEN_CH_SCREENDOT",
          "SCREEN_CH_TONECURVE", "SCREEN_CH_IMAGEDENSITY", "SCREEN_CH_SMOOTHING", "SCREEN_CH_THINNING"}) {
        // A choice without an observer would look right on the page, but its picks would reach
        // nobody.
        EXPECT_TRUE(Choice(name).ObserverGiven()) << name;
        EXPECT_GT(Choice(name).GetCount(), 0u) << name;
    }
    EXPECT_EQ(Choice("SCREEN_CH_SCREENFREQ").GetCount(), settings::kScreenFreqValues.valueCount);
    // The selected item's key is compared, not its position, because the record stores keys.
    EXPECT_EQ(Choice("SCREEN_CH_SCREENFREQ").GetItemKey(Choice("SCREEN_CH_SCREENFREQ").GetSelection()),
              settings::Get<field::ScreenFreq>(Live()));
    EXPECT_EQ(Buttons("SCREEN_PNL_RESOLUTION").size(), 2u);
    EXPECT_EQ(Buttons("SCREEN_PNL_PRINTQUALITY").size(), 3u);
    EXPECT_EQ(Buttons("SCREEN_PNL_THINOBJECT").size(), 2u);
    // The index is checked by name, so a reordering of the three buttons is noticed here.
    EXPECT_EQ(Buttons("SCREEN_PNL_PRINTQUALITY").at(2)->GetName(), "SCREEN_RB_PRINTQUALITY_TONERSAVE");
    EXPECT_EQ(Find<kestrum::PdCcCheckBox>("SCREEN_CHK_USECIECOLOR").GetLabel(),
              app->GetText(settings::text::L10N_LBL_USECIECOLOR));
    ASSERT_NE(screen->GatherButton(), nullptr);
    EXPECT_EQ(screen->GatherButton()->GetLabel(), "Acquire Image Controller Default");
    EXPECT_NE(screen->ResultPanel(), nullptr);
    ASSERT_NE(screen->DefaultsStateLabel(), nullptr);
    // The line stays hidden until a gather succeeds, since there is nothing to compare the record
    // with.
    EXPECT_FALSE(screen->DefaultsStateLabel()->IsShown()) << "nothing is known of the defaults yet";
    EXPECT_EQ(screen->FindWindow("SCREEN_GRP_SCREENING")->GetLabel(), "Screening");
    EXPECT_EQ(screen->FindWindow("SCREEN_GRP_SCREEN")->GetLabel(), "Imaging");
}

// For another page: the print quality as a choice with the customisable
// label; on the page itself its radio panel; an id of another page gives
// nothing.
TEST_F(ScreenPage, PrintQualityIsAChoiceUnderAnotherParentAndAPanelOnThePage) {
    ASSERT_NE(ShowScreen(), nullptr);
    auto* other = new wxPanel(dialog);
    const kestrum::FeatureControls created = screen->CreateFeatureControls(185, other, nullptr);
    auto* choice = kestrum::ObjectAs<kestrum::PdCcChoice>(created.control);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetParent(), other);
    EXPECT_EQ(choice->GetCount(), 3u);
    // Only the width is limited; -1 leaves the height free.
    EXPECT_EQ(choice->GetMaxSize(), wxSize(200, -1));
    ASSERT_NE(created.label, nullptr);
    const std::int64_t row = settings::GetOptionTextRow(static_cast<kestrum::TextsApp*>(app), 185);
    // -1 means the feature has no text row, and it must be excluded before the cast to an unsigned
    // index.
    ASSERT_NE(row, -1);
    EXPECT_EQ(created.label->GetLabel(), app->GetText(static_cast<std::uint64_t>(row)));

    // The item is looked up by its key, so this pick does not depend on the order of the choice.
    choice->SetSelectionNotify(choice->FindItemByKey(values::PrintQuality::kTonerSave), true);
    EXPECT_EQ(settings::Get<field::PrintQuality>(Live()), values::PrintQuality::kTonerSave);
    // The value serves as the button's index, so the panel's buttons must stand in the order of
    // the field's values.
    EXPECT_TRUE(Buttons("SCREEN_PNL_PRINTQUALITY").at(values::PrintQuality::kTonerSave)->GetValue())
        << "the page's panel follows the copy";

    // Id 2 is not in the page's list. Both the control and the binding must come back null, so
    // that a caller gets no binding without a control.
    const kestrum::FeatureControls foreign = screen->CreateFeatureControls(2, other, nullptr);
    EXPECT_EQ(foreign.control, nullptr);
    EXPECT_EQ(foreign.binding, nullptr);
    other->Destroy();
}

TEST_F(ScreenPage, ATonePickStoresTheItemsTextAndReachesTheOtherSet) {
    // The curves are stored first and the dialog reopened after, because a page already built
    // would not have read them.
    StoreToneCurves({"Standard", "Soft"});
    ReopenMainDialog();
    ASSERT_NE(ShowScreen(), nullptr);
    kestrum::PdCcChoice& tones = Choice("SCREEN_CH_TONECURVE");
    // Two stored curves and the leading "Off" make three items.
    ASSERT_EQ(tones.GetCount(), 3u);
    EXPECT_EQ(tones.GetString(0), "Off");
    EXPECT_EQ(tones.GetString(2), "Soft");
    // Only "Off" is stored differently from what is shown, as "OFF"; curve names go in unchanged.
    // Each pick differs from the one before it, so each is a real change.
    const struct {
        wxString picked;
        const char* stored;
    } cases[] = {{"Soft", "Soft"}, {"Off", "OFF"}, {"Standard", "Standard"}};
    for (const auto& c : cases) {
        const std::size_t sent = Sent();
        PickText("SCREEN_CH_TONECURVE", c.picked);
        EXPECT_EQ(ToneCurve(), c.stored) << c.picked;
        EXPECT_EQ(OtherToneCurve(), c.stored) << "mirrored while the defaults are unknown";
        EXPECT_EQ(Sent(), sent + 2) << "the field's change and the mirror's";
    }
    // The field is set here without touching the control, which tests the way back from the record
    // to the choice.
    app->Changes().UserSet<field::ToneCurve>("Soft");
    EXPECT_EQ(tones.GetString(tones.GetSelection()), "Soft") << "the choice follows the field by its text";
    // "Soft" was selected just before, so an unmatched name leaves it selected instead of clearing
    // the choice or falling back to "Off".
    app->Changes().UserSet<field::ToneCurve>("No such curve");
    EXPECT_EQ(tones.GetString(tones.GetSelection()), "Soft") << "a text no item carries keeps the selection";
}

// Showing the page changes nothing when the device's curves were never
// learnt; with curves known, a name they lack becomes "OFF" as a change.
struct StoredCurveCase {
    // Used as the test's name suffix, so it must be made of letters, digits or underscores.
    const char* what;
    bool curvesKnown;
    const char* shown;
    const char* stored;
    // The number of changes that showing the page itself may add.
    std::size_t changes;
};

class ScreenPageStoredCurve : public testing_support::ScreenPageFixture,
                              public testing::WithParamInterface<StoredCurveCase> {};

TEST_P(ScreenPageStoredCurve, ShowingThePageKeepsItOnlyWhileTheCurvesAreUnknown) {
    const StoredCurveCase& c = GetParam();
    // With one curve stored the choice offers "Off" and "Standard", so "Curve X" is missing from
    // it. With none stored there is no list to judge the name by, and it is kept.
    if (c.curvesKnown) StoreToneCurves({"Standard"});
    app->Changes().UserSet<field::ToneCurve>("Curve X");
    // Counted after the name is set, so that only changes made by reopening and showing the page
    // are measured.
    const std::size_t sent = Sent();
    ReopenMainDialog();
    ASSERT_NE(ShowScreen(), nullptr);
    kestrum::PdCcChoice& tones = Choice("SCREEN_CH_TONECURVE");
    EXPECT_EQ(tones.GetString(tones.GetSelection()), c.shown);
    EXPECT_EQ(ToneCurve(), c.stored);
    EXPECT_EQ(Sent(), sent + c.changes);
}

// The known case expects one change, where a user's tone pick gives two.
INSTANTIATE_TEST_SUITE_P(Catalogue, ScreenPageStoredCurve,
                         testing::Values(StoredCurveCase{"Unknown", false, "Curve X", "Curve X", 0},
                                         StoredCurveCase{"Known", true, "Off", "OFF", 1}),
                         [](const auto& info) { return std::string(info.param.what); });

// What the user does and what the two frequency fields then hold.
struct FrequencyStep {
    const char* what;
    bool resolution;  // a resolution pick, else a frequency pick
    // Read as a resolution or as a frequency, depending on the flag above.
    std::uint8_t value;
    // The frequency expected in the set in force after the step; the next field is the one
    // expected in the set laid aside.
    std::uint8_t current;
    std::uint8_t other;
};

TEST_F(ScreenPage, WithoutDefaultsBothSetsFollowAndEachResolutionGetsItsFrequencyBack) {
    ASSERT_NE(ShowScreen(), nullptr);
    // These two picks fix the starting point, whatever the record held before.
    Pick("SCREEN_CH_SCREENING", values::Screening::kDot);
    PickButton("SCREEN_PNL_RESOLUTION", values::Resolution::k1200dpi);
    namespace freq = values::ScreenFreq;
    constexpr auto k600 = values::Resolution::k600dpi;
    constexpr auto k1200 = values::Resolution::k1200dpi;
    // The steps are chained, each starting from the fields the last one left. After a swap, 100
    // lpi arriving at 1200 dpi becomes 120, and 120 arriving at 600 dpi becomes 100; other values
    // stay. So from 100/100 at 600 dpi, the change to 1200 gives 120/100: the adjustment touches
    // the current set only and is not mirrored. The next change merely swaps to 100/120, as 100
    // already suits 600 dpi. 150 lpi passes through both ways.
    const FrequencyStep steps[] = {
        {"1200 dpi, 100 lpi: mirrored", false, freq::k100, freq::k100, freq::k100},
        {"to 600 dpi: swapped, no follow-up", true, k600, freq::k100, freq::k100},
        {"back to 1200 dpi: 120 lpi current", true, k1200, freq::k120, freq::k100},
        {"to 600 dpi", true, k600, freq::k100, freq::k120},
        {"600 dpi, 120 lpi: mirrored", false, freq::k120, freq::k120, freq::k120},
        {"to 1200 dpi: only the swap", true, k1200, freq::k120, freq::k120},
        {"back to 600 dpi: 100 lpi current", true, k600, freq::k100, freq::k120},
        {"150 lpi in both", false, freq::k150, freq::k150, freq::k150},
        {"to 1200 dpi: no frequency changes", true, k1200, freq::k150, freq::k150},
        {"back to 600 dpi", true, k600, freq::k150, freq::k150},
    };
    for (const FrequencyStep& step : steps) {
        if (step.resolution) {
            PickButton("SCREEN_PNL_RESOLUTION", step.value);
        } else {
            Pick("SCREEN_CH_SCREENFREQ", step.value);
        }
        EXPECT_EQ(settings::Get<field::ScreenFreq>(Live()), step.current) << step.what;
        EXPECT_EQ(settings::Get<field::OtherScreenFreq>(Live()), step.other) << step.what;
        // The choice must show the adjusted frequency too, not the one that was picked before the
        // resolution changed.
        EXPECT_EQ(Choice("SCREEN_CH_SCREENFREQ").GetItemKey(Choice("SCREEN_CH_SCREENFREQ").GetSelection()),
                  step.current)
            << step.what;
    }
}

TEST_F(ScreenPage, WithoutDefaultsEachScreeningPickReachesTheOtherSet) {
    ASSERT_NE(ShowScreen(), nullptr);
    // Starting from dot screening makes the pick of text screening at the end of the table a real
    // change.
    Pick("SCREEN_CH_SCREENING", values::Screening::kDot);
    EXPECT_EQ(settings::Get<field::OtherScreening>(Live()), values::Screening::kDot);
    // The other set's field is read through a function, so that it is fetched after the pick and
    // not when the table is built.
    const struct {
        const char* choice;
        std::uint8_t value;
        std::function<std::uint8_t()> other;
    } cases[] = {
        {"SCREEN_CH_SCREENANGLE", values::ScreenAngle::k30,
         [&] { return settings::Get<field::OtherScreenAngle>(Live()); }},
        {"SCREEN_CH_SCREENDOT", 3, [&] { return settings::Get<field::OtherScreenDot>(Live()); }},
        {"SCREEN_CH_SCREENING", values::Screening::kText, [&] { return settings::Get<field::OtherScreening>(Live()); }},
    };
    for (const auto& c : cases) {
        Pick(c.choice, c.value);
        EXPECT_EQ(c.other(), c.value) << c.choice;
    }
    const std::uint8_t resolution = settings::Get<field::Resolution>(Live());
    // Picks whichever resolution is not in force, so the test does not depend on the starting one.
    PickButton("SCREEN_PNL_RESOLUTION", resolution == 0 ? 1 : 0);
    // The swap exchanges two equal angles, so 30.0 must be found on both sides. Had the mirror
    // missed the other set, its old angle would surface here.
    EXPECT_EQ(settings::Get<field::ScreenAngle>(Live()), values::ScreenAngle::k30) << "both sets hold 30.0";
    EXPECT_EQ(settings::Get<field::OtherScreenAngle>(Live()), values::ScreenAngle::k30);
}

// The features outside the screening sets leave the other set alone.
TEST_F(ScreenPage, TheOtherFeaturesLeaveTheOtherSetAlone) {
    ASSERT_NE(ShowScreen(), nullptr);
    // A copy of the whole record, not a reference, so the picks below cannot alter what is
    // compared at the end.
    const settings::CoreData before = Live();
    const struct {
        const char* what;
        std::function<void()> pick;
        std::function<bool()> took;
    } cases[] = {
        {"print quality", [&] { PickButton("SCREEN_PNL_PRINTQUALITY", values::PrintQuality::kDraft); },
         [&] { return settings::Get<field::PrintQuality>(Live()) == values::PrintQuality::kDraft; }},
        {"image density", [&] { Pick("SCREEN_CH_IMAGEDENSITY", values::ImageDensity::kHeavy); },
         [&] { return settings::Get<field::ImageDensity>(Live()) == values::ImageDensity::kHeavy; }},
        {"smoothing", [&] { Pick("SCREEN_CH_SMOOTHING", values::Smoothing::kLight); },
         [&] { return settings::Get<field::Smoothing>(Live()) == values::Smoothing::kLight; }},
        {"thinning", [&] { Pick("SCREEN_CH_THINNING", values::Thinning::kLevel2); },
         [&] { return settings::Get<field::Thinning>(Live()) == values::Thinning::kLevel2; }},
        {"thin object", [&] { PickButton("SCREEN_PNL_THINOBJECT", values::ThinObject::kAll); },
         [&] { return settings::Get<field::ThinObject>(Live()) == values::ThinObject::kAll; }},
        {"CIE colour",
         [&] {
             auto& box = Find<kestrum::PdCcCheckBox>("SCREEN_CHK_USECIECOLOR");
             // The box is flipped from its present state, so the pick is a change whether it
             // starts ticked or not. That is also why its check compares with the copy taken
             // before.
             box.SetValueNotify(!box.IsChecked(), true);
         },
         [&] { return settings::Get<field::UseCieColor>(Live()) != settings::Get<field::UseCieColor>(before); }},
    };
    for (const auto& c : cases) {
        const std::size_t sent = Sent();
        c.pick();
        EXPECT_TRUE(c.took()) << c.what;
        // A screening pick would add two here, its own change and the mirror's.
        EXPECT_EQ(Sent(), sent + 1) << c.what << ": one change, no mirror";
    }
    // All five fields of the other set are compared once, after every pick, so a stray write by
    // any of the six features shows up.
    EXPECT_EQ(settings::Get<field::OtherScreening>(Live()), settings::Get<field::OtherScreening>(before));
    EXPECT_EQ(settings::Get<field::OtherScreenFreq>(Live()), settings::Get<field::OtherScreenFreq>(before));
    EXPECT_EQ(settings::Get<field::OtherScreenAngle>(Live()), settings::Get<field::OtherScreenAngle>(before));
    EXPECT_EQ(settings::Get<field::OtherScreenDot>(Live()), settings::Get<field::OtherScreenDot>(before));
    EXPECT_EQ(OtherToneCurve(), settings::GetText<field::OtherToneCurve>(before));
}

TEST_F(ScreenPage, DrawsItsControls) {
    // The curves go into the configuration before the page is first asked for, the same order the
    // tone-curve tests keep.
    StoreToneCurves({"Standard", "Soft"});
    EXPECT_TRUE(SavePageScreenshot("ScreenPanel", wxSize(600, 660), "screen_panel.png"));
}

}  // namespace
