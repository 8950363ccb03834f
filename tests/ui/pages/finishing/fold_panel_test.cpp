// The fold page as the main dialog creates it from its page table: its
// feature list, the controls it binds and their limits, the fold change
// through its choice with the rules, the previews, the mismatch mark, the
// page button, and the hidden controls it makes for the general page.
#include "ui/pages/finishing/fold_panel.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/statbox.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/page_fixture.h"
#include "tests/ui/pages/squeezed_windows.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/bound/bound_radio_panel.h"
#include "ui/controls/bound/crease_spin_ctrl.h"
#include "ui/controls/bound/mismatch_panel.h"
#include "ui/controls/choices/list_item_tooltip.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/finishing/fold_features.h"
#include "ui/preview/preview_caches.h"
#include "ui/preview/preview_keys.h"

namespace {

using kestrum::ChangeScope;
using settings::InstalledUnit;
namespace field = settings::field;
namespace values = settings::values;

// Every unit the page's features need.
constexpr InstalledUnit kFoldUnits[] = {InstalledUnit::MultiFolder,    InstalledUnit::SaddleStitcher,
                                        InstalledUnit::SquareFoldUnit, InstalledUnit::TrimUnit,
                                        InstalledUnit::CreasingUnit,   InstalledUnit::Stapler};

// Gives the tests two ways to a fold page: the dialog's own, reached through its page table, and a
// separate one in a frame, built from whatever the live record and the installed units hold at
// that moment. Tests that prepare a record for the separate page must do so before building it.
class FoldPage : public testing_support::PageFixture {
protected:
    // Goes through the change engine with user scope, so pages that already exist can react to the
    // unit at once; several tests below rely on that.
    void Install(InstalledUnit unit, std::uint8_t value) {
        app->Changes().SetInstalled(unit, value, ChangeScope::User);
    }
    void InstallFoldUnits() {
        for (InstalledUnit unit : kFoldUnits) Install(unit, 1);
    }

    // The row is looked up by the page's class name. It also carries the page's button and whether
    // its controls have been created, which some tests read without showing the page.
    kestrum::PageEntry& FoldRow() {
        kestrum::PageEntry* row = dialog->FindPageEntry("FoldPanel");
        EXPECT_NE(row, nullptr);
        return *row;
    }
    // Does not select the page, so it suits tests that need the page object but not its bound
    // controls.
    kestrum::FoldPanel* DialogsFoldPage() { return kestrum::ObjectAs<kestrum::FoldPanel>(FoldRow().page); }
    // The dialog's fold page, shown (its controls bound on the first time).
    kestrum::FoldPanel* ShowFold() {
        // A refused selection gives null, which is why each caller asserts the result before using
        // it.
        if (!dialog->SelectPage(FoldRow())) return nullptr;
        return DialogsFoldPage();
    }

    // Looks a window up by both name and class, and gives null when either does not fit. Asking
    // for a base class also finds controls of a derived one: the crease spin controls are found as
    // plain spin controls too.
    template <class Window>
    Window* Find(wxWindow* page, const char* name) {
        return kestrum::ObjectAs<Window>(kestrum::FindWindowByNameAndClass(page, name, wxCLASSINFO(Window)));
    }

    // A fold page of its own in a frame, built from the page's layout and
    // bound, as the dialog builds it at the first show.
    kestrum::FoldPanel* NewFramedFold() {
        // The member is overwritten without a look at its old value. A test that calls this in a
        // loop therefore destroys the frame and clears the member at the end of each round.
        frame = new wxFrame(nullptr, wxID_ANY, "fold", wxDefaultPosition, wxSize(920, 640));
        // The page is only constructed here; its window comes into being when the resource is
        // loaded into it with the frame as parent. From then on the frame owns it, and destroying
        // the frame destroys the page.
        auto* page = new kestrum::FoldPanel();
        page->SetOwner(dialog);
        // The layout has to be loaded before CreateControls, which works on the windows it brings.
        // The check is an EXPECT because the fatal ASSERT macros can only be used in functions
        // that return void.
        EXPECT_TRUE(wxXmlResource::Get()->LoadPanel(page, frame, "FoldPanel"));
        page->CreateControls();
        // The notification follows CreateControls because only then does the page have controls
        // for it to reach. Tests read values and visibility as soon as this helper returns.
        app->Changes().NotifyChanges(std::span<const void* const>());
        frame->Show();
        page->SetSize(frame->GetClientSize());
        page->Layout();
        return page;
    }
    void TearDown() override {
        // The frame goes first, while the application and the dialog that owns the page are still
        // there. A test that has destroyed its own frame has set the member to null, so nothing is
        // destroyed twice.
        if (frame != nullptr) frame->Destroy();
        PageFixture::TearDown();
    }

    // Chooses a fold as the user would, through the choice control and its notification, instead
    // of writing the field. The fold is found by its key, since its position in the list depends
    // on which folds the installed units offer. A failed assertion leaves only this helper, and
    // the calling test goes on.
    void PickFold(kestrum::FoldPanel& page, std::uint8_t fold) {
        auto* choice = Find<kestrum::PdCcChoice>(&page, "FOLD_CH_FOLD");
        ASSERT_NE(choice, nullptr);
        const int item = choice->FindItemByKey(fold);
        ASSERT_GE(item, 0) << int(fold);
        choice->SetSelectionNotify(item, true);
    }

    // Gives the record itself, not a copy. Writing through it bypasses the change engine: no rules
    // run and no page is told, so such writes suit only records prepared before a page is built or
    // the dialog is reopened.
    settings::CoreData& Live() { return app->Changes().Live(); }
    // The number grows over the whole test, so it is useful only as a difference: note it first,
    // act, then compare.
    std::size_t Sent() const { return host->ChangedPages().size(); }

