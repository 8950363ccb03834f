// The layout page as the main dialog creates it from its page table: what
// it lists and binds, the booklet fold and binding suggestion that follow
// the user's picks, and how its spin controls show stored values.
#include "ui/pages/layout/layout_panel.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "settings/paper/binding_suggestion.h"
#include "settings/record/enum_values.h"
#include "settings/record/text_rows.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/page_fixture.h"
#include "ui/app/config/config_keys.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_radio_panel.h"
#include "ui/controls/bound/page_size_controls.h"
#include "ui/pages/finishing/finishing_page_parts.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/pages/paper/general_option_bindings.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using Unit = settings::InstalledUnit;

// Reaches the page through the dialog's own row for it and makes picks through the controls, so
// the change engine takes part as it does for a user. Live() is the engine's record itself: a test
// that writes to it with settings::Set must notify, reopen the dialog or create a control
// afterwards before the value can be seen on screen.
class LayoutPage : public testing_support::PageFixture {
protected:
    // Needs the dialog's table to hold LayoutPanel; FindPageEntry gives null for a name it does
    // not know, and the result is dereferenced at once.
    kestrum::PageEntry& Row() { return *dialog->FindPageEntry("LayoutPanel"); }
    kestrum::LayoutPanel& Page() { return *kestrum::ObjectAs<kestrum::LayoutPanel>(Row().page); }
    // Uses EXPECT because a gtest ASSERT returns without a value and cannot stand in a function
    // that returns one.
    kestrum::LayoutPanel& ShowPage() {
        EXPECT_TRUE(dialog->SelectPage(Row()));
        return Page();
    }
    template <class Window>
    Window* Find(const char* name) {
        return kestrum::FindPageWindow<Window>(Page(), name);
    }
    kestrum::ChangeEngine& Engine() { return app->Changes(); }
    settings::CoreData& Live() { return Engine().Live(); }
    // Compared before and after a pick, never taken as an absolute number, since opening and setup
    // may send messages too.
    std::size_t Sent() const { return host->ChangedPages().size(); }
    // The user's pick of the Layout choice's item for the value.
    void PickLayout(std::uint8_t layout) {
        // Finds the item by its key, as its position need not equal the layout's value. The
        // closing check proves that the engine kept the pick. A failed ASSERT leaves only this
        // helper, and the calling test goes on.
        auto* choice = Find<kestrum::PdCcChoice>("LAYOUT_CH_LAYOUT");
        ASSERT_NE(choice, nullptr);
        ASSERT_NE(choice->FindItemByKey(layout), wxNOT_FOUND);
        ASSERT_FALSE(choice->IsItemDisabled(static_cast<unsigned>(choice->FindItemByKey(layout))));
        choice->SetSelectionNotify(choice->FindItemByKey(layout), true);
        ASSERT_EQ(settings::Get<field::Layout>(Live()), layout);
    }
    // The history holds one step, the user's change of the field.
    void ExpectOneStepOf(const void* field) {
        // Must be an ASSERT, since front() below needs a non-empty list. The count holds only if
        // the caller called ForgetHistory just before the pick.
        ASSERT_EQ(Engine().History().Snapshots().size(), 1u);
        EXPECT_EQ(Engine().History().Snapshots().front().field, field);
    }
    // The four members have one type, so Folding() must fill them in exactly this order; a swapped
    // pair would still compile.
    struct FoldFields {
        std::uint8_t fold, direction, stitch, trim;
        bool operator==(const FoldFields&) const = default;
    };
    FoldFields Folding() {
        return {settings::Get<field::Fold>(Live()), settings::Get<field::FoldDirection>(Live()),
                settings::Get<field::Stitch>(Live()), settings::Get<field::Trim>(Live())};
    }
};

// The order matters: the listing test compares whole vectors, so the same ids in another order
// fail.
const std::vector<int> kAllFeatures = {11, 10, 15, 12, 13, 14, 25, 2, 7, 16, 21, 22, 23, 24};

