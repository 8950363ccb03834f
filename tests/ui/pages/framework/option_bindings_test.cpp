// The option bindings on a small page of their own: what the creators find
// or create, and how the bound controls change their fields and follow
// them.
#include "ui/pages/framework/option_bindings.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/fs_mem.h>
#include <wx/xrc/xmlres.h>

#include <cstring>
#include <string>
#include <vector>

#include "settings/record/enum_values.h"
#include "tests/ui/app/application/running_app.h"
#include "tests/ui/controls/screenshot_support.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/pages/framework/main_dialog.h"

namespace {

namespace field = settings::field;
namespace flags = kestrum::change_flags;

// The panel name is the prefix of every control name in kLayout, as in BIND_CH_ORIENTATION. The
// key is a static because the method returns a reference that has to outlive the call.
class BindingTestPage : public kestrum::Base4Panels {
public:
    const wxString& GetPanelName() const override {
        static const wxString key = "BIND";
        return key;
    }
};

constexpr char kLayoutFile[] = "XRC/option_bindings_page";
// The binding panel is left empty here, yet the tests find one radio button per value in it, so
// the buttons come from the binding and not from the layout. There is no control for Duplex, which
// the missing-control test relies on; adding one would break that test.
constexpr char kLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.3.0.1">
  <object class="wxPanel" name="BindingTestPage">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxStaticText" name="BIND_LBL_ORIENTATION"><label>Orientation</label></object></object>
      <object class="sizeritem"><object class="wxChoice" name="BIND_CH_ORIENTATION" subclass="PdCcChoice"><size>200,-1</size></object></object>
      <object class="sizeritem"><object class="wxCheckBox" name="BIND_CHK_COLLATE" subclass="PdCcCheckBox"><label>Collate</label></object></object>
      <object class="sizeritem"><object class="wxStaticText" name="BIND_LBL_BINDING"><label>Binding</label></object></object>
      <object class="sizeritem"><object class="wxPanel" name="BIND_PNL_BINDING" subclass="PdCcRadioPanel"/></object>
      <object class="sizeritem"><object class="wxStaticText" name="BIND_LBL_GUTTER"><label>Gutter</label></object></object>
      <object class="sizeritem"><object class="DwCcSpinCtrl" name="BIND_SPIN_GUTTER" subclass="PdCcSpinCtrl"/></object>
      <object class="sizeritem"><object class="wxStaticText" name="BIND_LBL_GUTTERUNIT"><label>mm</label></object></object>
    </object>
  </object>
</resource>
)";

// Runs the application with its main dialog and puts the small page in a frame of its own. SetUp
// only loads the page. Tests that need the page's own controls call BindAll first, while the tests
// for a missing control and for created substitutes call the creators themselves.
class OptionBindingsPage : public testing_support::RunningApp {
protected:
    void SetUp() override {
        app = &StartWithMainDialog(u"Office");
        dialog = kestrum::ObjectAs<kestrum::MainDialog>(app->MainDialog());
        ASSERT_NE(dialog, nullptr);
        // The layout has to be in the memory file system before the resource system can load it
        // under the memory: prefix. The length leaves out the terminating zero, which is not part
        // of the XML.
        wxMemoryFSHandler::AddFileWithMimeType(kLayoutFile, kLayout, std::strlen(kLayout), "text/xml");
        ASSERT_TRUE(wxXmlResource::Get()->Load(wxString("memory:") + kLayoutFile));
        frame = new wxFrame(nullptr, wxID_ANY, "option bindings", wxDefaultPosition, wxSize(480, 420));
        // Creation takes two steps: the page object is constructed without a window, and LoadPanel
        // then builds the window and its children from the layout into that same object, as a
        // child of the frame.
        page = new BindingTestPage();
        page->SetOwner(dialog);
        ASSERT_TRUE(wxXmlResource::Get()->LoadPanel(page, frame, "BindingTestPage"));
        frame->Show();
    }
    void TearDown() override {
        // Destroying the frame takes the page and its controls with it, so neither is deleted on
        // its own.
        frame->Destroy();
        // SetUp registers the same file name for each test, and the memory file system refuses a
        // name it already holds, so the resource and the file are both removed here.
        wxXmlResource::Get()->Unload(wxString("memory:") + kLayoutFile);
        wxMemoryFSHandler::RemoveFile(kLayoutFile);
    }

