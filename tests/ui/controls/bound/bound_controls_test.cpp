/*
 * Binds controls to fields of the settings record and checks what a change by the user sets off.
 * The fixture's Bound gives a control a handler that notes its name and user-sets the field, and
 * ConnectExtras adds two more behind it. All of them write to one shared list, so a test can
 * compare the order in which they ran. The handlers form a chain that goes on only while each one
 * skips the event. Other tests cover the flags that binding raises, labels, radio panels with
 * their button names, and the values a check box counts as checked.
 */
#include "ui/controls/bound/bound_controls.h"

#include <gtest/gtest.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/settings/record/record_test_support.h"
#include "tests/ui/app/application/running_app.h"
#include "ui/controls/bound/bound_radio_panel.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using kestrum::ChangeHandlerPtr;
using kestrum::PdCcOptionBinding;

// Wraps a function as a shared handler. Whatever the function captures by reference must still
// exist whenever an event reaches it.
ChangeHandlerPtr Handler(std::function<void(wxEvent&)> body) {
    return std::make_shared<kestrum::ChangeHandler>(std::move(body));
}

// A test page: one bound control of each kind, each bound as a page binds
// it, whose change handler user-sets its field from the control's value.
class BoundControlPage : public testing_support::RunningApp {
protected:
    // The page is a child of the main dialog, so the dialog must be there before the page is made.
    void SetUp() override {
        app = &StartWithMainDialog(u"Office");
        page = new wxPanel(app->MainDialog());
    }
    // Destroying the page destroys its child controls too, which is why the tests create them with
    // new and never delete them.
    void TearDown() override { page->Destroy(); }

    // Binds the control to F with a handler that lets the event travel on,
    // notes "own" and user-sets F to what `value` reads off the control.
    template <class F, class Control>
    Control* Bound(Control* control, std::function<rules::OptionValueType<F>()> value) {
        // The cast selects the binding's own Bind, since a wxWidgets control also inherits a Bind
        // from wxEvtHandler. The null argument means no observer is given, and the tests rely on
        // that.
        static_cast<PdCcOptionBinding*>(control)->Bind(app, app->Changes().template FieldAddress<F>(), nullptr,
                                                       Handler([this, value](wxEvent& event) {
                                                           // Without the Skip the walk would end here, and the
                                                           // extra handlers connected later would not run.
                                                           event.Skip();
                                                           heard.push_back("own");
                                                           // UserSet marks the value as the user's choice. The
                                                           // value is read from the control at the time of the
                                                           // event, not when the control is bound.
                                                           app->Changes().UserSet<F>(value());
                                                       }));
        // Returned so that a control can be created, bound and stored in one statement.
        return control;
    }

    // Connects the extra handlers "first" and "second" after the own one.
    void ConnectExtras(PdCcOptionBinding& control) {
        // Connection order is running order, so this has to be called after the control has its
        // own handler for the expected order to hold.
        for (const char* name : {"first", "second"})
            control.ConnectChangeHandler(Handler([this, name](wxEvent& event) {
                event.Skip();
                heard.push_back(name);
            }));
    }

    kestrum::PrinterDriverApp* app = nullptr;
    wxPanel* page = nullptr;
    // Names in the order the handlers ran, shared by all controls of a test. It has to be cleared
    // between picks that are compared separately.
    std::vector<std::string> heard;
};

kestrum::DwCcChoiceItemData* Item(int key) { return kestrum::DwCcChoice::NewItemData(key, nullptr, wxString()); }

