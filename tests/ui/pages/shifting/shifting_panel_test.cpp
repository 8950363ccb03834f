// The image position page in a frame of its own: its feature list, the
// controls it binds on itself and in another page's window, the shifts'
// display in both measure units, and the enabled states that the
// constraints give its controls.
#include "ui/pages/shifting/shifting_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "settings/record/enum_tables.h"
#include "settings/record/enum_values.h"
#include "settings/record/text_rows.h"
#include "tests/ui/controls/screenshot_support.h"
#include "tests/ui/pages/framed_page.h"
#include "ui/pages/framework/option_bindings.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
namespace text = settings::text;
using kestrum::FeatureControls;
using kestrum::ObjectAs;

using testing_support::kInches;
using testing_support::kMillimetres;

// Shared by the plain tests and the parameterised display test. A test calls Open first and looks
// controls up afterwards, since the helpers search the page that Open builds.
class ShiftingPage : public testing_support::FramedPage<kestrum::ShiftingPanel> {
protected:
    // Fixes the page's class name so a test gives only the unit and, if it needs one, a function
    // that edits the record. The call inside must be qualified: this Open hides the base's, so an
    // unqualified call with three arguments would not compile.
    void Open(long measureUnit, const std::function<void(settings::CoreData&)>& prepare = {}) {
        FramedPage::Open("ShiftingPanel", measureUnit, prepare);
    }
    kestrum::PdCcSpinCtrl& Spin(const char* name) const { return Find<kestrum::PdCcSpinCtrl>(name); }
    kestrum::PdCcCheckBox& FrontBack() const { return Find<kestrum::PdCcCheckBox>("SHIFTING_CHK_SHIFTFRONTBACK"); }
};

// The pairs are kept apart because the front shifts and the back shifts are enabled under
// different conditions; the two spins within a pair are expected to agree.
constexpr const char* kFrontSpins[] = {"SHIFTING_SPIN_HORIZONTALSHIFT", "SHIFTING_SPIN_VERTICALSHIFT"};
constexpr const char* kBackSpins[] = {"SHIFTING_SPIN_HORIZONTALSHIFTBACK", "SHIFTING_SPIN_VERTICALSHIFTBACK"};

// Bits 1 and 2 each list the whole range, and bit 4 takes out features whose field is hidden. Bit
// 4 adds nothing by itself, so flags 4 gives an empty list, while 5 (1 + 4) and 6 (2 + 4) give
// every id but 208.
TEST_F(ShiftingPage, ListsItsSevenFeaturesAsTheFlagsAsk) {
    Open(kMillimetres);
    const std::vector<int> all{202, 203, 204, 205, 206, 207, 208};
    // Hides the print position in the live record, by its byte address, before anything is listed.
    // It belongs to id 208, the one id that the expected lists for flags 5 and 6 lack.
    HideField(Live().Bytes() + field::PrintPosition::kOffset);
    const struct {
        unsigned flags;
        std::vector<int> ids;
    } cases[] = {
        {0, {}}, {1, all}, {2, all}, {4, {}}, {5, {202, 203, 204, 205, 206, 207}}, {6, {202, 203, 204, 205, 206, 207}},
    };
    for (const auto& c : cases) EXPECT_EQ(Listed(c.flags), c.ids) << "flags " << c.flags;
}

// 201 and 209 are the direct neighbours of the owned range 202 to 208, so a bound that is off by
// one shows here. The null window arguments mean that an id outside the range has to be turned
// away before a parent is needed.
TEST_F(ShiftingPage, AnIdItDoesNotOwnGivesAnEmptyRecord) {
    Open(kMillimetres);
    for (int id : {0, 201, 209, 218}) {
        const FeatureControls none = page->CreateFeatureControls(id, nullptr, nullptr);
        EXPECT_EQ(none.control, nullptr) << id;
        EXPECT_EQ(none.binding, nullptr) << id;
        EXPECT_EQ(none.label, nullptr) << id;
    }
}

