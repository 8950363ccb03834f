// The Paper page in the main dialog: its features and creators, the tray
// list's rows, height, order and in-place edits, the stored paper name
// kept while the catalogue is unknown, and the page's picture.
#include <gtest/gtest.h>
#include <wx/frame.h>

#include <string>
#include <vector>

#include "settings/record/enum_values.h"
#include "settings/record/text_rows.h"
#include "tests/ui/pages/paper/paper_page_fixture.h"
#include "ui/controls/bound/bound_value_choices.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/pages/paper/paper_tray_rows.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using kestrum::TrayColumn;
using settings::InstalledUnit;

// Adds one helper to the page fixture. The page pointer, the live record, the count of messages
// sent to the host and the access to the tray list all come from the base class.
class PaperPage : public testing_support::PaperPageFixture {
protected:
    // Collects the ids in the order in which the page lists them, so comparing the result also
    // fixes that order. An entry naming another panel is recorded as a failure, but the loop goes
    // on, since EXPECT does not stop the test.
    std::vector<int> Listed(unsigned flags) const {
        kestrum::FeatureList features;
        paper->ListFeatures(features, flags);
        std::vector<int> ids;
        for (const kestrum::FeatureEntry& entry : features) {
            EXPECT_EQ(entry.panel, "PaperPanel");
            ids.push_back(entry.featureId);
        }
        return ids;
    }
};

TEST_F(PaperPage, ListsItsOwnTwoFeaturesAndOffersAllSix) {
    ASSERT_NE(ShowPaper(), nullptr);
    // Features 8 and 9 are the page's own controls. Ids 60 to 63 join them only under kOffered,
    // because the page makes those four for other pages to place.
    EXPECT_EQ(Listed(kestrum::feature_flags::kOwnControls), (std::vector<int>{8, 9}));
    EXPECT_EQ(Listed(kestrum::feature_flags::kOffered), (std::vector<int>{8, 9, 60, 61, 62, 63}));
}

TEST_F(PaperPage, TheAutoMediaFeaturesExistOnlyInAnotherPagesParent) {
    ASSERT_NE(ShowPaper(), nullptr);
    // Without a parent window none of the four ids yields a control. The page must answer with a
    // null control here and not create an orphan.
    for (int id : {60, 61, 62, 63})
        EXPECT_EQ(paper->CreateFeatureControls(id, nullptr, nullptr).control, nullptr) << id;

    // A frame is a top-level window and is ended with Destroy, not with delete. Windows created
    // with it as their parent go with it, so the controls below need no cleanup of their own.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "parent");
    const kestrum::FeatureControls weight = paper->CreateFeatureControls(61, frame, nullptr);
    auto* choice = kestrum::ObjectAs<kestrum::PdCcWeightChoice>(weight.control);
    ASSERT_NE(choice, nullptr);
    // The choice and its label both arrive hidden, so whoever takes them has to show them.
    EXPECT_FALSE(choice->IsShown());
    EXPECT_EQ(choice->GetMaxSize().GetWidth(), 200);
    EXPECT_EQ(choice->GetCount(), values::MediaWeightAuto::kCount);
    ASSERT_NE(weight.label, nullptr);
    EXPECT_FALSE(weight.label->IsShown());
    EXPECT_EQ(weight.label->GetLabel(), app->GetText(settings::text::L10N_LBL_MEDIAWEIGHT));

    const kestrum::FeatureControls punched = paper->CreateFeatureControls(63, frame, nullptr);
    ASSERT_NE(punched.control, nullptr);
    EXPECT_EQ(punched.label, punched.control) << "the check box is its own label";
    EXPECT_EQ(punched.proportion, 1);
    EXPECT_EQ(punched.flags, 192);
    EXPECT_EQ(punched.border, 4);

    const std::size_t sent = Sent();
    auto& box = *kestrum::ObjectAs<kestrum::PdCcCheckBox>(punched.control);
    box.SetValue(true);
    // wxCheckBox raises no event for a value set from code, so the click is built by hand. It
    // carries the sender and the new state 1, as a real click would.
    wxCommandEvent click(wxEVT_CHECKBOX, box.GetId());
    click.SetEventObject(&box);
    click.SetInt(1);
    box.ProcessWindowEvent(click);
    EXPECT_EQ(settings::Get<field::MediaPrepunchedAuto>(Live()), 1);
    // The box changes the record and sends its message although it sits in a foreign frame. Its
    // binding to the field does not depend on being on the Paper page.
    EXPECT_EQ(Sent(), sent + 1);
    frame->Destroy();
}

