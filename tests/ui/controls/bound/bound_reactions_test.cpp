// The option-bound controls bound to fields of the live record: the user's
// picks change the record, and the notifications of the field set the
// controls' values and their shown and enabled states.
#include "ui/controls/bound/bound_reactions.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <functional>
#include <string>
#include <vector>

#include "settings/record/enum_tables.h"
#include "settings/record/enum_values.h"
#include "tests/settings/record/record_test_support.h"
#include "tests/ui/controls/bound/bound_page_support.h"
#include "ui/controls/text/refusal_beep.h"
#include "ui/controls/text/text_validators.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
namespace flags = kestrum::change_flags;

// Binds real controls to fields of the running application's settings and checks both directions.
// A pick goes from the control to the live record and on to the host, while a field change or a
// hand-sent flag goes through an observer back to the control. Tests read the record through Live
// and measure what left for the host by comparing Sent before and after. Controls are created and
// filled first and bound afterwards, and radio buttons need observers of their own beside the one
// of their panel.
class BoundReactionsPage : public testing_support::BoundPage {
protected:
    wxStaticText* Label(const wxString& text) { return Add(new wxStaticText(page, wxID_ANY, text)); }

    // A radio panel of the binding's three values, as a page builds it.
    kestrum::PdCcRadioPanel* BindingPanel() {
        auto* panel = new kestrum::PdCcRadioPanel();
        panel->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "LAYOUT_PNL_BINDING");
        panel->SetSizer(new wxBoxSizer(wxVERTICAL));
        const settings::EnumTable& table = settings::kBindingValues;
        // The value serves as row index, button id suffix and client data at once, so button n
        // stands for value n in the tests that index the buttons.
        for (std::uint32_t value = 0; value < table.valueCount; ++value) {
            auto* button = new kestrum::PdCcRadioButton();
            panel->AddRadioButtonRow(panel->CreateRadioButtonRow(button,
                                                                 panel->MakeButtonName(table.entries[value].valueName),
                                                                 static_cast<int>(value)),
                                     static_cast<int>(value), static_cast<int>(table.valueCount));
            // The number itself is stored in the pointer, not an address, so it must never be
            // dereferenced or freed.
            button->SetClientData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(value)));
            app->SetWindowLabel(button, static_cast<std::uint64_t>(table.entries[value].textId));
        }
        return Add(panel);
    }

    std::vector<kestrum::PdCcRadioButton*> Buttons(kestrum::PdCcRadioPanel& panel) {
        std::vector<kestrum::PdCcRadioButton*> buttons;
        // Returning true lets the visit go on to the next button; the size check of three in the
        // first test relies on it.
        panel.VisitRadioButtons([&buttons](kestrum::PdCcRadioButton& button) {
            buttons.push_back(&button);
            return true;
        });
        return buttons;
    }

    const settings::CoreData& Live() const { return app->LiveSettings(); }
    // The count keeps growing during a test, so it means something only as a difference from an
    // earlier reading.
    std::size_t Sent() const { return host->ChangedPages().size(); }
};

