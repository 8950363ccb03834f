// A test page with one bound control of each kind, bound to its field as
// the pages bind it, changed by each way of input a user has: typed, typed
// and Enter, the arrows, the Page keys, the wheel, a paste, a pick from
// the list, and the focus passing through without an edit. After each the
// record is checked: changed exactly when the user changed the value, and
// then once.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/vlbox.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/settings/record/record_test_support.h"
#include "tests/ui/app/application/running_app.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/drop_down_test_support.h"
#include "ui/controls/bound/bound_reactions.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using testing_support::PressKey;
using testing_support::SendChar;

// Sends only the event; the real keyboard focus does not move. That is enough to run whatever a
// control does when it is left.
void LoseFocus(wxWindow* window) {
    wxFocusEvent lost(wxEVT_KILL_FOCUS, window->GetId());
    lost.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(lost);
}

// With a delta of 120, a rotation of 120 is one notch away from the user and -120 one notch
// towards them.
void Wheel(wxWindow* window, int rotation) {
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetEventObject(window);
    wheel.SetPosition(wxPoint(5, 5));
    wheel.m_wheelRotation = rotation;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    window->GetEventHandler()->ProcessEvent(wheel);
}

// Everything is selected first, so the pasted text replaces the old content instead of joining it.
// The clipboard takes ownership of the data object. A failed assertion leaves only this function,
// and the test goes on to its record checks.
void Paste(wxTextCtrl* text, const wxString& clip) {
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(clip));
    wxTheClipboard->Close();
    text->SelectAll();
    wxClipboardTextEvent paste(wxEVT_TEXT_PASTE, text->GetId());
    paste.SetEventObject(text);
    text->GetEventHandler()->ProcessEvent(paste);
}

// What the toolkit reports when the user clicks a native box or button.
template <class Control>
void ClickNative(Control* control, wxEventType type, bool value) {
    // SetValue on these controls sends no event, so the click follows by hand. The control is set
    // first, so a handler finds the same value in the control and in the event.
    control->SetValue(value);
    wxCommandEvent click(type, control->GetId());
    click.SetEventObject(control);
    click.SetInt(value ? 1 : 0);
    control->GetEventHandler()->ProcessEvent(click);
}

class BoundInputRoads : public testing_support::RunningApp {
protected:
    // The page lives in a visible frame of its own, separate from the main dialog, and its sizer
    // must exist before Add is used.
    void SetUp() override {
        app = &StartWithMainDialog(u"Office");
        frame = new wxFrame(nullptr, wxID_ANY, "input roads", wxDefaultPosition, wxSize(480, 480));
        page = new wxPanel(frame);
        page->SetSizer(new wxBoxSizer(wxVERTICAL));
        frame->Show();
    }
    // Takes the page and all controls on it along.
    void TearDown() override { frame->Destroy(); }

    template <class W>
    W* Add(W* window) {
        // The window already has the page as its parent; this only gives it a place in the layout.
        page->GetSizer()->Add(window, 0, wxALL, 4);
        return window;
    }

    // Binds the control to F as a page does and counts F's changes.
    template <class F, class Control>
    void Bind(Control& control) {
        // Uses the reactions the real pages use, in contrast to a handler written for the test, so
        // a road runs through the actual path from input to record.
        kestrum::BindToField<F>(*app, control);
        const void* address = app->Changes().template FieldAddress<F>();
        // Two controls can share a field, as the two radio buttons do. The second is still bound
        // above, but a second observer would count each change twice.
        if (changes.count(address) != 0) return;
        // The observer keeps a pointer to the counter inside the map. That is sound because a
        // std::map does not move its elements when others are added.
        const auto observer = kestrum::MakeFunctionObserver(
            [](int flags, const kestrum::ObservedValues*, void* count) {
                if ((flags & kestrum::change_flags::kValueChanged) != 0) ++*static_cast<int*>(count);
            },
            &changes[address]);
        app->Changes().AddGroupObserver({address}, observer);
    }

    template <class F>
    int ChangesOf() {
        // Asking for a field that is not in the map adds it with 0, and Bind would then take it
        // for observed already. Bind a field before asking for its count.
        return changes[app->Changes().template FieldAddress<F>()];
    }

    const settings::CoreData& Live() const { return app->Changes().Live(); }

    kestrum::PrinterDriverApp* app = nullptr;
    wxFrame* frame = nullptr;
    wxPanel* page = nullptr;
    // One counter for each observed field, under the field's address in the live record.
    std::map<const void*, int> changes;
};