// Each control gets its own field, so a pick that reached the wrong field would leave the expected
// one unchanged. The check box and the radio button return fixed values from their handlers; the
// others read the control.
TEST_F(BoundControlPage, AUserPickChangesTheRecordOnceAndRunsTheHandlersInConnectionOrder) {
    auto* check = Bound<field::Duplex>(new kestrum::PdCcCheckBox(page, wxID_ANY, "Duplex"),
                                       [] { return static_cast<std::uint8_t>(0); });
    auto* choice = new kestrum::PdCcChoice(page, wxID_ANY);
    // The keys 0 and 1 are appended in that order, so the position of an item equals its key, and
    // the handler can store the selection directly as the field's value.
    for (int key : {0, 1}) choice->Append(wxString::Format("%d", key), Item(key));
    Bound<field::Orientation>(choice, [choice] { return static_cast<std::uint8_t>(choice->GetSelection()); });
    auto* pictures = new kestrum::PdCcBitmapChoice(page, wxID_ANY);
    for (int key : {0, 1}) pictures->Append(wxString::Format("%d", key), Item(key));
    Bound<field::Collate>(pictures, [pictures] { return static_cast<std::uint8_t>(pictures->GetSelection()); });
    auto* combo = new kestrum::PdCcComboBox(page, wxID_ANY);
    for (int key : {0, 1}) combo->Append(wxString::Format("%d", key), Item(key));
    Bound<field::ScaleToFit>(combo, [combo] { return static_cast<std::uint8_t>(combo->GetSelection()); });
    auto* radio = new kestrum::PdCcRadioButton();
    radio->Create(page, wxID_ANY, "Right", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    Bound<field::Binding>(radio, [] { return values::Binding::kRight; });
    auto* slider = new kestrum::PdCcSlider();
    slider->Create(page, wxID_ANY, 100, 1, 1000);
    Bound<field::Zoom>(slider, [slider] { return static_cast<std::uint16_t>(slider->GetValue()); });
    auto* spin = new kestrum::PdCcSpinCtrl();
    spin->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, "spin");
    // The range has to be set before the pick, and it holds the 50000 picked later.
    spin->SetRange(-2500000, 2500000);
    Bound<field::Gutter>(spin, [spin] { return spin->GetValue(); });
    auto* text = new kestrum::PdCcTextCtrl();
    text->Create(page, wxID_ANY);
    // Kept outside the handler because only a pointer to its characters is returned. A string
    // local to the handler would be gone before UserSet could read it.
    std::string address;
    Bound<field::SendEMailAddress>(text, [text, &address] {
        address = text->GetValue().utf8_string();
        return address.c_str();
    });

    // One row for each kind of control: how a user's pick is imitated, and how the record shows
    // that the value has arrived.
    const struct {
        const char* what;
        PdCcOptionBinding* control;
        std::function<void()> pick;
        std::function<bool(const settings::CoreData&)> changed;
    } cases[] = {
        {"check box", check, [check] { check->SetValueNotify(false, true); },
         [](const settings::CoreData& r) { return settings::Get<field::Duplex>(r) == 0; }},
        {"choice", choice, [choice] { choice->SetSelectionNotify(1, true); },
         [](const settings::CoreData& r) { return settings::Get<field::Orientation>(r) == 1; }},
        {"bitmap choice", pictures, [pictures] { pictures->SetSelectionNotify(1, true); },
         [](const settings::CoreData& r) { return settings::Get<field::Collate>(r) == 1; }},
        {"combo box", combo, [combo] { combo->SetSelectionNotify(1, true); },
         [](const settings::CoreData& r) { return settings::Get<field::ScaleToFit>(r) == 1; }},
        {"radio button", radio, [radio] { radio->SetValueNotify(true, true); },
         [](const settings::CoreData& r) { return settings::Get<field::Binding>(r) == values::Binding::kRight; }},
        {"slider", slider,
         [slider] {
             // Setting a wxSlider from code sends no event, so the scroll event is sent by hand.
             // The value goes in first because the handler reads it from the slider, not from the
             // event.
             slider->SetValue(7);
             wxScrollEvent event(wxEVT_SCROLL_CHANGED, slider->GetId(), 7);
             event.SetEventObject(slider);
             slider->GetEventHandler()->ProcessEvent(event);
         },
         [](const settings::CoreData& r) { return settings::Get<field::Zoom>(r) == 7; }},
        {"spin control", spin, [spin] { spin->SetValueNotify(50000, true); },
         [](const settings::CoreData& r) { return settings::Get<field::Gutter>(r) == 50000; }},
        {"text control", text, [text] { text->SetValue("a@b.example"); },
         [](const settings::CoreData& r) {
             // A text field is read by name and compared as a string. The pick needs no notifying
             // variant here, since SetValue on a wxTextCtrl sends the text event itself.
             return settings::testing::FieldText(r, "SendEMailAddress") == "a@b.example";
         }},
    };
    for (const auto& c : cases) {
        // Bound passed a handler but no observer, and the two flags must tell these apart.
        EXPECT_TRUE(c.control->HandlerGiven()) << c.what;
        EXPECT_FALSE(c.control->ObserverGiven()) << c.what;
        ConnectExtras(*c.control);
        heard.clear();
        // The host's list grows from row to row, so only the increase counts. An increase of two
        // would mean that one pick was reported twice.
        const std::size_t sent = host->ChangedPages().size();
        c.pick();
        EXPECT_TRUE(c.changed(app->LiveSettings())) << c.what;
        EXPECT_EQ(host->ChangedPages().size(), sent + 1) << c.what;
        EXPECT_EQ(heard, (std::vector<std::string>{"own", "first", "second"})) << c.what;
    }
}