    // The page's four features, bound as the page binds its own controls.
    void BindAll() {
        // A null parent asks the creators to find the controls below the page; a window passed
        // there instead makes them create substitutes in it.
        choice = kestrum::CreateChoiceControls<field::Orientation>(*page, "Orientation", nullptr);
        check = kestrum::CreateCheckBoxControls<field::Collate>(*page, "Collate", nullptr);
        panel = kestrum::CreateRadioPanelControls<field::Binding>(*page, "Binding", nullptr);
        spin = kestrum::CreateSpinControls<field::Gutter>(*page, "Gutter", nullptr, kGutterSetup);
        ASSERT_NE(choice.control, nullptr);
        ASSERT_NE(check.control, nullptr);
        ASSERT_NE(panel.control, nullptr);
        ASSERT_NE(spin.control, nullptr);
        page->Layout();
    }

    // These accessors dereference the control in its record, so they are valid only after BindAll
    // has filled the records.
    kestrum::PdCcChoice& Choice() const { return *kestrum::ObjectAs<kestrum::PdCcChoice>(choice.control); }
    kestrum::PdCcCheckBox& Check() const { return *kestrum::ObjectAs<kestrum::PdCcCheckBox>(check.control); }
    kestrum::PdCcRadioPanel& Panel() const { return *kestrum::ObjectAs<kestrum::PdCcRadioPanel>(panel.control); }
    kestrum::PdCcSpinCtrl& Spin() const { return *kestrum::ObjectAs<kestrum::PdCcSpinCtrl>(spin.control); }
    // Gathers the buttons in the order the panel visits them, which the tests use as the order of
    // the field's values: buttons[1] stands for value 1. Returning true from the visitor keeps the
    // visit going. The panel keeps ownership of the buttons.
    std::vector<kestrum::PdCcRadioButton*> Buttons() const {
        std::vector<kestrum::PdCcRadioButton*> buttons;
        Panel().VisitRadioButtons([&buttons](kestrum::PdCcRadioButton& button) {
            buttons.push_back(&button);
            return true;
        });
        return buttons;
    }
    const settings::CoreData& Live() const { return app->LiveSettings(); }
    // Tests compare this count before and after an action, so changes recorded earlier, for
    // example during start-up, do not matter.
    std::size_t Sent() const { return host->ChangedPages().size(); }

    // The values the tests set, 30000, 40000 and 42000, lie inside this range.
    static constexpr kestrum::SpinSetup kGutterSetup{.minimum = 0, .maximum = 500000};

    kestrum::PrinterDriverApp* app = nullptr;
    kestrum::MainDialog* dialog = nullptr;
    wxFrame* frame = nullptr;
    BindingTestPage* page = nullptr;
    kestrum::FeatureControls choice, check, panel, spin;
};

