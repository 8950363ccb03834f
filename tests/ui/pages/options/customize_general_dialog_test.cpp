// The customize dialog over a main dialog whose general page records what
// it is asked to build and whose layout and output pages offer features, one
// of them on both: the groups and rows, the moves of the list driven with
// its own events, duplicates, the list handed back on OK and the saved one
// rebuilt on Cancel, the features that did not fit, and the dialog's size.
#include "ui/pages/options/customize_general_dialog.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "settings/localisation/option_text_rows.h"
#include "settings/record/core_data_fields.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/page_fixture.h"
#include "ui/controls/bound/bound_list_ctrl.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/pages/framework/main_dialog.h"
#include "ui/pages/framework/option_bindings.h"

namespace testing_support {

namespace field = settings::field;

constexpr int kLayout = kestrum::FeatureIdOf<field::Layout>();
constexpr int kOrientation = kestrum::FeatureIdOf<field::Orientation>();
constexpr int kDuplex = kestrum::FeatureIdOf<field::Duplex>();
constexpr int kNUpCount = kestrum::FeatureIdOf<field::NUpCount>();
constexpr int kCollate = kestrum::FeatureIdOf<field::Collate>();
constexpr int kBinding = kestrum::FeatureIdOf<field::Binding>();

// Offers the features of its list for the general page.
class OfferingPage : public kestrum::Base4Panels {
public:
    void ListFeatures(kestrum::FeatureList& features, unsigned flags) override {
        for (const int id : Offered()) AppendFeature(features, flags, id, true, false);
    }
    virtual std::vector<int> Offered() const = 0;
};

class TestLayoutOffers : public OfferingPage {
    std::vector<int> Offered() const override { return {kLayout, kOrientation, kDuplex}; }
    wxDECLARE_DYNAMIC_CLASS(TestLayoutOffers);
};
wxIMPLEMENT_DYNAMIC_CLASS(TestLayoutOffers, kestrum::Base4Panels);

class TestOutputOffers : public OfferingPage {
    std::vector<int> Offered() const override { return {kNUpCount, kCollate, kDuplex}; }
    wxDECLARE_DYNAMIC_CLASS(TestOutputOffers);
};
wxIMPLEMENT_DYNAMIC_CLASS(TestOutputOffers, kestrum::Base4Panels);

class TestHiddenOffers : public OfferingPage {
    std::vector<int> Offered() const override { return {kBinding}; }
    wxDECLARE_DYNAMIC_CLASS(TestHiddenOffers);
};
wxIMPLEMENT_DYNAMIC_CLASS(TestHiddenOffers, kestrum::Base4Panels);

// Notes every build; has room for `room` features.
class TestGeneralPage : public kestrum::Base4Panels, public kestrum::CustomizableGeneralPage {
public:
    struct Build {
        kestrum::FeatureList candidate;
        bool preview;
    };

    kestrum::FeatureList SavedFeatures() const override { return saved; }
    kestrum::FeatureList DefaultFeatures() override {
        return {{"TestLayoutOffers", kLayout}, {"TestOutputOffers", kNUpCount}};
    }
    void RebuildChosenFeatures(const kestrum::FeatureList& candidate, bool preview,
                               kestrum::FeatureList* leftOut) override {
        builds.push_back({candidate, preview});
        kestrum::FeatureList shown = candidate;
        if (!preview) {
            saved = candidate;
            if (shown.empty()) shown = DefaultFeatures();
        }
        for (std::size_t i = room; i < shown.size() && leftOut != nullptr; ++i) leftOut->push_back(shown[i]);
    }
    void RebuildSavedFeatures() override { ++restores; }

    kestrum::FeatureList saved;
    std::vector<Build> builds;
    int restores = 0;
    std::size_t room = 10;

    wxDECLARE_DYNAMIC_CLASS(TestGeneralPage);
};
wxIMPLEMENT_DYNAMIC_CLASS(TestGeneralPage, kestrum::Base4Panels);

}  // namespace testing_support