// A handler that does not let the event travel on ends the walk: the
// handlers after it and the page around the control do not hear it.
TEST_F(BoundControlPage, AHandlerThatKeepsTheEventStopsTheOnesAfterIt) {
    // The check box is not bound to an application or a field here; handlers can be connected and
    // run without either.
    auto* check = new kestrum::PdCcCheckBox(page, wxID_ANY, "Duplex");
    int pageHeard = 0;
    // Command events climb to the parent window once they are skipped, so the page serves as the
    // listener behind the whole chain.
    page->Bind(wxEVT_CHECKBOX, [&pageHeard](wxCommandEvent& event) {
        ++pageHeard;
        event.Skip();
    });
    bool keep = false;
    check->ConnectChangeHandler(Handler([this, &keep](wxEvent& event) {
        heard.push_back("page's own");
        // One handler serves both rounds: with keep false it skips the event, with keep true it
        // holds it back.
        event.Skip(!keep);
    }));
    ConnectExtras(*check);
    check->SetValueNotify(true, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"page's own", "first", "second"}));
    EXPECT_EQ(pageHeard, 1);
    heard.clear();
    keep = true;
    check->SetValueNotify(false, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"page's own"}));
    // Still 1 from the first round: the event that was held back did not climb to the page either.
    EXPECT_EQ(pageHeard, 1);
}

TEST_F(BoundControlPage, BindingRaisesItsFlagsOnlyForWhatItWasGiven) {
    auto* check = new kestrum::PdCcCheckBox(page, wxID_ANY, "Duplex");
    PdCcOptionBinding& binding = *check;
    const void* duplex = app->Changes().FieldAddress<field::Duplex>();
    // An application and a field alone raise neither flag.
    binding.Bind(app, duplex, nullptr, nullptr);
    EXPECT_FALSE(binding.ObserverGiven());
    EXPECT_FALSE(binding.HandlerGiven());

    int notified = 0;
    // The observer is a plain function without captures, so the counter travels to it as the
    // untyped pointer. The flags are a bit set, hence the test for one bit and not for equality.
    auto observer = kestrum::MakeFunctionObserver(
        [](int flags, const kestrum::ObservedValues*, void* count) {
            if ((flags & kestrum::change_flags::kValueChanged) != 0) ++*static_cast<int*>(count);
        },
        &notified);
    binding.Bind(nullptr, duplex, observer, nullptr);
    EXPECT_FALSE(binding.ObserverGiven()) << "no application, nothing registered";
    binding.Bind(app, duplex, observer, Handler([](wxEvent& event) { event.Skip(); }));
    EXPECT_TRUE(binding.ObserverGiven());
    EXPECT_TRUE(binding.HandlerGiven());
    // Binding again with nothing to add does not lower flags that are already up.
    binding.Bind(app, duplex, nullptr, nullptr);
    EXPECT_TRUE(binding.ObserverGiven());
    EXPECT_TRUE(binding.HandlerGiven());

    app->Changes().UserSet<field::Duplex>(values::Duplex::kFalse);
    // The observer was handed to Bind twice, first without an application and then with one. A
    // count of 1 shows that only the second call registered it.
    EXPECT_EQ(notified, 1);
}

TEST_F(BoundControlPage, ALabelTakesNoChangeHandler) {
    auto* label = new kestrum::PdCcStaticText();
    label->Create(page, wxID_ANY, "Label");
    static_cast<PdCcOptionBinding*>(label)->Bind(app, nullptr, nullptr, Handler([this](wxEvent& event) {
                                                     heard.push_back("label");
                                                     event.Skip();
                                                 }));
    // The event is sent by hand to the label itself. A handler connected in spite of the rule
    // would hear it and fill the list.
    wxCommandEvent event(wxEVT_TEXT, label->GetId());
    label->GetEventHandler()->ProcessEvent(event);
    EXPECT_TRUE(heard.empty());
}