// Each kind bound to its field: a user pick changes the record once, and a
// change of the field by the program shows in the control.
TEST_F(BoundReactionsPage, AUserPickChangesTheFieldAndAFieldChangeShowsInTheControl) {
    auto* check = Add(new kestrum::PdCcCheckBox(page, wxID_ANY, "Collate"));
    kestrum::BindToField<field::Collate>(*app, *check);
    auto* choice = Add(new kestrum::PdCcChoice(page, wxID_ANY, wxDefaultPosition, wxSize(220, -1)));
    // The items are filled with the live value selected before binding, so the control starts out
    // in step with the record.
    choice->FillFromEnumTable(settings::kOrientationValues, app, settings::Get<field::Orientation>(Live()));
    kestrum::BindToField<field::Orientation>(*app, *choice);
    kestrum::PdCcRadioPanel* panel = BindingPanel();
    kestrum::BindToField<field::Binding>(*app, *panel);
    // The panel's handler reaches its buttons; they add their observers.
    for (kestrum::PdCcRadioButton* button : Buttons(*panel)) {
        // The cast picks the option binding's Bind; wxWidgets event handlers have a Bind of their
        // own, and the plain name would not tell them apart.
        static_cast<kestrum::PdCcOptionBinding*>(button)->Bind(
            app, app->Changes().FieldAddress<field::Binding>(),
            kestrum::MakeFieldObserver<field::Binding>(*app, *button), nullptr);
    }
    auto* spin = new kestrum::PdCcSpinCtrl();
    spin->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, "spin");
    // The range is set before the picks so that 50000 and 20000 both lie inside it.
    spin->SetRange(-2500000, 2500000);
    Add(spin);
    kestrum::BindToField<field::Gutter>(*app, *spin);
    auto* text = new kestrum::PdCcTextCtrl();
    text->Create(page, wxID_ANY);
    Add(text);
    kestrum::BindToField<field::SendEMailAddress>(*app, *text);
    const std::vector<kestrum::PdCcRadioButton*> buttons = Buttons(*panel);
    ASSERT_EQ(buttons.size(), 3u);

    // Each case is a pick, a check of the record, a change by the program and a check of the
    // control. The program's value differs from the picked one, so a control that ignored the
    // notification would fail: the gutter is picked as 50000 and then set to 20000. For the radio
    // buttons the third is picked and the second set, which also shows that the old button is
    // released. The lambdas hold references to the locals above and must run inside this test.
    const struct {
        const char* what;
        std::function<void()> pick;
        std::function<bool()> picked;
        std::function<void()> program;
        std::function<bool()> shown;
    } cases[] = {
        {"check box", [&] { check->SetValueNotify(!check->IsChecked(), true); },
         [&] { return settings::Get<field::Collate>(Live()) == (check->IsChecked() ? 1 : 0); },
         [&] { app->Changes().UserSet<field::Collate>(check->IsChecked() ? 0 : 1); },
         [&] { return check->IsChecked() == (settings::Get<field::Collate>(Live()) == 1); }},
        {"choice", [&] { choice->SetSelectionNotify(1, true); },
         [&] { return settings::Get<field::Orientation>(Live()) == 1; },
         [&] { app->Changes().UserSet<field::Orientation>(0); }, [&] { return choice->GetSelection() == 0; }},
        {"radio button", [&] { buttons[2]->SetValueNotify(true, true); },
         [&] { return settings::Get<field::Binding>(Live()) == values::Binding::kTop; },
         [&] { app->Changes().UserSet<field::Binding>(values::Binding::kRight); },
         [&] { return buttons[1]->GetValue() && !buttons[2]->GetValue(); }},
        {"spin control", [&] { spin->SetValueNotify(50000, true); },
         [&] { return settings::Get<field::Gutter>(Live()) == 50000; },
         [&] { app->Changes().UserSet<field::Gutter>(20000); }, [&] { return spin->GetValue() == 20000; }},
        {"text control", [&] { text->SetValue("a@b.example"); },
         [&] { return settings::testing::FieldText(Live(), "SendEMailAddress") == "a@b.example"; },
         [&] { app->Changes().UserSet<field::SendEMailAddress>("c@d.example"); },
         [&] { return text->GetValue() == "c@d.example"; }},
    };
    for (const auto& c : cases) {
        // Read anew for each case, because the program's change in the case before may have sent
        // pages too.
        const std::size_t sent = Sent();
        c.pick();
        EXPECT_TRUE(c.picked()) << c.what;
        // Exactly one more page shows that the pick is not sent twice, for instance by the control
        // hearing its own change come back.
        EXPECT_EQ(Sent(), sent + 1) << c.what;
        c.program();
        EXPECT_TRUE(c.shown()) << c.what;
    }
    EXPECT_TRUE(Screenshot("bound_reactions.png"));
}