TEST_F(LayoutPage, ListsItsFeaturesInTableOrderForBothUses) {
    // Bit 1 or bit 2 alone is enough to list everything, and bit 4 adds nothing: 5 is 4 + 1 and
    // lists all, while 4 alone lists none, just like 0.
    const struct {
        unsigned flags;
        std::vector<int> ids;
    } cases[] = {{1, kAllFeatures}, {2, kAllFeatures}, {3, kAllFeatures}, {5, kAllFeatures}, {4, {}}, {0, {}}};
    for (const auto& c : cases) {
        kestrum::FeatureList features;
        Page().ListFeatures(features, c.flags);
        std::vector<int> ids;
        for (const kestrum::FeatureEntry& feature : features) {
            EXPECT_EQ(feature.panel, "LayoutPanel");
            ids.push_back(feature.featureId);
        }
        EXPECT_EQ(ids, c.ids) << "flags " << c.flags;
    }
}

// Booklet with the crease off or in one piece folds as a booklet as far as
// the installed units allow, in the history step of the Layout pick; other
// creases and other layouts leave the fold fields alone.
TEST_F(LayoutPage, ABookletPickFoldsTheBookletInTheSameHistoryStep) {
    const FoldFields untouched{values::Fold::kNone, values::FoldDirection::kInside, values::Stitch::kNone,
                               values::Trim::kFalse};
    const FoldFields booklet{values::Fold::kMultiCenterFold, values::FoldDirection::kOutside,
                             values::Stitch::k2Positions, values::Trim::kTrue};
    const struct {
        const char* what;
        std::uint8_t saddleStitcher;
        std::uint8_t multiFolder;
        std::uint8_t layout;
        std::uint8_t crease;
        // A function instead of expected fields, because the multi-folder case can only say what
        // the fold must not be. The lambdas refer to the two constants above, which live as long
        // as the table.
        std::function<void(const FoldFields&)> check;
    } cases[] = {
        {"saddle stitcher, crease off", 1, 0, values::Layout::kBooklet, values::Crease::kOff,
         [&](const FoldFields& f) { EXPECT_EQ(f, booklet); }},
        {"saddle stitcher, crease in one piece", 1, 0, values::Layout::kBooklet, values::Crease::k1Piece,
         [&](const FoldFields& f) { EXPECT_EQ(f, booklet); }},
        {"saddle stitcher, crease in two pieces", 1, 0, values::Layout::kBooklet, values::Crease::k2Pieces,
         [&](const FoldFields& f) { EXPECT_EQ(f, untouched); }},
        {"saddle stitcher, two-up", 1, 0, values::Layout::k2in1, values::Crease::kOff,
         [&](const FoldFields& f) { EXPECT_EQ(f, untouched); }},
        {"multi-folder only", 0, 1, values::Layout::kBooklet, values::Crease::kOff,
         [&](const FoldFields& f) {
             // Without the saddle stitcher the booklet fold is out of reach, yet the direction
             // still turns outside. Stitch and trim are left unchecked here.
             EXPECT_EQ(f.direction, values::FoldDirection::kOutside);
             EXPECT_NE(f.fold, values::Fold::kMultiCenterFold);
         }},
    };
    ShowPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both units are set in each case, zeros included, because the cases share one dialog: the
        // last case has to remove the stitcher that the first four installed.
        InstallUnits({{Unit::SaddleStitcher, c.saddleStitcher}, {Unit::MultiFolder, c.multiFolder}});
        // Starting from no layout makes each pick a real change; otherwise the second booklet case
        // would pick what the first had left selected. The fold fields are put back for the same
        // reason.
        settings::Set<field::Layout>(Live(), values::Layout::kNone);
        settings::Set<field::Crease>(Live(), c.crease);
        settings::Set<field::Fold>(Live(), untouched.fold);
        settings::Set<field::FoldDirection>(Live(), untouched.direction);
        settings::Set<field::Stitch>(Live(), untouched.stitch);
        settings::Set<field::Trim>(Live(), untouched.trim);
        // The writes above went straight into the record, so the page is told of them here. The
        // history is forgotten only after that, which leaves the pick as the single step counted
        // below.
        Engine().NotifyChanges(std::vector<const void*>{Engine().FieldAddress<field::Layout>()});
        Engine().ForgetHistory();
        const std::size_t sent = Sent();
        PickLayout(c.layout);
        EXPECT_EQ(settings::Get<field::Crease>(Live()), c.crease);
        c.check(Folding());
        // The step is filed under Layout although the fold fields may have changed with it; a
        // second step would mean that undoing the pick takes two moves.
        ExpectOneStepOf(Engine().FieldAddress<field::Layout>());
        EXPECT_GT(Sent(), sent);
    }
}