    wxFrame* frame = nullptr;
};

// Reduces a feature list to its ids in list order, so that comparing the result checks order and
// completeness together. On the way it checks that each entry names this page as its panel.
std::vector<int> IdsOf(const kestrum::FeatureList& features) {
    std::vector<int> ids;
    for (const kestrum::FeatureEntry& entry : features) {
        EXPECT_EQ(entry.panel, "FoldPanel");
        ids.push_back(entry.featureId);
    }
    return ids;
}

// Both ends belong to the range: 44 to 59 gives sixteen ids, 44 to 53 gives ten. A last id below
// the first gives an empty list.
std::vector<int> IdRange(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

// The multi half-fold box goes with its rows: without the units that offer
// them it is hidden, not laid out as its caption alone (the toolkit then
// gives the box's inside a negative height); with them it holds its rows.
TEST_F(FoldPage, TheMultiHalfFoldBoxIsShownOnlyWithItsRows) {
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed ? "fold units" : "no unit");
        // Every unit is set in both rounds, to 0 or to 1, so neither round depends on the
        // fixture's defaults or on what the round before left installed.
        for (InstalledUnit unit : kFoldUnits) Install(unit, installed ? 1 : 0);
        kestrum::FoldPanel* page = NewFramedFold();
        auto* box = Find<wxStaticBox>(page, "FOLD_GRP_HALFFOLDEXTRA");
        ASSERT_NE(box, nullptr);
        // The spine corner check box stands for the rows inside the box: the box has to be shown
        // exactly when this row is.
        auto* squareFold = Find<wxWindow>(page, "FOLD_CHK_SQUAREFOLD");
        ASSERT_NE(squareFold, nullptr);
        EXPECT_EQ(squareFold->IsShown(), installed);
        EXPECT_EQ(box->IsShown(), installed);
        if (installed) {
            // A visible box must be at least as high as its own best size; a box squeezed by the
            // layout would fail here even though it counts as shown.
            EXPECT_GE(box->GetSize().GetHeight(), box->GetBestSize().GetHeight());
        }
        frame->Destroy();
        frame = nullptr;
    }
}

// The low two flag bits ask for features, and either one alone gives the full list. The third bit
// only filters: 1 gives ids 44 to 59, while 5 gives 44 to 53 because the creasing unit is missing.
// Without one of the low bits the list is empty, so 0 and 4 both give nothing.
TEST_F(FoldPage, ListsItsSixteenFeaturesAndLeavesOutTheHiddenOnesWhenAsked) {
    // Only the creasing unit is left out, so the ids that the filter drops, 54 to 59, are the ones
    // that depend on it.
    for (InstalledUnit unit : kFoldUnits) Install(unit, unit == InstalledUnit::CreasingUnit ? 0 : 1);
    kestrum::FoldPanel* page = DialogsFoldPage();
    ASSERT_NE(page, nullptr);
    const struct {
        unsigned flags;
        std::vector<int> ids;
    } cases[] = {
        {1, IdRange(44, 59)},
        {2, IdRange(44, 59)},
        {3, IdRange(44, 59)},
        {5, IdRange(44, 53)},
        {6, IdRange(44, 53)},
        {0, {}},
        {4, {}},
    };
    for (const auto& c : cases) {
        kestrum::FeatureList features;
        page->ListFeatures(features, c.flags);
        EXPECT_EQ(IdsOf(features), c.ids) << c.flags;
    }
    // With the unit installed the same filtered request gives all sixteen ids. Hiding is judged at
    // the time of the call, not when the page was made.
    Install(InstalledUnit::CreasingUnit, 1);
    kestrum::FeatureList features;
    page->ListFeatures(features, 5);
    EXPECT_EQ(IdsOf(features), IdRange(44, 59));
}