// One input on the page and what the record holds after it.
struct Road {
    // The counts are compared as a difference, so expectedChanges covers this one input and not
    // the whole walk. The first two members only name the step in a failure message.
    const char* control;
    const char* road;
    std::function<void()> input;
    std::function<bool(const settings::CoreData&)> holds;
    std::function<int()> changes;
    int expectedChanges;
};

// The steps build on each other: each starts from the state the one before it left, so moving or
// removing one changes what the next must expect. The record is fetched through a function so that
// it is read after the input.
void Walk(const std::vector<Road>& roads, const std::function<const settings::CoreData&()>& live) {
    for (const Road& road : roads) {
        const int before = road.changes();
        road.input();
        // A failed check does not stop the walk, so later steps may fail merely because an earlier
        // one did.
        EXPECT_TRUE(road.holds(live())) << road.control << ", " << road.road;
        EXPECT_EQ(road.changes() - before, road.expectedChanges) << road.control << ", " << road.road;
    }
}

// While the list is closed, each way of picking commits at once. While it is open, a letter only
// moves the highlight, and Enter commits it.
TEST_F(BoundInputRoads, AChoiceChangesItsFieldOncePerPickAndNeverByTheFocus) {
    auto* choice = Add(new kestrum::PdCcChoice(page, wxID_ANY));
    choice->Append("Portrait", kestrum::DwCcChoice::NewItemData(0, nullptr, {}));
    choice->Append("Landscape", kestrum::DwCcChoice::NewItemData(1, nullptr, {}));
    auto* pictures = Add(new kestrum::PdCcBitmapChoice(page, wxID_ANY));
    pictures->Append("Sort", kestrum::DwCcChoice::NewItemData(0, nullptr, {}));
    pictures->Append("Group", kestrum::DwCcChoice::NewItemData(1, nullptr, {}));
    page->Layout();
    Bind<field::Orientation>(*choice);
    Bind<field::Collate>(*pictures);
    // Known starting values for record and controls alike. The changes this causes do not disturb
    // the walk, which looks only at differences.
    app->Changes().UserSet<field::Orientation>(values::Orientation::kPort);
    app->Changes().UserSet<field::Collate>(values::Collate::kSort);
    choice->SetSelection(0);
    pictures->SetSelection(0);

    // Makes the check for one expected value, so the table below can write orientation(1) for "the
    // record holds 1".
    const auto orientation = [](std::uint8_t value) {
        return [value](const settings::CoreData& r) { return settings::Get<field::Orientation>(r) == value; };
    };
    const auto collate = [](std::uint8_t value) {
        return [value](const settings::CoreData& r) { return settings::Get<field::Collate>(r) == value; };
    };
    const auto orientationChanges = [this] { return ChangesOf<field::Orientation>(); };
    const auto collateChanges = [this] { return ChangesOf<field::Collate>(); };
    // Filled by the step that opens the list and used by the later Enter step, so these two must
    // stay in this order. Both capture it by reference.
    wxVListBox* list = nullptr;
    // The orientation goes 0, 1 by the pick, 0 by the arrow, 1 by the letter l for Landscape, and
    // 0 by the wheel. The letter in the open list leaves it at 0 with no change counted, and Enter
    // then brings it to 1.
    Walk(
        {
            {"choice", "list pick", [choice] { testing_support::PickWithMouse(choice, 1); }, orientation(1),
             orientationChanges, 1},
            {"choice", "arrow up", [choice] { PressKey(choice, WXK_UP); }, orientation(0), orientationChanges, 1},
            {"choice", "letter", [choice] { testing_support::TypeCharacter(choice, 'l'); }, orientation(1),
             orientationChanges, 1},
            {"choice", "wheel", [choice] { Wheel(choice, 120); }, orientation(0), orientationChanges, 1},
            {"choice", "letter in the open list",
             [choice, &list] {
                 // The letter goes to the list window, not to the choice, as it would with the
                 // popup in front.
                 list = testing_support::OpenList(choice);
                 testing_support::TypeCharacter(list, 'l');
             },
             orientation(0), orientationChanges, 0},
            {"choice", "the open list stays open", [] {},
             [choice](const settings::CoreData&) { return choice->IsPopupShown(); }, orientationChanges, 0},
            {"choice", "Enter in the open list", [&list] { PressKey(list, WXK_RETURN); }, orientation(1),
             orientationChanges, 1},
            {"choice", "list opened and closed",
             [choice] {
                 // Opening and dismissing without a pick must leave both the value and the count
                 // alone.
                 testing_support::OpenList(choice);
                 choice->Dismiss();
             },
             orientation(1), orientationChanges, 0},
            {"choice", "focus passing", [choice] { LoseFocus(choice); }, orientation(1), orientationChanges, 0},
            {"bitmap choice", "list pick", [pictures] { testing_support::PickWithMouse(pictures, 1); }, collate(1),
             collateChanges, 1},
            {"bitmap choice", "Page Up", [pictures] { PressKey(pictures, WXK_PAGEUP); }, collate(0), collateChanges, 1},
            {"bitmap choice", "focus passing", [pictures] { LoseFocus(pictures); }, collate(0), collateChanges, 0},
        },
        [this]() -> const settings::CoreData& { return Live(); });
}