// Found below the page: each record holds the control, its label and its
// kind's placement, and the control shows the field's value.
TEST_F(OptionBindingsPage, CreatorsFindTheControlsAndLoadTheFieldsValues) {
    BindAll();
    // The check box expects no label window, since its text is part of the control. The placements
    // differ by kind: only the spin control has proportion 0, and only the check box and the radio
    // panel have a border of 4.
    const struct {
        const char* what;
        const kestrum::FeatureControls& controls;
        const char* label;
        int proportion;
        int border;
    } cases[] = {
        {"choice", choice, "BIND_LBL_ORIENTATION", 1, 0},
        {"check box", check, nullptr, 1, 4},
        {"radio panel", panel, "BIND_LBL_BINDING", 1, 4},
        {"spin control", spin, "BIND_LBL_GUTTER", 0, 0},
    };
    for (const auto& c : cases) {
        // The control and its binding are one object seen through two base classes, so a cast from
        // the one has to arrive at the other.
        EXPECT_EQ(c.controls.binding, dynamic_cast<kestrum::PdCcOptionBinding*>(c.controls.control)) << c.what;
        // A missing label counts as an empty name on both sides, which lets the check box row use
        // the same comparison.
        EXPECT_EQ(c.controls.label != nullptr ? c.controls.label->GetName() : wxString(),
                  c.label != nullptr ? wxString(c.label) : wxString())
            << c.what;
        EXPECT_EQ(c.controls.proportion, c.proportion) << c.what;
        // These are border sides alone, the one kind of placement whose border
        // FeatureControls::AddWindow narrows.
        EXPECT_EQ(c.controls.flags, wxTOP | wxBOTTOM) << c.what;
        EXPECT_EQ(c.controls.border, c.border) << c.what;
        EXPECT_TRUE(c.controls.extras.empty()) << c.what;
        EXPECT_TRUE(c.controls.binding->ObserverGiven()) << c.what;
    }
    EXPECT_EQ(Choice().GetCount(), settings::kOrientationValues.valueCount);
    // The selection is compared by item key and not by position, because the key is what equals
    // the field's value.
    EXPECT_EQ(Choice().GetItemKey(Choice().GetSelection()), settings::Get<field::Orientation>(Live()));
    EXPECT_EQ(Check().IsChecked(), settings::Get<field::Collate>(Live()) == 1);
    EXPECT_EQ(Spin().GetLeadingWindow(), spin.label);
    // The unit label already stands in the layout, so the spin control only refers to it and the
    // record's extras stay empty.
    EXPECT_EQ(Spin().GetTrailingWindow()->GetName(), "BIND_LBL_GUTTERUNIT");
    EXPECT_EQ(Panel().GetCaptionWindow(), panel.label);
    const std::vector<kestrum::PdCcRadioButton*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), settings::kBindingValues.valueCount);
    for (std::size_t entry = 0; entry < buttons.size(); ++entry) {
        EXPECT_EQ(buttons[entry]->GetName(),
                  "BIND_RB_BINDING_" + wxString(settings::kBindingValues.entries[entry].valueName).Upper());
        // The field's value is used as an index into the value table, so exactly the button at
        // that index is selected.
        EXPECT_EQ(buttons[entry]->GetValue(), entry == settings::Get<field::Binding>(Live()));
    }
    // The page takes the frame's client size first and is laid out again, so that the picture
    // shows the controls at their final places.
    page->SetSize(frame->GetClientSize());
    page->Layout();
    testing_support::Settle();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, "option_bindings.png"));
}

// A control the page does not have gives an empty record.
TEST_F(OptionBindingsPage, AMissingControlGivesAnEmptyRecord) {
    // With a null parent nothing is created in place of the missing control, and the caller can
    // tell by the null control pointer.
    const kestrum::FeatureControls none = kestrum::CreateChoiceControls<field::Duplex>(*page, "Duplex", nullptr);
    EXPECT_EQ(none.control, nullptr);
    EXPECT_EQ(none.binding, nullptr);
    EXPECT_EQ(none.label, nullptr);
    EXPECT_TRUE(none.extras.empty());
}

// Created in another window: hidden substitutes, a choice at most 200 wide
// and a radio panel as wide as its buttons' labels, a hidden label that then takes the feature's row, the
// check box its own label, and the spin control's unit label as an item.
TEST_F(OptionBindingsPage, CreatedInAParentTheControlsAreHiddenSubstitutes) {
    // The substitutes go into a panel beside the page, and the frame destroys that panel along
    // with the page.
    auto* other = new wxPanel(frame);
    const kestrum::FeatureControls created[] = {
        kestrum::CreateChoiceControls<field::Orientation>(*page, "Orientation", other),
        kestrum::CreateCheckBoxControls<field::Collate>(*page, "Collate", other),
        kestrum::CreateRadioPanelControls<field::Binding>(*page, "Binding", other),
        kestrum::CreateSpinControls<field::Gutter>(*page, "Gutter", other, kGutterSetup),
    };
    for (const kestrum::FeatureControls& controls : created) {
        ASSERT_NE(controls.control, nullptr);
        EXPECT_EQ(controls.control->GetParent(), other);
        EXPECT_FALSE(controls.control->IsShown());
        ASSERT_NE(controls.label, nullptr);
        EXPECT_FALSE(controls.label->IsShown());
    }
    EXPECT_EQ(created[0].control->GetMaxSize(), wxSize(200, -1));
    // The default size means no upper limit, unlike the choice with its 200 pixels.
    EXPECT_EQ(created[2].control->GetMaxSize(), wxDefaultSize);
    EXPECT_EQ(created[1].label, created[1].control);
    ASSERT_EQ(created[3].extras.size(), 1u);
    // The substitute has no layout to place its unit label, so the label travels in the record as
    // an extra item and is the same window the spin control trails.
    EXPECT_EQ(created[3].extras.front()->GetWindow(),
              kestrum::ObjectAs<kestrum::PdCcSpinCtrl>(created[3].control)->GetTrailingWindow());

    const int featureId = kestrum::FeatureIdOf<field::Orientation>();
    const std::int64_t row = settings::GetOptionTextRow(static_cast<kestrum::TextsApp*>(app), featureId);
    // A row of -1 means that the feature has no text, and the cast to an unsigned row below would
    // turn it into a huge number.
    ASSERT_NE(row, -1);
    kestrum::LabelCreatedFeature(dialog->App(), featureId, created[0]);
    EXPECT_EQ(created[0].label->GetLabel(), app->GetText(static_cast<std::uint64_t>(row)));
}