namespace {

using kestrum::CustomizeGeneralPanelDialog;
using kestrum::FeatureList;
using testing_support::kCollate;
using testing_support::kDuplex;
using testing_support::kLayout;
using testing_support::kNUpCount;
using testing_support::kOrientation;
using testing_support::TestGeneralPage;

constexpr std::size_t kFinishingRow = 2;
constexpr std::size_t kLayoutRow = 1;
constexpr std::size_t kOutputRow = 4;

// Rows of the list the dialog builds.
enum Row : int {
    kLayoutGroup = 0,
    kLayoutRowLayout,
    kLayoutRowOrientation,
    kLayoutRowDuplex,
    kOutputGroup,
    kOutputRowNUp,
    kOutputRowCollate,
    kOutputRowDuplex,
    kRowCount,
};

kestrum::FeatureEntry Layout() { return {"TestLayoutOffers", kLayout}; }
kestrum::FeatureEntry Collate() { return {"TestOutputOffers", kCollate}; }
kestrum::FeatureEntry NUpCount() { return {"TestOutputOffers", kNUpCount}; }
kestrum::FeatureEntry Duplex() { return {"TestLayoutOffers", kDuplex}; }

std::string Describe(const FeatureList& list) {
    std::string text;
    for (const kestrum::FeatureEntry& entry : list)
        text += entry.panel.utf8_string() + ":" + std::to_string(entry.featureId) + " ";
    return text;
}

class CustomizeGeneral : public testing_support::PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, wxString(), wxPoint(640, 40), wxSize(620, 520));
        // Only the test pages offer features: every other page is a bare one.
        std::vector<kestrum::PageEntry> table = kestrum::PageTable();
        for (kestrum::PageEntry& row : table) row.className = "Base4Panels";
        table[0].className = "TestGeneralPage";
        table[kFinishingRow].className = "TestHiddenOffers";
        table[kLayoutRow].className = "TestLayoutOffers";
        table[kOutputRow].className = "TestOutputOffers";
        main = new kestrum::MainDialog(kestrum::MakePageApp(*app), std::move(table));
        ASSERT_TRUE(main->Create(frame));
        main->ShowPageButton("TestHiddenOffers", false);
        frame->Show();
        main->SetSize(frame->GetClientSize());
        general = dynamic_cast<TestGeneralPage*>(main->Pages()[0].page);
        ASSERT_NE(general, nullptr);
        general->SetSize(600, 420);
    }
    // The dialog goes before the main dialog it refers to.
    void TearDown() override {
        delete dialog;
        frame->Destroy();
        PageFixture::TearDown();
    }

    CustomizeGeneralPanelDialog* Open() {
        dialog = new CustomizeGeneralPanelDialog(main, kestrum::MakePageApp(*app));
        EXPECT_TRUE(dialog->Create(main));
        EXPECT_TRUE(dialog->IsCreated());
        return dialog;
    }
    void Select(int row) {
        dialog->List()->SelectRow(row, kestrum::kSelectAndMakeCurrent, true);
        dialog->List()->SendSelectionChanged();
        static_cast<wxEvtHandler*>(dialog->List())->ProcessPendingEvents();
    }
    void Toggle(int row, int column) { dialog->List()->ToggleCheckCell(row, column); }
    void Press(wxButton* button) {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    bool Ticked(int row) const { return dialog->List()->IsCellChecked(row, dialog->ShowColumn()); }
    FeatureList LastPreview() const {
        return general->builds.empty() || !general->builds.back().preview ? FeatureList{}
                                                                          : general->builds.back().candidate;
    }

    wxFrame* frame = nullptr;
    kestrum::MainDialog* main = nullptr;
    TestGeneralPage* general = nullptr;
    CustomizeGeneralPanelDialog* dialog = nullptr;
};