// Typing and pasting only fill the text part; Enter or the loss of focus commits the number.
// Arrow, Page key and wheel commit on their own.
TEST_F(BoundInputRoads, ASpinChangesItsFieldOncePerCommittedNumber) {
    auto* spin = Add(new kestrum::PdCcSpinCtrl());
    spin->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, "spin");
    // The record holds 10000 for each unit shown, so a typed 12.5 becomes 125000.
    spin->SetValueScale(10000);
    spin->SetRange(-2500000, 2500000);
    spin->SetScaleValueAndUnit(10000, 10, 0, 1, nullptr, 0);
    page->Layout();
    Bind<field::Gutter>(*spin);
    // The layout is set before the gutter, and the assertion on the spin button makes sure the
    // control is enabled before keys are sent to it.
    app->Changes().UserSet<field::Layout>(values::Layout::k2in1);
    app->Changes().UserSet<field::Gutter>(100000);
    // The reverse direction of the binding: a value set in the record has to appear in the
    // control.
    ASSERT_EQ(spin->GetValue(), 100000);
    ASSERT_TRUE(spin->GetSpinButton()->IsEnabled());
    wxTextCtrl* text = spin->GetTextPart();

    const auto gutter = [](std::int32_t value) {
        return [value](const settings::CoreData& r) { return settings::Get<field::Gutter>(r) == value; };
    };
    const auto count = [this] { return ChangesOf<field::Gutter>(); };
    const auto enter = [text] { SendChar(text, WXK_RETURN, WXK_RETURN); };
    // An arrow step is 10000 / 10 = 1000, so 125000 goes to 126000. Page Down then lands on the
    // whole number 12, which is 120000, and one wheel notch back gives 119000. The pasted 3 waits
    // until the focus leaves and becomes 30000. The second Enter and the second loss of focus find
    // nothing edited and must not count.
    Walk(
        {
            {"spin", "typed", [text] { text->ChangeValue("12.5"); }, gutter(100000), count, 0},
            {"spin", "typed and Enter", enter, gutter(125000), count, 1},
            {"spin", "Enter again", enter, gutter(125000), count, 0},
            {"spin", "arrow up", [text] { SendChar(text, WXK_UP, WXK_NONE); }, gutter(126000), count, 1},
            {"spin", "Page Down", [text] { SendChar(text, WXK_PAGEDOWN, WXK_NONE); }, gutter(120000), count, 1},
            {"spin", "wheel", [text] { Wheel(text, -120); }, gutter(119000), count, 1},
            {"spin", "paste", [text] { Paste(text, "3"); }, gutter(119000), count, 0},
            {"spin", "focus passing after the paste", [text] { LoseFocus(text); }, gutter(30000), count, 1},
            {"spin", "focus passing without an edit", [text] { LoseFocus(text); }, gutter(30000), count, 0},
        },
        [this]() -> const settings::CoreData& { return Live(); });

    // Shown in inches, the same length reads 0.12 in: passing through it
    // leaves 3 mm alone.
    spin->SetScaleValueAndUnit(254000, 100, 2, 2, nullptr, 0);
    // 30000 / 254000 is 0.118, shown as 0.12 with two decimals. Reading that text back would give
    // 0.12 * 254000 = 30480, so a commit without an edit would shift the stored length. The walk
    // below checks that it stays at 30000.
    EXPECT_EQ(text->GetValue(), "0.12");
    Walk({{"spin in inches", "focus passing without an edit", [text] { LoseFocus(text); }, gutter(30000), count, 0},
          {"spin in inches", "Enter without an edit", enter, gutter(30000), count, 0}},
         [this]() -> const settings::CoreData& { return Live(); });
}