// The flags a field observer hears, one at a time, on each kind.
TEST_F(BoundReactionsPage, StateFlagsShowHideEnableAndDisableTheControlAndItsLinkedWindows) {
    auto* check = Add(new kestrum::PdCcCheckBox(page, wxID_ANY, "Collate"));
    check->SetLabelWindow(Label("check label"));
    auto* choice = Add(new kestrum::PdCcChoice(page, wxID_ANY));
    choice->SetLabelWindowText(Label("choice label"), app, 0);
    auto* spin = new kestrum::PdCcSpinCtrl();
    spin->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, "spin");
    Add(spin);
    spin->SetLabelWindowText(Label("spin label"), app, 0);
    spin->SetUnitWindowText(Label("mm"), app, 0);
    auto* text = new kestrum::PdCcTextCtrl();
    text->Create(page, wxID_ANY);
    Add(text);
    text->SetLinkedWindowText(Label("text label"), app, 0);
    kestrum::PdCcRadioPanel* panel = BindingPanel();
    panel->SetCaptionWindow(Label("caption"));
    // The observers are made but not bound to the record, so the flags sent below by hand are the
    // only thing that moves these controls. The linked window is read back from the control, which
    // also proves that the link was stored.
    const struct {
        const char* what;
        wxWindow* control;
        wxWindow* linked;
        kestrum::SettingsObserverPtr observer;
    } controls[] = {
        {"check box", check, check->GetLabelWindow(), kestrum::MakeFieldObserver<field::Collate>(*app, *check)},
        {"choice", choice, choice->GetLabelWindow(), kestrum::MakeFieldObserver<field::Orientation>(*app, *choice)},
        {"spin control", spin, spin->GetTrailingWindow(), kestrum::MakeFieldObserver<field::Gutter>(*app, *spin)},
        {"text control", text, text->GetLinkedWindow(),
         kestrum::MakeFieldObserver<field::SendEMailAddress>(*app, *text)},
        {"radio panel", panel, panel->GetCaptionWindow(), kestrum::MakeFieldObserver<field::Binding>(*app, *panel)},
    };
    // The steps build on each other and their order matters, since enabled and shown are separate
    // states. After kDisabled, kHidden leaves the control disabled as well as hidden; kEnabled
    // then enables it while it stays hidden, and kShown ends with both true, ready for the next
    // control.
    const struct {
        int flag;
        bool enabled;
        bool shown;
    } steps[] = {
        {flags::kDisabled, false, true},
        {flags::kHidden, false, false},
        {flags::kEnabled, true, false},
        {flags::kShown, true, true},
    };
    for (const auto& c : controls) {
        for (const auto& step : steps) {
            // These flags concern the whole control, so no list of values goes with them.
            c.observer->Notify(step.flag, nullptr);
            EXPECT_EQ(c.control->IsEnabled(), step.enabled) << c.what << " " << step.flag;
            EXPECT_EQ(c.control->IsShown(), step.shown) << c.what << " " << step.flag;
            EXPECT_EQ(c.linked->IsShown(), step.shown) << c.what << " " << step.flag;
            // For the text control only the shown state of the linked window is checked, not its
            // enabled state.
            if (c.control != text) {
                EXPECT_EQ(c.linked->IsEnabled(), step.enabled) << c.what << " " << step.flag;
            }
        }
        // An observer belongs to the control it was made for, not to the label beside it, and a
        // null window owns none.
        EXPECT_TRUE(c.observer->IsOwnedBy(c.control)) << c.what;
        EXPECT_FALSE(c.observer->IsOwnedBy(c.linked)) << c.what;
        EXPECT_FALSE(c.observer->IsOwnedBy(nullptr)) << c.what;
    }
}

