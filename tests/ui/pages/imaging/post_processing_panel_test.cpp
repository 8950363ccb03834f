// The Post-processing page as the main dialog creates it: its feature
// list, one sheet change per user change, the controls the constraints
// disable, the rules' cascades and the substitutes for another page.
#include "ui/pages/imaging/post_processing_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "settings/localisation/option_text_rows.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/ui/pages/shown_page_fixture.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;

// Drives the Post-processing page as a user would and checks what reaches the settings record. The
// base fixture opens the page and finds controls by window name; picks go in through notifying
// setters, and the tests then read the live record, the count of changes sent to the sheet and the
// state of other controls. Where a test needs special record values it writes them first and
// reopens the dialog, because the page takes its values when it is built. Within a test the steps
// share one record, so later steps often depend on the state earlier ones left.
class PostProcessingPage : public testing_support::ShownPageFixture<kestrum::PostProcessingPanel> {
protected:
    kestrum::PostProcessingPanel* ShowPage() { return ShownPageFixture::ShowPage("PostProcessingPanel"); }
    kestrum::PdCcSpinCtrl& Spin(const char* name) const { return Find<kestrum::PdCcSpinCtrl>(name); }
    kestrum::PdCcCheckBox& CopyProtect() const {
        return Find<kestrum::PdCcCheckBox>("POSTPROCESSING_CHK_COPYPROTECTION");
    }
    void Tick(bool ticked) const { CopyProtect().SetValueNotify(ticked, true); }
};

// The list is given when bit 1 or bit 2 of the flags is set. Flags 4 alone gives nothing, while 5
// (4 + 1) and 6 (4 + 2) give all nine.
TEST_F(PostProcessingPage, ListsItsNineFeaturesForEitherAsking) {
    ASSERT_NE(ShowPage(), nullptr);
    const std::vector<int> all = {209, 210, 211, 212, 213, 214, 215, 216, 217};
    const struct {
        unsigned flags;
        std::vector<int> ids;
    } cases[] = {{0, {}}, {1, all}, {2, all}, {3, all}, {4, {}}, {5, all}, {6, all}};
    for (const auto& c : cases) {
        // A fresh list for each case keeps the entries of one call out of the next comparison.
        kestrum::FeatureList features;
        page->ListFeatures(features, c.flags);
        std::vector<int> ids;
        for (const kestrum::FeatureEntry& feature : features) {
            EXPECT_EQ(feature.panel, "PostProcessingPanel");
            ids.push_back(feature.featureId);
        }
        EXPECT_EQ(ids, c.ids) << "flags " << c.flags;
    }
    // 208 lies just below the page's first id, 209. A foreign id has to be turned down with a null
    // control, even when no parent is given.
    EXPECT_EQ(page->CreateFeatureControls(208, nullptr, nullptr).control, nullptr) << "not a feature of the page";
}

TEST_F(PostProcessingPage, ShowingThePageGivesTheTextsAndTheCaptions) {
    ASSERT_NE(ShowPage(), nullptr);
    // This is the panel's own name, which differs from the window name "PostProcessingPanel" used
    // to open the page.
    EXPECT_EQ(page->GetPanelName(), "POSTPROCESSING");
    EXPECT_EQ(CopyProtect().GetLabel(), "Copy Protect");
    EXPECT_EQ(Find<wxWindow>("POSTPROCESSING_LBL_PATTERNINDEX").GetLabel(), "Preset Stamp");
    EXPECT_EQ(Choice("POSTPROCESSING_CH_BACKPATTERN").GetString(0), "Cherry Blossoms");
    EXPECT_EQ(Find<wxWindow>("POSTPROCESSING_GRP_POSTPROCESSING").GetLabel(), "Stamp");
    // Only the outer box carries a caption; the three inner boxes must stay blank.
    for (const char* box :
         {"POSTPROCESSING_GRP_PAGENUMBERING", "POSTPROCESSING_GRP_SETNUMBERING", "POSTPROCESSING_GRP_COPYPROTECT"})
        EXPECT_TRUE(Find<wxWindow>(box).GetLabel().empty()) << box;
}