// Checks a table of named controls against the window that carries each one's text. All fold units
// are installed first, so that the counts and texts below are those of a fully equipped device.
TEST_F(FoldPage, BindsEveryFeatureToItsControlWithItsLabel) {
    InstallFoldUnits();
    kestrum::FoldPanel* page = ShowFold();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPanelName(), "FOLD");
    // A control and the window that carries its text (the group boxes and
    // the picture caption are their own).
    const struct {
        const char* control;
        const char* label;
        const char* text;
    } cases[] = {
        {"FOLD_CH_FOLD", "FOLD_LBL_FOLD", "Fold"},
        {"FOLD_PNL_FOLDDIRECTION", "FOLD_LBL_FOLDDIRECTION", "Folding Direction"},
        {"FOLD_CH_STITCH", "FOLD_LBL_STITCH", "Fold and Staple"},
        {"FOLD_CHK_TRIM", "FOLD_CHK_TRIM", "Trim"},
        {"FOLD_CHK_SQUAREFOLD", "FOLD_CHK_SQUAREFOLD", "Spine Corner Forming"},
        {"FOLD_CH_SQUAREFOLDSTRENGTH", "FOLD_LBL_SQUAREFOLDSTRENGTH", "Spine Corner Forming Strength"},
        {"FOLD_CH_SLIT", "FOLD_LBL_SLIT", "2-Side Slitting"},
        {"FOLD_SPIN_SLITPOSITIONTOP", "FOLD_LBL_SLITPOSITIONTOP", "Top Slitting"},
        {"FOLD_SPIN_SLITPOSITIONBOTTOM", "FOLD_LBL_SLITPOSITIONBOTTOM", "Bottom Slitting"},
        {"FOLD_SPIN_SLITMARGIN", "FOLD_LBL_SLITMARGIN", "Offset against Cover"},
        {"FOLD_CH_CREASE", "FOLD_LBL_CREASE", "Number of Crease"},
        {"FOLD_PNL_CREASESIDE", "FOLD_LBL_CREASESIDE", "Crease Side"},
        {"FOLD_SPIN_CREASEPOSITION1VALUE", "FOLD_LBL_CREASEPOSITION1VALUE", "(1)"},
        {"FOLD_SPIN_CREASEPOSITION4VALUE", "FOLD_LBL_CREASEPOSITION4VALUE", "(4)"},
        {"FOLD_GRP_CREASEPOSITION", "FOLD_GRP_CREASEPOSITION", "Crease Position"},
        {"FOLD_GRP_HALFFOLDEXTRA", "FOLD_GRP_HALFFOLDEXTRA", "Multi Half-Fold Details"},
        {"FOLD_LBL_PRVFOLD", "FOLD_LBL_PRVFOLD", "Finishing-Fold"},
    };
    for (const auto& c : cases) {
        wxWindow* control = kestrum::FindWindowByNameAndClass(page, c.control, nullptr);
        ASSERT_NE(control, nullptr) << c.control;
        // Rows whose control and text window are the same skip the binding check, as group boxes
        // and the caption have no option binding. The check boxes carry their own text and are
        // passed over here as well.
        if (control != kestrum::FindWindowByNameAndClass(page, c.label, nullptr)) {
            auto* binding = dynamic_cast<kestrum::PdCcOptionBinding*>(control);
            ASSERT_NE(binding, nullptr) << c.control;
            EXPECT_TRUE(binding->ObserverGiven()) << c.control;
        }
        wxWindow* label = kestrum::FindWindowByNameAndClass(page, c.label, nullptr);
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_EQ(label->GetLabel(), c.text) << c.label;
    }
    auto* fold = Find<kestrum::PdCcChoice>(page, "FOLD_CH_FOLD");
    ASSERT_NE(fold, nullptr);
    // Ten folds is the full offer with every fold unit installed; fewer units shorten the list, as
    // the saddle stitcher test shows.
    EXPECT_EQ(fold->GetCount(), 10u);
    auto* crease = Find<kestrum::PdCcChoice>(page, "FOLD_CH_CREASE");
    ASSERT_NE(crease, nullptr);
    EXPECT_EQ(crease->GetString(1), "1 Piece");
    // The two radio panels are checked above as bound controls. Here their buttons are looked up
    // by class as well, so a plain toolkit button under the same name would not do.
    for (const char* name : {"FOLD_RB_FOLDDIRECTION_INSIDE", "FOLD_RB_FOLDDIRECTION_OUTSIDE",
                             "FOLD_RB_CREASESIDE_FRONT", "FOLD_RB_CREASESIDE_BACK"})
        EXPECT_NE(Find<kestrum::PdCcRadioButton>(page, name), nullptr) << name;
}

// Lengths step by 0.1 mm in millimetres; in inches the crease positions
// narrow to what their inch texts announce, the slit lengths keep theirs.
struct LengthCase {
    // One row per length control, holding the limits and the unit text for both measure units.
    // Limits are in ten-thousandths of a millimetre even when inches are shown, so 80000 is 8.0
    // mm.
    const char* spin;
    std::int32_t millimetreMinimum;
    std::int32_t millimetreMaximum;
    std::int32_t inchMinimum;
    std::int32_t inchMaximum;
    const char* millimetreUnit;
    const char* inchUnit;
};

// The inch limits of a crease position follow from its text: 7.0 mm is 0.2756 inch, announced as
// 0.28, and 0.28 inch is 7.112 mm, hence 71120 instead of 70000. The slit rows repeat their
// millimetre limits, although 8.0 mm is likewise announced rounded, as 0.31.
constexpr LengthCase kLengthCases[] = {
    {"FOLD_SPIN_SLITPOSITIONTOP", 80000, 260000, 80000, 260000, "mm [8.0…26.0]", "inch [0.31…1.02]"},
    {"FOLD_SPIN_SLITPOSITIONBOTTOM", 80000, 260000, 80000, 260000, "mm [8.0…26.0]", "inch [0.31…1.02]"},
    {"FOLD_SPIN_SLITMARGIN", -10000, 10000, -10000, 10000, "mm [-1.0…1.0]", "inch [-0.04…0.04]"},
    {"FOLD_SPIN_CREASEPOSITION1VALUE", 70000, 2900000, 71120, 2899000, "mm [7.0…290.0]", "inch [0.28…11.41]"},
    {"FOLD_SPIN_CREASEPOSITION2VALUE", 80000, 2900000, 81280, 2899000, "mm [8.0…290.0]", "inch [0.32…11.41]"},
    {"FOLD_SPIN_CREASEPOSITION3VALUE", 90000, 2900000, 91440, 2899000, "mm [9.0…290.0]", "inch [0.36…11.41]"},
    {"FOLD_SPIN_CREASEPOSITION4VALUE", 100000, 2900000, 101600, 2899000, "mm [10.0…290.0]", "inch [0.40…11.41]"},
};

// The limits and unit texts of every length on the page in the unit.
void ExpectLengths(kestrum::FoldPanel& page, bool inches) {
    for (const LengthCase& c : kLengthCases) {
        // Asks for the plain spin control class so that one loop covers both the slit lengths and
        // the crease positions.
        auto* spin = kestrum::ObjectAs<kestrum::PdCcSpinCtrl>(
            kestrum::FindWindowByNameAndClass(&page, c.spin, wxCLASSINFO(kestrum::PdCcSpinCtrl)));
        ASSERT_NE(spin, nullptr) << c.spin;
        EXPECT_EQ(spin->GetMin(), inches ? c.inchMinimum : c.millimetreMinimum) << c.spin;
        EXPECT_EQ(spin->GetMax(), inches ? c.inchMaximum : c.millimetreMaximum) << c.spin;
        ASSERT_NE(spin->GetTrailingWindow(), nullptr) << c.spin;
        // The expected text holds an ellipsis character outside ASCII, so it is converted
        // explicitly from UTF-8; an implicit conversion would depend on the locale the tests run
        // in.
        EXPECT_EQ(spin->GetTrailingWindow()->GetLabel(), wxString::FromUTF8(inches ? c.inchUnit : c.millimetreUnit))
            << c.spin;
    }
}