// The radio groups: a button per value, named after it, with its text;
// the default print position is the centre.
TEST_F(ShiftingPage, TheRadioGroupsShowTheirValuesWithTheirTexts) {
    Open(kMillimetres);
    const struct {
        const char* panel;
        const settings::EnumTable& table;
        std::vector<const char*> names;
        std::vector<std::int64_t> rows;
        // Compared with the button's index below, so the stored values have to run from 0 in the
        // order of the buttons. The image shift type is read from the live record, whereas the
        // print position is pinned to the middle.
        std::uint8_t stored;
        bool vertical;
    } cases[] = {
        {"SHIFTING_PNL_IMAGESHIFTTYPE",
         settings::kImageShiftTypeValues,
         {"SHIFTING_RB_IMAGESHIFTTYPE_OFF", "SHIFTING_RB_IMAGESHIFTTYPE_PRINTERSETTINGS",
          "SHIFTING_RB_IMAGESHIFTTYPE_DRIVERSETTINGS"},
         {text::L10N_OPT_IMAGESHIFTTYPE_OFF, text::L10N_OPT_IMAGESHIFTTYPE_PRINTERSETTINGS,
          text::L10N_OPT_IMAGESHIFTTYPE_DRIVERSETTINGS},
         settings::Get<field::ImageShiftType>(Live()),
         true},
        {"SHIFTING_PNL_PRINTPOSITION",
         settings::kPrintPositionValues,
         {"SHIFTING_RB_PRINTPOSITION_LEFT", "SHIFTING_RB_PRINTPOSITION_MIDDLE", "SHIFTING_RB_PRINTPOSITION_RIGHT"},
         {text::L10N_OPT_PRINTPOSITION_LEFT, text::L10N_OPT_PRINTPOSITION_MIDDLE, text::L10N_OPT_PRINTPOSITION_RIGHT},
         values::PrintPosition::kMiddle,
         false},
    };
    EXPECT_EQ(settings::Get<field::PrintPosition>(Live()), values::PrintPosition::kMiddle);
    EXPECT_EQ(Text(text::L10N_OPT_PRINTPOSITION_MIDDLE), "Center");
    for (const auto& c : cases) {
        const std::vector<kestrum::PdCcRadioButton*> buttons = Buttons(c.panel);
        // Stops the test on a wrong count, because the loop indexes the names and rows by button
        // and the layout check reads buttons 0 and 1.
        ASSERT_EQ(buttons.size(), 3u) << c.panel;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->GetName(), c.names[i]);
            EXPECT_EQ(buttons[i]->GetLabel(), Text(c.rows[i]));
            EXPECT_EQ(buttons[i]->GetValue(), i == c.stored) << c.names[i];
        }
        // Only the first two buttons are compared. A vertical group needs a larger y and an x that
        // is not larger; a horizontal group needs the reverse, so a diagonal offset fails both
        // ways.
        const bool below = buttons[1]->GetPosition().y > buttons[0]->GetPosition().y;
        const bool beside = buttons[1]->GetPosition().x > buttons[0]->GetPosition().x;
        EXPECT_EQ(below, c.vertical) << c.panel;
        EXPECT_EQ(beside, !c.vertical) << c.panel;
    }
    EXPECT_EQ(Find<wxWindow>("SHIFTING_LBL_IMAGESHIFTTYPE").GetLabel(), "Image Shift Type");
    EXPECT_EQ(FrontBack().GetLabel(), "Shift Front/Back Separately");
    EXPECT_EQ(Find<wxWindow>("SHIFTING_GRP_IMAGESHIFT").GetLabel(), Text(text::L10N_SHIFTING_GRP_IMAGESHIFT));
    EXPECT_EQ(Find<wxWindow>("SHIFTING_LBL_PRVPRINTPOSITION").GetLabel(), "Image Position");
}

