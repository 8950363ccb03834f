/*
 * Checks the base that settings pages share: how control names are built, how a control is found
 * in the layout or created hidden under another parent, which features a page lists, and how
 * windows follow the fields of the record. Most tests load a small feature page into the main
 * dialog, fill its feature table and then ask the page or change the record. Field state comes
 * from the application's constraints, so the tests look up suitable hidden fields there and send a
 * notification to have windows brought up to date. A null parent means "find", a given one means
 * "create".
 */
#include "ui/pages/framework/base4_panels.h"

#include <gtest/gtest.h>
#include <wx/panel.h>

#include <algorithm>

#include "settings/record/core_data_fields.h"
#include "tests/ui/pages/page_fixture.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_radio_panel.h"
#include "ui/pages/framework/hidden_controls.h"

namespace {

using namespace kestrum;
using testing_support::ListedFeature;
using testing_support::TestFeaturePage;
namespace field = settings::field;

// A field's feature id is its index in the record moved up by a fixed offset. HiddenWholeAndInPart
// uses the same sum to get from a field to its id.
constexpr int kFold = field::Fold::kIndex + kFirstFieldFeatureId;
constexpr int kStaple = field::Staple::kIndex + kFirstFieldFeatureId;
constexpr int kCollate = field::Collate::kIndex + kFirstFieldFeatureId;

class PageFramework : public testing_support::PageFixture {
protected:
    // Returns the ids in the order the page lists them, and checks on the way that each entry
    // names the class of the page.
    std::vector<int> Listed(TestFeaturePage& page, unsigned flags) {
        FeatureList features;
        page.ListFeatures(features, flags);
        std::vector<int> ids;
        for (const FeatureEntry& feature : features) {
            EXPECT_EQ(feature.panel, "TestFeaturePage");
            ids.push_back(feature.featureId);
        }
        return ids;
    }