TEST_F(PaperPage, TheRowsFollowThePaperSourcesAndTheListFitsUpToSixOfThem) {
    const struct {
        std::uint8_t paperSources;
        std::vector<std::int64_t> trays;
    } cases[] = {
        {0, {0, 1, 2}},
        {6, {0, 1, 2, 3, 4, 5, 12}},
        {5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {1, {0, 1, 2, 3, 4, 5}},
    };
    InstallUnits({{InstalledUnit::PaperSources, 0}});
    ASSERT_NE(ShowPaper(), nullptr);
    for (const auto& c : cases) {
        // Setting the unit alone leaves the rows as they are; the update call with kShown is what
        // rebuilds them. All cases run on one page, so the list has to grow and shrink again.
        Engine().Installed().Set(InstalledUnit::PaperSources, c.paperSources);
        paper->OnInstalledOptionsUpdate(kestrum::change_flags::kShown);
        EXPECT_EQ(RowTrays(), c.trays) << "paper sources " << int(c.paperSources);
        const int rows = static_cast<int>(c.trays.size());
        // The expected height comes from TrayListHeight with the list's real row and header
        // heights, so this checks that the page applies that function. Its own numbers are tested
        // with fixed sizes in the tray row tests. With paper sources 6 there are seven rows, and
        // the height is that of six.
        const int height = kestrum::TrayListHeight(List().GetRowHeight(0), List().GetHeaderHeight(), rows);
        EXPECT_EQ(List().GetMinSize().GetHeight(), height) << rows << " rows";
    }
}

TEST_F(PaperPage, OnlyAShownOrHiddenChangeOfTheUnitsRebuildsTheRows) {
    InstallUnits({{InstalledUnit::PaperSources, 6}});
    ASSERT_NE(ShowPaper(), nullptr);
    const std::vector<std::int64_t> seven = RowTrays();
    ASSERT_EQ(seven.size(), 7u);
    Engine().Installed().Set(InstalledUnit::PaperSources, 0);
    // The unit already says 0 here, which would give three rows, yet the list keeps its seven. A
    // mere value change must not rebuild it; the rows lag behind the unit until a shown or hidden
    // change arrives.
    paper->OnInstalledOptionsUpdate(kestrum::change_flags::kValueChanged);
    EXPECT_EQ(RowTrays(), seven);
    paper->OnInstalledOptionsUpdate(kestrum::change_flags::kHidden);
    EXPECT_EQ(RowTrays(), (std::vector<std::int64_t>{0, 1, 2}));
}

TEST_F(PaperPage, SortingByAMediaColumnKeepsAutoFirstAndOrdersByTheStoredIndex) {
    InstallUnits({{InstalledUnit::PaperSources, 0}});
    Engine().UserSet<field::MediaTypeTray1>(values::MediaTypeAuto::kBond);
    Engine().UserSet<field::MediaTypeTray2>(values::MediaTypeAuto::kCoated);
    Engine().UserSet<field::MediaTypeAuto>(values::MediaTypeAuto::kRough);
    // Reading two of the types back makes sure the engine kept them. Had one been replaced on the
    // way, the orders below would prove nothing.
    ASSERT_EQ(settings::Get<field::MediaTypeTray1>(Live()), values::MediaTypeAuto::kBond);
    ASSERT_EQ(settings::Get<field::MediaTypeAuto>(Live()), values::MediaTypeAuto::kRough);
    ASSERT_NE(ShowPaper(), nullptr);
    // The second argument asks for descending order, so false is ascending. Tray 2 with kCoated
    // comes before tray 1 with kBond, which shows that the stored index decides and not the
    // alphabet. Auto stays first whatever its type is.
    List().SortByColumn(Column(TrayColumn::Type), false, nullptr);
    EXPECT_EQ(RowTrays(), (std::vector<std::int64_t>{0, 2, 1}));
    List().SortByColumn(Column(TrayColumn::Type), true, nullptr);
    EXPECT_EQ(RowTrays(), (std::vector<std::int64_t>{0, 1, 2}));
    // Descending by tray would put Auto, tray 0, last. The rule that keeps it first turns 2, 1, 0
    // into 0, 2, 1.
    List().SortByColumn(Column(TrayColumn::Tray), true, nullptr);
    EXPECT_EQ(RowTrays(), (std::vector<std::int64_t>{0, 2, 1}));
    paper->RebuildTrayList();
    EXPECT_EQ(RowTrays(), (std::vector<std::int64_t>{0, 2, 1})) << "a rebuild sorts again";
}

TEST_F(PaperPage, TheCellsShowTheRecordsMediaAndTheWeightWithoutItsUnit) {
    InstallUnits({{InstalledUnit::PaperSources, 0}});
    Engine().UserSet<field::MediaTypeTray2>(values::MediaTypeAuto::kCoated);
    Engine().UserSet<field::MediaWeightTray2>(values::MediaWeightAuto::kNormal);
    Engine().UserSet<field::MediaPrepunchedTray2>(1);
    ASSERT_NE(ShowPaper(), nullptr);
    EXPECT_EQ(Cell(0, TrayColumn::Tray), app->GetText(settings::text::L10N_PAPER_LBL_AUTO));
    EXPECT_EQ(Cell(2, TrayColumn::Tray), app->GetText(settings::text::L10N_PAPER_LBL_TRAY2));
    EXPECT_EQ(Cell(2, TrayColumn::Type), app->GetText(settings::text::L10N_OPT_MEDIATYPE_COATED));
    const wxString weight = Cell(2, TrayColumn::Weight);
    // An empty cell would also pass the check for the missing unit, so the text has to be there
    // first.
    EXPECT_FALSE(weight.empty());
    EXPECT_FALSE(weight.EndsWith(app->GetText(settings::text::L10N_OPT_WEIGHTUNIT_GM2))) << weight;
    EXPECT_TRUE(List().IsCellChecked(RowOf(2), Column(TrayColumn::Prepunched)));
    EXPECT_FALSE(List().IsCellChecked(RowOf(1), Column(TrayColumn::Prepunched)));
    EXPECT_TRUE(Cell(1, TrayColumn::PaperSize).empty()) << "nothing reported yet";
    EXPECT_TRUE(Cell(1, TrayColumn::PaperName).empty());
}

TEST_F(PaperPage, AChoiceEditOfATrayCellIsBoundToItsFieldAndCommitsTwice) {
    InstallUnits({{InstalledUnit::PaperSources, 2}});
    ASSERT_NE(ShowPaper(), nullptr);
    kestrum::PdCcChoice* editor = OpenChoice(3, TrayColumn::Type);
    ASSERT_NE(editor, nullptr);
    ASSERT_LE(editor->GetCount(), values::MediaTypeAuto::kCount) << "the types the rules do not hide";
    for (unsigned item = 0; item < editor->GetCount(); ++item)
        EXPECT_LT(editor->GetItemKey(static_cast<int>(item)), values::MediaTypeAuto::kCount);
    // The rules may hide types from the choice, so the item clicked below must be known to exist.
    ASSERT_GE(editor->FindItemByKey(values::MediaTypeAuto::kCoated), 0);
    EXPECT_EQ(editor->GetItemKey(editor->GetSelection()), settings::Get<field::MediaTypeTray3>(Live()));
    // The editor stands in a cell and has no label window, unlike a feature control made for a
    // page.
    EXPECT_EQ(editor->GetLabelWindow(), nullptr);
    const std::size_t history = HistorySize();
    const std::size_t sent = Sent();
    // The click takes two paths to the same field: the editor's binding stores the key first, then
    // the list applies the committed cell. That gives two messages but one history entry, as the
    // second write follows the first on the same field.
    ClickItem(*editor, values::MediaTypeAuto::kCoated);
    EXPECT_EQ(settings::Get<field::MediaTypeTray3>(Live()), values::MediaTypeAuto::kCoated);
    EXPECT_EQ(Sent(), sent + 2) << "the editor's own binding and the list's apply each commit";
    EXPECT_EQ(HistorySize(), history + 1) << "two changes of one field in a row keep one history entry";
    // A history snapshot is identified by the address of its field in the record, so this shows
    // that the entry belongs to tray 3.
    EXPECT_EQ(Engine().History().Snapshots().back().field, Engine().FieldAddress<field::MediaTypeTray3>());
    EXPECT_EQ(Cell(3, TrayColumn::Type), app->GetText(settings::text::L10N_OPT_MEDIATYPE_COATED));
}

TEST_F(PaperPage, TheWeightEditorIsAWeightChoiceAndTheAutoRowCommitsItsOwnField) {
    InstallUnits({{InstalledUnit::PaperSources, 0}});
    ASSERT_NE(ShowPaper(), nullptr);
    kestrum::PdCcChoice* editor = OpenChoice(0, TrayColumn::Weight);
    ASSERT_NE(kestrum::ObjectAs<kestrum::PdCcWeightChoice>(editor), nullptr);
    ClickItem(*editor, values::MediaWeightAuto::kThick);
    EXPECT_EQ(settings::Get<field::MediaWeightAuto>(Live()), values::MediaWeightAuto::kThick);
    // Row 0 writes the automatic field. Tray 1 must still hold kNoSet, which would fail if the row
    // were taken for the wrong tray.
    EXPECT_EQ(settings::Get<field::MediaWeightTray1>(Live()), values::MediaWeightAuto::kNoSet);
}

TEST_F(PaperPage, TickingAPrepunchedCellSetsThatTraysField) {
    InstallUnits({{InstalledUnit::PaperSources, 2}});
    ASSERT_NE(ShowPaper(), nullptr);
    // Tray 0 stands for the automatic field and tray 3 for its own. A tick sends one message, not
    // the two of a choice edit, because no bound editor is involved.
    for (const std::int64_t tray : {0, 3}) {
        const std::size_t sent = Sent();
        List().ToggleCheckCell(RowOf(tray), Column(TrayColumn::Prepunched));
        EXPECT_EQ(Sent(), sent + 1) << tray;
        EXPECT_TRUE(List().IsCellChecked(RowOf(tray), Column(TrayColumn::Prepunched))) << tray;
    }
    EXPECT_EQ(settings::Get<field::MediaPrepunchedAuto>(Live()), 1);
    EXPECT_EQ(settings::Get<field::MediaPrepunchedTray3>(Live()), 1);
    EXPECT_EQ(settings::Get<field::MediaPrepunchedTray2>(Live()), 0);
}

TEST_F(PaperPage, AStoredPaperNameOutsideAnUnknownCatalogueIsKept) {
    Engine().UserSet<field::InputSlotPaperName>("Heavy Gloss");
    // The name is stored before the dialog is opened again, so the new dialog starts from a record
    // that already holds it. Both counts are taken after that and before the page is shown, so
    // they catch a write made by showing it.
    ReopenMainDialog();
    const std::size_t sent = Sent();
    const std::size_t history = HistorySize();
    ASSERT_NE(ShowPaper(), nullptr);
    EXPECT_STREQ(settings::GetText<field::InputSlotPaperName>(Live()).data(), "Heavy Gloss");
    kestrum::PdCcChoice& names = Choice("PAPER_CH_INPUTSLOTPAPERNAME");
    // The choice has to offer the stored name as an item and select it. Falling back to another
    // item could replace the name in the record.
    EXPECT_EQ(names.GetItemValueNameNarrow(names.GetSelection()), "Heavy Gloss");
    EXPECT_EQ(Sent(), sent) << "showing the page changes nothing";
    EXPECT_EQ(HistorySize(), history);
}

TEST_F(PaperPage, TheInputTrayChoiceIsBoundToItsField) {
    // With paper sources 8 the tray rules give every row from 0 to 12, so tray 2 is among the
    // trays of the device.
    InstallUnits({{InstalledUnit::PaperSources, 8}});
    ASSERT_NE(ShowPaper(), nullptr);
    const std::size_t history = HistorySize();
    Pick("PAPER_CH_INPUTSLOT", values::InputSlot::kTray2);
    EXPECT_EQ(settings::Get<field::InputSlot>(Live()), values::InputSlot::kTray2);
    EXPECT_EQ(HistorySize(), history + 1);
}

TEST_F(PaperPage, PickingThePaperNamesFixedItemIsOneUserChange) {
    Engine().UserSet<field::InputSlotPaperName>("Heavy Gloss");
    ASSERT_NE(ShowPaper(), nullptr);
    kestrum::PdCcChoice& names = Choice("PAPER_CH_INPUTSLOTPAPERNAME");
    const std::string fixedItem = names.GetItemValueNameNarrow(0);
    // If the fixed item equalled the stored name, picking it would change nothing and the checks
    // below would prove nothing.
    ASSERT_NE(fixedItem, "Heavy Gloss");
    const std::size_t sent = Sent();
    names.SetSelectionNotify(0, true);
    EXPECT_EQ(std::string(settings::GetText<field::InputSlotPaperName>(Live())), fixedItem);
    EXPECT_EQ(Sent(), sent + 1);
}

TEST_F(PaperPage, ShowsTheTrayListAndThePaperLists) {
    InstallUnits({{InstalledUnit::PaperSources, 6}});
    // Paper sources 6 gives seven rows, one more than the list is tall enough for, so the picture
    // has a list with a row out of sight. Only the helper's success is checked, not what the
    // picture shows.
    EXPECT_TRUE(SavePageScreenshot("PaperPanel", wxSize(760, 520), "paper_panel.png"));
}

}  // namespace