// In another page's window the radio groups come as choices, at least 200
// wide and labelled with the feature's row; the check box labels itself.
TEST_F(ShiftingPage, InAnotherWindowTheGroupsBecomeLabelledChoices) {
    Open(kMillimetres);
    // A child of the frame, so it is destroyed along with it and the test does not delete it.
    auto* other = new wxPanel(frame);
    // The two features that are radio groups on the page itself: the image shift type and the
    // print position.
    for (int id : {202, 208}) {
        const FeatureControls controls = page->CreateFeatureControls(id, other, nullptr);
        auto* choice = ObjectAs<kestrum::PdCcChoice>(controls.control);
        ASSERT_NE(choice, nullptr) << id;
        EXPECT_EQ(choice->GetParent(), other);
        EXPECT_EQ(choice->GetCount(), 3u);
        EXPECT_GE(choice->GetMinSize().GetWidth(), 200) << id;
        ASSERT_NE(controls.label, nullptr);
        const std::int64_t row = settings::GetOptionTextRow(static_cast<kestrum::TextsApp*>(app), id);
        EXPECT_EQ(controls.label->GetLabel(), Text(row)) << id;
        EXPECT_EQ(controls.border, 0);
    }
    const FeatureControls check = page->CreateFeatureControls(203, other, nullptr);
    ASSERT_NE(ObjectAs<kestrum::PdCcCheckBox>(check.control), nullptr);
    // The label is the check box window itself, not a second text beside it, so code that places
    // both must expect the same pointer twice.
    EXPECT_EQ(check.label, check.control);
    EXPECT_EQ(check.control->GetLabel(), "Shift Front/Back Separately");
    const FeatureControls spin = page->CreateFeatureControls(204, other, nullptr);
    ASSERT_NE(ObjectAs<kestrum::PdCcSpinCtrl>(spin.control), nullptr);
    // A spin control brings one extra item, the text with its unit and permitted range. The
    // assertion guards the front() call that follows.
    ASSERT_EQ(spin.extras.size(), 1u);
    EXPECT_EQ(spin.extras.front()->GetWindow()->GetLabel(), "mm [-250…250]");
}

// The shifts show tenths of a millimetre or hundredths of an inch; a value
// outside ±250 mm shows as 0 and stays in the record.
struct ShiftDisplay {
    long unit;
    // Shifts are stored in ten-thousandths of a millimetre: 123000 is 12.3 mm, and the limit of
    // 250 mm is 2500000.
    std::int32_t horizontal;
    std::int32_t vertical;
    const char* horizontalText;
    const char* verticalText;
    const char* unitText;
};

// TEST_P needs both bases: the page fixture for Open and the lookups, and the parameter interface
// for GetParam.
class ShiftingDisplay : public ShiftingPage, public testing::WithParamInterface<ShiftDisplay> {};

// Puts both shifts in the record as the page opens, then reads the text the spins show. The unit
// text is checked on a front and on a back shift, so both sides have to follow the measure unit.
TEST_P(ShiftingDisplay, TheShiftsShowInTheMeasureUnit) {
    const ShiftDisplay& c = GetParam();
    Open(c.unit, [&c](settings::CoreData& record) {
        settings::Set<field::HorizontalShift>(record, c.horizontal);
        settings::Set<field::VerticalShift>(record, c.vertical);
    });
    EXPECT_EQ(Spin("SHIFTING_SPIN_HORIZONTALSHIFT").GetTextPart()->GetValue(), c.horizontalText);
    EXPECT_EQ(Spin("SHIFTING_SPIN_VERTICALSHIFT").GetTextPart()->GetValue(), c.verticalText);
    EXPECT_EQ(Find<wxWindow>("SHIFTING_LBL_HORIZONTALSHIFTUNIT").GetLabel(), c.unitText);
    EXPECT_EQ(Find<wxWindow>("SHIFTING_LBL_VERTICALSHIFTBACKUNIT").GetLabel(), c.unitText);
    // With 2500001 the spin shows 0.0 but the record must still hold 2500001: opening the page may
    // not write the displayed value back.
    EXPECT_EQ(settings::Get<field::VerticalShift>(Live()), c.vertical) << "the record keeps its value";
}

