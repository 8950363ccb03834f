// The perfect-binding page as the main dialog creates it: the features it
// lists, its button following the binder and the trim and creasing units,
// the paper-name choice with the catalogue's papers, the spine width's
// stand-in value and a user change made on the page.
#include "ui/pages/output/perfect_binding_panel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "settings/record/enum_values.h"
#include "settings/record/text_rows.h"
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
namespace values = settings::values;
namespace flags = kestrum::feature_flags;
namespace change = kestrum::change_flags;
using settings::InstalledUnit;
using Ids = std::vector<int>;

constexpr int kMode = 131;
constexpr int kCrease = 140;

Ids Range(int first, int last) {
    Ids ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

device::PaperNameEntry Paper(const char* name, std::int32_t type, std::int32_t weight, std::int32_t color,
                             std::int32_t prepunched) {
    device::PaperNameEntry entry;
    std::strncpy(entry.name, name, sizeof entry.name - 1);
    entry.type = type;
    entry.weight = weight;
    entry.color = color;
    entry.prepunched = prepunched;
    return entry;
}

class PerfectBindingPage : public testing_support::SettingsPageFixture {
protected:
    kestrum::PerfectBindingPanel& Page() {
        return *kestrum::ObjectAs<kestrum::PerfectBindingPanel>(Row("PerfectBindingPanel")->page);
    }
    bool ButtonShown() { return Row("PerfectBindingPanel")->button->IsShown(); }

    void InstallUnits(std::uint8_t binder, std::uint8_t trim, std::uint8_t creasing) {
        Install(InstalledUnit::Binder, binder);
        Install(InstalledUnit::TrimUnit, trim);
        Install(InstalledUnit::CreasingUnit, creasing);
    }

    Ids Listed(unsigned listFlags) { return ListedIds(Page(), listFlags); }

    // The catalogue as the application keeps it for the printer, read at
    // its first use.
    void StoreCatalogue(const kestrum::PaperNames& catalogue) {
        Config(kestrum::PrinterConfigPath("Office"))
            .Write(kestrum::kLastPaperNamesKey, wxString::FromUTF8(kestrum::EncodePaperNames(catalogue)));
    }

    kestrum::PdCcChoice* PaperNameChoice(wxWindow* page) {
        return Find<kestrum::PdCcChoice>(page, "PERFECTBINDING_CH_PERFECTBINDPAPERNAME");
    }
};

TEST_F(PerfectBindingPage, TheFeaturesIdsAreTheirFieldsIndicesPlusTwo) {
    EXPECT_EQ(kestrum::FeatureIdOf<field::PerfectBindMode>(), kMode);
    EXPECT_EQ(kestrum::FeatureIdOf<field::PerfectBindPaperName>(), 136);
    EXPECT_EQ(kestrum::FeatureIdOf<field::PerfectBindCrease>(), kCrease);
}

// All ten for either flag; without the units that carry them the hidden
// ones are left out on request.
TEST_F(PerfectBindingPage, ListsItsFeaturesInPageOrderAsTheFlagsAsk) {
    const struct {
        const char* what;
        std::uint8_t binder, trim, creasing;
        unsigned flags;
        Ids ids;
    } cases[] = {
        {"offered", 1, 1, 1, flags::kOffered, Range(kMode, kCrease)},
        {"own controls", 0, 0, 0, flags::kOwnControls, Range(kMode, kCrease)},
        {"neither flag", 1, 1, 1, 0, {}},
        {"shown with every unit", 1, 1, 1, flags::kOffered | flags::kSkipHidden, Range(kMode, kCrease)},
        {"shown without a binder", 0, 1, 1, flags::kOffered | flags::kSkipHidden, {}},
        {"shown with the binder alone", 1, 0, 0, flags::kOffered | flags::kSkipHidden, Range(kMode, 136)},
        {"shown with the trim unit", 1, 1, 0, flags::kOffered | flags::kSkipHidden, Range(kMode, 139)},
        {"shown with the creasing unit",
         1,
         0,
         1,
         flags::kOwnControls | flags::kSkipHidden,
         {131, 132, 133, 134, 135, 136, kCrease}},
    };
    for (const auto& c : cases) {
        InstallUnits(c.binder, c.trim, c.creasing);
        EXPECT_EQ(Listed(c.flags), c.ids) << c.what;
    }
}

// The button is there exactly while the slit or crease settings are: with
// the binder and a trim or creasing unit.
TEST_F(PerfectBindingPage, TheButtonIsShownWithTheBinderAndATrimOrCreasingUnit) {
    const struct {
        std::uint8_t binder, trim, creasing;
        bool shown;
    } cases[] = {
        {0, 0, 0, false}, {1, 0, 0, false}, {1, 1, 0, true},  {1, 0, 1, true},
        {1, 1, 1, true},  {0, 1, 1, false}, {0, 1, 0, false}, {0, 0, 1, false},
    };
    for (const auto& c : cases) {
        InstallUnits(c.binder, c.trim, c.creasing);
        EXPECT_EQ(ButtonShown(), c.shown) << int{c.binder} << int{c.trim} << int{c.creasing};
    }
}

// What a notification of the four fields means for the button.
TEST(PageButtonState, FollowsTheWholeGroupsStateAndIgnoresAValueChange) {
    const struct {
        int flags;
        std::optional<bool> shown;
    } cases[] = {
        {change::kValueChanged, std::nullopt},
        {change::kHidden, false},
        {change::kHidden | change::kValueChanged, false},
        {change::kHidden | change::kShown, true},
        {change::kHidden | change::kSomeValuesShown, true},
        {change::kShown, true},
        {change::kDisabled, true},
        {0, true},
    };
    for (const auto& c : cases) EXPECT_EQ(kestrum::PageButtonShownFor(c.flags), c.shown) << c.flags;
}

TEST_F(PerfectBindingPage, AValueChangeOfTheSlitLeavesTheButtonAsItIs) {
    InstallUnits(1, 0, 0);
    ASSERT_FALSE(ButtonShown());
    app->Changes().NotifyChanges(std::vector<const void*>{app->Changes().FieldAddress<field::PerfectBindSlit>()});
    EXPECT_FALSE(ButtonShown());
}

// The catalogue's papers follow "No Setting"; each carries its four-line
// description, which becomes the tooltip of the chosen paper, and the
// choice of a paper sets the field by name.
TEST_F(PerfectBindingPage, ThePaperNameChoiceOffersTheCataloguesPapersWithTheirDescriptions) {
    StoreCatalogue({Paper("Bond", 1, 0, 1, 0), Paper("Coated", 2, 4, 0, 1)});
    InstallUnits(1, 1, 1);
    ReopenMainDialog();
    kestrum::PerfectBindingPanel* page = ShowPage<kestrum::PerfectBindingPanel>("PerfectBindingPanel");
    ASSERT_NE(page, nullptr);
    kestrum::PdCcChoice* names = PaperNameChoice(page);
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->GetCount(), 3u);
    EXPECT_EQ(names->GetString(0), app->GetText(settings::text::L10N_OPT_PERFECTBINDPAPERNAME_NONE));
    EXPECT_EQ(names->GetString(1), "Bond");
    EXPECT_EQ(names->GetString(2), "Coated");
    EXPECT_EQ(names->GetSelection(), 0);
    const wxString bond = "Type: Plain Paper\nWeight: No Setting\nColor: White\nPre-Punched: Off";
    EXPECT_EQ(names->GetItemToolTip(1), bond);

    const std::size_t sent = Sent();
    names->SetSelectionNotify(1, true);
    EXPECT_EQ(settings::GetText<field::PerfectBindPaperName>(Live()), "Bond");
    EXPECT_EQ(Sent(), sent + 1);
    EXPECT_EQ(names->GetToolTipText(), bond);
    EXPECT_EQ(settings::GetText<field::PerfectBindPaperName>(Applied()), "Bond");

    // The record's form of no paper name is the fixed item's keyword.
    names->SetSelectionNotify(0, true);
    EXPECT_EQ(settings::GetText<field::PerfectBindPaperName>(Live()),
              settings::kPerfectBindPaperNameValues.entries[0].ppdOption);
    EXPECT_EQ(Sent(), sent + 2);
}

