// The cover page as the main dialog creates it: the features it lists as
// the perfect-binding page takes the perfect-binding cover or leaves it,
// the inserter's sheet counts, a user change of each kind of control, the
// media a cover paper name stands for, the companions a tray brings to
// another page and the one media follow per paper-name choice.
#include "ui/pages/cover/cover_panel.h"

#include <gtest/gtest.h>
#include <wx/panel.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"
#include "tests/ui/pages/paper_catalogue_support.h"
#include "tests/ui/pages/settings_page_fixture.h"
#include "ui/app/config/app_config.h"
#include "ui/app/config/config_keys.h"
#include "ui/app/device/device_list_records.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/pages/framework/main_dialog.h"
#include "ui/pages/framework/option_bindings.h"

namespace {

namespace field = settings::field;
namespace flags = kestrum::feature_flags;
using settings::InstalledUnit;
using Ids = std::vector<int>;

const Ids kOfferedCover = {112, 113, 115, 117, 122, 124, 129};
const Ids kAllCover = {112, 113, 114, 115, 116, 117, 122, 123, 124, 129, 130};
const Ids kPerfectBindingCover = {131, 132, 133, 134, 135, 136};

Ids Joined(Ids first, const Ids& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

using testing_support::CataloguePaper;

struct Media {
    unsigned type, weight, color, prepunched;
    bool operator==(const Media&) const = default;
};

class CoverPage : public testing_support::SettingsPageFixture {
protected:
    kestrum::CoverPanel& Page() { return *kestrum::ObjectAs<kestrum::CoverPanel>(Row("CoverPanel")->page); }
    kestrum::CoverPanel* Shown() { return ShowPage<kestrum::CoverPanel>("CoverPanel"); }

    void InstallUnits(std::uint8_t binder, std::uint8_t trim, std::uint8_t creasing) {
        Install(InstalledUnit::Binder, binder);
        Install(InstalledUnit::TrimUnit, trim);
        Install(InstalledUnit::CreasingUnit, creasing);
    }

    void StoreCatalogue(const kestrum::PaperNames& catalogue) {
        Config(kestrum::PrinterConfigPath("Office"))
            .Write(kestrum::kLastPaperNamesKey, wxString::FromUTF8(kestrum::EncodePaperNames(catalogue)));
    }

public:
    Media FrontMedia() const {
        const settings::CoreData& live = Live();
        return {settings::Get<field::FrontCoverMediaType>(live), settings::Get<field::FrontCoverMediaWeight>(live),
                settings::Get<field::FrontCoverMediaColor>(live),
                settings::Get<field::FrontCoverMediaPrepunched>(live)};
    }
    Media BackMedia() const {
        const settings::CoreData& live = Live();
        return {settings::Get<field::BackCoverMediaType>(live), settings::Get<field::BackCoverMediaWeight>(live),
                settings::Get<field::BackCoverMediaColor>(live), settings::Get<field::BackCoverMediaPrepunched>(live)};
    }

protected:
    // The user picks the item of that text.
    static void PickName(kestrum::PdCcChoice& choice, const wxString& name) {
        const int item = choice.FindString(name);
        ASSERT_GE(item, 0) << name;
        choice.SetSelectionNotify(item, true);
    }

    bool PanelShown(kestrum::CoverPanel& page, const char* name) {
        wxWindow* panel = kestrum::FindWindowByNameAndClass(&page, name, nullptr);
        EXPECT_NE(panel, nullptr) << name;
        return panel != nullptr && panel->IsShown();
    }
};

TEST_F(CoverPage, TheFeaturesIdsAreTheirFieldsIndicesPlusTwo) {
    EXPECT_EQ(kestrum::FeatureIdOf<field::HeaderPage>(), 112);
    EXPECT_EQ(kestrum::FeatureIdOf<field::FrontCoverPaperName>(), 117);
    EXPECT_EQ(kestrum::FeatureIdOf<field::BackCoverTray>(), 122);
    EXPECT_EQ(kestrum::FeatureIdOf<field::PIBackSheets>(), 130);
}

// The slit and crease settings shown mean the perfect-binding page carries
// the cover: it is then neither offered nor shown here; without a binder
// there is no perfect-binding cover at all. The page's own controls always
// include it.
TEST_F(CoverPage, ListsThePerfectBindingCoverOnlyWhileThisPageCarriesIt) {
    const struct {
        const char* what;
        std::uint8_t binder, trim, creasing;
        bool elsewhere;
    } cases[] = {
        {"binder with trim unit", 1, 1, 0, true}, {"binder with creasing unit", 1, 0, 1, true},
        {"binder alone", 1, 0, 0, false},         {"no binder", 0, 0, 0, true},
        {"binder alone again", 1, 0, 0, false},   {"binder with both units", 1, 1, 1, true},
    };
    kestrum::CoverPanel* page = Shown();
    ASSERT_NE(page, nullptr);
    for (const auto& c : cases) {
        InstallUnits(c.binder, c.trim, c.creasing);
        EXPECT_EQ(page->PerfectBindingElsewhere(), c.elsewhere) << c.what;
        EXPECT_EQ(ListedIds(*page, flags::kOffered),
                  c.elsewhere ? kOfferedCover : Joined(kOfferedCover, kPerfectBindingCover))
            << c.what;
        EXPECT_EQ(ListedIds(*page, flags::kOwnControls), Joined(kAllCover, kPerfectBindingCover)) << c.what;
        EXPECT_EQ(PanelShown(*page, "COVER_PNL_PERFECTBINDING"), !c.elsewhere) << c.what;
        EXPECT_EQ(PanelShown(*page, "COVER_PNL_PERFECTBINDINGPREVIEW"), !c.elsewhere) << c.what;
    }
    EXPECT_EQ(ListedIds(*page, 0), Ids{});
}

// Whole sheets from 1 to 40; a stored count outside is shown as 1 and
// kept until the user changes it.
TEST_F(CoverPage, TheInsertersSheetCountsRunFrom1To40) {
    const struct {
        std::uint16_t stored;
        std::int32_t shown;
    } cases[] = {{0, 1}, {1, 1}, {17, 17}, {40, 40}, {41, 1}, {0xFFFF, 1}};
    for (const auto& c : cases) {
        settings::Set<field::PIFrontSheets>(app->Changes().Live(), c.stored);
        settings::Set<field::PIBackSheets>(app->Changes().Live(), c.stored);
        const std::size_t sent = Sent();
        wxPanel parent(dialog);
        for (int id : {113, 129}) {
            kestrum::FeatureControls controls = Page().CreateFeatureControls(id, &parent, nullptr);
            ASSERT_EQ(controls.extras.size(), 2u) << id;
            auto* spin = kestrum::ObjectAs<kestrum::PdCcSpinCtrl>(controls.extras.front()->GetWindow());
            ASSERT_NE(spin, nullptr) << id;
            EXPECT_EQ(spin->GetMin(), 1) << id;
            EXPECT_EQ(spin->GetMax(), 40) << id;
            EXPECT_EQ(spin->GetValue(), c.shown) << id << " stored " << c.stored;
        }
        EXPECT_EQ(settings::Get<field::PIFrontSheets>(Live()), c.stored);
        EXPECT_EQ(settings::Get<field::PIBackSheets>(Live()), c.stored);
        EXPECT_EQ(Sent(), sent);
    }
}

// Created for another page, an inserter tray brings its sheet count with
// the unit text, a cover tray its "Print" check box.
TEST_F(CoverPage, ATrayCreatedForAnotherPageBringsItsCompanion) {
    wxPanel parent(dialog);
    kestrum::FeatureControls inserter = Page().CreateFeatureControls(113, &parent, nullptr);
    ASSERT_NE(kestrum::ObjectAs<kestrum::PdCcChoice>(inserter.control), nullptr);
    ASSERT_EQ(inserter.extras.size(), 2u);
    EXPECT_NE(kestrum::ObjectAs<kestrum::PdCcSpinCtrl>(inserter.extras.front()->GetWindow()), nullptr);
    auto* unit = kestrum::ObjectAs<wxStaticText>(inserter.extras.back()->GetWindow());
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetLabel(), app->GetText(settings::text::L10N_LBL_PIFRONTSHEETSUNIT));
    EXPECT_EQ(unit->GetLabel(), "Sheets");

    for (int id : {115, 122}) {
        kestrum::FeatureControls tray = Page().CreateFeatureControls(id, &parent, nullptr);
        ASSERT_NE(kestrum::ObjectAs<kestrum::PdCcChoice>(tray.control), nullptr) << id;
        ASSERT_EQ(tray.extras.size(), 1u) << id;
        auto* printed = kestrum::ObjectAs<kestrum::PdCcCheckBox>(tray.extras.front()->GetWindow());
        ASSERT_NE(printed, nullptr) << id;
        EXPECT_EQ(printed->GetLabel(), "Print") << id;
    }

    EXPECT_TRUE(Page().CreateFeatureControls(112, &parent, nullptr).extras.empty());
    EXPECT_EQ(Page().CreateFeatureControls(140, &parent, nullptr).control, nullptr);
}

// Each kind of control on the page: one change of its field, one change
// message to the sheet, and the changed record is what Apply hands over.
TEST_F(CoverPage, AUserChangeOnThePageChangesTheRecordOnceAndApplyWritesIt) {
    Install(InstalledUnit::PostInserter, 1);
    kestrum::CoverPanel* page = Shown();
    ASSERT_NE(page, nullptr);
    auto* header = Find<kestrum::PdCcChoice>(page, "COVER_CH_HEADERPAGE");
    auto* inserter = Find<kestrum::PdCcChoice>(page, "COVER_CH_PIFRONTCOVERTRAY");
    auto* sheets = Find<kestrum::PdCcSpinCtrl>(page, "COVER_SPIN_PIBACKSHEETS");
    auto* printed = Find<kestrum::PdCcCheckBox>(page, "COVER_CHK_BACKCOVERPRINTED");
    auto* back = Find<kestrum::PdCcChoice>(page, "COVER_CH_BACKCOVERTRAY");
    ASSERT_NE(header, nullptr);
    ASSERT_NE(inserter, nullptr);
    ASSERT_NE(sheets, nullptr);
    ASSERT_NE(printed, nullptr);
    ASSERT_NE(back, nullptr);
    constexpr std::uint8_t kAuto = 1;
    constexpr std::uint8_t kPITray1 = 1;
    constexpr std::uint8_t kTray1 = 1;
    ExpectEachChangeOnceAndApplied({
        {"banner tray", [&] { header->SetSelectionNotify(header->FindItemByKey(kAuto), true); },
         [](const settings::CoreData& record) { return settings::Get<field::HeaderPage>(record) == kAuto; }},
        {"inserter tray", [&] { inserter->SetSelectionNotify(inserter->FindItemByKey(kPITray1), true); },
         [](const settings::CoreData& record) { return settings::Get<field::PIFrontCoverTray>(record) == kPITray1; }},
        {"back cover tray", [&] { back->SetSelectionNotify(back->FindItemByKey(kTray1), true); },
         [](const settings::CoreData& record) { return settings::Get<field::BackCoverTray>(record) == kTray1; }},
        {"back cover printed", [&] { printed->SetValueNotify(true, true); },
         [](const settings::CoreData& record) { return settings::Get<field::BackCoverPrinted>(record) == 1; }},
        {"back sheets", [&] { sheets->SetValueNotify(23, true); },
         [](const settings::CoreData& record) { return settings::Get<field::PIBackSheets>(record) == 23; }},
    });
}

// A cover's paper name sets its media in the same user action: the
// catalogue paper's values, or no media (the value counts of the media
// tables) for "No Setting", and for any part the catalogue gives outside
// its table. The name's change clears the media; the media a paper brings
// are a second change, and no media bring none.
TEST_F(CoverPage, ACoverPaperNameSetsItsCoversMedia) {
    StoreCatalogue({CataloguePaper("Bond", 1, 3, 2, 1), CataloguePaper("Wide", 266, 257, 263, 257),
                    CataloguePaper("Negative", -1, -246, 6, 0)});
    ReopenMainDialog();
    kestrum::CoverPanel* page = Shown();
    ASSERT_NE(page, nullptr);
    const wxString none = app->GetText(settings::text::L10N_OPT_FRONTCOVERPAPERNAME_NONE);
    const Media noMedia = {10, 11, 7, 2};
    const struct {
        const char* name;
        Media media;
        std::size_t notices;
    } cases[] = {
        {"Bond", {1, 3, 2, 1}, 2},
        {"Wide", noMedia, 1},
        {"Negative", {10, 11, 6, 0}, 2},
        {nullptr, noMedia, 1},
    };
    const struct {
        const char* choice;
        Media (CoverPage::*media)() const;
    } covers[] = {{"COVER_CH_FRONTCOVERPAPERNAME", &CoverPage::FrontMedia},
                  {"COVER_CH_BACKCOVERPAPERNAME", &CoverPage::BackMedia}};
    for (const auto& cover : covers) {
        auto* names = Find<kestrum::PdCcChoice>(page, cover.choice);
        ASSERT_NE(names, nullptr) << cover.choice;
        for (const auto& c : cases) {
            const std::size_t sent = Sent();
            PickName(*names, c.name != nullptr ? wxString(c.name) : none);
            EXPECT_EQ((this->*cover.media)(), c.media) << cover.choice << " " << (c.name ? c.name : "none");
            EXPECT_EQ(Sent(), sent + c.notices) << cover.choice << " " << (c.name ? c.name : "none");
        }
    }
    EXPECT_EQ(settings::GetText<field::FrontCoverPaperName>(Live()),
              settings::kFrontCoverPaperNameValues.entries[0].ppdOption);
}

// A load keeps the media it brings along with the cover paper names, also
// when the paper catalogue does not know them, and its names set nothing.
TEST_F(CoverPage, ALoadKeepsTheLoadedCoverMediaWhenTheCatalogueIsUnknown) {
    ASSERT_NE(Shown(), nullptr);
    settings::CoreData record = Live();
    const auto name = [&record](auto bytes) {
        std::fill(bytes.begin(), bytes.end(), 0);
        std::memcpy(bytes.data(), "Bond", 4);
    };
    name(settings::FieldBytes<field::FrontCoverPaperName>(record));
    name(settings::FieldBytes<field::BackCoverPaperName>(record));
    settings::Set<field::FrontCoverMediaType>(record, 1);
    settings::Set<field::FrontCoverMediaWeight>(record, 3);
    settings::Set<field::FrontCoverMediaColor>(record, 2);
    settings::Set<field::FrontCoverMediaPrepunched>(record, 1);
    settings::Set<field::BackCoverMediaType>(record, 4);
    settings::Set<field::BackCoverMediaWeight>(record, 5);
    settings::Set<field::BackCoverMediaColor>(record, 6);
    settings::Set<field::BackCoverMediaPrepunched>(record, 0);

    const settings::CoreData unnamed = Live();
    const std::size_t before = Sent();
    dialog->LoadSettings(false, &unnamed, nullptr);
    const std::size_t noticesOfALoad = Sent() - before;

    const std::size_t sent = Sent();
    dialog->LoadSettings(false, &record, nullptr);
    EXPECT_EQ(settings::GetText<field::FrontCoverPaperName>(Live()), "Bond");
    EXPECT_EQ((FrontMedia()), (Media{1, 3, 2, 1}));
    EXPECT_EQ((BackMedia()), (Media{4, 5, 6, 0}));
    EXPECT_EQ(Sent(), sent + noticesOfALoad) << "the names bring no change notices of their own";
}

// The general page builds its panels anew whenever its features change;
// the media follow of a paper-name choice ends with its choice, so that
// one pick sets the media once however often the choice was built.
TEST_F(CoverPage, APaperNameChoiceBuiltAgainFollowsItsPaperOnce) {
    StoreCatalogue({CataloguePaper("Bond", 1, 3, 2, 1)});
    ReopenMainDialog();
    const wxString none = app->GetText(settings::text::L10N_OPT_FRONTCOVERPAPERNAME_NONE);
    // What a pick sends with the choice built once, then again after
    // earlier builds went: the same, each build following its paper alone.
    std::vector<std::size_t> sends;
    for (int build = 0; build < 3; ++build) {
        SCOPED_TRACE(build);
        auto* parent = new wxPanel(dialog);
        kestrum::FeatureControls controls = Page().CreateFeatureControls(117, parent, nullptr);
        auto* names = kestrum::ObjectAs<kestrum::PdCcChoice>(controls.control);
        ASSERT_NE(names, nullptr);
        PickName(*names, none);
        const std::size_t sent = Sent();
        PickName(*names, "Bond");
        EXPECT_EQ((FrontMedia()), (Media{1, 3, 2, 1}));
        sends.push_back(Sent() - sent);
        parent->Destroy();
    }
    EXPECT_EQ(sends, std::vector<std::size_t>(3, sends.front()));
}

// The same cover paper name on the cover page and on the general page:
// a pick on either sends the name and the media it brings along, as many
// notices as a pick on the cover page alone, though both choices follow
// the name.
TEST_F(CoverPage, APaperNamePickSendsAsMuchOnTheGeneralPageAsOnTheCoverPage) {
    StoreCatalogue({CataloguePaper("Bond", 1, 3, 2, 1)});
    ReopenMainDialog();
    kestrum::CoverPanel* page = Shown();
    ASSERT_NE(page, nullptr);
    const wxString none = app->GetText(settings::text::L10N_OPT_FRONTCOVERPAPERNAME_NONE);
    auto* onCover = Find<kestrum::PdCcChoice>(page, "COVER_CH_FRONTCOVERPAPERNAME");
    ASSERT_NE(onCover, nullptr);
    auto* general = new wxPanel(dialog);
    kestrum::FeatureControls controls = Page().CreateFeatureControls(117, general, nullptr);
    auto* onGeneral = kestrum::ObjectAs<kestrum::PdCcChoice>(controls.control);
    ASSERT_NE(onGeneral, nullptr);
    for (kestrum::PdCcChoice* choice : {onCover, onGeneral}) {
        SCOPED_TRACE(choice == onCover ? "cover page" : "general page");
        PickName(*choice, none);
        const std::size_t sent = Sent();
        PickName(*choice, "Bond");
        EXPECT_EQ((FrontMedia()), (Media{1, 3, 2, 1}));
        EXPECT_EQ(Sent(), sent + 2) << "the name and its media";
    }
    general->Destroy();
}

// Every text the page shows comes from the text table.
TEST_F(CoverPage, ItsCaptionsAndLabelsComeFromTheTexts) {
    kestrum::CoverPanel* page = Shown();
    ASSERT_NE(page, nullptr);
    const struct {
        const char* window;
        std::int64_t row;
        const char* english;
    } cases[] = {
        {"COVER_GRP_COVER", settings::text::L10N_COVER_GRP_COVER, "Cover"},
        {"COVER_GRP_FRONTCOVER", settings::text::L10N_COVER_GRP_FRONTCOVER, "Front Cover"},
        {"COVER_GRP_BACKCOVER", settings::text::L10N_COVER_GRP_BACKCOVER, "Back Cover"},
        {"COVER_GRP_PERFECTBINDING", settings::text::L10N_COVER_GRP_PERFECTBINDING, "Perfect Binding"},
        {"COVER_GRP_PREVIEW", settings::text::L10N_COVER_GRP_PREVIEW, "Preview"},
        {"COVER_LBL_COVERPREVIEW", settings::text::L10N_COVER_LBL_COVERPREVIEW, "Cover"},
        {"COVER_LBL_PERFECTBINDINGPREVIEW", settings::text::L10N_COVER_LBL_PERFECTBINDINGPREVIEW, "Perfect Binding"},
        {"COVER_LBL_HEADERPAGE", settings::text::L10N_LBL_HEADERPAGE, "Banner Tray"},
        {"COVER_LBL_PIFRONTCOVERTRAY", settings::text::L10N_LBL_PIFRONTCOVERTRAY, "PI Front Cover Tray"},
        {"COVER_LBL_PIFRONTSHEETSUNIT", settings::text::L10N_LBL_PIFRONTSHEETSUNIT, "Sheets"},
        {"COVER_LBL_PIBACKSHEETSUNIT", settings::text::L10N_LBL_PIBACKSHEETSUNIT, "Sheets"},
        {"COVER_CHK_FRONTCOVERPRINTED", settings::text::L10N_LBL_FRONTCOVERPRINTED, "Print"},
        {"COVER_CHK_BACKCOVERPRINTED", settings::text::L10N_LBL_BACKCOVERPRINTED, "Print"},
    };
    for (const auto& c : cases) {
        wxWindow* window = kestrum::FindWindowByNameAndClass(page, c.window, nullptr);
        ASSERT_NE(window, nullptr) << c.window;
        EXPECT_EQ(window->GetLabel(), app->GetText(static_cast<std::uint64_t>(c.row))) << c.window;
        EXPECT_EQ(window->GetLabel(), c.english) << c.window;
    }
}

TEST_F(CoverPage, DrawsItsControlsAndBothPictures) {
    InstallUnits(1, 0, 0);
    EXPECT_TRUE(SavePagePicture<kestrum::CoverPanel>("CoverPanel", "cover_panel.png", wxSize(800, 620)));
}

}  // namespace