// Covers both sides of the limit: 2500000 shows as 250.0, and 2500001 as 0.0. In inches 12.3 mm /
// 25.4 is 0.484, shown as 0.48, and -250 mm is -9.84. The limit is tested on the stored value, not
// the rounded one: -2500001 would also round to -9.84, yet shows 0.00.
INSTANTIATE_TEST_SUITE_P(Units, ShiftingDisplay,
                         testing::Values(ShiftDisplay{kMillimetres, 123000, -2500000, "12.3", "-250.0",
                                                      "mm [-250…250]"},
                                         ShiftDisplay{kMillimetres, 2500000, 2500001, "250.0", "0.0", "mm [-250…250]"},
                                         ShiftDisplay{kInches, 123000, -2500001, "0.48", "0.00", "inch [-9.84…9.84]"},
                                         ShiftDisplay{kInches, -2500000, 0, "-9.84", "0.00", "inch [-9.84…9.84]"}));

// One change of a control is one change of its field and one change
// message to the host's sheet.
TEST_F(ShiftingPage, EachChangeIsOneChangeMessage) {
    Open(kMillimetres);
    // Driver settings enable the shift spins, and two-sided printing together with them enables
    // the check box. Both are set before any message is counted.
    app->Changes().UserSet<field::ImageShiftType>(values::ImageShiftType::kDriverSettings);
    app->Changes().UserSet<field::Duplex>(values::Duplex::kTrue);
    const std::vector<kestrum::PdCcRadioButton*> positions = Buttons("SHIFTING_PNL_PRINTPOSITION");
    // The order matters: the radio button comes last because printer settings disable the spins
    // and the check box used before it. Repeating the same spin value is expected to send a
    // message too, although the field keeps its value.
    const struct {
        const char* what;
        std::function<void()> change;
        std::function<bool()> changed;
    } cases[] = {
        {"spin", [&] { Spin("SHIFTING_SPIN_VERTICALSHIFT").SetValueNotify(-42000, true); },
         [&] { return settings::Get<field::VerticalShift>(Live()) == -42000; }},
        {"same spin value again", [&] { Spin("SHIFTING_SPIN_VERTICALSHIFT").SetValueNotify(-42000, true); },
         [&] { return settings::Get<field::VerticalShift>(Live()) == -42000; }},
        {"check box", [&] { FrontBack().SetValueNotify(true, true); },
         [&] { return settings::Get<field::ShiftFrontBack>(Live()) == values::ShiftFrontBack::kTrue; }},
        {"radio button", [&] { Buttons("SHIFTING_PNL_IMAGESHIFTTYPE")[1]->SetValueNotify(true, true); },
         [&] { return settings::Get<field::ImageShiftType>(Live()) == values::ImageShiftType::kPrinterSettings; }},
    };
    for (const auto& c : cases) {
        // Counted afresh for each case, so neither the setup nor an earlier case adds to it.
        const std::size_t sent = Sent();
        c.change();
        EXPECT_TRUE(c.changed()) << c.what;
        // The radio button also makes the constraints clear the separate back side that the case
        // before it switched on; that follow-on change must travel in the same single message.
        EXPECT_EQ(Sent(), sent + 1) << c.what;
    }
    ASSERT_EQ(positions.size(), 3u);
}