    // The feature ids of a field the constraints hide as a whole and of one
    // of which they hide only some values.
    std::pair<int, int> HiddenWholeAndInPart() {
        // The notification names no changed field and comes before the constraints are read, so
        // that they are up to date.
        app->Changes().NotifyChanges(std::span<const void* const>());
        int whole = 0;
        int inPart = 0;
        for (const FieldConstraint& hidden : app->Changes().Constraints().Hidden()) {
            // An entry without values hides the whole field; one with values hides just those. The
            // reference picks which of the two results to fill, and the first match of each kind
            // is kept.
            int& id = hidden.values.empty() ? whole : inPart;
            if (id != 0) continue;
            for (const settings::FieldInfo& info : settings::kCoreDataFields) {
                // A constraint knows its field only by address, so the field is found by comparing
                // that with the record's start plus each field's offset. With no match the id
                // stays 0 and the next entry gets its turn; callers must therefore reject 0.
                if (app->LiveSettings().Bytes() + info.offset == hidden.field)
                    id = static_cast<int>(info.index) + kFirstFieldFeatureId;
            }
        }
        return {whole, inPart};
    }
};

TEST_F(PageFramework, ControlNamesStartWithThePageKey) {
    TestFeaturePage* page = NewFeaturePage();
    EXPECT_EQ(page->MakeControlName("FOLDDIRECTION", "CH"), "TEST_CH_FOLDDIRECTION");
    EXPECT_EQ(page->MakeLabelName("FOLD"), "TEST_LBL_FOLD");
    EXPECT_EQ(page->MakeUnitLabelName("SLITMARGIN"), "TEST_LBL_SLITMARGINUNIT");
    // The plain base has no page key, so the name begins with the bare underscore.
    EXPECT_EQ(Base4Panels().MakeControlName("FOLD", "CH"), "_CH_FOLD");
}

TEST_F(PageFramework, LabelsAreFoundByTheirExactNames) {
    TestFeaturePage* page = NewFeaturePage();
    ASSERT_NE(page->FindLabel("FOLD"), nullptr);
    EXPECT_EQ(page->FindLabel("FOLD")->GetName(), "TEST_LBL_FOLD");
    EXPECT_EQ(page->FindLabel("COLLATE"), nullptr);
    ASSERT_NE(page->FindUnitLabel("SLITMARGIN"), nullptr);
    EXPECT_EQ(page->FindUnitLabel("SLITMARGIN")->GetName(), "TEST_LBL_SLITMARGINUNIT");
    // A field may have a label without having a unit label, and the search must not return the one
    // for the other.
    EXPECT_EQ(page->FindUnitLabel("FOLD"), nullptr);
}

TEST_F(PageFramework, WithoutAParentTheKitFindsTheControlOfItsClass) {
    TestFeaturePage* page = NewFeaturePage();
    EXPECT_EQ(page->FindOrCreateChoice("FOLD", nullptr), page->FindWindow("TEST_CH_FOLD"));
    // The comparison above would also hold if both sides were null, so the control's existence is
    // checked separately.
    EXPECT_NE(page->FindOrCreateChoice("FOLD", nullptr), nullptr);
    EXPECT_EQ(page->FindOrCreateChoice("STAPLE", nullptr), nullptr);  // a plain choice
    EXPECT_NE(page->FindOrCreateCheckBox("COLLATE", nullptr), nullptr);
    EXPECT_NE(page->FindOrCreateRadioPanel("FOLDDIRECTION", nullptr), nullptr);
    EXPECT_EQ(page->FindOrCreateSpinCtrl("SLITMARGIN", nullptr), nullptr);
    // There is a control for FOLD, but it is a choice, and a lookup for another class gives null
    // instead of a wrongly typed pointer.
    EXPECT_EQ(page->FindOrCreateCheckBox("FOLD", nullptr), nullptr);
}

TEST_F(PageFramework, WithAParentTheKitCreatesHiddenSubstitutesThere) {
    TestFeaturePage* page = NewFeaturePage();
    auto* parent = new wxPanel(dialog);
    // The parent is a panel outside the page, so the page's own controls cannot be returned by
    // mistake. The substitutes carry general names such as "choice" and not the page's control
    // names.
    const std::vector<std::pair<wxWindow*, const char*>> created = {
        {page->FindOrCreateChoice("FOLD", parent), "choice"},
        {page->FindOrCreateCheckBox("COLLATE", parent), "check"},
        {page->FindOrCreateSpinCtrl("SLITMARGIN", parent), "SpinCtrl"},
        {page->FindOrCreateRadioPanel("FOLDDIRECTION", parent), "panel"},
        {CreateHiddenStaticText(parent), "staticText"},
    };
    for (const auto& [window, name] : created) {
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->GetName(), name);
        EXPECT_EQ(window->GetParent(), parent) << name;
        EXPECT_FALSE(window->IsShown()) << name;
    }
    EXPECT_TRUE(wxDynamicCast(created[0].first, PdCcChoice) != nullptr);
    // Both style bits must be set; comparing with the full mask fails if either is missing.
    EXPECT_EQ(created[3].first->GetWindowStyleFlag() & (wxTAB_TRAVERSAL | wxNO_BORDER), wxTAB_TRAVERSAL | wxNO_BORDER);
    EXPECT_EQ(CreateHiddenChoice(nullptr), nullptr);
    EXPECT_EQ(CreateHiddenCheckBox(nullptr), nullptr);
    EXPECT_EQ(CreateHiddenSpinCtrl(nullptr), nullptr);
    EXPECT_EQ(CreateHiddenRadioPanel(nullptr), nullptr);
    EXPECT_EQ(CreateHiddenStaticText(nullptr), nullptr);
}

TEST_F(PageFramework, TheFlagsSelectWhichFeaturesAreListed) {
    TestFeaturePage* page = NewFeaturePage();
    // Each entry holds the feature id, whether it is offered, and whether the page creates its
    // control itself. Fold is both, Staple only offered and Collate only created, so each flag
    // gives a different list.
    page->listed = {{kFold, true, true}, {kStaple, true, false}, {kCollate, false, true}};
    EXPECT_EQ(Listed(*page, feature_flags::kOffered), (std::vector<int>{kFold, kStaple}));
    EXPECT_EQ(Listed(*page, feature_flags::kOwnControls), (std::vector<int>{kFold, kCollate}));
    // Fold matches both flags and must still be listed once.
    EXPECT_EQ(Listed(*page, feature_flags::kOffered | feature_flags::kOwnControls),
              (std::vector<int>{kFold, kStaple, kCollate}));
    // The skip flag only narrows a selection made by another flag; alone it selects nothing.
    EXPECT_TRUE(Listed(*page, feature_flags::kSkipHidden).empty());
    EXPECT_TRUE(Listed(*page, 0).empty());
    EXPECT_TRUE(Listed(*static_cast<TestFeaturePage*>(page), 0).empty());
    FeatureList none;
    Base4Panels().ListFeatures(none, feature_flags::kOffered | feature_flags::kOwnControls);
    EXPECT_TRUE(none.empty());
}

