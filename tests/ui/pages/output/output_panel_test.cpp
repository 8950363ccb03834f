// The output page as the main dialog creates it: the features it lists,
// the count that an offset check box brings into another page, its hidden
// button, and a user change made on the page.
#include "ui/pages/output/output_panel.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>

#include <vector>

#include "settings/localisation/option_text_rows.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"
#include "tests/ui/pages/settings_page_fixture.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/bound/bound_radio_panel.h"
#include "ui/pages/framework/main_dialog.h"
#include "ui/pages/framework/option_bindings.h"

namespace {

namespace field = settings::field;
namespace flags = kestrum::feature_flags;
using settings::InstalledUnit;
using Ids = std::vector<int>;

// The feature ids are written out as numbers so that the expected lists do not come from the code
// under test. They do not follow the page's order: collate, 35, is listed ahead of face up, 33.
constexpr int kOutputBin = 26;
constexpr int kCollate = 35;
constexpr int kFaceUp = 33;
constexpr int kNTo1 = 34;
constexpr int kOffsetCopies = 38;
constexpr int kOffsetCopiesCount = 39;
constexpr int kOffsetPages = 40;
constexpr int kOffsetPagesCount = 41;
constexpr int kPile = 42;

// The page is reached through its row in the main dialog, so the tests see it as the dialog built
// and connected it. Page() dereferences the row and the page unchecked and so needs both to exist.
class OutputPage : public testing_support::SettingsPageFixture {
protected:
    kestrum::OutputPanel& Page() { return *kestrum::ObjectAs<kestrum::OutputPanel>(Row("OutputPanel")->page); }

    Ids Listed(unsigned listFlags) { return ListedIds(Page(), listFlags); }

    // Only the given units installed.
    void InstallOnly(const std::vector<InstalledUnit>& units) {
        // The output units are cleared before the wanted ones are set, so a table row does not
        // inherit what the row before it installed. Units outside this list keep their state.
        for (InstalledUnit unit : {InstalledUnit::Stapler, InstalledUnit::MultiHolePunch, InstalledUnit::MultiFolder,
                                   InstalledUnit::Stacker, InstalledUnit::SaddleStitcher, InstalledUnit::Binder})
            Install(unit, 0);
        for (InstalledUnit unit : units) Install(unit, 1);
    }
};

TEST_F(OutputPage, TheFeaturesIdsAreTheirFieldsIndicesPlusTwo) {
    EXPECT_EQ(kestrum::FeatureIdOf<field::OutputBin>(), kOutputBin);
    EXPECT_EQ(kestrum::FeatureIdOf<field::Collate>(), kCollate);
    EXPECT_EQ(kestrum::FeatureIdOf<field::OffsetPagesCount>(), kOffsetPagesCount);
    EXPECT_EQ(kestrum::FeatureIdOf<field::Pile>(), kPile);
}

// Offered to the general page without the two counts; created by the page
// with them; without the units that carry them the hidden ones are left
// out on request.
TEST_F(OutputPage, ListsItsFeaturesInPageOrderAsTheFlagsAsk) {
    // Vectors compare element by element, so these lists check the order as well as the members.
    const Ids all{kOutputBin,         kCollate,     kFaceUp,           kNTo1, kOffsetCopies,
                  kOffsetCopiesCount, kOffsetPages, kOffsetPagesCount, kPile};
    const Ids offered{kOutputBin, kCollate, kFaceUp, kNTo1, kOffsetCopies, kOffsetPages, kPile};
    const struct {
        const char* what;
        std::vector<InstalledUnit> units;
        // The flags are bits. Offered and own controls together give the longer list, and neither
        // gives an empty one. The skip flag only takes hidden features away: a stapler loses the
        // pile, a binder the two offset boxes as well, and with no output unit the output bin goes
        // too.
        unsigned flags;
        Ids ids;
    } cases[] = {
        {"offered", {InstalledUnit::Stacker}, flags::kOffered, offered},
        {"own controls", {}, flags::kOwnControls, all},
        {"both", {}, flags::kOffered | flags::kOwnControls, all},
        {"neither", {InstalledUnit::Stacker}, 0, {}},
        {"offered and shown with a stacker", {InstalledUnit::Stacker}, flags::kOffered | flags::kSkipHidden, offered},
        {"offered and shown with a stapler",
         {InstalledUnit::Stapler},
         flags::kOffered | flags::kSkipHidden,
         {kOutputBin, kCollate, kFaceUp, kNTo1, kOffsetCopies, kOffsetPages}},
        {"offered and shown with a binder",
         {InstalledUnit::Binder},
         flags::kOffered | flags::kSkipHidden,
         {kOutputBin, kCollate, kFaceUp, kNTo1}},
        {"offered and shown without output units",
         {},
         flags::kOffered | flags::kSkipHidden,
         {kCollate, kFaceUp, kNTo1}},
    };
    for (const auto& c : cases) {
        // Must come before the listing, because the skip flag judges the features by the units
        // installed at that moment. The rows without that flag list everything even with no unit
        // installed.
        InstallOnly(c.units);
        EXPECT_EQ(Listed(c.flags), c.ids) << c.what;
    }
}

TEST_F(OutputPage, ItsButtonIsHiddenOnceTheDialogIsBuilt) {
    kestrum::PageEntry* row = Row("OutputPanel");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->button, nullptr);
    EXPECT_FALSE(row->button->IsShown());
    // The contrast shows that the hiding concerns this page's button and not the dialog's buttons
    // as a whole.
    EXPECT_TRUE(Row("AboutPanel")->button->IsShown());
}