// A change of one of a preview's fields repaints that preview.
TEST_F(ShiftingPage, AChangeOfAPreviewsFieldRepaintsIt) {
    Open(kMillimetres, [](settings::CoreData& record) {
        // Driver settings enable the shift spins and the wide paper enables the print position, so
        // the controls changed below are in use.
        settings::Set<field::ImageShiftType>(record, values::ImageShiftType::kDriverSettings);
        settings::Set<field::PageSize>(record, values::PageSize::kTNA4W);
    });
    // The orientation is changed through the change engine rather than a control of this page, so
    // the preview must also react to changes made elsewhere.
    const struct {
        const char* preview;
        std::function<void()> change;
    } cases[] = {
        {"SHIFTING_IMG_PREVIEW", [&] { Spin("SHIFTING_SPIN_VERTICALSHIFT").SetValueNotify(31000, true); }},
        {"SHIFTING_IMG_PREVIEW", [&] { app->Changes().UserSet<field::Orientation>(values::Orientation::kLand); }},
        {"SHIFTING_IMG_PRINTPOSITION", [&] { Buttons("SHIFTING_PNL_PRINTPOSITION")[0]->SetValueNotify(true, true); }},
    };
    for (const auto& c : cases) {
        // The handler stays bound after its loop pass, and the first preview is used twice, so an
        // old handler still counts during the second case. Shared ownership keeps its counter
        // alive; a reference to a local would dangle.
        auto paints = std::make_shared<int>(0);
        Find<wxWindow>(c.preview).Bind(wxEVT_PAINT, [paints](wxPaintEvent& event) {
            ++*paints;
            event.Skip();
        });
        // Lets paints still pending from opening or from the previous case happen first, so that
        // the reset leaves only those the change causes.
        testing_support::Settle();
        *paints = 0;
        c.change();
        testing_support::Settle();
        // Asks for at least one paint, since the toolkit may merge or split repaints.
        EXPECT_GT(*paints, 0) << c.preview;
    }
}

// What the constraints enable as the image shift type, the separate back
// side and duplex printing change; one-sided printing takes the separate
// back side away and two-sided printing gives it back.
TEST_F(ShiftingPage, TheShiftsFollowTheTypeTheBackSideAndDuplex) {
    Open(kMillimetres, [](settings::CoreData& record) {
        settings::Set<field::ImageShiftType>(record, values::ImageShiftType::kOff);
    });
    app->Changes().UserSet<field::ImageShiftType>(values::ImageShiftType::kOff);
    // The toolkit also reports a window as disabled when a parent is, so this tells whether the
    // user can really operate the control.
    auto enabled = [this](const char* name) { return Find<wxWindow>(name).IsEnabled(); };
    // The steps build on each other and cannot be reordered or run alone. In the fourth, one-sided
    // printing sets the stored back side flag to 0; in the fifth, two-sided printing brings it
    // back to 1 without anyone touching the check box, so the earlier choice has to be remembered.
    const struct {
        const char* step;
        std::function<void()> act;
        bool front;
        bool back;
        bool check;
        bool checked;
    } steps[] = {
        {"off", [] {}, false, false, false, false},
        {"driver settings", [&] { Buttons("SHIFTING_PNL_IMAGESHIFTTYPE")[2]->SetValueNotify(true, true); }, true, false,
         true, false},
        {"separate back side", [&] { FrontBack().SetValueNotify(true, true); }, true, true, true, true},
        {"one-sided elsewhere", [&] { app->Changes().UserSet<field::Duplex>(values::Duplex::kFalse); }, true, false,
         false, false},
        {"two-sided again", [&] { app->Changes().UserSet<field::Duplex>(values::Duplex::kTrue); }, true, true, true,
         true},
        {"printer settings", [&] { Buttons("SHIFTING_PNL_IMAGESHIFTTYPE")[1]->SetValueNotify(true, true); }, false,
         false, false, false},
    };
    for (const auto& s : steps) {
        s.act();
        for (const char* spin : kFrontSpins) EXPECT_EQ(enabled(spin), s.front) << s.step << " " << spin;
        for (const char* spin : kBackSpins) EXPECT_EQ(enabled(spin), s.back) << s.step << " " << spin;
        EXPECT_EQ(FrontBack().IsEnabled(), s.check) << s.step;
        EXPECT_EQ(FrontBack().IsChecked(), s.checked) << s.step;
        // The record must agree with the box after each step, including those where a constraint
        // and not the user changed it.
        EXPECT_EQ(settings::Get<field::ShiftFrontBack>(Live()), s.checked ? 1 : 0) << s.step;
    }
}