// Looking at the page changes nothing: a stored name the catalogue lacks
// stays selected as an item of its own.
TEST_F(PerfectBindingPage, AStoredNameTheCatalogueLacksIsKeptAndNothingIsSent) {
    StoreCatalogue({Paper("Bond", 1, 0, 1, 0)});
    InstallUnits(1, 1, 1);
    app->Changes().UserSet<field::PerfectBindPaperName>("Gone");
    ASSERT_EQ(settings::GetText<field::PerfectBindPaperName>(Live()), "Gone");
    ReopenMainDialog();
    const std::size_t sent = Sent();
    kestrum::PerfectBindingPanel* page = ShowPage<kestrum::PerfectBindingPanel>("PerfectBindingPanel");
    ASSERT_NE(page, nullptr);
    kestrum::PdCcChoice* names = PaperNameChoice(page);
    ASSERT_NE(names, nullptr);
    ASSERT_GE(names->GetSelection(), 0);
    EXPECT_EQ(names->GetString(names->GetSelection()), "Gone");
    EXPECT_EQ(settings::GetText<field::PerfectBindPaperName>(Live()), "Gone");
    EXPECT_EQ(Sent(), sent);
}

// Each kind of control on the page: one change of its field, one change
// message to the sheet, and the changed record is what Apply hands over.
TEST_F(PerfectBindingPage, AUserChangeOnThePageChangesTheRecordOnceAndApplyWritesIt) {
    InstallUnits(1, 1, 1);
    kestrum::PerfectBindingPanel* page = ShowPage<kestrum::PerfectBindingPanel>("PerfectBindingPanel");
    ASSERT_NE(page, nullptr);
    auto* mode = Find<kestrum::PdCcChoice>(page, "PERFECTBINDING_CH_PERFECTBINDMODE");
    auto* slit = Find<kestrum::PdCcCheckBox>(page, "PERFECTBINDING_CHK_PERFECTBINDSLIT");
    auto* top = Find<kestrum::PdCcSpinCtrl>(page, "PERFECTBINDING_SPIN_PERFECTBINDSLITPOSITIONTOP");
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(slit, nullptr);
    ASSERT_NE(top, nullptr);
    constexpr std::uint8_t kTwoInOne = 4;
    ExpectEachChangeOnceAndApplied({
        {"mode", [&] { mode->SetSelectionNotify(mode->FindItemByKey(kTwoInOne), true); },
         [](const settings::CoreData& record) { return settings::Get<field::PerfectBindMode>(record) == kTwoInOne; }},
        {"slit", [&] { slit->SetValueNotify(true, true); },
         [](const settings::CoreData& record) { return settings::Get<field::PerfectBindSlit>(record) == 1; }},
        {"top slitting", [&] { top->SetValueNotify(123000, true); },
         [](const settings::CoreData& record) {
             return settings::Get<field::PerfectBindSlitPositionTop>(record) == 123000;
         }},
    });
}