// Each kind's user pick is one user change: the field takes the value and
// the sheet hears exactly one change.
TEST_F(OptionBindingsPage, EachUserPickIsOneChangeOfItsField) {
    BindAll();
    const std::vector<kestrum::PdCcRadioButton*> buttons = Buttons();
    // The pick is taken as the opposite of the present value, 1 when the field holds 0 and 0
    // otherwise, so it is a real change whatever the settings start with.
    const std::uint8_t orientation = Choice().GetItemKey(Choice().GetSelection()) == 0 ? 1 : 0;
    const std::uint8_t binding = settings::Get<field::Binding>(Live()) == 0 ? 1 : 0;
    // The cases run one after another on the same page. The callables capture by reference and
    // read the live settings when called, so the check box row compares the field with the state
    // the box has after the pick.
    const struct {
        const char* what;
        std::function<void()> pick;
        std::function<bool()> picked;
    } cases[] = {
        {"choice", [&] { Choice().SetSelectionNotify(Choice().FindItemByKey(orientation), true); },
         [&] { return settings::Get<field::Orientation>(Live()) == orientation; }},
        {"check box", [&] { Check().SetValueNotify(!Check().IsChecked(), true); },
         [&] { return settings::Get<field::Collate>(Live()) == (Check().IsChecked() ? 1 : 0); }},
        {"radio button", [&] { buttons[binding]->SetValueNotify(true, true); },
         [&] { return settings::Get<field::Binding>(Live()) == binding; }},
        {"spin control", [&] { Spin().SetValueNotify(42000, true); },
         [&] { return settings::Get<field::Gutter>(Live()) == 42000; }},
    };
    for (const auto& c : cases) {
        // Read again for each case, since the case before it has already added a change.
        const std::size_t sent = Sent();
        c.pick();
        EXPECT_TRUE(c.picked()) << c.what;
        EXPECT_EQ(Sent(), sent + 1) << c.what;
    }
}

// A pick of an item the rules disabled puts the field's item back and
// changes nothing.
TEST_F(OptionBindingsPage, APickOfADisabledItemLeavesRecordAndSelection) {
    BindAll();
    const std::uint8_t before = settings::Get<field::Orientation>(Live());
    const kestrum::ChoiceKey other = before == 0 ? 1 : 0;
    // Items are disabled by key, while the selection calls below take a position, hence the
    // FindItemByKey conversions.
    Choice().DisableItem(other);
    const std::size_t sent = Sent();
    // Calling the base class version by name moves the selection to the disabled item without
    // going through PdCcChoice. The control then really shows the wrong item, and the check of
    // GetSelection proves that it was put back.
    Choice().wxOwnerDrawnComboBox::SetSelection(Choice().FindItemByKey(other));
    Choice().SetSelectionNotify(Choice().FindItemByKey(other), true);
    EXPECT_EQ(settings::Get<field::Orientation>(Live()), before);
    EXPECT_EQ(Choice().GetSelection(), Choice().FindItemByKey(before));
    EXPECT_EQ(Sent(), sent);
}

// The field's program change reaches the bound controls; a spin value
// equal to the control's leaves the typed text alone, a new one replaces
// it.
TEST_F(OptionBindingsPage, AnEqualSpinValueLeavesTheControlUntouched) {
    BindAll();
    app->Changes().UserSet<field::Gutter>(30000);
    ASSERT_EQ(Spin().GetValue(), 30000);
    // ChangeValue sends no text event, so the 7 stays in the text part as a marker: it survives as
    // long as nobody rewrites the text.
    Spin().GetTextPart()->ChangeValue("7");
    // Setting 30000 a second time equals the control's value, so the marker stays. The 40000 that
    // follows differs and overwrites it.
    app->Changes().UserSet<field::Gutter>(30000);
    EXPECT_EQ(Spin().GetTextPart()->GetValue(), "7");
    app->Changes().UserSet<field::Gutter>(40000);
    EXPECT_EQ(Spin().GetValue(), 40000);
    EXPECT_NE(Spin().GetTextPart()->GetValue(), "7");
}