TEST_F(ShiftingPage, ClearingTheBackSideZeroesItsShifts) {
    Open(kMillimetres);
    app->Changes().UserSet<field::ImageShiftType>(values::ImageShiftType::kDriverSettings);
    // Has to come before the back shifts are entered, as their spins are enabled only while the
    // box is checked.
    FrontBack().SetValueNotify(true, true);
    Spin("SHIFTING_SPIN_HORIZONTALSHIFTBACK").SetValueNotify(15000, true);
    Spin("SHIFTING_SPIN_VERTICALSHIFTBACK").SetValueNotify(-7000, true);
    Spin("SHIFTING_SPIN_HORIZONTALSHIFT").SetValueNotify(20000, true);
    // Proves that a back shift was really stored; otherwise the checks for 0 below could pass
    // without anything having been cleared.
    ASSERT_EQ(settings::Get<field::HorizontalShiftBack>(Live()), 15000);
    FrontBack().SetValueNotify(false, true);
    EXPECT_EQ(settings::Get<field::HorizontalShiftBack>(Live()), 0);
    EXPECT_EQ(settings::Get<field::VerticalShiftBack>(Live()), 0);
    // The display has to follow the record: the 15000 and -7000 entered above, 1.5 mm and -0.7 mm,
    // are gone from the spins, which are also disabled.
    for (const char* name : kBackSpins) {
        EXPECT_EQ(Spin(name).GetTextPart()->GetValue(), "0.0") << name;
        EXPECT_FALSE(Spin(name).IsEnabled()) << name;
    }
    // Leaving driver settings clears the front shift as well: the 20000 entered above, 2.0 mm,
    // becomes 0 in the record and 0.0 in the spin.
    Buttons("SHIFTING_PNL_IMAGESHIFTTYPE")[1]->SetValueNotify(true, true);
    EXPECT_EQ(settings::Get<field::HorizontalShift>(Live()), 0);
    EXPECT_EQ(settings::Get<field::ShiftFrontBack>(Live()), values::ShiftFrontBack::kFalse);
    EXPECT_EQ(Spin("SHIFTING_SPIN_HORIZONTALSHIFT").GetTextPart()->GetValue(), "0.0");
}

// The print position matters only on wide and custom output paper.
TEST_F(ShiftingPage, ThePrintPositionIsEnabledOnlyOnWideOrCustomPaper) {
    Open(kMillimetres);
    // A4 comes twice so that both directions are covered: the wide paper enables the group, and
    // going back to A4 must disable it again.
    const struct {
        std::uint8_t pageSize;
        bool enabled;
    } cases[] = {
        {values::PageSize::kA4, false},
        {values::PageSize::kTNA4W, true},
        {values::PageSize::kA4, false},
    };
    for (const auto& c : cases) {
        app->Changes().UserSet<field::PageSize>(c.pageSize);
        // Stops if the record did not take the paper size, since the enabled state would then be
        // judged against another paper.
        ASSERT_EQ(settings::Get<field::PageSize>(Live()), c.pageSize);
        // The size is a byte, which a stream would print as a character; the conversion to int
        // makes a failure show its number.
        EXPECT_EQ(Find<wxWindow>("SHIFTING_PNL_PRINTPOSITION").IsEnabled(), c.enabled) << int{c.pageSize};
        EXPECT_EQ(Find<wxWindow>("SHIFTING_LBL_PRINTPOSITION").IsEnabled(), c.enabled) << int{c.pageSize};
    }
}

TEST_F(ShiftingPage, DrawsItsControlsAndPreviews) {
    Open(kMillimetres, [](settings::CoreData& record) {
        settings::Set<field::ImageShiftType>(record, values::ImageShiftType::kDriverSettings);
        settings::Set<field::HorizontalShift>(record, 123000);
    });
    // Set after the page is open, unlike the horizontal shift, so the picture shows one value
    // loaded from the record (12.3 mm) and one that arrived as a change (-5.5 mm).
    app->Changes().UserSet<field::VerticalShift>(-55000);
    testing_support::Settle();
    // Checks only that the picture could be saved; what it shows is left for a person to look at.
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "shifting_panel.png"));
}

}  // namespace
