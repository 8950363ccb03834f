// The finishing page as the main dialog creates it from its page table:
// what it lists, what it binds and creates, and how its fold group and
// page button follow the fold page's fields.
#include "ui/pages/finishing/finishing_panel.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <algorithm>
#include <vector>

#include "settings/record/text_rows.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/page_fixture.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/resource_images.h"
#include "ui/pages/finishing/finishing_page_parts.h"
#include "ui/pages/framework/option_bindings.h"

namespace {

namespace field = settings::field;
namespace flags = kestrum::change_flags;
using kestrum::FeatureIdOf;

class FinishingPage : public testing_support::PageFixture {
protected:
    // A folder, a stacker, a stapler and an external finisher: every field
    // of the page is there, the fold page's own ones are not.
    void SetUp() override {
        PageFixture::SetUp();
        InstallUnits({{settings::InstalledUnit::MultiFolder, 1},
                      {settings::InstalledUnit::Stacker, 1},
                      {settings::InstalledUnit::Stapler, 1},
                      {settings::InstalledUnit::ThirdPartyFinisher, 1}});
    }
    kestrum::PageEntry& Row() { return *dialog->FindPageEntry("FinishingPanel"); }
    kestrum::FinishingPanel& Page() { return *kestrum::ObjectAs<kestrum::FinishingPanel>(Row().page); }
    // The page, shown for the first time: its controls are bound.
    kestrum::FinishingPanel& ShowPage() {
        EXPECT_TRUE(dialog->SelectPage(Row()));
        return Page();
    }
    std::vector<int> Listed(unsigned listFlags) {
        kestrum::FeatureList features;
        Page().ListFeatures(features, listFlags);
        std::vector<int> ids;
        for (const kestrum::FeatureEntry& feature : features) {
            EXPECT_EQ(feature.panel, "FinishingPanel");
            ids.push_back(feature.featureId);
        }
        return ids;
    }
    template <class Window>
    Window* Find(const char* name) {
        return kestrum::FindPageWindow<Window>(Page(), name);
    }
    kestrum::ChangeEngine& Engine() { return app->Changes(); }
    std::size_t Sent() const { return host->ChangedPages().size(); }
    // Whether the page button shows the picture as its normal state.
    bool ButtonShows(const wchar_t* imageName) {
        const wxImage shown = Row().button->GetUnscaledBitmap(kestrum::DwCcBitmapButton::kNormal).ConvertToImage();
        const wxImage expected = kestrum::LoadResourceImage(imageName);
        return shown.IsOk() && expected.IsOk() && shown.GetSize() == expected.GetSize() &&
               std::equal(shown.GetData(), shown.GetData() + 3 * shown.GetWidth() * shown.GetHeight(),
                          expected.GetData());
    }

