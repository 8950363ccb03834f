// The option-bound controls' reactions to the notifications of their
// field, and the checks of their change handlers.
#include "ui/controls/bound/bound_reactions.h"

#include <algorithm>
#include <functional>
#include <string>

#include "ui/app/bindings/window_layout.h"
#include "ui/controls/text/refusal_beep.h"
#include "ui/controls/text/text_validators.h"

namespace kestrum {

namespace flag_bits = change_flags;

namespace {

// Carries field changes to the controls and checks the user's input on the way back. Each React
// overload compares its flag for equality, so it must get one flag per call; the observer in the
// header splits a combined mask that way. In the other direction, a choice's handler asks
// AcceptPickedItem, while a text entry's handler runs KeepTypedText first and passes its result to
// TextChangesField. Nothing is stored here: the state lies in the controls and the field value
// handed in.
bool Lists(const ObservedValues* values, std::uint64_t value) {
    return values != nullptr && std::find(values->begin(), values->end(), value) != values->end();
}

// Shows or hides the control; when that changed its visibility, it and its
// linked windows are laid out again.
void ShowAndRelayout(wxWindow& control, bool show, std::initializer_list<wxWindow*> linked) {
    const bool wasShown = control.IsShown();
    control.Show(show);
    // Showing a control that is already shown must not cost a layout of it and its linked windows.
    if (control.IsShown() == wasShown) return;
    RelayoutWindow(&control);
    for (wxWindow* window : linked) RelayoutWindow(window);
}

// The reactions every control shares: enabled and disabled, shown and
// hidden; true when the flag was one of them.
bool ReactWithState(wxWindow& control, int flag, std::initializer_list<wxWindow*> linked) {
    switch (flag) {
    case flag_bits::kDisabled: control.Disable(); return true;
    case flag_bits::kEnabled: control.Enable(); return true;
    case flag_bits::kShown: ShowAndRelayout(control, true, linked); return true;
    case flag_bits::kHidden: ShowAndRelayout(control, false, linked); return true;
    default: return false;
    }
}

void ForEachListed(const ObservedValues* values, const std::function<void(ChoiceKey)>& step) {
    // Without a list there is nothing to step through, so a some-values flag then changes no item.
    if (values == nullptr) return;
    for (const std::uint64_t value : *values) step(static_cast<ChoiceKey>(value));
}

void ReactWithItems(DwCcChoice& choice, int flag, const ObservedValues* values) {
    switch (flag) {
    case flag_bits::kSomeValuesDisabled: ForEachListed(values, [&](ChoiceKey key) { choice.DisableItem(key); }); break;
    case flag_bits::kSomeValuesEnabled: ForEachListed(values, [&](ChoiceKey key) { choice.EnableItem(key); }); break;
    case flag_bits::kSomeValuesShown: ForEachListed(values, [&](ChoiceKey key) { choice.ShowItem(key); }); break;
    case flag_bits::kSomeValuesHidden: ForEachListed(values, [&](ChoiceKey key) { choice.HideItem(key); }); break;
    // Enabling the whole choice also clears the disabling of single items, and showing it does the
    // same for hidden ones. The opposite flags touch no item; they act on the control alone.
    case flag_bits::kEnabled: choice.EnableAllItems(); break;
    case flag_bits::kShown: choice.ShowAllItems(); break;
    default: break;
    }
}

// An item of -1 keeps the selection.
void SelectQuietly(DwCcChoiceBase& control, int item) {
    if (item >= 0) control.SetSelectionNotify(item, false);
}

void ReactWithChoiceState(DwCcChoiceBase& control, int flag, const ObservedValues* values) {
    // Items come first, then the control's own state. A control that is no DwCcChoice skips the
    // first step, so the some-values flags do nothing to it.
    if (auto* choice = ObjectAs<DwCcChoice>(&control)) ReactWithItems(*choice, flag, values);
    ReactWithState(control, flag, {control.GetLabelWindow()});
}

// Whether the picked item may change the field; a disabled one is replaced
// by the field's item, which `fieldItem` finds.
bool AcceptPicked(DwCcChoiceBase& control, const std::function<int()>& fieldItem) {
    const auto* choice = ObjectAs<DwCcChoice>(&control);
    const int picked = control.GetSelection();
    // Controls without item states only need a selection. For a DwCcChoice the disabled test comes
    // first: if disabled item 2 is picked while the field stands at item 0, the selection returns
    // to 0 and the false answer stops the handler before it sets the field.
    if (choice == nullptr || !choice->IsItemDisabled(control.GetItemKey(picked))) return picked >= 0;
    SelectQuietly(control, fieldItem());
    return false;
}

void SetFieldText(PdCcTextCtrl& control, const std::string& field) {
    // The field's text passes the same validator as typed text, so the entry shows no more than
    // the user could have typed.
    control.SetTextChecked(FilterUtf8StringWithValidator(field, control.GetValidator()));
}

// Puts the kept text back with the caret: at the end when it was there,
// else moved back by what was taken out when that fits before it.
void PutBackKeptText(PdCcTextCtrl& control, const wxString& typed, const wxString& kept) {
    long start = 0;
    long end = 0;
    // The selection is read before SetText, since replacing the text can move the caret.
    control.GetSelection(&start, &end);
    const bool atEnd = start == end && end >= 0 && end == static_cast<long>(typed.length());
    control.SetText(kept, false);
    if (atEnd) {
        control.SetInsertionPointEnd();
        return;
    }
    const long removed = static_cast<long>(typed.length()) - static_cast<long>(kept.length());
    // Only a plain caret is moved, not a selected range. Typing "a" into "1234" gives "12a34" with
    // the caret at 3; one character is taken out, so it goes to 2. If more was removed than lies
    // before the caret, subtracting would make it negative, so it stays.
    if (start == end && start > 0 && removed > 0 && removed <= end) {
        start -= removed;
        end -= removed;
    }
    long nowStart = 0;
    long nowEnd = 0;
    control.GetSelection(&nowStart, &nowEnd);
    if (nowStart != start || nowEnd != end) control.SetSelection(start, end);
}

}  // namespace

void React(PdCcCheckBox& control, int flag, const ObservedValues*, std::uint64_t field) {
    if (flag == flag_bits::kValueChanged) {
        control.SetValueNotify(control.IsCheckedValue(static_cast<int>(field)), false);
    } else if (flag == flag_bits::kSomeValuesDisabled) {
        // A check box has no items of its own, so the some-values flags act on the whole control,
        // whatever values are listed.
        control.Disable();
    } else if (flag == flag_bits::kSomeValuesEnabled) {
        control.Enable();
    } else {
        ReactWithState(control, flag, {control.GetLabelWindow()});
    }
}

void React(DwCcChoiceBase& control, int flag, const ObservedValues* values, std::uint64_t field) {
    if (flag == flag_bits::kValueChanged) {
        // A field value that gives a negative item leaves the earlier selection standing.
        SelectQuietly(control, control.FindItemByKey(static_cast<ChoiceKey>(field)));
        return;
    }
    ReactWithChoiceState(control, flag, values);
}

void React(DwCcChoiceBase& control, int flag, const ObservedValues* values, const std::string& field) {
    if (flag == flag_bits::kValueChanged) {
        SelectQuietly(control, control.FindItemByValueName(field.c_str()));
        return;
    }
    ReactWithChoiceState(control, flag, values);
}

void React(PdCcRadioButton& control, int flag, const ObservedValues* values, std::uint64_t field) {
    // The client data holds the value index itself, not a pointer to it; the change handlers read
    // it back with the same cast.
    const auto value = reinterpret_cast<std::uintptr_t>(control.GetClientData());
    switch (flag) {
    case flag_bits::kValueChanged:
        // Only the matching button acts, by switching itself on; clearing the others is left to
        // the radio group. With the field at 2, the button for 1 does nothing here.
        if (field == value) control.SetValueNotify(true, false);
        break;
    case flag_bits::kSomeValuesDisabled:
        if (Lists(values, value)) control.Disable();
        break;
    case flag_bits::kSomeValuesEnabled:
        if (Lists(values, value)) control.Enable();
        break;
    case flag_bits::kSomeValuesShown:
        if (Lists(values, value)) ShowAndRelayout(control, true, {});
        break;
    case flag_bits::kSomeValuesHidden:
        if (Lists(values, value)) ShowAndRelayout(control, false, {});
        break;
    default: ReactWithState(control, flag, {}); break;
    }
}

void React(PdCcRadioPanel& control, int flag, const ObservedValues*, std::uint64_t) {
    wxWindow* caption = control.GetCaptionWindow();
    // The caption is a window apart from the control that ReactWithState changes, so its enabled
    // state is set here. Its visibility is left alone: showing or hiding the panel only lays it
    // out again.
    if (caption != nullptr && (flag == flag_bits::kDisabled || flag == flag_bits::kEnabled))
        caption->Enable(flag == flag_bits::kEnabled);
    ReactWithState(control, flag, {caption});
}

void React(PdCcSpinCtrl& control, int flag, const ObservedValues*, std::int32_t field) {
    if (flag == flag_bits::kValueChanged) {
        // A value the control already has is not set again, as when the change came from this
        // control.
        if (control.GetValue() != field) control.ChangeValue(field);
        return;
    }
    ReactWithState(control, flag, {control.GetLeadingWindow(), control.GetTrailingWindow()});
}

void React(PdCcTextCtrl& control, int flag, const ObservedValues*, const std::string& field) {
    switch (flag) {
    case flag_bits::kValueChanged: SetFieldText(control, field); break;
    case flag_bits::kSomeValuesDisabled:
    case flag_bits::kDisabled:
        // Text too short to become the field may still stand in the entry; putting the field's
        // text back first keeps a disabled entry from showing it.
        SetFieldText(control, field);
        control.Disable();
        break;
    case flag_bits::kSomeValuesEnabled: control.Enable(); break;
    case flag_bits::kSomeValuesShown: ShowAndRelayout(control, true, {control.GetLinkedWindow()}); break;
    case flag_bits::kSomeValuesHidden: ShowAndRelayout(control, false, {control.GetLinkedWindow()}); break;
    default: ReactWithState(control, flag, {control.GetLinkedWindow()}); break;
    }
}

void React(PdCcPasswordCtrl& control, int flag, const ObservedValues*, const std::string& field) {
    switch (flag) {
    case flag_bits::kValueChanged:
        control.SetTextChecked(FilterUtf8StringWithValidator(field, control.GetValidator()));
        break;
    // Unlike the plain text entry, disabling leaves the typed text as it is, and the some-values
    // flags are ignored.
    case flag_bits::kDisabled: control.Disable(); break;
    case flag_bits::kEnabled: control.Enable(); break;
    case flag_bits::kShown:
    case flag_bits::kHidden:
        ShowAndRelayout(
            control, flag == flag_bits::kShown,
            {control.GetLinkedWindow(), control.GetLabelWindow(), control.GetEntry(), control.GetConfirmation()});
        break;
    default: break;
    }
}

bool AcceptPickedItem(DwCcChoiceBase& control, std::uint64_t field) {
    return AcceptPicked(control, [&] { return control.FindItemByKey(static_cast<ChoiceKey>(field)); });
}

bool AcceptPickedItem(DwCcChoiceBase& control, const std::string& field) {
    return AcceptPicked(control, [&] { return control.FindItemByValueName(field.c_str()); });
}

wxString KeepTypedText(PdCcTextCtrl& control, const std::string& field) {
    const wxString typed = control.GetValue();
    wxString kept = FilterTextWithValidator(typed, control.GetValidator());
    // The length is taken after filtering: with a maximum of 10, 11 typed characters of which one
    // is refused still fit. 11 accepted ones are not cut to 10; the whole field text replaces
    // them.
    if (CodePointLength(kept) > control.GetMaxLength())
        kept = FilterUtf8StringWithValidator(field, control.GetValidator());
    // Untouched text returns before the beep and the rewrite, so ordinary typing never disturbs
    // the caret.
    if (kept == typed) return typed;
    BeepRefusal();
    PutBackKeptText(control, typed, kept);
    return kept;
}

bool TextChangesField(const PdCcTextCtrl& control, const wxString& text, const std::string& field) {
    // The minimum counts code points, not bytes, while the comparison is made in UTF-8, the form
    // the field is read in. Text equal to the field causes no user change.
    return CodePointLength(text) >= control.GetMinLength() && text.utf8_string() != field;
}

}  // namespace kestrum