// Each pick of the user is one change of its field, and the sheet hears of
// it once.
TEST_F(PostProcessingPage, EachUserPickIsOneSheetChange) {
    ASSERT_NE(ShowPage(), nullptr);
    // Pick and check are separate functions so that the change count can be read between the
    // cases. The order matters: each mode is switched on before the numbers or patterns that are
    // enabled only with it. Set numbering uses a stamp, not the watermark, because ticking copy
    // protection later would turn a watermark off.
    const struct {
        const char* what;
        std::function<void()> pick;
        std::function<bool()> took;
    } cases[] = {
        {"date stamp", [&] { Pick("POSTPROCESSING_CH_DATESTAMP", values::DateStamp::kFrontOnly); },
         [&] { return settings::Get<field::DateStamp>(Live()) == values::DateStamp::kFrontOnly; }},
        {"page numbering", [&] { Pick("POSTPROCESSING_CH_PAGENUMBERINGMODE", values::PageNumberingMode::kAllPages); },
         [&] { return settings::Get<field::PageNumberingMode>(Live()) == values::PageNumberingMode::kAllPages; }},
        {"start page", [&] { Spin("POSTPROCESSING_SPIN_PAGENUMBERINGSTARTPAGE").SetValueNotify(7, true); },
         [&] { return settings::Get<field::PageNumberingStartPage>(Live()) == 7; }},
        {"starting number", [&] { Spin("POSTPROCESSING_SPIN_PAGENUMBERINGSTARTINGNUMBER").SetValueNotify(9999, true); },
         [&] { return settings::Get<field::PageNumberingStartingNumber>(Live()) == 9999; }},
        {"set numbering",
         [&] { Pick("POSTPROCESSING_CH_SETNUMBERINGMODE", values::SetNumberingMode::kStampFor1stPage); },
         [&] { return settings::Get<field::SetNumberingMode>(Live()) == values::SetNumberingMode::kStampFor1stPage; }},
        {"set number", [&] { Spin("POSTPROCESSING_SPIN_SETNUMBERINGSTARTINGNUMBER").SetValueNotify(12, true); },
         [&] { return settings::Get<field::SetNumberingStartingNumber>(Live()) == 12; }},
        {"copy protection", [&] { Tick(true); },
         [&] { return settings::Get<field::CopyProtection>(Live()) == values::CopyProtection::kTrue; }},
        {"back pattern", [&] { Pick("POSTPROCESSING_CH_BACKPATTERN", values::BackPattern::kPattern3); },
         [&] { return settings::Get<field::BackPattern>(Live()) == values::BackPattern::kPattern3; }},
        {"preset stamp", [&] { Pick("POSTPROCESSING_CH_PATTERNINDEX", values::PatternIndex::kPattern2); },
         [&] { return settings::Get<field::PatternIndex>(Live()) == values::PatternIndex::kPattern2; }},
    };
    for (const auto& c : cases) {
        // The count is read anew before each pick, so the check measures this pick alone and not
        // what earlier cases added.
        const std::size_t sent = Sent();
        c.pick();
        EXPECT_TRUE(c.took()) << c.what;
        EXPECT_EQ(Sent(), sent + 1) << c.what;
    }
}

// Each mode enables the controls that depend on it only while it is on.
TEST_F(PostProcessingPage, TheNumbersAndPatternsAreUsableOnlyWhileTheirModeIsOn) {
    ASSERT_NE(ShowPage(), nullptr);
    // Each case names a mode, a way to switch it and the controls that hang on it. Every case ends
    // with its mode off, so no mode is still on when the next case starts.
    const struct {
        const char* what;
        std::function<void(bool on)> setMode;
        std::vector<const char*> dependents;
    } cases[] = {
        {"page numbering",
         [&](bool on) {
             Pick("POSTPROCESSING_CH_PAGENUMBERINGMODE",
                  on ? values::PageNumberingMode::kAllPages : values::PageNumberingMode::kOff);
         },
         {"POSTPROCESSING_SPIN_PAGENUMBERINGSTARTPAGE", "POSTPROCESSING_SPIN_PAGENUMBERINGSTARTINGNUMBER"}},
        {"set numbering",
         [&](bool on) {
             Pick("POSTPROCESSING_CH_SETNUMBERINGMODE",
                  on ? values::SetNumberingMode::kStampForAllPages : values::SetNumberingMode::kOff);
         },
         {"POSTPROCESSING_SPIN_SETNUMBERINGSTARTINGNUMBER"}},
        {"copy protection",
         [&](bool on) { Tick(on); },
         {"POSTPROCESSING_CH_BACKPATTERN", "POSTPROCESSING_CH_PATTERNINDEX"}},
    };
    for (const auto& c : cases) {
        // The leading false fixes the start whatever the record held; the two steps after it then
        // test both enabling and disabling.
        for (const bool on : {false, true, false}) {
            c.setMode(on);
            for (const char* name : c.dependents)
                EXPECT_EQ(Find<wxWindow>(name).IsEnabled(), on) << c.what << (on ? " on: " : " off: ") << name;
        }
    }
}

