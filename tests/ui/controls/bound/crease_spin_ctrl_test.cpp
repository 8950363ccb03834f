/*
 * Checks how a crease position spin control moves its limits when the display changes between
 * millimetres and inches. The fixture builds a spin control with a value scale, a millimetre range
 * and a unit, and can bind it to the first crease position so that a reported change ends up in
 * the live settings. Values stay in one internal unit of 10000 per millimetre whichever unit is
 * shown. The tests change the scale first and send the notice of the measure unit afterwards,
 * since the scale moves the limits and the notice clamps the value into them.
 */
#include "ui/controls/bound/crease_spin_ctrl.h"

#include <gtest/gtest.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "tests/ui/controls/bound/bound_page_support.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/app/bindings/control_events.h"

namespace {

namespace field = settings::field;

// The scales are the internal units in one displayed unit. An inch is 25.4 mm, hence 254000, and
// 0.28 inch is 0.28 * 254000 = 71120.
constexpr std::uint64_t kMillimetreScale = 10000;
constexpr std::uint64_t kInchScale = 254000;

// The control's window name is part of its behaviour: it decides whether inches bring limits of
// their own, so the tests pass the names of the fold page.
class CreaseSpinPage : public testing_support::BoundPage {
protected:
    // A crease position as the fold page sets it up, in millimetres.
    kestrum::PdCcCreaseSpinCtrl* Crease(const char* name, std::int32_t minimum) {
        auto* spin = new kestrum::PdCcCreaseSpinCtrl();
        spin->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, name);
        spin->SetValueScale(10000);
        // The range is set before a test first shows inches, so that the change to inches finds
        // millimetre limits to save.
        spin->SetRange(minimum, 2900000);
        ShowMillimetres(*spin);
        return Add(spin);
    }
    // With these arguments the text has one decimal, as in 7.0; with those of ShowInches() it has
    // two, as in 0.28.
    void ShowMillimetres(kestrum::PdCcCreaseSpinCtrl& spin) {
        spin.SetScaleValueAndUnit(kMillimetreScale, 10, 1, 1, nullptr, 0);
    }
    void ShowInches(kestrum::PdCcCreaseSpinCtrl& spin) { spin.SetScaleValueAndUnit(kInchScale, 100, 2, 2, nullptr, 0); }

    // Binds the first crease position as the fold page does, with the
    // creasing unit that makes the positions settable.
    void BindToPositionOne(kestrum::PdCcCreaseSpinCtrl& spin) {
        app->Changes().Installed().Set(settings::InstalledUnit::CreasingUnit, 1);
        // The cast selects the binding's Bind(); as a wxWidgets window the control also has the
        // Bind() of wxEvtHandler.
        static_cast<kestrum::PdCcOptionBinding&>(spin).Bind(
            app, app->Changes().FieldAddress<field::CreasePosition1Value>(), nullptr,
            std::make_shared<kestrum::ChangeHandler>([this, &spin](wxEvent& event) {
                // Skip() lets the event go on to other handlers after this one. The lambda holds
                // the spin control by reference, so the control must outlive the binding's use of
                // it.
                event.Skip();
                app->Changes().UserSet<field::CreasePosition1Value>(static_cast<std::uint32_t>(spin.GetValue()));
            }));
    }
    // Observers are addressed by the field's address. This sends the notice alone and changes no
    // scale, so a test calls ShowInches() or ShowMillimetres() first.
    void NotifyMeasureUnitChanged() { app->Changes().NotifyChanges(std::vector<const void*>{app->MeasureUnitField()}); }

    // ChangeValue() puts the text in without a text event, and the Return key then makes the
    // control accept it. The result is the text after clamping and formatting: "12" typed in
    // inches comes back as "11.41".
    static wxString Typed(kestrum::PdCcCreaseSpinCtrl& spin, const char* text) {
        spin.GetTextPart()->ChangeValue(text);
        testing_support::SendChar(spin.GetTextPart(), WXK_RETURN, WXK_RETURN);
        return spin.GetTextPart()->GetValue();
    }
};

