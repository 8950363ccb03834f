// The bindings of the Options page's controls to the members the
// application keeps beside the settings record.
#include "ui/pages/options/options_member_bindings.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "ui/app/bindings/window_layout.h"
#include "ui/controls/bound/bound_reactions.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/text/refusal_beep.h"
#include "ui/controls/text/text_validators.h"
#include "ui/pages/framework/option_bindings.h"

namespace kestrum {

namespace {

// Each flag of a notification passed to the control's reaction with the
// member's current value.
template <class Control, class Value>
class MemberObserver final : public SettingsObserver {
public:
    // The control is held by reference and must outlive the notifications. The value comes through
    // a function, so a reaction gets what the member holds at that moment and not what it held
    // when it was bound.
    MemberObserver(Control& control, std::function<Value()> read) : control_(control), read_(std::move(read)) {}
    void GetOwnerWindows(std::vector<WindowRef>& windows) const override { windows.push_back(&control_); }
    void Notify(int flags, const ObservedValues* values) override {
        // One reaction for each set bit, the lowest first; a notification with two flags calls
        // React twice and reads the member anew each time.
        for (int flag = 1; flag <= change_flags::kHidden; flag <<= 1) {
            if ((flags & flag) != 0) React(control_, flag, values, read_());
        }
    }

private:
    Control& control_;
    std::function<Value()> read_;
};

template <class Control, class Value>
SettingsObserverPtr ObserveMember(Control& control, std::function<Value()> read) {
    return std::make_shared<MemberObserver<Control, Value>>(control, std::move(read));
}

// Widens the byte to the 64-bit value the choice, check box and radio observers pass on. Only the
// read function is copied, so the MemberByte itself may go away after the binding.
std::function<std::uint64_t()> ReadWide(const MemberByte& member) {
    return [read = member.read] { return static_cast<std::uint64_t>(read()); };
}

// Joins both directions under the member's address: the observer brings changes of the member to
// the control, the handler takes the user's input to the member.
void BindToMember(PdCcOptionBinding& control, PageApp& app, const void* address, SettingsObserverPtr observer,
                  ChangeHandler handler) {
    control.Bind(&app.changes, address, std::move(observer), std::make_shared<ChangeHandler>(std::move(handler)));
}

// The selected button's value becomes the member.
void SetFromSelectedButton(wxEvent& event, const MemberByte& member) {
    event.Skip();
    auto* button = ObjectAs<PdCcRadioButton>(event.GetEventObject());
    // The cast gives null when the event comes from something other than a radio button. An
    // unselected button must not store its value either, or it could overwrite that of the
    // selected one.
    if (button == nullptr || !button->GetValue()) return;
    // The value is kept in the client data pointer itself, so the pointer is turned back into a
    // number and must not be dereferenced.
    member.set(static_cast<std::uint8_t>(reinterpret_cast<std::uintptr_t>(button->GetClientData())));
}

// The caret of the typed text moved back by what the filter took out before
// it; an empty selection at the end stays at the end.
void RestoreSelection(PdCcTextCtrl& entry, long start, long end, long typedLength, long removed) {
    // Compared with the length before filtering, since start and end were taken from the typed
    // text while the entry already holds the filtered one.
    const bool atEnd = start == end && end == typedLength;
    const long length = entry.GetLastPosition();
    if (atEnd) {
        start = end = length;
    } else if (start == end && start > 0 && removed <= start) {
        // With the caret at 3 after a refused character was typed in the middle, one character is
        // removed and the caret goes back to 2. A selected range keeps its numbers, apart from the
        // clamping below.
        start = end = start - removed;
    }
    // The text put back may be much shorter than the typed one: a caret at 30 with 40 characters
    // removed is not moved above and has to be brought within the new length here.
    start = std::clamp(start, 0L, length);
    end = std::clamp(end, 0L, length);
    long currentStart = 0;
    long currentEnd = 0;
    entry.GetSelection(&currentStart, &currentEnd);
    if (currentStart != start || currentEnd != end) entry.SetSelection(start, end);
}

// The first half of a pair whose second half is still to be typed.
bool EndsWithHighSurrogate(const wxString& text) {
    if (text.empty()) return false;
    const auto last = static_cast<std::uint32_t>(text.Last().GetValue());
    // Where wide characters have 16 bits, U+1F600 arrives as D83D and DE00; after the first of
    // them the last unit is D83D, which lies in this range.
    return last >= 0xD800 && last <= 0xDBFF;
}

// The typed text as it is to become the member, or nothing. A refused
// character beeps and is taken out, the caret staying where it was; an
// input longer than the maximum beeps and returns to the member's text.
std::optional<std::string> TakeTypedText(PdCcTextCtrl& entry, const std::string& member) {
    const wxString typed = entry.GetValue();
    long start = 0;
    long end = 0;
    entry.GetSelection(&start, &end);
    wxString filtered = FilterTextWithValidator(typed, entry.GetValidator());
    const std::uint32_t length = CodePointLength(filtered);
    // The half-typed pair stays in the entry without a beep and without being stored. This comes
    // before the length check, so that the special length is not taken for a text that is too
    // long.
    if (length == kNoLengthLimit && EndsWithHighSurrogate(filtered)) return std::nullopt;
    // Goes back to the whole stored text and does not cut the typed one. With a maximum of 16, 16
    // code points pass and 17 bring the member's text back.
    if (length > entry.GetMaxLength()) filtered = FilterUtf8StringWithValidator(member, entry.GetValidator());
    if (filtered != typed) {
        BeepRefusal();
        entry.SetText(filtered, false);
        // Must follow SetText, because it measures the text the entry holds now. Typed length 7
        // and filtered length 6 give 1 removed character.
        RestoreSelection(entry, start, end, static_cast<long>(typed.length()),
                         static_cast<long>(typed.length()) - static_cast<long>(filtered.length()));
    }
    // The entry may already have been corrected above even when nothing is returned; only the
    // member is left alone.
    if (!TextChangesField(entry, filtered, member)) return std::nullopt;
    return filtered.utf8_string();
}

// Shown again in its current state, so that the linked windows follow.
void ShowAgain(wxWindow& control) { control.Show(control.IsShown()); }

}  // namespace

void BindMemberChoice(PdCcChoice& choice, PageApp& app, const settings::EnumTable& table, wxWindow* label,
                      std::int64_t labelRow, const MemberByte& member) {
    // A negative row stands for no label text. The texts are then passed as null, since the cast
    // would turn -1 into a huge row number.
    choice.SetLabelWindowText(label, labelRow >= 0 ? &app.texts : nullptr, static_cast<std::uint64_t>(labelRow));
    choice.FillFromEnumTable(table, &app.texts, member.read());
    BindToMember(choice, app, member.address, ObserveMember<DwCcChoiceBase>(choice, ReadWide(member)),
                 [&choice, member](wxEvent& event) {
                     event.Skip();
                     // The member is read before it is set, so the pick is judged against the
                     // value still in force; a pick that is not accepted leaves the member
                     // unchanged.
                     if (!AcceptPickedItem(choice, member.read())) return;
                     choice.Dismiss();
                     const ChoiceKey key = choice.GetItemKey(choice.GetSelection());
                     // An item without a key has no value to store, and narrowing kNoChoiceKey to
                     // a byte would store a meaningless one.
                     if (key != kNoChoiceKey) member.set(static_cast<std::uint8_t>(key));
                 });
}

void BindMemberCheckBox(PdCcCheckBox& box, PageApp& app, wxWindow* label, std::int64_t labelRow,
                        const MemberByte& member) {
    box.SetLabelWindow(label);
    box.SetValueNotify(box.IsCheckedValue(member.read()), false);
    // A negative row leaves the caption as it is.
    if (labelRow >= 0) app.texts.SetWindowLabel(label != nullptr ? label : &box, static_cast<std::uint64_t>(labelRow));
    BindToMember(box, app, member.address, ObserveMember<PdCcCheckBox>(box, ReadWide(member)),
                 [&box, member](wxEvent& event) {
                     event.Skip();
                     member.set(static_cast<std::uint8_t>(box.CheckedToValue(box.IsChecked())));
                 });
}

void BindMemberRadioPanel(PdCcRadioPanel& panel, PageApp& app, const settings::EnumTable& table, wxWindow* label,
                          std::int64_t labelRow, const MemberByte& member) {
    namespace detail = option_bindings_detail;
    detail::PrepareRadioPanel(panel, label, &app.texts, labelRow);
    // The cast selects the binding's Bind and not the event Bind of the window. The panel gets no
    // change handler: it only follows the member, and the buttons created below store the input,
    // each bound to the same address.
    static_cast<PdCcOptionBinding&>(panel).Bind(&app.changes, member.address,
                                                ObserveMember<PdCcRadioPanel>(panel, ReadWide(member)), nullptr);
    detail::CreateRadioButtons(panel, table, member.read(), &app.texts, [&app, member](PdCcRadioButton& button) {
        BindToMember(button, app, member.address, ObserveMember<PdCcRadioButton>(button, ReadWide(member)),
                     [member](wxEvent& event) { SetFromSelectedButton(event, member); });
    });
    detail::FinishRadioPanel(panel, &app.texts);
}

void BindMemberText(PdCcTextCtrl& entry, PageApp& app, wxWindow* label, std::int64_t labelRow, const TextLimits& limits,
                    const MemberText& member) {
    entry.SetLinkedWindowText(label, &app.texts, static_cast<std::uint64_t>(labelRow));
    entry.SetMaxLength(limits.maximum);
    entry.SetMinLength(limits.minimum);
    // Limits and validator come before the text, because the next line filters the member's text
    // with the validator the entry has by then.
    entry.SetValidator(*GetSharedTextValidator(limits.validatorKind));
    entry.SetTextChecked(FilterUtf8StringWithValidator(member.read(), entry.GetValidator()));
    BindToMember(entry, app, member.address, ObserveMember<PdCcTextCtrl, std::string>(entry, member.read),
                 [&entry, member](wxEvent& event) {
                     event.Skip();
                     if (const std::optional<std::string> text = TakeTypedText(entry, member.read())) {
                         member.set(text->c_str());
                     }
                     // Runs for a text that was not stored as well, so the linked windows also
                     // follow input that is too short.
                     ShowAgain(entry);
                 });
    ShowAgain(entry);
}

namespace {

// The secret entry's reactions: its text, its enabled and shown states.
class PasswordObserver final : public SettingsObserver {
public:
    PasswordObserver(PdCcPasswordCtrl& entry, wxWindow* label, std::function<std::string()> read)
        : entry_(entry), label_(label), read_(std::move(read)) {}
    void GetOwnerWindows(std::vector<WindowRef>& windows) const override { windows.push_back(&entry_); }
    void Notify(int flags, const ObservedValues*) override {
        if ((flags & change_flags::kValueChanged) != 0) SetTextIfChanged();
        if ((flags & change_flags::kDisabled) != 0) entry_.Enable(false);
        // Enabling comes after disabling, and hiding after showing, so if both flags of a pair
        // arrive together the later line wins.
        if ((flags & change_flags::kEnabled) != 0) entry_.Enable(true);
        if ((flags & change_flags::kShown) != 0) ShowAndRelayout(true);
        if ((flags & change_flags::kHidden) != 0) ShowAndRelayout(false);
    }

private:
    void SetTextIfChanged() {
        const wxString text = FilterUtf8StringWithValidator(read_(), entry_.GetValidator());
        // A notification that brings the text already shown does not replace it.
        if (entry_.GetText() != text) entry_.SetText(text);
    }
    void ShowAndRelayout(bool show) {
        const bool wasShown = entry_.IsShown();
        entry_.Show(show);
        // Compares the state before and after Show, so the windows are laid out again only when
        // the visibility really changed.
        if (entry_.IsShown() == wasShown) return;
        for (wxWindow* window :
             {static_cast<wxWindow*>(&entry_), label_, static_cast<wxWindow*>(entry_.GetLabelWindow()),
              static_cast<wxWindow*>(entry_.GetEntry()), static_cast<wxWindow*>(entry_.GetConfirmation())}) {
            RelayoutWindow(window);
        }
    }