// In contrast to the spin control, a text field takes each edit at once, without Enter or a loss
// of focus. Both of these must therefore add no further change.
TEST_F(BoundInputRoads, TextsChangeTheirFieldOncePerEditAndEnterAloneTakesWhatWasTyped) {
    auto* text = Add(new kestrum::PdCcTextCtrl());
    text->Create(page, wxID_ANY);
    auto* secret = Add(new kestrum::PdCcPasswordCtrl());
    secret->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, "password");
    // With the confirmation switched off, the single entry decides the password and no second one
    // has to match it.
    secret->SetConfirmationUsed(false);
    page->Layout();
    Bind<field::SendEMailAddress>(*text);
    Bind<field::UserAuthenticationPassword>(*secret);
    app->Changes().UserSet<field::UserAuthentication>(values::UserAuthentication::kMainBody);
    app->Changes().UserSet<field::UserAuthenticationPublic>(values::UserAuthenticationPublic::kFalse);

    // The text fields are compared by content, through their names in the record.
    const auto address = [](const char* value) {
        return [value](const settings::CoreData& r) {
            return settings::testing::FieldText(r, "SendEMailAddress") == value;
        };
    };
    const auto password = [](const char* value) {
        return [value](const settings::CoreData& r) {
            return settings::testing::FieldText(r, "UserAuthenticationPassword") == value;
        };
    };
    const auto addressChanges = [this] { return ChangesOf<field::SendEMailAddress>(); };
    const auto passwordChanges = [this] { return ChangesOf<field::UserAuthenticationPassword>(); };
    // The password control is made of parts, so the input has to go to the text entry inside it.
    wxTextCtrl* entry = secret->GetEntry();
    // SetValue stands for typing, since it sends a text event. The paste replaces the whole
    // address, and this must count as one change, not as a removal and an insertion.
    Walk(
        {
            {"text", "typed", [text] { text->SetValue("a@b.example"); }, address("a@b.example"), addressChanges, 1},
            {"text", "Enter", [text] { SendChar(text, WXK_RETURN, WXK_RETURN); }, address("a@b.example"),
             addressChanges, 0},
            {"text", "paste", [text] { Paste(text, "c@d.example"); }, address("c@d.example"), addressChanges, 1},
            {"text", "focus passing", [text] { LoseFocus(text); }, address("c@d.example"), addressChanges, 0},
            {"password", "typed, the sheet confirmed with Enter", [entry] { entry->SetValue("Typed1"); },
             password("Typed1"), passwordChanges, 1},
            {"password", "focus passing", [entry] { LoseFocus(entry); }, password("Typed1"), passwordChanges, 0},
        },
        [this]() -> const settings::CoreData& { return Live(); });
}

// The native click is the only input that may change the field; the focus leaving afterwards must
// not store the value again.
TEST_F(BoundInputRoads, ABoxAndARadioButtonChangeTheirFieldOncePerClick) {
    auto* check = Add(new kestrum::PdCcCheckBox(page, wxID_ANY, "Duplex"));
    auto* left = new kestrum::PdCcRadioButton();
    left->Create(page, wxID_ANY, "Left", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    // The value a button stands for is stored in the pointer itself. It points at no object, so
    // there is nothing to free and it must not be dereferenced.
    left->SetClientData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(values::Binding::kLeft)));
    auto* right = new kestrum::PdCcRadioButton();
    right->Create(page, wxID_ANY, "Right");
    right->SetClientData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(values::Binding::kRight)));
    Add(left);
    Add(right);
    page->Layout();
    Bind<field::Duplex>(*check);
    // Both buttons are bound to the same field, but only the first call adds an observer for it.
    Bind<field::Binding>(*left);
    Bind<field::Binding>(*right);
    // Both fields start at the opposite of what the clicks below choose, so that each click is a
    // real change.
    app->Changes().UserSet<field::Duplex>(values::Duplex::kFalse);
    app->Changes().UserSet<field::Binding>(values::Binding::kLeft);

    const auto duplex = [](std::uint8_t value) {
        return [value](const settings::CoreData& r) { return settings::Get<field::Duplex>(r) == value; };
    };
    const auto binding = [](std::uint8_t value) {
        return [value](const settings::CoreData& r) { return settings::Get<field::Binding>(r) == value; };
    };
    const auto duplexChanges = [this] { return ChangesOf<field::Duplex>(); };
    const auto bindingChanges = [this] { return ChangesOf<field::Binding>(); };
    // Clicking the right button also clears the left one in its group. Only one change is expected
    // all the same, so the button that loses its mark must not write to the field.
    Walk(
        {
            {"check box", "click", [check] { ClickNative(check, wxEVT_CHECKBOX, true); }, duplex(values::Duplex::kTrue),
             duplexChanges, 1},
            {"check box", "focus passing", [check] { LoseFocus(check); }, duplex(values::Duplex::kTrue), duplexChanges,
             0},
            {"radio button", "click", [right] { ClickNative(right, wxEVT_RADIOBUTTON, true); },
             binding(values::Binding::kRight), bindingChanges, 1},
            {"radio button", "focus passing", [right] { LoseFocus(right); }, binding(values::Binding::kRight),
             bindingChanges, 0},
        },
        [this]() -> const settings::CoreData& { return Live(); });
}

}  // namespace