// On another page an offset check box is followed, in the same row, by its
// count control and the count's unit.
TEST_F(OutputPage, CreatedInAParentAnOffsetCheckBoxBringsItsCount) {
    const struct {
        int featureId;
        int maximum;
        std::uint64_t unitRow;
    } cases[] = {
        {kOffsetCopies, 9999, settings::text::L10N_LBL_OFFSETCOPIESCOUNTUNIT},
        {kOffsetPages, 65535, settings::text::L10N_LBL_OFFSETPAGESCOUNTUNIT},
    };
    // The dialog, as parent, destroys this panel, and the panel destroys the controls created in
    // it, so nothing is deleted here.
    auto* other = new wxPanel(dialog);
    for (const auto& c : cases) {
        const kestrum::FeatureControls controls = Page().CreateFeatureControls(c.featureId, other, nullptr);
        auto* box = kestrum::ObjectAs<kestrum::PdCcCheckBox>(controls.control);
        ASSERT_NE(box, nullptr) << c.featureId;
        // A check box carries its own caption, so it serves as its own label and no separate text
        // is created.
        EXPECT_EQ(controls.label, box);
        const std::int64_t labelRow = settings::GetOptionTextRow(static_cast<kestrum::TextsApp*>(app), c.featureId);
        EXPECT_EQ(box->GetLabel(), app->GetText(static_cast<std::uint64_t>(labelRow))) << c.featureId;
        ASSERT_EQ(controls.extras.size(), 1u) << c.featureId;
        const wxSizerItem* item = controls.extras.front().get();
        // Must stop the test when it fails: GetSizer gives a null pointer for an item that holds
        // no sizer, and the row is used right after.
        ASSERT_TRUE(item->IsSizer());
        EXPECT_EQ(item->GetProportion(), 2);
        EXPECT_EQ(item->GetFlag(), wxALIGN_CENTER_VERTICAL);
        EXPECT_EQ(item->GetBorder(), 5);
        wxSizer* row = item->GetSizer();
        ASSERT_EQ(row->GetItemCount(), 2u);
        // The index is spelled as a size_t because a plain 0 could also be taken for a null window
        // or sizer pointer, which GetItem has overloads for.
        auto* count = kestrum::ObjectAs<kestrum::PdCcSpinCtrl>(row->GetItem(std::size_t{0})->GetWindow());
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->GetMin(), 1);
        EXPECT_EQ(count->GetMax(), c.maximum);
        // The count belongs to the foreign panel, so it is a new control and not the output page's
        // own one moved over.
        EXPECT_EQ(count->GetParent(), other);
        wxWindow* unit = row->GetItem(std::size_t{1})->GetWindow();
        EXPECT_EQ(count->GetTrailingWindow(), unit);
        EXPECT_EQ(unit->GetLabel(), app->GetText(c.unitRow));
    }
    for (const int plain : {kOutputBin, kFaceUp, kPile})
        EXPECT_TRUE(Page().CreateFeatureControls(plain, other, nullptr).extras.empty()) << plain;
    // Fold is not a feature of this page, and asking for it must give no control.
    EXPECT_EQ(Page().CreateFeatureControls(kestrum::FeatureIdOf<field::Fold>(), other, nullptr).control, nullptr);
}