    static constexpr int kOffsetCopiesCount = FeatureIdOf<field::OffsetCopiesCount>();
    static constexpr int kOffsetPagesCount = FeatureIdOf<field::OffsetPagesCount>();
};

const std::vector<int> kAllFeatures = {12, 27, 36, 37, 28, 29, 30, 31, 44, 45, 46,
                                       47, 26, 35, 33, 34, 38, 39, 40, 41, 42, 43};

std::vector<int> Without(std::vector<int> ids, std::initializer_list<int> left) {
    std::erase_if(ids, [&left](int id) { return std::find(left.begin(), left.end(), id) != left.end(); });
    return ids;
}

// Flag 2 lists every feature; flag 1 leaves out the counts, and the four
// fold features while the fold page shows fields of its own.
TEST_F(FinishingPage, ListsItsFeaturesByFlagAndFoldGroupState) {
    const std::vector<int> offered = Without(kAllFeatures, {39, 41});
    const std::vector<int> offeredWithoutFold = Without(offered, {44, 45, 46, 47});
    const struct {
        unsigned flags;
        int foldGroupFlags;  // the fold page's latest group notification
        std::vector<int> ids;
    } cases[] = {
        {2, flags::kHidden, kAllFeatures},
        {1, flags::kHidden, offered},
        {3, flags::kHidden, kAllFeatures},
        {4, flags::kHidden, {}},
        {0, flags::kHidden, {}},
        {1, flags::kShown, offeredWithoutFold},
        {1, flags::kSomeValuesShown, offeredWithoutFold},
        {2, flags::kShown, kAllFeatures},
        {1, flags::kHidden, offered},
    };
    for (const auto& c : cases) {
        Page().OnFoldPageGroupState(c.foldGroupFlags);
        EXPECT_EQ(Listed(c.flags), c.ids) << "flags " << c.flags << ", fold group " << c.foldGroupFlags;
    }
    EXPECT_EQ(Listed(1).size(), 20u);
    Page().OnFoldPageGroupState(flags::kShown);
    EXPECT_EQ(Listed(1).size(), 16u);
}

// With flag 4 a feature whose field is hidden as a whole is left out; one
// with only some values hidden stays.
TEST_F(FinishingPage, WithFlag4LeavesOutFieldsHiddenAsAWhole) {
    const std::vector<int> available = Listed(1 | 4);
    for (int id : {26, 42, 43}) ASSERT_NE(std::find(available.begin(), available.end(), id), available.end()) << id;
    InstallUnits({{settings::InstalledUnit::Stacker, 0}, {settings::InstalledUnit::ThirdPartyFinisher, 0}});
    const kestrum::UiConstraints& constraints = Engine().Constraints();
    const void* outputBin = Engine().FieldAddress<field::OutputBin>();
    ASSERT_TRUE(constraints.IsFieldVisible(outputBin));
    ASSERT_FALSE(constraints.IsValueVisible(outputBin, settings::values::OutputBin::kStackerAuto));
    ASSERT_FALSE(constraints.IsFieldVisible(Engine().FieldAddress<field::Pile>()));
    EXPECT_EQ(Listed(1 | 4), Without(available, {42, 43}));
    EXPECT_EQ(Listed(1), Without(kAllFeatures, {39, 41}));
}

// A notification holding "shown" for the fold page's fields hides the fold
// group and switches the button to the finishing pictures; one without
// shown states switches back; a value change alone changes nothing.
TEST_F(FinishingPage, TheFoldPagesFieldsSwitchTheFoldGroupAndTheButton) {
    auto* folding = Find<wxPanel>("FINISHING_PNL_FOLDING");
    ASSERT_NE(folding, nullptr);
    ASSERT_TRUE(ButtonShows(L"TOOLBAR_IMG_FOLDFINISHING"));
    const struct {
        int notification;
        bool foldShown;
        const wchar_t* image;
    } steps[] = {
        {flags::kShown | flags::kValueChanged, false, L"TOOLBAR_IMG_FINISHING"},
        {flags::kValueChanged, false, L"TOOLBAR_IMG_FINISHING"},
        {flags::kHidden, true, L"TOOLBAR_IMG_FOLDFINISHING"},
        {flags::kSomeValuesShown, false, L"TOOLBAR_IMG_FINISHING"},
        {flags::kDisabled, true, L"TOOLBAR_IMG_FOLDFINISHING"},
    };
    for (const auto& step : steps) {
        Page().OnFoldPageGroupState(step.notification);
        EXPECT_EQ(folding->IsShown(), step.foldShown) << step.notification;
        EXPECT_EQ(Page().FoldHiddenHere(), !step.foldShown) << step.notification;
        EXPECT_TRUE(ButtonShows(step.image)) << step.notification;
        EXPECT_EQ(Page().ToolbarImageMode(), step.foldShown ? 0 : 1) << step.notification;
    }
}

// The page button is hidden while the page's fields are all hidden, and a
// value change alone leaves it as it is.
TEST_F(FinishingPage, ThePageButtonFollowsThePagesFields) {
    const struct {
        int notification;
        bool shown;
    } steps[] = {
        {flags::kHidden, false},
        {flags::kValueChanged, false},
        {flags::kHidden | flags::kShown, true},
        {flags::kHidden | flags::kValueChanged, false},
        {flags::kHidden | flags::kSomeValuesShown, true},
        {flags::kHidden, false},
        {flags::kEnabled, true},
    };
    for (const auto& step : steps) {
        Page().UpdatePageButtonVisibility(step.notification);
        EXPECT_EQ(Row().button->IsShown(), step.shown) << step.notification;
    }
}

// A switch while the page is shown keeps the button's selected look and
// leaves the new pictures for when the page is left.
TEST_F(FinishingPage, ASwitchWhileThePageIsShownOutlastsLeavingIt) {
    kestrum::PageEntry& other = *dialog->FindPageEntry("LayoutPanel");
    ASSERT_TRUE(dialog->SelectPage(other));
    ShowPage();
    ASSERT_TRUE(Row().button->IsSelectedLookApplied());
    ASSERT_EQ(Page().ToolbarImageMode(), kestrum::FinishingPanel::kFoldFinishingImages);
    Page().OnFoldPageGroupState(flags::kShown);
    EXPECT_TRUE(Row().button->IsSelectedLookApplied());
    EXPECT_TRUE(ButtonShows(L"TOOLBAR_IMG_FINISHING_SELECT"));
    ASSERT_TRUE(dialog->SelectPage(other));
    EXPECT_TRUE(ButtonShows(L"TOOLBAR_IMG_FINISHING"));
}

// The mode already set is not set again unless forced.
TEST_F(FinishingPage, TheSameImageModeTwiceSetsThePicturesOnce) {
    Page().SetToolbarImages(kestrum::FinishingPanel::kFinishingImages, false);
    ASSERT_TRUE(ButtonShows(L"TOOLBAR_IMG_FINISHING"));
    Row().button->SetBitmap(wxBitmap(8, 8), kestrum::DwCcBitmapButton::kNormal);
    Page().SetToolbarImages(kestrum::FinishingPanel::kFinishingImages, false);
    EXPECT_FALSE(ButtonShows(L"TOOLBAR_IMG_FINISHING"));
    Page().SetToolbarImages(kestrum::FinishingPanel::kFinishingImages, true);
    EXPECT_TRUE(ButtonShows(L"TOOLBAR_IMG_FINISHING"));
}

// Every feature's control is bound; the stitch check box and the external
// finisher mode start hidden; a stored count of 0 shows 1 and stays 0.
TEST_F(FinishingPage, BindsItsControlsAndHidesTheExtraOnes) {
    settings::Set<field::DivideOutputPages>(Engine().Live(), 0);
    ASSERT_TRUE(Engine().Constraints().IsFieldVisible(Engine().FieldAddress<field::ThirdPartyFinisherMode>()));
    Page().CreateControls();
    for (const char* name : {"FINISHING_CH_BINDING",
                             "FINISHING_CH_STAPLE",
                             "FINISHING_CHK_DIVIDEOUTPUT",
                             "FINISHING_SPIN_DIVIDEOUTPUTPAGES",
                             "FINISHING_CH_PUNCH",
                             "FINISHING_CHK_RINGBINDING",
                             "FINISHING_PNL_PRINTEDSIDEFIRST",
                             "FINISHING_PNL_PRINTEDSIDELAST",
                             "FINISHING_CH_FOLD",
                             "FINISHING_PNL_FOLDDIRECTION",
                             "FINISHING_CH_STITCH",
                             "FINISHING_CHK_TRIM",
                             "FINISHING_CH_OUTPUTBIN",
                             "FINISHING_PNL_COLLATE",
                             "FINISHING_CHK_FACEUP",
                             "FINISHING_CHK_NTO1",
                             "FINISHING_CHK_OFFSETCOPIES",
                             "FINISHING_SPIN_OFFSETCOPIESCOUNT",
                             "FINISHING_CHK_OFFSETPAGES",
                             "FINISHING_SPIN_OFFSETPAGESCOUNT",
                             "FINISHING_CHK_PILE",
                             "FINISHING_CHK_THIRDPARTYFINISHERMODE"}) {
        auto* binding = dynamic_cast<kestrum::PdCcOptionBinding*>(Page().FindWindow(name));
        ASSERT_NE(binding, nullptr) << name;
        EXPECT_TRUE(binding->ObserverGiven()) << name;
    }
    for (const char* radio : {"FINISHING_RB_PRINTEDSIDEFIRST_INSIDE", "FINISHING_RB_PRINTEDSIDEFIRST_OUTSIDE",
                              "FINISHING_RB_PRINTEDSIDELAST_INSIDE", "FINISHING_RB_PRINTEDSIDELAST_OUTSIDE"})
        EXPECT_NE(Find<kestrum::PdCcRadioButton>(radio), nullptr) << radio;
    EXPECT_FALSE(Find<wxCheckBox>("FINISHING_CHK_STITCH")->IsShown());
    EXPECT_FALSE(Find<kestrum::PdCcCheckBox>("FINISHING_CHK_THIRDPARTYFINISHERMODE")->IsShown());
    auto* pages = Find<kestrum::PdCcSpinCtrl>("FINISHING_SPIN_DIVIDEOUTPUTPAGES");
    EXPECT_EQ(pages->GetValue(), 1);
    EXPECT_EQ(pages->GetMin(), 1);
    EXPECT_EQ(pages->GetMax(), 9999);
    EXPECT_EQ(settings::Get<field::DivideOutputPages>(Engine().Live()), 0);
    EXPECT_EQ(Find<wxStaticText>("FINISHING_LBL_OUTPUTORDER")->GetLabel(),
              app->GetText(settings::text::L10N_FINISHING_LBL_OUTPUTORDER));
}

// Created in another page's window: hidden controls; the staple choice at
// most 200 wide with a hidden label that takes the feature's text; the
// offset check boxes with their count beside them.
TEST_F(FinishingPage, CreatedInAParentTheFeaturesAreHiddenSubstitutes) {
    auto* parent = new wxPanel(dialog);
    const kestrum::FeatureControls staple = Page().CreateFeatureControls(FeatureIdOf<field::Staple>(), parent, nullptr);
    ASSERT_NE(staple.control, nullptr);
    EXPECT_EQ(staple.control->GetParent(), parent);
    EXPECT_FALSE(staple.control->IsShown());
    EXPECT_EQ(staple.control->GetMaxSize(), wxSize(200, -1));
    ASSERT_NE(staple.label, nullptr);
    EXPECT_FALSE(staple.label->IsShown());
    EXPECT_EQ(staple.label->GetLabel(), app->GetText(settings::text::L10N_LBL_STAPLE));

    const struct {
        int featureId;
        const wxString unitText;
    } offsets[] = {
        {FeatureIdOf<field::OffsetCopies>(), app->GetText(settings::text::L10N_LBL_OFFSETCOPIESCOUNTUNIT)},
        {FeatureIdOf<field::OffsetPages>(), app->GetText(settings::text::L10N_LBL_OFFSETPAGESCOUNTUNIT)},
    };
    for (const auto& offset : offsets) {
        const kestrum::FeatureControls controls = Page().CreateFeatureControls(offset.featureId, parent, nullptr);
        ASSERT_NE(controls.control, nullptr) << offset.featureId;
        ASSERT_EQ(controls.extras.size(), 1u) << offset.featureId;
        const wxSizerItem* item = controls.extras.front().get();
        EXPECT_EQ(item->GetProportion(), 2);
        EXPECT_EQ(item->GetBorder(), 5);
        EXPECT_EQ(item->GetFlag(), wxALIGN_CENTER_VERTICAL);
        ASSERT_TRUE(item->IsSizer());
        wxSizerItemList& row = item->GetSizer()->GetChildren();
        ASSERT_EQ(row.size(), 2u);
        auto* spin = kestrum::ObjectAs<kestrum::PdCcSpinCtrl>(row.front()->GetWindow());
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->GetMin(), 1);
        EXPECT_EQ(spin->GetMax(), 9999);
        EXPECT_FALSE(spin->IsShown());
        EXPECT_EQ(row.back()->GetWindow()->GetLabel(), offset.unitText);
        EXPECT_EQ(row.back()->GetFlag(), wxALIGN_CENTER_VERTICAL | wxLEFT);
    }
    EXPECT_EQ(Page().CreateFeatureControls(FeatureIdOf<field::Gutter>(), parent, nullptr).control, nullptr);
}

// In the dialog one user pick is one change of its field and one message
// to the sheet.
TEST_F(FinishingPage, AUserPickIsOneChangeAndOneMessage) {
    ShowPage();
    auto* pile = Find<kestrum::PdCcCheckBox>("FINISHING_CHK_PILE");
    ASSERT_NE(pile, nullptr);
    const std::size_t sent = Sent();
    const bool tick = !pile->IsChecked();
    pile->SetValueNotify(tick, true);
    EXPECT_EQ(settings::Get<field::Pile>(Engine().Live()), tick ? 1 : 0);
    EXPECT_EQ(Sent(), sent + 1);
}

// The page in a frame of its own, as a picture to look at.
TEST_F(FinishingPage, DrawsItsControlsAndPreviews) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "finishing", wxDefaultPosition, wxSize(900, 760));
    auto* page = new kestrum::FinishingPanel();
    page->SetOwner(dialog);
    ASSERT_TRUE(wxXmlResource::Get()->LoadPanel(page, frame, "FinishingPanel"));
    page->CreateControls();
    frame->Show();
    page->SetSize(frame->GetClientSize());
    page->Layout();
    testing_support::Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "finishing_panel.png"));
    frame->Destroy();
}

}  // namespace