// A new page size whose paper suggests another binding side changes the
// side in the same history step; one that suggests the current side, or
// none, leaves it.
TEST_F(LayoutPage, AnOrientationPickBringsTheSuggestedBindingInTheSameStep) {
    ShowPage();
    auto* panel = Find<kestrum::PdCcRadioPanel>("LAYOUT_PNL_ORIENTATION");
    ASSERT_NE(panel, nullptr);
    std::vector<kestrum::PdCcRadioButton*> buttons;
    // Both buttons are gathered in visiting order, because the loop below uses the orientation's
    // value, 0 or 1, as the index of the button to press.
    panel->VisitRadioButtons([&buttons](kestrum::PdCcRadioButton& button) {
        buttons.push_back(&button);
        return true;
    });
    ASSERT_EQ(buttons.size(), 2u);
    int suggestionsSeen = 0;
    // Each round flips the orientation, so from 0 the picks are 1, 0, 1, 0 and both directions are
    // tried twice.
    for (int round = 0; round < 4; ++round) {
        const std::uint8_t orientation = settings::Get<field::Orientation>(Live()) == 0 ? 1 : 0;
        // The suggestion is worked out before the pick, on a copy that differs from the live
        // record only in its orientation.
        settings::CoreData expected = Live();
        settings::Set<field::Orientation>(expected, orientation);
        const std::int32_t suggested = settings::SuggestedBinding(expected);
        const std::uint8_t before = settings::Get<field::Binding>(Live());
        Engine().ForgetHistory();
        buttons[orientation]->SetValueNotify(true, true);
        ASSERT_EQ(settings::Get<field::Orientation>(Live()), orientation);
        // 3 stands for no suggestion. With binding 0 before, a suggested 1 must be taken over,
        // while 3 or 0 must leave it at 0.
        const bool suggests = suggested != 3 && suggested != before;
        suggestionsSeen += suggests;
        EXPECT_EQ(settings::Get<field::Binding>(Live()), suggests ? suggested : before) << round;
        ExpectOneStepOf(Engine().FieldAddress<field::Orientation>());
        // Put back directly, without a history step, so that each round starts from the same
        // binding side.
        settings::Set<field::Binding>(Live(), before);
    }
    // Without this the test would pass even if no round ever suggested another side.
    EXPECT_GT(suggestionsSeen, 0) << "no round exercised a suggestion";
}