// The event of a radio button that is not selected (it lost its
// selection) sets nothing.
TEST_F(OptionBindingsPage, ARadioButtonLosingItsSelectionSetsNothing) {
    BindAll();
    const std::vector<kestrum::PdCcRadioButton*> buttons = Buttons();
    const std::uint8_t before = settings::Get<field::Binding>(Live());
    kestrum::PdCcRadioButton* other = buttons[before == 0 ? 1 : 0];
    // Guards the premise: for a selected button the same event would be a real pick.
    ASSERT_FALSE(other->GetValue());
    const std::size_t sent = Sent();
    // The event is built by hand and names its button as the source, because the test needs the
    // event without any change of selection. ProcessEvent runs the handlers before it returns, so
    // the field can be checked at once.
    wxCommandEvent lost(wxEVT_RADIOBUTTON, other->GetId());
    lost.SetEventObject(other);
    other->GetEventHandler()->ProcessEvent(lost);
    EXPECT_EQ(settings::Get<field::Binding>(Live()), before);
    EXPECT_EQ(Sent(), sent);
}

// The field's state flags on the bound choice: enabling clears the single
// disabled items first, showing brings back the hidden ones first.
TEST_F(OptionBindingsPage, StateFlagsActOnItemsBeforeTheControl) {
    BindAll();
    // A further observer on the same choice is notified directly, which tests the reaction to each
    // flag without changing the settings.
    const kestrum::SettingsObserverPtr observer = kestrum::MakeFieldObserver<field::Orientation>(*app, Choice());
    const kestrum::ObservedValues one{1};
    const unsigned count = Choice().GetCount();
    // Each step starts from the state the one before it left. Disabling the whole control keeps
    // item 1 disabled, and enabling then frees both. Hiding the control keeps the count at one
    // less, and showing it brings back the full count.
    const struct {
        int flag;
        const kestrum::ObservedValues* values;
        bool itemDisabled;
        unsigned items;
        bool enabled;
        bool shown;
    } steps[] = {
        {flags::kSomeValuesDisabled, &one, true, count, true, true},
        {flags::kDisabled, nullptr, true, count, false, true},
        {flags::kEnabled, nullptr, false, count, true, true},
        {flags::kSomeValuesHidden, &one, false, count - 1, true, true},
        {flags::kHidden, nullptr, false, count - 1, true, false},
        {flags::kShown, nullptr, false, count, true, true},
    };
    for (const auto& step : steps) {
        observer->Notify(step.flag, step.values);
        EXPECT_EQ(Choice().IsItemDisabled(1), step.itemDisabled) << step.flag;
        EXPECT_EQ(Choice().GetCount(), step.items) << step.flag;
        EXPECT_EQ(Choice().IsEnabled(), step.enabled) << step.flag;
        EXPECT_EQ(Choice().IsShown(), step.shown) << step.flag;
        // The label has to appear and vanish together with its control, or a caption would stand
        // there alone.
        EXPECT_EQ(choice.label->IsShown(), step.shown) << step.flag;
    }
}

// Handlers a page connects after the binding run after it, in the order
// they were connected, and see the field already changed.
TEST_F(OptionBindingsPage, ExtraHandlersRunAfterTheBindingInConnectionOrder) {
    BindAll();
    std::vector<std::string> heard;
    for (const char* name : {"first", "second"}) {
        // The name is captured by value because the loop variable changes before the handler runs.
        check.binding->ConnectChangeHandler(std::make_shared<kestrum::ChangeHandler>([&, name](wxEvent& event) {
            // An event that is not skipped counts as handled and may go no further, so the first
            // handler has to pass it on for the second to hear it. Plain wxWidgets tries the
            // handler bound last first, so the order checked below is one the binding has to
            // provide.
            event.Skip();
            heard.push_back(std::string(name) + "=" + std::to_string(settings::Get<field::Collate>(Live())));
        }));
    }
    const bool tick = !Check().IsChecked();
    Check().SetValueNotify(tick, true);
    // For a box that starts without its tick, tick is true and both handlers must report 1. A
    // handler that ran before the binding would still read the old 0.
    const std::string value = tick ? "1" : "0";
    EXPECT_EQ(heard, (std::vector<std::string>{"first=" + value, "second=" + value}));
}

}  // namespace