// Needs the fixture's measure unit to be millimetres, which is asserted first because the expected
// limits and texts are all taken from that column of the table.
TEST_F(FoldPage, LengthsHaveTheirMillimetreLimitsAndUnitTexts) {
    ASSERT_EQ(app->MeasureUnit(), 0);
    InstallFoldUnits();
    kestrum::FoldPanel* page = ShowFold();
    ASSERT_NE(page, nullptr);
    ExpectLengths(*page, false);
    auto* top = Find<kestrum::PdCcSpinCtrl>(page, "FOLD_SPIN_SLITPOSITIONTOP");
    ASSERT_NE(top, nullptr);
    // 123400 is 12.34 mm. The text shows one decimal, so it reads 12.3 while the control can hold
    // the finer value.
    top->ChangeValue(123400);
    EXPECT_EQ(top->GetTextPart()->GetValue(), "12.3");
}

class FoldPageInInches : public FoldPage {
protected:
    void SetUp() override {
        // The setting has to be in the configuration before the base set-up runs, since the unit
        // is already expected to be inches when the test body begins. A value of 1 stands for
        // inches here, matching the measure unit the test asserts.
        Config("/").Write("Metric", 1L);
        FoldPage::SetUp();
    }
};

// Counterpart of the millimetre test, with the unit taken from the configuration at start-up
// instead of being switched while the page exists.
TEST_F(FoldPageInInches, CreasePositionsNarrowTheirLimitsAndSlitLengthsKeepTheirs) {
    ASSERT_EQ(app->MeasureUnit(), 1);
    InstallFoldUnits();
    kestrum::FoldPanel* page = ShowFold();
    ASSERT_NE(page, nullptr);
    ExpectLengths(*page, true);
    auto* first = Find<kestrum::PdCcCreaseSpinCtrl>(page, "FOLD_SPIN_CREASEPOSITION1VALUE");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->InchMode());
    // 1500000 is 150.0 mm, or 5.9055 inches, which the two decimals of the inch text show as 5.91.
    first->ChangeValue(1500000);
    EXPECT_EQ(first->GetTextPart()->GetValue(), "5.91");
}

// A switch of the measure unit re-expresses the crease positions and
// changes none that fits the limits of both units: nothing is written, and
// the sheet is not told of a change, though the inch text rounds them.
TEST_F(FoldPage, AMeasureUnitSwitchLeavesCreasePositionsInBothRangesUnchanged) {
    InstallFoldUnits();
    app->Changes().UserSet<field::Crease>(values::Crease::k4Pieces);
    kestrum::FoldPanel* page = ShowFold();
    ASSERT_NE(page, nullptr);
    // All four values lie inside both ranges of every position; the tightest are 101600 and
    // 2899000, in inches. A value such as 70000 would fit position 1 in millimetres only, and
    // would be no case for this test.
    const struct {
        const char* spin;
        std::int32_t value;
    } positions[] = {{"FOLD_SPIN_CREASEPOSITION1VALUE", 1500000},
                     {"FOLD_SPIN_CREASEPOSITION2VALUE", 1600000},
                     {"FOLD_SPIN_CREASEPOSITION3VALUE", 1705000},
                     {"FOLD_SPIN_CREASEPOSITION4VALUE", 1800000}};
    for (const auto& position : positions) {
        auto* spin = Find<kestrum::PdCcCreaseSpinCtrl>(page, position.spin);
        ASSERT_NE(spin, nullptr) << position.spin;
        spin->SetValueNotify(position.value, true);
    }
    // This is a copy, taken after the positions were entered, while Live refers to the changing
    // record. The count of changes is noted at the same point, so the entries above do not count.
    const settings::CoreData stored = Live();
    const std::size_t sent = Sent();
    // Switches to inches and back. If the value were read back from the inch text it would drift:
    // 170.5 mm shows as 6.71 inches, which is 170.434 mm, or 1704340 instead of 1705000.
    for (std::uint8_t unit : {std::uint8_t{1}, std::uint8_t{0}}) {
        app->SetMeasureUnit(unit);
        for (const auto& position : positions) {
            const auto* spin = Find<kestrum::PdCcCreaseSpinCtrl>(page, position.spin);
            EXPECT_EQ(spin->GetValue(), position.value) << position.spin << " in unit " << int(unit);
        }
        EXPECT_EQ(Sent(), sent) << "unit " << int(unit);
        EXPECT_EQ(settings::Get<field::CreasePosition1Value>(Live()),
                  settings::Get<field::CreasePosition1Value>(stored));
        EXPECT_EQ(settings::Get<field::CreasePosition2Value>(Live()),
                  settings::Get<field::CreasePosition2Value>(stored));
        EXPECT_EQ(settings::Get<field::CreasePosition3Value>(Live()),
                  settings::Get<field::CreasePosition3Value>(stored));
        EXPECT_EQ(settings::Get<field::CreasePosition4Value>(Live()),
                  settings::Get<field::CreasePosition4Value>(stored));
    }
    // Back in millimetres, the text must come from the kept value, not from the rounded inch text
    // seen in between.
    EXPECT_EQ(Find<kestrum::PdCcCreaseSpinCtrl>(page, "FOLD_SPIN_CREASEPOSITION3VALUE")->GetTextPart()->GetValue(),
              "170.5");
}