TEST_F(PageFramework, OnlyAFieldHiddenAsAWholeIsLeftOutOfTheOfferedFeatures) {
    const auto [whole, inPart] = HiddenWholeAndInPart();
    // The test needs one field of each kind among the constraints and stops here if the setup
    // provides none.
    ASSERT_NE(whole, 0);
    ASSERT_NE(inPart, 0);
    TestFeaturePage* page = NewFeaturePage();
    page->listed = {{whole, true, true}, {inPart, true, true}, {kCollate, true, true}};
    EXPECT_EQ(Listed(*page, feature_flags::kOffered | feature_flags::kSkipHidden),
              (std::vector<int>{inPart, kCollate}));
    // Without the skip flag even the wholly hidden field is listed, so hiding alone does not
    // withdraw a feature.
    EXPECT_EQ(Listed(*page, feature_flags::kOffered), (std::vector<int>{whole, inPart, kCollate}));
}

TEST_F(PageFramework, CreateControlsBindsEveryFeatureThePageCreatesItself) {
    TestFeaturePage* page = NewFeaturePage();
    page->listed = {{kFold, true, true}, {kStaple, true, false}, {kCollate, false, true}};
    page->CreateControls();
    // Staple is offered but not marked as the page's own, so no control is made for it. The null
    // parents show that the controls are looked up in the page's layout.
    EXPECT_EQ(page->created, (std::vector<int>{kFold, kCollate}));
    EXPECT_EQ(page->parents, (std::vector<wxWindow*>{nullptr, nullptr}));
}

TEST_F(PageFramework, APageWithoutOwnerCreatesNothingAndHasNoControls) {
    // Built without the fixture's helper, so that SetOwner is never called. The layout still
    // loads, but with no owner there is no application to bind to.
    auto* page = new TestFeaturePage();
    ASSERT_TRUE(wxXmlResource::Get()->LoadPanel(page, dialog, "TestFeaturePage"));
    page->listed = {{kFold, true, true}};
    page->CreateControls();
    EXPECT_TRUE(page->created.empty());
    EXPECT_EQ(page->App(), nullptr);
    EXPECT_FALSE(page->HasControls());
}

TEST_F(PageFramework, TheOwnersCreatorReturnsTheFoundOrTheCreatedControl) {
    TestFeaturePage* page = NewFeaturePage();
    page->listed = {{kFold, true, true}};
    // With a null parent the feature's existing control and label come back from the layout; the
    // call below, with a parent, makes a new control there.
    const FeatureControls found = page->CreateFeatureControls(kFold, nullptr, nullptr);
    EXPECT_EQ(found.control, page->FindWindow("TEST_CH_FOLD"));
    EXPECT_EQ(found.label, page->FindWindow("TEST_LBL_FOLD"));
    auto* parent = new wxPanel(dialog);
    const FeatureControls made = page->CreateFeatureControls(kFold, parent, nullptr);
    ASSERT_NE(made.control, nullptr);
    EXPECT_EQ(made.control->GetParent(), parent);
    EXPECT_EQ(page->CreateFeatureControls(kStaple, nullptr, nullptr).control, nullptr);
    EXPECT_EQ(Base4Panels().CreateFeatureControls(kFold, parent, nullptr).control, nullptr);
}

// A panel that counts the repaints asked of it.
class CountingPanel : public wxPanel {
public:
    explicit CountingPanel(wxWindow* parent) : wxPanel(parent) {}
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override {
        ++refreshes;
        // Passing the call on keeps the panel repainting as usual while it counts.
        wxPanel::Refresh(eraseBackground, rect);
    }
    int refreshes = 0;
};