TEST_F(CustomizeGeneral, ListsAGroupPerPageWhoseButtonIsShownAndThatOffersFeatures) {
    Open();
    kestrum::PdCcListCtrl& list = *dialog->List();
    ASSERT_EQ(list.GetRowCount(kestrum::DwCcListRowSet::All), kRowCount);
    const struct {
        int row;
        const char* text;
        int featureId;
        bool ticked;
    } rows[] = {
        {kLayoutGroup, "Layout", 0, true},
        {kLayoutRowLayout, "", kLayout, true},
        {kLayoutRowOrientation, "", kOrientation, false},
        {kLayoutRowDuplex, "", kDuplex, false},
        {kOutputGroup, "Output", 0, true},
        {kOutputRowNUp, "", kNUpCount, true},
        {kOutputRowCollate, "", kCollate, false},
        {kOutputRowDuplex, "", kDuplex, false},
    };
    for (const auto& row : rows) {
        if (row.featureId == 0) {
            EXPECT_EQ(dialog->RowData(row.row), nullptr) << row.row;
            EXPECT_EQ(list.GetCellKind(row.row, dialog->GroupColumn()), kestrum::DwCcListCellKind::Expander);
            EXPECT_EQ(wxString(list.GetCellText(row.row, dialog->GroupColumn())), wxString(row.text)) << row.row;
            EXPECT_TRUE(list.IsCellChecked(row.row, dialog->GroupColumn())) << "expanded";
            EXPECT_TRUE(list.IsRowDisabled(row.row));
            continue;
        }
        ASSERT_NE(dialog->RowData(row.row), nullptr) << row.row;
        EXPECT_EQ(dialog->RowData(row.row)->featureId, row.featureId) << row.row;
        EXPECT_EQ(list.GetCellKind(row.row, dialog->ShowColumn()), kestrum::DwCcListCellKind::CheckBox);
        EXPECT_EQ(Ticked(row.row), row.ticked) << row.row;
        EXPECT_FALSE(list.GetCellText(row.row, dialog->NameColumn()).empty()) << row.row;
    }
    EXPECT_EQ(wxString(list.GetCellText(kLayoutRowLayout, dialog->NameColumn())),
              app->GetText(static_cast<std::uint64_t>(settings::GetOptionTextRow(nullptr, kLayout))));
    EXPECT_TRUE(general->builds.empty()) << "the defaults are not built again";
    EXPECT_EQ(dialog->GetTitle(), "Configure General Panel");
}

struct MoveStep {
    enum Action { SelectRow, Up, Down, Tick, ClearAll } action;
    int row;
    std::vector<kestrum::FeatureEntry> preview;
    bool upEnabled;
    bool downEnabled;
};

TEST_F(CustomizeGeneral, MovesTheChosenFeaturesWithinTheirLimits) {
    Open();
    using A = MoveStep;
    const std::vector<MoveStep> steps = {
        {A::SelectRow, kLayoutRowLayout, {}, false, true},
        {A::Down, 0, {NUpCount(), Layout()}, true, false},
        {A::Tick, kOutputRowCollate, {NUpCount(), Layout(), Collate()}, true, true},
        {A::SelectRow, kOutputRowCollate, {NUpCount(), Layout(), Collate()}, true, false},
        {A::Up, 0, {NUpCount(), Collate(), Layout()}, true, true},
        {A::Up, 0, {Collate(), NUpCount(), Layout()}, false, true},
        {A::Up, 0, {Collate(), NUpCount(), Layout()}, false, true},
        {A::SelectRow, kLayoutRowOrientation, {Collate(), NUpCount(), Layout()}, false, false},
        {A::SelectRow, kLayoutRowLayout, {Collate(), NUpCount(), Layout()}, true, false},
        {A::Down, 0, {Collate(), NUpCount(), Layout()}, true, false},
        {A::ClearAll, 0, {}, false, false},
    };
    std::size_t index = 0;
    for (const MoveStep& step : steps) {
        switch (step.action) {
        case A::SelectRow: Select(step.row); break;
        case A::Up: Press(dialog->UpButton()); break;
        case A::Down: Press(dialog->DownButton()); break;
        case A::Tick: Toggle(step.row, dialog->ShowColumn()); break;
        case A::ClearAll: Press(dialog->ClearButton()); break;
        }
        if (step.action != A::SelectRow) {
            EXPECT_EQ(LastPreview(), FeatureList(step.preview.begin(), step.preview.end()))
                << "step " << index << ": " << Describe(LastPreview());
        }
        EXPECT_EQ(dialog->UpButton()->IsEnabled(), step.upEnabled) << "step " << index;
        EXPECT_EQ(dialog->DownButton()->IsEnabled(), step.downEnabled) << "step " << index;
        ++index;
    }
    for (int row = 0; row < kRowCount; ++row) EXPECT_FALSE(dialog->RowData(row) != nullptr && Ticked(row)) << row;
    EXPECT_TRUE(general->saved.empty()) << "previews store nothing";
}