// The exclusion is tested in both directions, and the second half relies on copy protection still
// being on from the first.
TEST_F(PostProcessingPage, CopyProtectionAndTheWatermarkExcludeEachOther) {
    ASSERT_NE(ShowPage(), nullptr);
    Pick("POSTPROCESSING_CH_SETNUMBERINGMODE", values::SetNumberingMode::kWatermarkForAllPages);
    Tick(true);
    // The choice and the record are checked separately, since a cascade could change the field and
    // leave the control showing the old mode.
    EXPECT_EQ(Shown("POSTPROCESSING_CH_SETNUMBERINGMODE"), values::SetNumberingMode::kOff);
    EXPECT_EQ(settings::Get<field::SetNumberingMode>(Live()), values::SetNumberingMode::kOff);
    // The resolution belongs to the Screen page, so it is read from the record and not from a
    // control here.
    EXPECT_EQ(settings::Get<field::Resolution>(Live()), values::Resolution::k1200dpi);

    // Copy protection is on at this point, so the later pick wins and clears the tick.
    Pick("POSTPROCESSING_CH_SETNUMBERINGMODE", values::SetNumberingMode::kWatermarkForAllPages);
    EXPECT_FALSE(CopyProtect().IsChecked());
    EXPECT_EQ(settings::Get<field::CopyProtection>(Live()), values::CopyProtection::kFalse);
}

// A number outside 1 to 9999 is shown as 1; the record keeps it.
TEST_F(PostProcessingPage, ANumberOutsideTheRangeShowsOneAndStaysInTheRecord) {
    // These writes go straight to the record, past the page and its spin controls. 0 is just below
    // the range, 10000 just above it, and 9999 is the highest number still shown as it is.
    settings::Set<field::PageNumberingStartPage>(app->Changes().Live(), 0);
    settings::Set<field::PageNumberingStartingNumber>(app->Changes().Live(), 10000);
    settings::Set<field::SetNumberingStartingNumber>(app->Changes().Live(), 9999);
    ReopenMainDialog();
    ASSERT_NE(ShowPage(), nullptr);
    EXPECT_EQ(Spin("POSTPROCESSING_SPIN_PAGENUMBERINGSTARTPAGE").GetValue(), 1);
    EXPECT_EQ(Spin("POSTPROCESSING_SPIN_PAGENUMBERINGSTARTINGNUMBER").GetValue(), 1);
    EXPECT_EQ(Spin("POSTPROCESSING_SPIN_SETNUMBERINGSTARTINGNUMBER").GetValue(), 9999);
    // Replacing the number is a matter of display only: building the page must not write the 1
    // back.
    EXPECT_EQ(settings::Get<field::PageNumberingStartPage>(Live()), 0u);
    EXPECT_EQ(settings::Get<field::PageNumberingStartingNumber>(Live()), 10000u);
}

// Under another page's window: hidden substitutes, the choice at most 200
// wide with a new label carrying the feature's customisable text, the
// check box its own label.
TEST_F(PostProcessingPage, UnderAnotherParentTheControlsAreHiddenSubstitutes) {
    ASSERT_NE(ShowPage(), nullptr);
    // The dialog owns this panel as its parent, and the panel in turn owns the substitutes created
    // under it.
    auto* other = new wxPanel(dialog);
    // ownLabel is true only for 215, the check box, where label and control must be the same
    // window.
    const struct {
        int featureId;
        bool ownLabel;
    } cases[] = {{209, false}, {211, false}, {215, true}, {217, false}};
    for (const auto& c : cases) {
        const kestrum::FeatureControls created = page->CreateFeatureControls(c.featureId, other, nullptr);
        ASSERT_NE(created.control, nullptr) << c.featureId;
        EXPECT_EQ(created.control->GetParent(), other);
        EXPECT_FALSE(created.control->IsShown());
        ASSERT_NE(created.label, nullptr) << c.featureId;
        EXPECT_EQ(created.label == created.control, c.ownLabel) << c.featureId;
        const std::int64_t row = settings::GetOptionTextRow(static_cast<kestrum::TextsApp*>(app), c.featureId);
        // The row is signed so that -1 can mean none. It has to be ruled out before the cast
        // below, which would turn it into a huge index.
        ASSERT_NE(row, -1);
        EXPECT_EQ(created.label->GetLabel(), app->GetText(static_cast<std::uint64_t>(row))) << c.featureId;
    }
    const kestrum::FeatureControls choice = page->CreateFeatureControls(216, other, nullptr);
    // The -1 leaves the height without a limit; only the width is capped.
    EXPECT_EQ(choice.control->GetMaxSize(), wxSize(200, -1));
    // Position 2 is picked and the record then holds 2. The substitute is bound to the same field
    // as the page's own choice, so both must show it.
    kestrum::ObjectAs<kestrum::PdCcChoice>(choice.control)->SetSelectionNotify(2, true);
    EXPECT_EQ(settings::Get<field::BackPattern>(Live()), 2u);
    EXPECT_EQ(Shown("POSTPROCESSING_CH_BACKPATTERN"), 2u) << "the page's own choice follows";
    // Destroying the panel takes all the substitutes with it, while the page and dialog live on.
    other->Destroy();
}

TEST_F(PostProcessingPage, DrawsItsControls) {
    EXPECT_TRUE(SavePageScreenshot("PostProcessingPanel", wxSize(520, 460), "post_processing_panel.png"));
}

}  // namespace