// Each kind of control on the page: one change of its field, one change
// message to the sheet, and the changed record is what Apply hands over.
TEST_F(OutputPage, AUserChangeOnThePageChangesTheRecordOnceAndApplyWritesIt) {
    // With the stacker installed, the output bin and the offset settings changed below are not
    // hidden.
    InstallOnly({InstalledUnit::Stacker});
    kestrum::OutputPanel* page = ShowPage<kestrum::OutputPanel>("OutputPanel");
    ASSERT_NE(page, nullptr);
    auto* faceUp = Find<kestrum::PdCcCheckBox>(page, "OUTPUT_CHK_FACEUP");
    auto* group = Find<kestrum::PdCcRadioButton>(page, "OUTPUT_RB_COLLATE_GROUP");
    auto* bin = Find<kestrum::PdCcChoice>(page, "OUTPUT_CH_OUTPUTBIN");
    auto* copies = Find<kestrum::PdCcSpinCtrl>(page, "OUTPUT_SPIN_OFFSETCOPIESCOUNT");
    ASSERT_NE(faceUp, nullptr);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(bin, nullptr);
    ASSERT_NE(copies, nullptr);
    // Read before any change and kept as a value. The first step then flips the box whatever it
    // started as, and its check still compares with the old state afterwards.
    const bool faceUpWas = settings::Get<field::FaceUp>(Live()) == 1;
    // Each entry pairs an action with a test on a record passed in, so the same test can be put to
    // more than one copy of the record. The entries share one page and run against what the
    // earlier ones left.
    ExpectEachChangeOnceAndApplied({
        {"face up", [&] { faceUp->SetValueNotify(!faceUpWas, true); },
         [&](const settings::CoreData& record) { return settings::Get<field::FaceUp>(record) == (faceUpWas ? 0 : 1); }},
        {"group", [&] { group->SetValueNotify(true, true); },
         [](const settings::CoreData& record) { return settings::Get<field::Collate>(record) == 1; }},
        {"stacker 1 main tray", [&] { bin->SetSelectionNotify(bin->FindItemByKey(2), true); },
         [](const settings::CoreData& record) { return settings::Get<field::OutputBin>(record) == 2; }},
        {"copies", [&] { copies->SetValueNotify(12, true); },
         [](const settings::CoreData& record) { return settings::Get<field::OffsetCopiesCount>(record) == 12; }},
    });
    EXPECT_TRUE(group->GetValue());
    // Choosing one button of the collate pair has to release the other.
    EXPECT_FALSE(Find<kestrum::PdCcRadioButton>(page, "OUTPUT_RB_COLLATE_SORT")->GetValue());
}

// The captions the page sets itself, from their text rows.
TEST_F(OutputPage, ThePageSetsItsCaptionsFromTheTextTable) {
    kestrum::OutputPanel* page = ShowPage<kestrum::OutputPanel>("OutputPanel");
    ASSERT_NE(page, nullptr);
    namespace text = settings::text;
    const struct {
        const char* name;
        std::uint64_t row;
    } captions[] = {
        {"OUTPUT_LBL_OUTPUTORDER", text::L10N_OUTPUT_LBL_OUTPUTORDER},
        {"OUTPUT_GRP_OUTPUT", text::L10N_OUTPUT_GRP_OUTPUT},
        {"OUTPUT_GRP_PREVIEW", text::L10N_OUTPUT_GRP_PREVIEW},
        {"OUTPUT_LBL_PRVCOLLATE", text::L10N_OUTPUT_LBL_PRVCOLLATE},
        {"OUTPUT_LBL_OFFSETCOPIESCOUNTUNIT", text::L10N_LBL_OFFSETCOPIESCOUNTUNIT},
        {"OUTPUT_LBL_OFFSETPAGESCOUNTUNIT", text::L10N_LBL_OFFSETPAGESCOUNTUNIT},
        {"OUTPUT_CHK_PILE", text::L10N_LBL_PILE},
    };
    for (const auto& caption : captions) {
        // No class is asked for, because the names belong to windows of different kinds, among
        // them labels and a check box.
        wxWindow* window = kestrum::FindWindowByNameAndClass(page, caption.name, nullptr);
        ASSERT_NE(window, nullptr) << caption.name;
        // The expected caption is looked up like the page's own, so the check does not depend on
        // the language in use.
        EXPECT_EQ(window->GetLabel(), app->GetText(caption.row)) << caption.name;
    }
}

// A stored count of 0 is shown as 1 and stays 0 until the user edits it.
TEST_F(OutputPage, AStoredZeroCountIsShownAsOneAndKept) {
    // Written straight into the live record before the page is shown, so the page meets the 0 when
    // it first loads its controls.
    settings::Set<field::OffsetPagesCount>(app->Changes().Live(), 0);
    // Taken after the 0 is stored and before the page appears, so that any message sent by merely
    // showing the page would be noticed.
    const std::size_t sent = Sent();
    kestrum::OutputPanel* page = ShowPage<kestrum::OutputPanel>("OutputPanel");
    ASSERT_NE(page, nullptr);
    auto* sheets = Find<kestrum::PdCcSpinCtrl>(page, "OUTPUT_SPIN_OFFSETPAGESCOUNT");
    ASSERT_NE(sheets, nullptr);
    EXPECT_EQ(sheets->GetValue(), 1);
    EXPECT_EQ(sheets->GetMax(), 65535);
    // 0 lies below the control's minimum of 1, so the control cannot show it. The number on the
    // screen must not be written back, or opening the page would change the user's settings.
    EXPECT_EQ(settings::Get<field::OffsetPagesCount>(Live()), 0);
    EXPECT_EQ(Sent(), sent);
}

TEST_F(OutputPage, DrawsItsControlsAndTheCollatePicture) {
    EXPECT_TRUE(SavePagePicture<kestrum::OutputPanel>("OutputPanel", "output_panel.png", wxSize(720, 300)));
}

}  // namespace