// The some-values flags reach the choice's single items and the radio
// buttons of the listed values.
TEST_F(BoundReactionsPage, SomeValuesFlagsReachTheListedValuesOnly) {
    auto* choice = Add(new kestrum::PdCcChoice(page, wxID_ANY));
    choice->FillFromEnumTable(settings::kBindingValues, app, 0);
    const kestrum::SettingsObserverPtr observer = kestrum::MakeFieldObserver<field::Binding>(*app, *choice);
    // The numbers are option values, not positions in the list; the two are equal only while no
    // item is hidden.
    const kestrum::ObservedValues listed{1, 2};
    observer->Notify(flags::kSomeValuesDisabled, &listed);
    EXPECT_FALSE(choice->IsItemDisabled(0));
    EXPECT_TRUE(choice->IsItemDisabled(1));
    EXPECT_TRUE(choice->IsItemDisabled(2));
    const kestrum::ObservedValues one{2};
    observer->Notify(flags::kSomeValuesEnabled, &one);
    // Only value 2 was named, so value 1 is still disabled here until the plain kEnabled below
    // clears the rest.
    EXPECT_FALSE(choice->IsItemDisabled(2));
    observer->Notify(flags::kEnabled, nullptr);
    EXPECT_FALSE(choice->IsItemDisabled(1));
    observer->Notify(flags::kSomeValuesHidden, &listed);
    // Hidden items leave the list altogether: three items less the values 1 and 2 leave one.
    EXPECT_EQ(choice->GetCount(), 1u);
    observer->Notify(flags::kSomeValuesShown, &one);
    // Value 1 is still hidden, so the list holds the values 0 and 2, and value 2 sits at position
    // 1 instead of its usual 2.
    EXPECT_EQ(choice->FindItemByKey(2), 1);
    observer->Notify(flags::kShown, nullptr);
    // The plain kShown brings back the remaining hidden value as well as showing the control.
    EXPECT_EQ(choice->GetCount(), 3u);
    EXPECT_TRUE(choice->IsShown());

    kestrum::PdCcRadioPanel* panel = BindingPanel();
    const std::vector<kestrum::PdCcRadioButton*> buttons = Buttons(*panel);
    std::vector<kestrum::SettingsObserverPtr> observers;
    for (kestrum::PdCcRadioButton* button : buttons)
        observers.push_back(kestrum::MakeFieldObserver<field::Binding>(*app, *button));
    // Every button hears the same list and must decide by its own value whether it is meant; only
    // the third has value 2.
    for (const auto& o : observers) o->Notify(flags::kSomeValuesDisabled, &one);
    for (const auto& o : observers) o->Notify(flags::kSomeValuesHidden, &one);
    EXPECT_TRUE(buttons[0]->IsEnabled() && buttons[0]->IsShown());
    EXPECT_TRUE(buttons[1]->IsEnabled() && buttons[1]->IsShown());
    // The negated "or" demands that the button is both disabled and hidden.
    EXPECT_FALSE(buttons[2]->IsEnabled() || buttons[2]->IsShown());
    for (const auto& o : observers) o->Notify(flags::kSomeValuesEnabled, &one);
    for (const auto& o : observers) o->Notify(flags::kSomeValuesShown, &one);
    EXPECT_TRUE(buttons[2]->IsEnabled() && buttons[2]->IsShown());
}

// A disabled item picked by the program's notify is put back to the
// field's value, and nothing changes.
TEST_F(BoundReactionsPage, APickOfADisabledItemChangesNothing) {
    auto* choice = Add(new kestrum::PdCcChoice(page, wxID_ANY));
    choice->FillFromEnumTable(settings::kBindingValues, app, settings::Get<field::Binding>(Live()));
    kestrum::BindToField<field::Binding>(*app, *choice);
    choice->DisableItem(2);
    const std::uint8_t before = settings::Get<field::Binding>(Live());
    const std::size_t sent = Sent();
    // The qualified call goes straight to the wxWidgets base class and selects the disabled item
    // there, so the control really stands on item 2 when the notify runs and has something to put
    // back.
    choice->wxOwnerDrawnComboBox::SetSelection(2);
    choice->SetSelectionNotify(2, true);
    EXPECT_EQ(settings::Get<field::Binding>(Live()), before);
    // The position is looked up from the field's value rather than assumed, as a key and a
    // position need not agree.
    EXPECT_EQ(choice->GetSelection(), choice->FindItemByKey(before));
    EXPECT_EQ(Sent(), sent);
}

// A typed text is filtered (a refused character beeps and goes) and
// becomes the field only when it is long enough and new.
TEST_F(BoundReactionsPage, ATypedTextIsFilteredAndMustBeLongEnough) {
    auto* text = new kestrum::PdCcTextCtrl();
    text->Create(page, wxID_ANY);
    Add(text);
    // The filter and the minimum length are in place before the binding, so they already apply to
    // the first typed text.
    text->SetValidator(kestrum::DwAllowedCharsValidator(nullptr, "0123456789", nullptr, nullptr));
    text->SetMinLength(3);
    kestrum::BindToField<field::WaitModeSecurePrintId>(*app, *text);
    // The cases share one control and one field, so each starts from what the last one left.
    // "12a3" loses its letter and the remaining "123" just reaches the minimum of 3. "45" is too
    // short: the control shows it but the field keeps "123". "4567" passes on both counts.
    const struct {
        const char* typed;
        const char* shown;
        const char* field;
        bool beeped;
    } cases[] = {
        {"12a3", "123", "123", true},
        {"45", "45", "123", false},
        {"4567", "4567", "4567", false},
    };
    for (const auto& c : cases) {
        // The beep counter runs on through the cases, so only growth since this reading counts.
        const std::uint64_t beeps = kestrum::RefusalBeepCount();
        text->SetValue(c.typed);
        EXPECT_EQ(text->GetValue(), c.shown) << c.typed;
        EXPECT_EQ(settings::testing::FieldText(Live(), "WaitModeSecurePrintId"), c.field) << c.typed;
        EXPECT_EQ(kestrum::RefusalBeepCount() > beeps, c.beeped) << c.typed;
    }
}

