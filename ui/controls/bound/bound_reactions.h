// What a page binds to an option-bound control: the value observer that
// keeps the control in step with its field (its value, its shown and
// enabled state and those of single values), and the change handler that
// turns the user's pick into the user change of the field. One form per
// kind of control, made for any field of the live record:
//
//     BindToField<settings::field::Duplex>(app, checkBox);
//
// The handlers let the event travel on before they change the field, so
// the handlers connected after them still hear it.
#pragma once

#include <wx/event.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "ui/app/views/settings_change_app.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_radio_panel.h"
#include "ui/controls/leaf/object_cast.h"

namespace kestrum {

// The reactions to one flag of a notification; `values` lists the value
// indices a some-values flag is about. A change of the shown state lays
// out the control and its linked windows again.
void React(PdCcCheckBox& control, int flag, const ObservedValues* values, std::uint64_t field);
// The choice's single values are hidden, shown, disabled and enabled; a
// bitmap choice and a combo box have only their own state.
void React(DwCcChoiceBase& control, int flag, const ObservedValues* values, std::uint64_t field);
// A choice of a text field: each item is named by the text it stands for.
void React(DwCcChoiceBase& control, int flag, const ObservedValues* values, const std::string& field);
void React(PdCcRadioButton& control, int flag, const ObservedValues* values, std::uint64_t field);
void React(PdCcRadioPanel& control, int flag, const ObservedValues* values, std::uint64_t field);
void React(PdCcSpinCtrl& control, int flag, const ObservedValues* values, std::int32_t field);
void React(PdCcTextCtrl& control, int flag, const ObservedValues* values, const std::string& field);
// The password follows only its own state and its field's value.
void React(PdCcPasswordCtrl& control, int flag, const ObservedValues* values, const std::string& field);

// The reactions of the choice's change handler: true when the picked item
// may change the field; a disabled one is replaced by the item of the
// field's value.
bool AcceptPickedItem(DwCcChoiceBase& control, std::uint64_t field);
bool AcceptPickedItem(DwCcChoiceBase& control, const std::string& field);
// The typed text as the entry keeps it: what the validator refuses is taken
// out, and a text over the maximum length (or one that cannot be counted)
// gives way to the field's; either beeps and puts the kept text back, the
// caret staying where it was relative to it. The toolkit hands over whole
// characters, so no half of a surrogate pair is ever waited for.
wxString KeepTypedText(PdCcTextCtrl& control, const std::string& field);
// Whether a text of the entry's length limits, other than the field's, is
// to become the field.
bool TextChangesField(const PdCcTextCtrl& control, const wxString& text, const std::string& field);

// A field's value as the controls read it.
template <class F>
auto ReadField(const settings::CoreData& record) {
    if constexpr (settings::TextField<F>) {
        return std::string(settings::GetText<F>(record));
    } else {
        return settings::Get<F>(record);
    }
}

// The observer of field F owned by the control: each flag of a
// notification is passed to React with the field's current value.
template <class F, class Control>
SettingsObserverPtr MakeFieldObserver(SettingsChangeApp& app, Control& control) {
    class FieldObserver final : public SettingsObserver {
    public:
        FieldObserver(SettingsChangeApp& app, Control& control) : app_(app), control_(control) {}
        void GetOwnerWindows(std::vector<WindowRef>& windows) const override { windows.push_back(&control_); }
        void Notify(int flags, const ObservedValues* values) override {
            for (int flag = 1; flag <= change_flags::kHidden; flag <<= 1) {
                if ((flags & flag) != 0) React(control_, flag, values, ReadField<F>(app_.Changes().Live()));
            }
        }

    private:
        SettingsChangeApp& app_;
        Control& control_;
    };
    return std::make_shared<FieldObserver>(app, control);
}

template <class F>
using FieldValue = rules::OptionValueType<F>;

template <class F>
ChangeHandlerPtr MakeChangeHandler(SettingsChangeApp& app, PdCcCheckBox& control) {
    return std::make_shared<ChangeHandler>([&app, &control](wxEvent& event) {
        event.Skip();
        app.Changes().UserSet<F>(static_cast<FieldValue<F>>(control.CheckedToValue(control.IsChecked())));
    });
}

template <class F>
ChangeHandlerPtr MakeChangeHandler(SettingsChangeApp& app, DwCcChoiceBase& control) {
    return std::make_shared<ChangeHandler>([&app, &control](wxEvent& event) {
        event.Skip();
        if (!AcceptPickedItem(control, ReadField<F>(app.Changes().Live()))) return;
        control.Dismiss();
        if constexpr (settings::TextField<F>) {
            const std::string name = control.GetItemValueNameNarrow(control.GetSelection());
            app.Changes().UserSet<F>(name.c_str());
        } else {
            const ChoiceKey key = control.GetItemKey(control.GetSelection());
            if (key != kNoChoiceKey) app.Changes().UserSet<F>(static_cast<FieldValue<F>>(key));
        }
    });
}

template <class F>
ChangeHandlerPtr MakeChangeHandler(SettingsChangeApp& app, PdCcRadioButton& control) {
    return std::make_shared<ChangeHandler>([&app, &control](wxEvent& event) {
        event.Skip();
        if (!control.GetValue()) return;
        const auto value = reinterpret_cast<std::uintptr_t>(control.GetClientData());
        app.Changes().UserSet<F>(static_cast<FieldValue<F>>(value));
    });
}

// Connected to each of the panel's buttons: the button that is now
// selected gives the field its value.
template <class F>
ChangeHandlerPtr MakeChangeHandler(SettingsChangeApp& app, PdCcRadioPanel&) {
    return std::make_shared<ChangeHandler>([&app](wxEvent& event) {
        event.Skip();
        auto* button = ObjectAs<PdCcRadioButton>(event.GetEventObject());
        if (button == nullptr || !button->GetValue()) return;
        const auto value = reinterpret_cast<std::uintptr_t>(button->GetClientData());
        app.Changes().UserSet<F>(static_cast<FieldValue<F>>(value));
    });
}

template <class F>
ChangeHandlerPtr MakeChangeHandler(SettingsChangeApp& app, PdCcSpinCtrl& control) {
    return std::make_shared<ChangeHandler>([&app, &control](wxEvent& event) {
        event.Skip();
        app.Changes().UserSet<F>(static_cast<FieldValue<F>>(control.GetValue()));
    });
}

template <class F>
ChangeHandlerPtr MakeChangeHandler(SettingsChangeApp& app, PdCcTextCtrl& control) {
    return std::make_shared<ChangeHandler>([&app, &control](wxEvent& event) {
        event.Skip();
        const std::string field = ReadField<F>(app.Changes().Live());
        const wxString text = KeepTypedText(control, field);
        if (!TextChangesField(control, text, field)) return;
        const std::string bytes = text.utf8_string();
        app.Changes().UserSet<F>(bytes.c_str());
    });
}

// A valid input (length in range, confirmed, nothing filtered away) that
// differs from the field becomes it; an invalid one is kept from it
// without a word.
template <class F>
ChangeHandlerPtr MakeChangeHandler(SettingsChangeApp& app, PdCcPasswordCtrl& control) {
    return std::make_shared<ChangeHandler>([&app, &control](wxEvent& event) {
        event.Skip();
        if (!control.IsInputValid()) return;
        const std::string bytes = control.GetText().utf8_string();
        if (bytes == ReadField<F>(app.Changes().Live())) return;
        app.Changes().UserSet<F>(bytes.c_str());
    });
}

// Binds the control to field F of the live record with its kind's
// observer and handler.
template <class F, class Control>
void BindToField(SettingsChangeApp& app, Control& control) {
    static_cast<PdCcOptionBinding&>(control).Bind(&app, app.Changes().template FieldAddress<F>(),
                                                  MakeFieldObserver<F>(app, control),
                                                  MakeChangeHandler<F>(app, control));
}

}  // namespace kestrum