TEST_F(PageFramework, AValueChangeRepaintsAlsoWithOtherFlags) {
    TestFeaturePage* page = NewFeaturePage();
    auto* window = new CountingPanel(page);
    const WindowGroup group(page->App(), window);
    // Each pair is the change flags and the repaints expected. Bit 0x1 decides: 0x1001 repaints
    // despite its other bit, while 0x200 and 0x1000 without it do not.
    const int cases[][2] = {{0x1, 1}, {0x1001, 1}, {0x200, 0}, {0x1000, 0}};
    for (const auto& [flags, repaints] : cases) {
        window->refreshes = 0;
        page->RepaintOnValueChange(flags, group);
        EXPECT_EQ(window->refreshes, repaints) << std::hex << flags;
    }
}

TEST_F(PageFramework, AWindowRepaintsWhenAFieldItWatchesChanges) {
    TestFeaturePage* page = NewFeaturePage();
    auto* window = new CountingPanel(page);
    page->RefreshWindowOnChange({app->Changes().FieldAddress<field::Collate>()}, window);
    // Reset after registering, so that a repaint caused by the registration itself is not counted.
    window->refreshes = 0;
    // The value is flipped, whatever it was, because storing the same value would be no change.
    app->Changes().UserSet<field::Collate>(settings::Get<field::Collate>(app->LiveSettings()) == 0 ? 1 : 0);
    EXPECT_GT(window->refreshes, 0);
}

TEST_F(PageFramework, AWindowFollowsTheStateOfTheFieldsItFollows) {
    const auto [whole, inPart] = HiddenWholeAndInPart();
    ASSERT_NE(whole, 0);
    ASSERT_NE(inPart, 0);
    TestFeaturePage* page = NewFeaturePage();
    auto* hiddenOne = new wxPanel(page);
    auto* shownOne = new wxPanel(page);
    page->FollowFieldState({FeatureFieldAddress(*page->App(), whole)}, hiddenOne);
    page->FollowFieldStateWindows({FeatureFieldAddress(*page->App(), inPart)}, {shownOne});
    // Each window starts in the opposite of its expected state, one shown and one hidden, so the
    // notification has to change both. A field hidden only in part must show its window.
    shownOne->Hide();
    app->Changes().NotifyChanges(std::span<const void* const>());
    EXPECT_FALSE(hiddenOne->IsShown());
    EXPECT_TRUE(shownOne->IsShown());
}

// Disables its windows and counts its calls; the pointers it was given.
class CountingRule : public StateRule {
public:
    void operator()(int& flags, const settings::CoreData* record, const settings::InstallableOptions* installed,
                    PageApp* app, int) override {
        ++calls;
        given = record != nullptr && installed != nullptr && app != nullptr;
        // The flags are assigned and not added to, so the rule's answer replaces what was passed
        // in.
        flags = change_flags::kDisabled;
    }
    int calls = 0;
    bool given = false;
};

TEST_F(PageFramework, AStateRuleAppliesAtOnceAndEndsWithItsWindow) {
    const int whole = HiddenWholeAndInPart().first;
    ASSERT_NE(whole, 0);
    TestFeaturePage* page = NewFeaturePage();
    auto* window = new wxPanel(page);
    // The test shares ownership of the rule, so its counter can still be read after the window and
    // its binding are gone.
    auto rule = std::make_shared<CountingRule>();
    page->BindStateRule({FeatureFieldAddress(*page->App(), whole)}, window, rule);
    // Binding asks the rule once straight away, so the window is right before the first change;
    // each notification then asks once more.
    EXPECT_EQ(rule->calls, 1);
    EXPECT_TRUE(rule->given);
    EXPECT_FALSE(window->IsEnabled());
    app->Changes().NotifyChanges(std::span<const void* const>());
    EXPECT_EQ(rule->calls, 2);
    // A child window is deleted at once by Destroy, so the next notification must neither call the
    // rule nor touch the window.
    window->Destroy();
    app->Changes().NotifyChanges(std::span<const void* const>());
    EXPECT_EQ(rule->calls, 2);
}

TEST_F(PageFramework, ARuleWithoutWindowIsNeverAsked) {
    TestFeaturePage* page = NewFeaturePage();
    auto rule = std::make_shared<CountingRule>();
    page->BindStateRule({app->Changes().FieldAddress<field::Collate>()}, nullptr, rule);
    // Binding would normally ask the rule at once; without a window there is nothing to apply its
    // answer to.
    EXPECT_EQ(rule->calls, 0);
}

}  // namespace