// What the binders show of stored values, and that showing writes nothing.
TEST_F(FoldPage, StoredValuesOutsideTheRangesAreShownReplacedAndKept) {
    InstallFoldUnits();
    // Each case stores a value directly in the record, checks what a newly built page shows for
    // it, and then checks that the record still holds the stored value. Shown and stored may
    // differ, and only an edit by the user may bring them together.
    const struct {
        const char* what;
        std::function<void(settings::CoreData&)> store;
        std::function<void(kestrum::FoldPanel&)> check;
        std::function<bool(const settings::CoreData&)> kept;
    } cases[] = {
        {"crease position 2 of 0", [](settings::CoreData& r) { settings::Set<field::CreasePosition2Value>(r, 0); },
         [this](kestrum::FoldPanel& p) {
             auto* spin = Find<kestrum::PdCcSpinCtrl>(&p, "FOLD_SPIN_CREASEPOSITION2VALUE");
             ASSERT_NE(spin, nullptr);
             // A stored 0 lies below the range of 8.0 to 290.0 mm and is shown as the minimum.
             EXPECT_EQ(spin->GetValue(), 80000);
             EXPECT_EQ(spin->GetTextPart()->GetValue(), "8.0");
         },
         [](const settings::CoreData& r) { return settings::Get<field::CreasePosition2Value>(r) == 0; }},
        {"slit offset of -0.5 mm", [](settings::CoreData& r) { settings::Set<field::SlitMargin>(r, -5000); },
         [this](kestrum::FoldPanel& p) {
             auto* spin = Find<kestrum::PdCcSpinCtrl>(&p, "FOLD_SPIN_SLITMARGIN");
             ASSERT_NE(spin, nullptr);
             // Negative offsets are valid down to -1.0 mm, so this one is shown as stored, with
             // its sign.
             EXPECT_EQ(spin->GetValue(), -5000);
             EXPECT_EQ(spin->GetTextPart()->GetValue(), "-0.5");
         },
         [](const settings::CoreData& r) { return settings::Get<field::SlitMargin>(r) == -5000; }},
        {"slit offset of 2.0 mm", [](settings::CoreData& r) { settings::Set<field::SlitMargin>(r, 20000); },
         [this](kestrum::FoldPanel& p) {
             auto* spin = Find<kestrum::PdCcSpinCtrl>(&p, "FOLD_SPIN_SLITMARGIN");
             ASSERT_NE(spin, nullptr);
             // 2.0 mm lies above the limit of 1.0 mm, and the offset is then shown as 0 and not as
             // the nearest limit, unlike the crease position above.
             EXPECT_EQ(spin->GetValue(), 0);
             EXPECT_EQ(spin->GetTextPart()->GetValue(), "0.0");
         },
         [](const settings::CoreData& r) { return settings::Get<field::SlitMargin>(r) == 20000; }},
        {"crease side back",
         [](settings::CoreData& r) { settings::Set<field::CreaseSide>(r, values::CreaseSide::kBack); },
         [this](kestrum::FoldPanel& p) {
             EXPECT_FALSE(Find<kestrum::PdCcRadioButton>(&p, "FOLD_RB_CREASESIDE_FRONT")->GetValue());
             EXPECT_TRUE(Find<kestrum::PdCcRadioButton>(&p, "FOLD_RB_CREASESIDE_BACK")->GetValue());
         },
         [](const settings::CoreData& r) { return settings::Get<field::CreaseSide>(r) == values::CreaseSide::kBack; }},
        // The toolkit keeps the first button of a group selected when the
        // binder selects none.
        {"crease side 2", [](settings::CoreData& r) { settings::Set<field::CreaseSide>(r, 2); },
         [this](kestrum::FoldPanel& p) {
             EXPECT_FALSE(Find<kestrum::PdCcRadioButton>(&p, "FOLD_RB_CREASESIDE_BACK")->GetValue());
         },
         [](const settings::CoreData& r) { return settings::Get<field::CreaseSide>(r) == 2; }},
    };
    const settings::CoreData before = Live();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the whole record, so that a value stored by one case cannot affect the next.
        // Both writes come before the page is built, because they notify nobody.
        Live() = before;
        c.store(Live());
        kestrum::FoldPanel* page = NewFramedFold();
        c.check(*page);
        EXPECT_TRUE(c.kept(Live()));
        frame->Destroy();
        frame = nullptr;
    }
}

// The user's edit of a crease position shown replaced writes a value in
// its range.
TEST_F(FoldPage, EditingAReplacedCreasePositionWritesAValueInItsRange) {
    InstallFoldUnits();
    // Two creases bring position 2 into use. The position is written after this change and
    // directly, so that no rule can correct the 0 before the page is shown.
    app->Changes().UserSet<field::Crease>(values::Crease::k2Pieces);
    settings::Set<field::CreasePosition2Value>(Live(), 0);
    kestrum::FoldPanel* page = ShowFold();
    ASSERT_NE(page, nullptr);
    auto* spin = Find<kestrum::PdCcSpinCtrl>(page, "FOLD_SPIN_CREASEPOSITION2VALUE");
    ASSERT_NE(spin, nullptr);
    // Makes sure that showing the page has not already written the replacement; otherwise the
    // check after the edit would prove nothing.
    ASSERT_EQ(settings::Get<field::CreasePosition2Value>(Live()), 0u);
    // 10000 is 1.0 mm, still below the range, so what reaches the record is the minimum of 80000
    // and not the number entered.
    spin->SetValueNotify(10000, true);
    EXPECT_EQ(settings::Get<field::CreasePosition2Value>(Live()), 80000u);
}