// Out-of-range lengths are shown replaced and kept: the spine width as
// 10.0 mm, a slit position as its minimum.
TEST_F(PerfectBindingPage, AnOutOfRangeLengthIsShownReplacedAndKept) {
    InstallUnits(1, 1, 1);
    settings::Set<field::PerfectBindTrimSpine>(app->Changes().Live(), 0);
    settings::Set<field::PerfectBindSlitPositionTop>(app->Changes().Live(), 300000);
    const std::size_t sent = Sent();
    kestrum::PerfectBindingPanel* page = ShowPage<kestrum::PerfectBindingPanel>("PerfectBindingPanel");
    ASSERT_NE(page, nullptr);
    const struct {
        const char* name;
        std::int32_t shown;
        const char* text;
    } cases[] = {
        {"PERFECTBINDING_SPIN_PERFECTBINDTRIMSPINE", 100000, "10.0"},
        {"PERFECTBINDING_SPIN_PERFECTBINDSLITPOSITIONTOP", 80000, "8.0"},
    };
    for (const auto& c : cases) {
        auto* spin = Find<kestrum::PdCcSpinCtrl>(page, c.name);
        ASSERT_NE(spin, nullptr) << c.name;
        EXPECT_EQ(spin->GetValue(), c.shown) << c.name;
        EXPECT_EQ(spin->GetTextPart()->GetValue(), c.text) << c.name;
    }
    EXPECT_EQ(settings::Get<field::PerfectBindTrimSpine>(Live()), 0u);
    EXPECT_EQ(settings::Get<field::PerfectBindSlitPositionTop>(Live()), 300000u);
    EXPECT_EQ(Sent(), sent);
}

// With a binder and its units installed and a 2-in-1 book chosen, so that
// the picture shows the book.
TEST_F(PerfectBindingPage, DrawsItsControlsAndThePerfectBindingPicture) {
    InstallUnits(1, 1, 1);
    app->Changes().UserSet<field::PerfectBindMode>(values::PerfectBindMode::k2In1);
    ASSERT_EQ(settings::Get<field::PerfectBindMode>(Live()), values::PerfectBindMode::k2In1);
    EXPECT_TRUE(SavePagePicture<kestrum::PerfectBindingPanel>("PerfectBindingPanel", "perfect_binding_panel.png",
                                                              wxSize(760, 420)));
}

}  // namespace