namespace {

// Builds on the running application and not on the page fixture, because the main dialog has to be
// created read-only, with 1 as the second argument of CreateMainDialog.
class ReadOnlyPaperPage : public testing_support::RunningApp {};

TEST_F(ReadOnlyPaperPage, TheGatherButtonIsDisabledFromCreationAndShowingWritesNothing) {
    testing_support::AddTestPrinter(u"Office");
    // The host has to exist before the dialog is created, since the dialog is placed in the host's
    // page.
    host.emplace();
    kestrum::PrinterDriverApp& app = Start();
    app.SetPrinterAndSettings(nullptr, nullptr, u"Office");
    ASSERT_TRUE(app.CreateMainDialog(host->Page(), 1));
    auto* dialog = kestrum::ObjectAs<kestrum::MainDialog>(app.MainDialog());
    ASSERT_NE(dialog, nullptr);
    kestrum::PageEntry* row = dialog->FindPageEntry("PaperPanel");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(dialog->SelectPage(*row));
    // The page is taken from its entry only after SelectPage, so the checks below see it as it is
    // once shown.
    auto* paper = kestrum::ObjectAs<kestrum::PaperPanel>(row->page);
    ASSERT_NE(paper, nullptr);
    ASSERT_NE(paper->GatherButton(), nullptr);
    EXPECT_FALSE(paper->GatherButton()->IsEnabled());
    // The host records the pages reported as changed. None may appear, so neither creating nor
    // showing the page counts as a change.
    EXPECT_TRUE(host->ChangedPages().empty());
}

}  // namespace