    PdCcPasswordCtrl& entry_;
    wxWindow* label_;
    std::function<std::string()> read_;
};

}  // namespace

void BindMemberPassword(PdCcPasswordCtrl& entry, PageApp& app, wxWindow* label, std::int64_t labelRow,
                        std::int64_t reentryRow, const TextLimits& limits, const MemberText& member) {
    entry.SetLinkedWindow(label);
    // The lines below use these child windows without further tests. If one is missing, the entry
    // keeps its linked label but gets no limits, text or binding.
    if (entry.GetEntry() == nullptr || entry.GetConfirmation() == nullptr || entry.GetLabelWindow() == nullptr) return;
    entry.SetMinLength(limits.minimum);
    entry.SetMaxLength(limits.maximum);
    entry.SetValidator(*GetSharedTextValidator(limits.validatorKind));
    entry.GetConfirmation()->Hide();
    // This label belongs to the re-entry and takes reentryRow below; the entry's own label is the
    // parameter.
    entry.GetLabelWindow()->Hide();
    entry.SetTextChecked(FilterUtf8StringWithValidator(member.read(), entry.GetValidator()));
    if (label != nullptr) app.texts.SetWindowLabel(label, static_cast<std::uint64_t>(labelRow));
    app.texts.SetWindowLabel(entry.GetLabelWindow(), static_cast<std::uint64_t>(reentryRow));
    BindToMember(entry, app, member.address, std::make_shared<PasswordObserver>(entry, label, member.read),
                 [&entry, member](wxEvent& event) {
                     event.Skip();
                     // Incomplete input, such as a re-entry that does not match yet, stays in the
                     // entry while the member keeps its former text.
                     if (!entry.IsInputValid()) return;
                     const std::string text = entry.GetText().utf8_string();
                     if (text != member.read()) member.set(text.c_str());
                 });
    ShowAgain(entry);
}

}  // namespace kestrum