TEST_F(BoundReactionsPage, RadioRowsOfAVerticalPanelAreTwoPixelsApart) {
    // Borders lie only between rows: the first has one below, the last one above, a middle row
    // both. A single row is first and last at once and gets neither, with a border of 0.
    const struct {
        int count;
        std::vector<int> borders;
        int gap;
    } cases[] = {
        {1, {0}, 0},
        {3, {wxBOTTOM, wxTOP | wxBOTTOM, wxTOP}, 2},
    };
    for (const auto& c : cases) {
        auto* panel = new kestrum::PdCcRadioPanel();
        panel->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "LAYOUT_PNL_BINDING");
        panel->SetSizer(new wxBoxSizer(wxVERTICAL));
        for (int index = 0; index < c.count; ++index) {
            auto* button = new kestrum::PdCcRadioButton();
            wxBoxSizer* row = panel->CreateRadioButtonRow(button, wxString::Format("RB_%d", index), index);
            EXPECT_EQ(button->GetParent(), panel);
            EXPECT_EQ(button->GetName(), wxString::Format("RB_%d", index));
            // Only the first button carries the group flag, so the buttons that follow belong to
            // its group and exclude one another.
            EXPECT_EQ(button->HasFlag(wxRB_GROUP), index == 0);
            EXPECT_TRUE(button->GetLabel().empty());
            panel->AddRadioButtonRow(row, index, c.count);
        }
        for (int index = 0; index < c.count; ++index) {
            const wxSizerItem* item = panel->GetSizer()->GetItem(static_cast<std::size_t>(index));
            // The mask leaves out other sizer flags, so only the vertical borders are compared.
            EXPECT_EQ(item->GetFlag() & (wxTOP | wxBOTTOM), c.borders[static_cast<std::size_t>(index)])
                << c.count << " rows, row " << index;
            EXPECT_EQ(item->GetBorder(), c.gap);
            // An equal proportion of 1 makes the rows share spare height evenly.
            EXPECT_EQ(item->GetProportion(), 1);
        }
    }
}

// The width is taken once; a minimum wider than the rows need goes back to
// it, also after a language switch.
TEST_F(BoundReactionsPage, APanelKeepsTheMinimumWidthItFirstHad) {
    kestrum::PdCcRadioPanel* panel = BindingPanel();
    panel->KeepMinWidth(app);
    // A call without a minimum width stores nothing and does not use up the one chance, so the
    // later call can still take 300.
    EXPECT_EQ(panel->GetKeptMinWidth(), -1) << "no minimum width yet";
    panel->SetMinSize(wxSize(300, -1));
    panel->KeepMinWidth(app);
    EXPECT_EQ(panel->GetKeptMinWidth(), 300);
    panel->SetMinSize(wxSize(400, -1));
    panel->KeepMinWidth(app);
    // The second width of 400 is not taken over; the kept width stays at the first one found.
    EXPECT_EQ(panel->GetKeptMinWidth(), 300);
    app->SetLanguage(kGerman);
    // The minimum was still 400 before the switch, so this 300 comes from the reaction to the
    // language change.
    EXPECT_EQ(panel->GetMinSize().GetWidth(), 300);
    panel->SetMinSize(wxSize(500, -1));
    panel->SetSize(wxSize(520, 90));
    // The size event is processed here and now, so the check below need not wait for the platform
    // to deliver one. The temporary event lives until the end of the statement, which is long
    // enough.
    panel->GetEventHandler()->ProcessEvent(*std::make_unique<wxSizeEvent>(wxSize(520, 90), panel->GetId()));
    EXPECT_EQ(panel->GetMinSize().GetWidth(), 300);
}

}  // namespace