// How the gutter, creep and zoom spin controls show stored values, in
// millimetres; the record keeps its value until the user changes it.
TEST_F(LayoutPage, TheSpinControlsShowStoredValuesWithinTheirRanges) {
    // Lengths are stored at 10000 to the millimetre: 123400 shows as 12.34 and -2500000 as
    // -250.00. A gutter of 2600000 would be 260 mm, which is out of range and shows as 0.00. Zoom
    // is not scaled, and out of range it shows 100. Storing and checking are functions because the
    // field is a template argument.
    const struct {
        const char* control;
        std::function<void()> store;
        const char* shown;
        std::function<bool()> recordKept;
    } cases[] = {
        {"LAYOUT_SPIN_GUTTER", [&] { settings::Set<field::Gutter>(Live(), 2600000); }, "0.00",
         [&] { return settings::Get<field::Gutter>(Live()) == 2600000; }},
        {"LAYOUT_SPIN_GUTTER", [&] { settings::Set<field::Gutter>(Live(), -2500000); }, "-250.00",
         [&] { return settings::Get<field::Gutter>(Live()) == -2500000; }},
        {"LAYOUT_SPIN_GUTTER", [&] { settings::Set<field::Gutter>(Live(), 123400); }, "12.34",
         [&] { return settings::Get<field::Gutter>(Live()) == 123400; }},
        {"LAYOUT_SPIN_CREEP", [&] { settings::Set<field::Creep>(Live(), INT32_MIN); }, "0.00",
         [&] { return settings::Get<field::Creep>(Live()) == INT32_MIN; }},
        {"LAYOUT_SPIN_CREEP", [&] { settings::Set<field::Creep>(Live(), 50001); }, "0.00",
         [&] { return settings::Get<field::Creep>(Live()) == 50001; }},
        {"LAYOUT_SPIN_ZOOM", [&] { settings::Set<field::Zoom>(Live(), 0); }, "100",
         [&] { return settings::Get<field::Zoom>(Live()) == 0; }},
        {"LAYOUT_SPIN_ZOOM", [&] { settings::Set<field::Zoom>(Live(), 1001); }, "100",
         [&] { return settings::Get<field::Zoom>(Live()) == 1001; }},
        {"LAYOUT_SPIN_ZOOM", [&] { settings::Set<field::Zoom>(Live(), 250); }, "250",
         [&] { return settings::Get<field::Zoom>(Live()) == 250; }},
    };
    for (const auto& c : cases) {
        c.store();
        // A new control for each case, created after the value is stored, so that it takes its
        // text from the record at creation.
        auto* parent = new wxPanel(dialog);
        const std::string name = c.control;
        // Any name other than the first two counts as zoom, so a case for another control needs
        // its own branch here.
        const int featureId = name == "LAYOUT_SPIN_GUTTER"  ? kestrum::FeatureIdOf<field::Gutter>()
                              : name == "LAYOUT_SPIN_CREEP" ? kestrum::FeatureIdOf<field::Creep>()
                                                            : kestrum::FeatureIdOf<field::Zoom>();
        {
            // The inner block ends these pointers before the parent is destroyed together with its
            // children.
            const kestrum::FeatureControls controls = Page().CreateFeatureControls(featureId, parent, nullptr);
            auto* spin = kestrum::ObjectAs<kestrum::PdCcSpinCtrl>(controls.control);
            ASSERT_NE(spin, nullptr) << name;
            EXPECT_EQ(spin->GetTextPart()->GetValue(), c.shown) << name;
            // Showing a fallback must not write it back: a gutter shown as 0.00 is still 2600000
            // in the record.
            EXPECT_TRUE(c.recordKept()) << name;
        }
        parent->Destroy();
    }
}

// In the dialog one user pick is one change of its field and one message
// to the sheet; the custom-size buttons carry their texts.
TEST_F(LayoutPage, AUserPickIsOneChangeAndOneMessage) {
    ShowPage();
    auto* rotate = Find<kestrum::PdCcCheckBox>("LAYOUT_CHK_ROTATE180");
    ASSERT_NE(rotate, nullptr);
    const std::size_t sent = Sent();
    // The opposite of the present state, so the pick is a change whatever the default is.
    const bool tick = !rotate->IsChecked();
    rotate->SetValueNotify(tick, true);
    EXPECT_EQ(settings::Get<field::Rotate180>(Live()), tick ? 1 : 0);
    // Exactly one more: a second message for the same pick would fail here, unlike in the booklet
    // test, which only asks for at least one.
    EXPECT_EQ(Sent(), sent + 1);
    EXPECT_EQ(Find<wxButton>("LAYOUT_BTN_CUSTOMPAGESIZE")->GetLabel(),
              app->GetText(settings::text::L10N_LAYOUT_BTN_CUSTOMPAGESIZE));
    EXPECT_EQ(Find<wxButton>("LAYOUT_BTN_CUSTOMTARGETPAPERSIZE")->GetLabel(),
              app->GetText(settings::text::L10N_LAYOUT_BTN_CUSTOMTARGETPAPERSIZE));
}