// The panel's handler reaches each of its buttons, found through its sizer
// in rows of their own or directly, and nothing else in it.
TEST_F(BoundControlPage, ARadioPanelConnectsItsHandlerToEachOfItsButtons) {
    auto* panel = new kestrum::PdCcRadioPanel();
    panel->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "FOLD_PNL_FOLDDIRECTION");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(sizer);
    std::vector<kestrum::PdCcRadioButton*> buttons;
    // The first button opens the radio group and the second joins it, because the vector is empty
    // only on the first pass.
    for (const char* value : {"Inside", "Outside"}) {
        auto* button = new kestrum::PdCcRadioButton();
        button->Create(panel, wxID_ANY, value, wxDefaultPosition, wxDefaultSize, buttons.empty() ? wxRB_GROUP : 0,
                       wxDefaultValidator, panel->MakeButtonName(value));
        // Each button sits in a row of its own, so finding it means going down into nested sizers.
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(button, 1, wxEXPAND);
        sizer->Add(row, 1, wxEXPAND);
        buttons.push_back(button);
    }
    // A child that is no radio button, which the search has to pass over.
    sizer->Add(new wxPanel(panel), 1, wxEXPAND);
    EXPECT_EQ(buttons[0]->GetName(), "FOLD_RB_FOLDDIRECTION_INSIDE");

    // The panel finds its buttons through the sizer, so they are all in place before Bind is
    // called.
    static_cast<PdCcOptionBinding*>(panel)->Bind(
        app, nullptr, nullptr, Handler([this](wxEvent& event) {
            // The event object is the button that was clicked, not the panel, though the handler
            // was given to the panel.
            heard.push_back(static_cast<wxWindow*>(event.GetEventObject())->GetName().utf8_string());
            event.Skip();
        }));
    // Clicked in the reverse of their order in the sizer, so the list can match only if each
    // button reports its own click.
    buttons[1]->SetValueNotify(true, true);
    buttons[0]->SetValueNotify(true, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"FOLD_RB_FOLDDIRECTION_OUTSIDE", "FOLD_RB_FOLDDIRECTION_INSIDE"}));

    int visits = 0;
    // The visitor counts and then returns false, which ends the visit after the first of the two
    // buttons and becomes the result. A visit that is never stopped returns true.
    EXPECT_FALSE(panel->VisitRadioButtons([&visits](kestrum::PdCcRadioButton&) { return ++visits, false; }));
    EXPECT_EQ(visits, 1);
    EXPECT_TRUE(panel->VisitRadioButtons([](kestrum::PdCcRadioButton&) { return true; }));
}

// The first _PNL_ in the panel's name turns into _RB_, and the value follows in upper case after
// an underscore. A_PNL_B_PNL_C with mixedCase gives A_RB_B_PNL_C_MIXEDCASE, so a second mark stays
// as it is. Without the mark or with a null value the name is empty.
TEST_F(BoundControlPage, ARadioButtonNameNeedsThePanelMarkAndAValue) {
    const struct {
        const char* panel;
        const char* value;
        const char* name;
    } cases[] = {
        {"FOLD_PNL_FOLDDIRECTION", "Inside", "FOLD_RB_FOLDDIRECTION_INSIDE"},
        {"A_PNL_B_PNL_C", "mixedCase", "A_RB_B_PNL_C_MIXEDCASE"},
        {"FOLD_PANEL", "Inside", ""},
        {"FOLD_PNL_FOLDDIRECTION", nullptr, ""},
    };
    for (const auto& c : cases) {
        auto* panel = new kestrum::PdCcRadioPanel();
        panel->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, c.panel);
        EXPECT_EQ(panel->MakeButtonName(c.value), c.name) << c.panel;
    }
}

// Checked means exactly 1, not merely different from zero, so 2 and 255 leave the box unchecked.
// Going back, the box yields only 1 or 0.
TEST_F(BoundControlPage, OnlyTheValueOneIsChecked) {
    auto* check = new kestrum::PdCcCheckBox(page, wxID_ANY, "Duplex");
    for (const auto& [value, checked] : {std::pair{0, false}, {1, true}, {2, false}, {255, false}})
        EXPECT_EQ(check->IsCheckedValue(value), checked) << value;
    EXPECT_EQ(check->CheckedToValue(true), 1);
    EXPECT_EQ(check->CheckedToValue(false), 0);
}

}  // namespace