// A feature two pages offer is ticked in both rows, marked a duplicate in
// the later one, and handed over once.
TEST_F(CustomizeGeneral, AFeatureOfTwoPagesIsChosenOnce) {
    Open();
    Toggle(kLayoutRowDuplex, dialog->ShowColumn());
    EXPECT_TRUE(Ticked(kOutputRowDuplex));
    EXPECT_TRUE(dialog->RowData(kOutputRowDuplex)->duplicate);
    EXPECT_FALSE(dialog->RowData(kLayoutRowDuplex)->duplicate);
    EXPECT_EQ(LastPreview(), (FeatureList{Layout(), NUpCount(), Duplex()}));
    Toggle(kOutputRowDuplex, dialog->ShowColumn());
    EXPECT_FALSE(Ticked(kLayoutRowDuplex));
    EXPECT_FALSE(dialog->RowData(kOutputRowDuplex)->duplicate);
    EXPECT_EQ(LastPreview(), (FeatureList{Layout(), NUpCount()}));
}

struct OkCase {
    std::vector<int> toggles;
    FeatureList handedBack;
};

// OK hands the chosen list to the general page to store; the defaults in
// their order, or nothing, leave no stored choice.
TEST_F(CustomizeGeneral, OkHandsTheChosenListBackAndTheDefaultsAsNone) {
    const OkCase cases[] = {
        {{kOutputRowCollate}, {Layout(), NUpCount(), Collate()}},
        {{}, {}},
        {{kLayoutRowLayout, kOutputRowNUp}, {}},
        {{kLayoutRowLayout}, {NUpCount()}},
    };
    for (const OkCase& c : cases) {
        general->builds.clear();
        Open();
        for (const int row : c.toggles) Toggle(row, dialog->ShowColumn());
        Press(dialog->OkButton());
        ASSERT_FALSE(general->builds.empty());
        EXPECT_FALSE(general->builds.back().preview);
        EXPECT_EQ(general->builds.back().candidate, c.handedBack) << Describe(general->builds.back().candidate);
        EXPECT_EQ(general->saved, c.handedBack);
        delete dialog;
        dialog = nullptr;
        general->saved.clear();
    }
}

TEST_F(CustomizeGeneral, CancelAfterPreviewsRebuildsTheSavedChoice) {
    general->saved = {Collate(), Layout()};
    Open();
    EXPECT_TRUE(Ticked(kOutputRowCollate));
    EXPECT_FALSE(Ticked(kOutputRowNUp));
    ASSERT_EQ(general->builds.size(), 1u) << "the saved choice is shown at once";
    EXPECT_EQ(general->builds.front().candidate, (FeatureList{Collate(), Layout()}));
    Toggle(kLayoutRowOrientation, dialog->ShowColumn());
    Press(dialog->ClearButton());
    Press(dialog->CancelButton());
    EXPECT_EQ(general->restores, 1);
    EXPECT_EQ(general->saved, (FeatureList{Collate(), Layout()}));
}