// The fold chosen on the page runs the fold's rules: a sheet fold or a
// multi fold switches stapling off, no fold keeps it. The fold picture is
// painted anew from the changed record, and Apply hands the record out.
TEST_F(FoldPage, ChoosingAFoldChangesTheRecordAsTheRulesSayAndThePreviewFollows) {
    InstallFoldUnits();
    kestrum::FoldPanel* page = ShowFold();
    ASSERT_NE(page, nullptr);
    // The test counts paint events, which only a window with a visible area receives. The larger
    // host window and the short pump let the new layout settle before any counting begins.
    gtk_window_resize(GTK_WINDOW(host->Window()), 960, 800);
    testing_support::GtkHostPage::Pump(std::chrono::milliseconds(100));
    wxWindow* picture = Find<kestrum::PdCcParentDrawnPanel>(page, "FOLD_IMG_FOLD");
    ASSERT_NE(picture, nullptr);
    int paints = 0;
    picture->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        // Skipping passes the event on to the panel's own paint handling. Without it this handler
        // would end the event and the picture would not be drawn.
        event.Skip();
    });
    const struct {
        std::uint8_t fold;
        std::uint8_t staple;
    } cases[] = {
        {values::Fold::kNone, 1},
        {values::Fold::kCenterFold, values::Staple::kNone},
        {values::Fold::kZigZag, values::Staple::kNone},
        {values::Fold::kMultiCenterFold, values::Staple::kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.fold));
        // Every round starts again from no fold with stapling on, because the previous round's
        // fold has switched stapling off. The assertion after it matters for the case without a
        // fold, which expects stapling to be kept.
        app->Changes().UserSet<field::Fold>(values::Fold::kNone);
        app->Changes().UserSet<field::Staple>(1);
        ASSERT_EQ(settings::Get<field::Staple>(Live()), 1);
        // Paints caused by the reset are handled before the counter returns to zero, so only those
        // that follow the choice are counted.
        testing_support::Settle();
        paints = 0;
        const std::size_t sent = Sent();
        PickFold(*page, c.fold);
        EXPECT_EQ(settings::Get<field::Fold>(Live()), c.fold);
        EXPECT_EQ(settings::Get<field::Staple>(Live()), c.staple);
        // A fold that also switches stapling off still reaches the host as one change, not one per
        // field. Choosing no fold when none is set counts as one as well.
        EXPECT_EQ(Sent(), sent + 1);
        auto* choice = Find<kestrum::PdCcChoice>(page, "FOLD_CH_FOLD");
        EXPECT_EQ(choice->GetItemKey(choice->GetSelection()), c.fold);
        testing_support::Settle();
        // Without a fold the record ends as it began, so a new paint is not demanded. The preview
        // for the record's key must be in the cache in every case.
        if (c.fold != values::Fold::kNone) {
            EXPECT_GT(paints, 0);
        }
        EXPECT_GE(kestrum::FoldPreviewCache().Find(kestrum::FoldPreviewKey(Live())), 0);
    }
    settings::CoreData applied;
    summary::DevModeSummary summary;
    // The record handed out is the one the last case left, so this expects the multi center fold;
    // adding or reordering cases changes what has to be expected here.
    ASSERT_EQ(app->ApplyToHost(settings::kCoreDataSize, &applied, summary::kDevModeSummarySize, &summary), 0);
    EXPECT_EQ(settings::Get<field::Fold>(applied), values::Fold::kMultiCenterFold);
    EXPECT_EQ(settings::Get<field::Staple>(applied), values::Staple::kNone);
}

// The rows a change shows on a page not shown, here the Fold page's crease
// and slit rows and the Layout page's rotation, get room: each such page is
// laid out again at the end of the change, so no control of the two pages
// is left smaller than the toolkit's least size for it.
TEST_F(FoldPage, ChangesLeaveTheFoldAndLayoutPagesTheirControlsWhole) {
    // Gathers the names of squeezed controls from both pages. A page without created controls is
    // passed over, as it has nothing to measure. Comparing with an empty list makes a failure
    // print the controls concerned.
    const auto squeezed = [this] {
        std::vector<std::string> found;
        for (const char* className : {"FoldPanel", "LayoutPanel"}) {
            kestrum::PageEntry* row = dialog->FindPageEntry(className);
            if (row != nullptr && row->controlsCreated)
                testing_support::CollectSqueezedWindows(*row->page, className, found);
        }
        return found;
    };
    InstallFoldUnits();
    EXPECT_EQ(squeezed(), std::vector<std::string>());
    // These three changes come before the page is selected, so the crease and slit rows have to
    // find their room while another page may be in front. The loop further down repeats the check
    // with the page shown.
    app->Changes().UserSet<field::Fold>(values::Fold::kMultiLetterFold);
    app->Changes().UserSet<field::Crease>(values::Crease::k2Pieces);
    app->Changes().UserSet<field::Slit>(values::Slit::kAll);
    EXPECT_EQ(squeezed(), std::vector<std::string>());
    kestrum::FoldPanel* page = ShowFold();
    ASSERT_NE(page, nullptr);
    for (const std::uint8_t fold : {values::Fold::kNone, values::Fold::kCenterFold, values::Fold::kMultiCenterFold}) {
        SCOPED_TRACE(int(fold));
        PickFold(*page, fold);
        EXPECT_EQ(squeezed(), std::vector<std::string>());
    }
}

// With the saddle stitcher alone the folder's folds are not offered; the
// multi half-fold greys the folding direction.
TEST_F(FoldPage, WithOnlyASaddleStitcherTheChoiceOffersTheMultiFolds) {
    // Both units are set explicitly, so the offer does not depend on what the fixture installs.
    // The comparison below covers order too: no fold first, then the two multi folds.
    Install(InstalledUnit::SaddleStitcher, 1);
    Install(InstalledUnit::MultiFolder, 0);
    kestrum::FoldPanel* page = ShowFold();
    ASSERT_NE(page, nullptr);
    auto* choice = Find<kestrum::PdCcChoice>(page, "FOLD_CH_FOLD");
    ASSERT_NE(choice, nullptr);
    std::vector<kestrum::ChoiceKey> offered;
    for (unsigned item = 0; item < choice->GetCount(); ++item) offered.push_back(choice->GetItemKey(item));
    EXPECT_EQ(offered, (std::vector<kestrum::ChoiceKey>{values::Fold::kNone, values::Fold::kMultiLetterFold,
                                                        values::Fold::kMultiCenterFold}));
    auto* direction = Find<kestrum::PdCcRadioPanel>(page, "FOLD_PNL_FOLDDIRECTION");
    ASSERT_NE(direction, nullptr);
    PickFold(*page, values::Fold::kMultiCenterFold);
    EXPECT_EQ(settings::Get<field::Fold>(Live()), values::Fold::kMultiCenterFold);
    EXPECT_FALSE(direction->IsEnabled());
}