TEST_F(CreaseSpinPage, InInchesEachPositionAcceptsWhatItsInchTextAnnouncesAndMillimetresComeBack) {
    // The inch minimum is the millimetre minimum rounded to two decimals of an inch and converted
    // back: 70000 / 254000 = 0.2756, shown as 0.28, which is 71120. The limit therefore equals
    // what its text says.
    const struct {
        const char* name;
        std::int32_t millimetreMinimum;
        std::int32_t inchMinimum;
        const char* lowestInches;
        const char* lowestMillimetres;
    } cases[] = {
        {"FOLD_SPIN_CREASEPOSITION1VALUE", 70000, 71120, "0.28", "7.0"},
        {"FOLD_SPIN_CREASEPOSITION2VALUE", 80000, 81280, "0.32", "8.0"},
        {"FOLD_SPIN_CREASEPOSITION3VALUE", 90000, 91440, "0.36", "9.0"},
        {"FOLD_SPIN_CREASEPOSITION4VALUE", 100000, 101600, "0.40", "10.0"},
    };
    for (const auto& c : cases) {
        kestrum::PdCcCreaseSpinCtrl* spin = Crease(c.name, c.millimetreMinimum);
        ShowInches(*spin);
        EXPECT_TRUE(spin->InchMode());
        EXPECT_EQ(spin->GetMin(), c.inchMinimum) << c.name;
        // 290.0 mm would be 11.417 inch and round to 11.42, which is 2900680 and above the
        // millimetre maximum. 2899000 is 11.413 inch and shows as 11.41.
        EXPECT_EQ(spin->GetMax(), 2899000) << c.name;
        EXPECT_EQ(Typed(*spin, "0.01"), c.lowestInches) << c.name;
        EXPECT_EQ(Typed(*spin, "12"), "11.41") << c.name;

        ShowMillimetres(*spin);
        EXPECT_FALSE(spin->InchMode());
        // The exact millimetre limits return, not the inch limits converted: 70000 again rather
        // than 71120.
        EXPECT_EQ(spin->GetMin(), c.millimetreMinimum) << c.name;
        EXPECT_EQ(spin->GetMax(), 2900000) << c.name;
        EXPECT_EQ(Typed(*spin, "1"), c.lowestMillimetres) << c.name;
        EXPECT_EQ(Typed(*spin, "300"), "290.0") << c.name;
    }
    EXPECT_TRUE(Screenshot("crease_spin_ctrls.png"));
}

// The name differs from the fold page's in its prefix alone, which is enough to leave the limits
// untouched.
TEST_F(CreaseSpinPage, APositionOfAnotherNameKeepsItsMillimetreLimitsInInches) {
    kestrum::PdCcCreaseSpinCtrl* spin = Crease("GENERAL_SPIN_CREASEPOSITION1VALUE", 70000);
    ShowInches(*spin);
    EXPECT_EQ(spin->GetMin(), 70000);
    EXPECT_EQ(spin->GetMax(), 2900000);
    ShowMillimetres(*spin);
    EXPECT_EQ(spin->GetMin(), 70000);
    EXPECT_EQ(spin->GetMax(), 2900000);
}

TEST_F(CreaseSpinPage, AnInchScaleGivenTwiceSavesTheMillimetreLimitsOnlyOnce) {
    kestrum::PdCcCreaseSpinCtrl* spin = Crease("FOLD_SPIN_CREASEPOSITION1VALUE", 70000);
    ShowInches(*spin);
    // This range is given while inches are shown. If the second inch scale saved limits again,
    // 50000 would replace the saved 70000 and come back with millimetres.
    spin->SetRange(50000, 2000000);
    ShowInches(*spin);
    EXPECT_EQ(spin->GetMin(), 50000) << "the second inch scale changes no limit";
    EXPECT_EQ(spin->GetMax(), 2000000);
    ShowMillimetres(*spin);
    EXPECT_EQ(spin->GetMin(), 70000) << "the limits saved at the first inch scale come back";
    EXPECT_EQ(spin->GetMax(), 2900000);
}

TEST_F(CreaseSpinPage, WithoutSavedLimitsLeavingInchesKeepsTheLimitsInForce) {
    auto* spin = Add(new kestrum::PdCcCreaseSpinCtrl());
    spin->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, "FOLD_SPIN_CREASEPOSITION2VALUE");
    spin->SetValueScale(10000);
    // Unlike in Crease(), inches are shown before a range is given. The range set afterwards has
    // to survive the return to millimetres, with nothing older put in its place.
    ShowInches(*spin);
    spin->SetRange(80000, 2900000);
    ShowMillimetres(*spin);
    EXPECT_EQ(spin->GetMin(), 80000);
    EXPECT_EQ(spin->GetMax(), 2900000);
}