TEST_F(CustomizeGeneral, MarksRedWhatTheGeneralPageHadNoRoomFor) {
    general->room = 2;
    Open();
    Toggle(kOutputRowCollate, dialog->ShowColumn());
    const kestrum::ListColour red = dialog->List()->GetRowTextColour(kOutputRowCollate);
    EXPECT_TRUE(red.valid);
    EXPECT_EQ(red.red, 255);
    EXPECT_EQ(red.green, 0);
    EXPECT_FALSE(dialog->List()->GetRowTextColour(kLayoutRowLayout).valid);
    Toggle(kLayoutRowLayout, dialog->ShowColumn());
    EXPECT_FALSE(dialog->List()->GetRowTextColour(kOutputRowCollate).valid) << "it fits again";
}

TEST_F(CustomizeGeneral, AGroupsExpanderHidesAndShowsItsRowsOnly) {
    Open();
    kestrum::PdCcListCtrl& list = *dialog->List();
    Toggle(kLayoutGroup, dialog->GroupColumn());
    for (const int row : {kLayoutRowLayout, kLayoutRowOrientation, kLayoutRowDuplex})
        EXPECT_FALSE(list.IsRowShown(row)) << row;
    for (const int row : {kOutputGroup, kOutputRowNUp, kOutputRowDuplex}) EXPECT_TRUE(list.IsRowShown(row)) << row;
    Toggle(kLayoutGroup, dialog->GroupColumn());
    EXPECT_TRUE(list.IsRowShown(kLayoutRowOrientation));
}

TEST_F(CustomizeGeneral, StandsBesideTheGeneralPageAtItsHeight) {
    Open();
    EXPECT_GE(dialog->GetSize().GetWidth(), 250);
    EXPECT_EQ(dialog->GetMinSize().GetHeight(), general->GetClientSize().GetHeight());
    const wxPoint page = general->GetScreenPosition();
    const int x = dialog->GetPosition().x;
    EXPECT_TRUE(x == page.x - dialog->GetSize().GetWidth() || x == page.x + general->GetClientSize().GetWidth() + 2)
        << x << " page at " << page.x;
    dialog->Show();
    testing_support::Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(dialog, "customize_general_dialog.png"));
}

TEST_F(CustomizeGeneral, WithoutAGeneralPageNoDialogIsShown) {
    kestrum::PageEntry* general = PageFixture::dialog->FindPageEntry("GenericPanel");
    ASSERT_NE(general, nullptr);
    kestrum::Base4Panels* page = std::exchange(general->page, nullptr);
    kestrum::PageApp pages = kestrum::MakePageApp(*app);
    EXPECT_EQ(kestrum::ShowCustomizeGeneralPanelDialog(&pages), wxID_CANCEL);
    EXPECT_EQ(kestrum::ShowCustomizeGeneralPanelDialog(nullptr), wxID_CANCEL);
    general->page = page;
}

}  // namespace

namespace {

// The library's own pages: the output page hides its button for good, and
// its features are offered all the same.
class CustomizeGeneralOverTheLibrarysPages : public testing_support::PageFixture {};

TEST_F(CustomizeGeneralOverTheLibrarysPages, OffersTheFeaturesOfTheOutputPageWhoseButtonIsHidden) {
    const kestrum::PageEntry* output = dialog->FindPageEntry("OutputPanel");
    ASSERT_NE(output, nullptr);
    ASSERT_NE(output->button, nullptr);
    EXPECT_FALSE(output->button->IsShown());

    auto* customize = new CustomizeGeneralPanelDialog(dialog, kestrum::MakePageApp(*app));
    ASSERT_TRUE(customize->Create(dialog));
    std::vector<int> offered;
    const int rows = customize->List()->GetRowCount(kestrum::DwCcListRowSet::All);
    for (int row = 0; row < rows; ++row) {
        const kestrum::FeatureRowData* data = customize->RowData(row);
        if (data != nullptr && data->panel == "OutputPanel") offered.push_back(data->featureId);
    }
    delete customize;
    EXPECT_NE(std::find(offered.begin(), offered.end(), kestrum::FeatureIdOf<settings::field::Collate>()),
              offered.end());
}

}  // namespace