// The steps run on one record and build on each other, so their order matters. Each cause of the
// mark is undone before the next is tried, and the single crease comes last because it removes the
// fold that all the other steps need.
TEST_F(FoldPage, TheMarkWarnsWhileAMultiTriFoldIsCreasedOrSlit) {
    InstallFoldUnits();
    kestrum::FoldPanel* page = ShowFold();
    ASSERT_NE(page, nullptr);
    auto* mark = Find<kestrum::PdCcMismatchPanel>(page, "FOLD_PNL_MISMATCH_FOLD");
    ASSERT_NE(mark, nullptr);
    // One crease cancels the multi tri-fold in the rules themselves; two
    // creases and slitting all sheets keep it, and are marked.
    const struct {
        const char* what;
        std::function<void()> change;
        std::uint8_t fold;
        int state;
    } steps[] = {
        {"multi tri-fold alone", [this] { app->Changes().UserSet<field::Fold>(values::Fold::kMultiLetterFold); },
         values::Fold::kMultiLetterFold, kestrum::PdCcMismatchPanel::kNoMismatch},
        {"two creases", [this] { app->Changes().UserSet<field::Crease>(values::Crease::k2Pieces); },
         values::Fold::kMultiLetterFold, kestrum::PdCcMismatchPanel::kMismatch},
        {"no crease", [this] { app->Changes().UserSet<field::Crease>(values::Crease::kOff); },
         values::Fold::kMultiLetterFold, kestrum::PdCcMismatchPanel::kNoMismatch},
        {"all sheets slit", [this] { app->Changes().UserSet<field::Slit>(values::Slit::kAll); },
         values::Fold::kMultiLetterFold, kestrum::PdCcMismatchPanel::kMismatch},
        {"no slit", [this] { app->Changes().UserSet<field::Slit>(values::Slit::kOff); }, values::Fold::kMultiLetterFold,
         kestrum::PdCcMismatchPanel::kNoMismatch},
        {"one crease", [this] { app->Changes().UserSet<field::Crease>(values::Crease::k1Piece); }, values::Fold::kNone,
         kestrum::PdCcMismatchPanel::kNoMismatch},
    };
    for (const auto& step : steps) {
        step.change();
        // The fold is asserted before the mark: if a rule had dropped it, the state of the mark
        // would be judged for the wrong record.
        ASSERT_EQ(settings::Get<field::Fold>(Live()), step.fold) << step.what;
        EXPECT_EQ(mark->GetState(), step.state) << step.what;
        // The warning text is examined only while the mark is up; nothing is expected of the tip
        // window in the other steps.
        if (step.state == kestrum::PdCcMismatchPanel::kMismatch) {
            ASSERT_NE(mark->GetTipWindow(), nullptr) << step.what;
            EXPECT_EQ(mark->GetTipWindow()->GetToolText(), "Multi fold will be canceled.");
        }
    }
}

// A record that holds the mismatch when the page is built shows it at once.
TEST_F(FoldPage, TheMarkShowsAMismatchTheRecordAlreadyHolds) {
    InstallFoldUnits();
    // Written directly, because the rules would cancel a multi letter fold on a single crease and
    // this record could not arise from user changes. Nobody is told of the writes, so the dialog
    // is reopened to build its pages from them.
    settings::Set<field::Fold>(Live(), values::Fold::kMultiLetterFold);
    settings::Set<field::Crease>(Live(), values::Crease::k1Piece);
    ReopenMainDialog();
    kestrum::FoldPanel* page = ShowFold();
    ASSERT_NE(page, nullptr);
    auto* mark = Find<kestrum::PdCcMismatchPanel>(page, "FOLD_PNL_MISMATCH_FOLD");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetState(), kestrum::PdCcMismatchPanel::kMismatch);
}

// The button belongs to the dialog's page table and follows the units without the page being
// selected. Removing the three units hides it, and bringing back the creasing unit alone is enough
// to show it again.
TEST_F(FoldPage, ThePageButtonGoesWithoutSquareFoldTrimAndCreasingUnits) {
    for (InstalledUnit unit : {InstalledUnit::SquareFoldUnit, InstalledUnit::TrimUnit, InstalledUnit::CreasingUnit})
        Install(unit, 0);
    kestrum::PdCcBitmapButton* button = FoldRow().button;
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsShown());
    Install(InstalledUnit::CreasingUnit, 1);
    EXPECT_TRUE(button->IsShown());
}

// The slit box goes with the slit settings, the crease boxes with the
// crease count.
TEST_F(FoldPage, TheGroupBoxesFollowTheirSettings) {
    // The two units start out opposite and are then swapped while the page is shown. Each box is
    // thus seen both shown and hidden, and has to change on the living page, not only when the
    // page is built.
    Install(InstalledUnit::TrimUnit, 0);
    Install(InstalledUnit::CreasingUnit, 1);
    kestrum::FoldPanel* page = ShowFold();
    ASSERT_NE(page, nullptr);
    auto* slit = Find<wxStaticBox>(page, "FOLD_GRP_SLIT");
    auto* crease = Find<wxStaticBox>(page, "FOLD_GRP_CREASE");
    auto* positions = Find<wxStaticBox>(page, "FOLD_GRP_CREASEPOSITION");
    ASSERT_NE(slit, nullptr);
    ASSERT_NE(crease, nullptr);
    ASSERT_NE(positions, nullptr);
    EXPECT_FALSE(slit->IsShown());
    EXPECT_TRUE(crease->IsShown());
    EXPECT_TRUE(positions->IsShown());
    Install(InstalledUnit::TrimUnit, 1);
    Install(InstalledUnit::CreasingUnit, 0);
    EXPECT_TRUE(slit->IsShown());
    EXPECT_FALSE(crease->IsShown());
    EXPECT_FALSE(positions->IsShown());
}