// The application first applies the inch scale to every unit control, then
// tells the observers of the measure unit. A value below or above the inch
// limits is clamped into them and written as the user's change: 7.0 mm to
// 0.28 inch, 290.0 mm to 289.9 mm (11.41 inch). A value inside them keeps
// its exact position though the text rounds it (150.0 mm as 5.91 inch):
// nothing is written or reported.
TEST_F(CreaseSpinPage, AChangeOfTheMeasureUnitWritesOnlyAValueItsLimitsClamp) {
    const struct {
        std::uint32_t stored;
        std::uint32_t kept;
        const char* shown;
        bool reported;
    } cases[] = {{70000, 71120, "0.28", true}, {1500000, 1500000, "5.91", false}, {2900000, 2899000, "11.41", true}};
    kestrum::PdCcCreaseSpinCtrl* spin = Crease("FOLD_SPIN_CREASEPOSITION1VALUE", 70000);
    BindToPositionOne(*spin);
    testing_support::EventCounter<wxCommandEvent> reported(spin, kestrum::EVT_DWCC_SPIN_VALUE_CHANGED);
    for (const auto& c : cases) {
        // Back to millimetres first, since the inch limits of the previous case would clamp a
        // stored 70000 or 2900000 before the test begins.
        ShowMillimetres(*spin);
        NotifyMeasureUnitChanged();
        spin->SetValueNotify(static_cast<std::int32_t>(c.stored), true);
        // Proves that the bound handler has written the starting value, without which the
        // comparisons below would mean nothing.
        ASSERT_EQ(settings::Get<field::CreasePosition1Value>(app->LiveSettings()), c.stored);
        // Both counts are taken after the set-up, which may itself report changes, so what follows
        // measures the change of unit alone.
        const std::size_t sheetChanges = host->ChangedPages().size();
        const int reports = reported.count;

        ShowInches(*spin);
        NotifyMeasureUnitChanged();
        EXPECT_EQ(spin->GetValue(), static_cast<std::int32_t>(c.kept)) << c.stored;
        EXPECT_EQ(spin->GetTextPart()->GetValue(), c.shown) << c.stored;
        EXPECT_EQ(settings::Get<field::CreasePosition1Value>(app->LiveSettings()), c.kept) << c.stored;
        EXPECT_EQ(reported.count, reports + (c.reported ? 1 : 0)) << c.stored;
        EXPECT_EQ(host->ChangedPages().size() > sheetChanges, c.reported) << c.stored;
        // Without a new report lastInt would still hold the value of an earlier event, so it is
        // compared just for the clamped cases.
        if (c.reported) {
            EXPECT_EQ(reported.lastInt, static_cast<int>(c.kept)) << c.stored;
        }
    }
}

// In inches the first position's least value of 7.0 mm lies below the
// limits: only the notice of a changed value clamps and reports it.
TEST_F(CreaseSpinPage, OnlyAValueChangeOfTheMeasureUnitIsReported) {
    kestrum::PdCcCreaseSpinCtrl* spin = Crease("FOLD_SPIN_CREASEPOSITION1VALUE", 70000);
    BindToPositionOne(*spin);
    spin->ChangeValue(70000);
    testing_support::EventCounter<wxCommandEvent> reported(spin, kestrum::EVT_DWCC_SPIN_VALUE_CHANGED);
    // The scale raises the minimum to 71120 while the value is still 70000. That gap is what the
    // second notice has to clamp.
    ShowInches(*spin);
    spin->OnMeasureUnitChanged(kestrum::change_flags::kShown);
    EXPECT_EQ(reported.count, 0);
    spin->OnMeasureUnitChanged(kestrum::change_flags::kValueChanged);
    EXPECT_EQ(reported.count, 1);
}

TEST_F(CreaseSpinPage, WithoutAnApplicationNoMeasureUnitObserverIsAdded) {
    kestrum::PdCcCreaseSpinCtrl* spin = Crease("FOLD_SPIN_CREASEPOSITION1VALUE", 70000);
    // Binding to a null application must be accepted. The notice that follows goes out from the
    // fixture's application, which this control was not given.
    static_cast<kestrum::PdCcOptionBinding&>(*spin).Bind(nullptr, nullptr, nullptr, nullptr);
    testing_support::EventCounter<wxCommandEvent> reported(spin, kestrum::EVT_DWCC_SPIN_VALUE_CHANGED);
    NotifyMeasureUnitChanged();
    EXPECT_EQ(reported.count, 0);
}

class CreaseSpinXrc : public testing_support::ControlFrame {};

TEST_F(CreaseSpinXrc, TheXrcLoaderCreatesItAsTheSubclassOfASpinControl) {
    const std::string document = R"(<?xml version="1.0"?>
<resource version="2.3.0.1">
  <object class="wxPanel" name="CREASE_TEST_PANEL">
    <object class="DwCcSpinCtrl" name="FOLD_SPIN_CREASEPOSITION3VALUE" subclass="PdCcCreaseSpinCtrl"/>
  </object>
</resource>)";
    wxPanel* loaded = LoadXrcPanel("XRC/crease_spin_test", document, "CREASE_TEST_PANEL");
    ASSERT_NE(loaded, nullptr);
    // The cast gives null both for a window that was not found and for one created as the plain
    // DwCcSpinCtrl, so one check covers both failures.
    EXPECT_NE(dynamic_cast<kestrum::PdCcCreaseSpinCtrl*>(
                  wxWindow::FindWindowByName("FOLD_SPIN_CREASEPOSITION3VALUE", loaded)),
              nullptr);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