// Created in another page's window: hidden substitutes whose labels take
// the features' texts, the paper choices of their own classes.
TEST_F(LayoutPage, CreatedInAParentTheFeaturesAreHiddenSubstitutes) {
    auto* parent = new wxPanel(dialog);
    for (int featureId : kAllFeatures) {
        const kestrum::FeatureControls controls = Page().CreateFeatureControls(featureId, parent, nullptr);
        ASSERT_NE(controls.control, nullptr) << featureId;
        EXPECT_EQ(controls.control->GetParent(), parent) << featureId;
        EXPECT_FALSE(controls.control->IsShown()) << featureId;
        ASSERT_NE(controls.label, nullptr) << featureId;
        const std::int64_t row = settings::GetOptionTextRow(static_cast<kestrum::TextsApp*>(app), featureId);
        // -1 means the feature has no text row; it has to be ruled out before the cast below,
        // which would turn it into a huge row number.
        ASSERT_NE(row, -1) << featureId;
        EXPECT_EQ(controls.label->GetLabel(), app->GetText(static_cast<std::uint64_t>(row))) << featureId;
    }
    EXPECT_NE(kestrum::ObjectAs<kestrum::PdCcPageSizeChoice>(
                  Page().CreateFeatureControls(kestrum::FeatureIdOf<field::PageSize>(), parent, nullptr).control),
              nullptr);
    EXPECT_NE(
        kestrum::ObjectAs<kestrum::PdCcTargetPaperSizeChoice>(
            Page().CreateFeatureControls(kestrum::FeatureIdOf<field::TargetPaperSize>(), parent, nullptr).control),
        nullptr);
    // Staple is not among this page's features, so the page creates no control for it.
    EXPECT_EQ(Page().CreateFeatureControls(kestrum::FeatureIdOf<field::Staple>(), parent, nullptr).control, nullptr);

    EXPECT_EQ(kestrum::CreateHiddenTargetPaperSizeChoice(nullptr), nullptr);
    kestrum::PdCcTargetPaperSizeChoice* target = kestrum::CreateHiddenTargetPaperSizeChoice(parent);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetParent(), parent);
    EXPECT_FALSE(target->IsShown());
    // "choice" is the toolkit's default name for a choice control, so no lookup by a resource name
    // finds this one. It also starts without items.
    EXPECT_EQ(target->GetName(), "choice");
    EXPECT_EQ(target->GetCount(), 0u);
}

// The page in a frame of its own, as a picture to look at.
TEST_F(LayoutPage, DrawsItsControlsAndPreviews) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "layout", wxDefaultPosition, wxSize(900, 640));
    // Built without the dialog's page table, so the test itself sets the owner, loads the resource
    // and creates the controls, in that order. The frame becomes the parent and deletes the page
    // with itself.
    auto* page = new kestrum::LayoutPanel();
    page->SetOwner(dialog);
    ASSERT_TRUE(wxXmlResource::Get()->LoadPanel(page, frame, "LayoutPanel"));
    page->CreateControls();
    frame->Show();
    page->SetSize(frame->GetClientSize());
    page->Layout();
    testing_support::Settle();
    // An EXPECT, so that the frame is destroyed even when the picture cannot be saved.
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "layout_panel.png"));
    frame->Destroy();
}

// With the user's measure unit in inches a length shows in inches.
class LayoutPageInInches : public LayoutPage {
protected:
    void SetUp() override {
        // Written before the base SetUp, so that the unit is already in the configuration when the
        // application and its dialog start.
        Config().Write(kestrum::kMetricKey, 1L);
        LayoutPage::SetUp();
    }
};

TEST_F(LayoutPageInInches, AGutterShowsInInches) {
    ASSERT_EQ(app->MeasureUnit(), 1);
    settings::Set<field::Gutter>(Live(), -2500000);
    // The gutter was written without a notification; the dialog opened anew builds its controls
    // from the changed record.
    ReopenMainDialog();
    ShowPage();
    auto* gutter = Find<kestrum::PdCcSpinCtrl>("LAYOUT_SPIN_GUTTER");
    ASSERT_NE(gutter, nullptr);
    // -2500000 is -250 mm, and 250 / 25.4 = 9.8425, shown with two decimals.
    EXPECT_EQ(gutter->GetTextPart()->GetValue(), "-9.84");
    EXPECT_EQ(Find<wxStaticText>("LAYOUT_LBL_GUTTERUNIT")->GetLabel(),
              app->GetText(settings::text::L10N_LBL_GUTTERUNITINCH));
}

}  // namespace