// For the general page: hidden controls in its panel, labelled with the
// stand-alone texts; the crease position is a plain spin control.
TEST_F(FoldPage, CreatesHiddenControlsForTheGeneralPage) {
    InstallFoldUnits();
    kestrum::FoldPanel* page = DialogsFoldPage();
    ASSERT_NE(page, nullptr);
    // A child of the dialog, which therefore destroys it together with the controls created in it.
    auto* general = new wxPanel(dialog);
    // Feature 56 is the first crease position. On its own page the label is just (1), under a box
    // that names the group; in another panel that box is missing, so the label must say the whole
    // thing.
    const kestrum::FeatureControls position = page->CreateFeatureControls(56, general, nullptr);
    ASSERT_NE(position.control, nullptr);
    EXPECT_EQ(position.control->GetParent(), general);
    EXPECT_FALSE(position.control->IsShown());
    EXPECT_NE(kestrum::ObjectAs<kestrum::PdCcSpinCtrl>(position.control), nullptr);
    // The crease spin control also passes as a plain one, so the check before this cannot tell
    // them apart; this one can.
    EXPECT_EQ(kestrum::ObjectAs<kestrum::PdCcCreaseSpinCtrl>(position.control), nullptr);
    ASSERT_NE(position.label, nullptr);
    EXPECT_EQ(position.label->GetLabel(), "Crease Position (1)");
    // Asserted, not just expected, because the next line takes the first extra, which must exist.
    // It is the unit text that stands beside the control.
    ASSERT_EQ(position.extras.size(), 1u);
    EXPECT_EQ(position.extras.front()->GetWindow()->GetLabel(), wxString::FromUTF8("mm [7.0…290.0]"));
    EXPECT_EQ(position.proportion, 0);

    const kestrum::FeatureControls trim = page->CreateFeatureControls(47, general, nullptr);
    ASSERT_NE(trim.control, nullptr);
    // A check box carries its own text, so control and label are the same window here; code that
    // places both must not add it twice.
    EXPECT_EQ(trim.label, trim.control);
    EXPECT_EQ(trim.control->GetLabel(), "Trim");
    EXPECT_EQ(trim.border, 4);

    // Ids run from 44 to 59. The one just above gives no control, and further down the one just
    // below gives an empty option name.
    const kestrum::FeatureControls none = page->CreateFeatureControls(60, general, nullptr);
    EXPECT_EQ(none.control, nullptr);
    EXPECT_EQ(kestrum::FoldFeatureOptionName(53), "SlitMargin");
    EXPECT_TRUE(kestrum::FoldFeatureOptionName(43).empty());
}

// The page in a frame of its own with every unit installed, as a picture
// to look at.
TEST_F(FoldPage, DrawsItsControlsAndPreviews) {
    InstallFoldUnits();
    // The record is filled before the page is built, so that the crease and slit rows and the
    // previews are there from the first layout.
    app->Changes().UserSet<field::Fold>(values::Fold::kMultiLetterFold);
    app->Changes().UserSet<field::Crease>(values::Crease::k2Pieces);
    app->Changes().UserSet<field::Slit>(values::Slit::kAll);
    kestrum::FoldPanel* page = NewFramedFold();
    testing_support::Settle();
    for (const char* name :
         {"FOLD_CH_FOLD", "FOLD_SPIN_CREASEPOSITION4VALUE", "FOLD_SPIN_SLITMARGIN", "FOLD_IMG_PREVIEW"}) {
        wxWindow* window = kestrum::FindWindowByNameAndClass(page, name, nullptr);
        ASSERT_NE(window, nullptr) << name;
        // Stronger than being shown: every parent up to the frame must be shown as well.
        EXPECT_TRUE(window->IsShownOnScreen()) << name;
        EXPECT_GT(window->GetSize().GetWidth(), 0) << name;
    }
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "fold_panel.png"));
}

// In the host's page as the dialog shows it: the settings and both
// pictures fit side by side into the page's width.
TEST_F(FoldPage, FitsTheDialogsPageWidth) {
    InstallFoldUnits();
    kestrum::FoldPanel* page = ShowFold();
    ASSERT_NE(page, nullptr);
    testing_support::GtkHostPage::Pump(std::chrono::milliseconds(100));
    const int width = page->GetClientSize().GetWidth();
    ASSERT_GT(width, 0);
    for (const char* name : {"FOLD_WND_SETTINGS", "FOLD_IMG_PREVIEW", "FOLD_IMG_FOLD"}) {
        wxWindow* window = kestrum::FindWindowByNameAndClass(page, name, nullptr);
        ASSERT_NE(window, nullptr) << name;
        // The windows may sit inside nested panels, where their own position is relative to the
        // parent. Going through screen coordinates puts all three into the page's client area, so
        // they can be compared with its width.
        const wxRect area(page->ScreenToClient(window->GetScreenPosition()), window->GetSize());
        // The least width keeps the check below from passing merely because a picture has been
        // squeezed to almost nothing.
        EXPECT_GT(area.GetWidth(), 100) << name;
        EXPECT_LE(area.GetRight(), width) << name;
    }
    // Does nothing when the folder is already there, so the test can be repeated; it has to come
    // before the picture is saved into it.
    std::filesystem::create_directories(SCREENSHOT_FOLDER);
    EXPECT_TRUE(host->SaveScreenshot(std::filesystem::path(SCREENSHOT_FOLDER) / "fold_panel_in_dialog.png"));
}

}  // namespace
