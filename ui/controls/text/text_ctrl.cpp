/*
 * Implements a text entry that keeps its own length limits and applies them where text comes in.
 * Typed characters and pastes are checked in event handlers, which beep when they refuse, while
 * SetTextChecked refuses silently by returning false. SetText is the common way to write and
 * bypasses the limits, so its callers check first. The background is derived from the stored base
 * colour, the text length and the enabled state, and a linked window follows Show and Enable.
 */
#include "ui/controls/text/text_ctrl.h"

#include <wx/settings.h>

#include <algorithm>

#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/text/key_characters.h"
#include "ui/controls/text/refusal_beep.h"
#include "ui/controls/text/text_validators.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcTextCtrl, wxTextCtrl);

wxBEGIN_EVENT_TABLE(DwCcTextCtrl, wxTextCtrl)
    EVT_TEXT_PASTE(wxID_ANY, DwCcTextCtrl::OnPaste)
    EVT_CHAR(DwCcTextCtrl::OnChar)
wxEND_EVENT_TABLE()

namespace {
wxColour SystemWindowColour() { return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW); }

bool IsSurrogateValue(wxUniChar c) { return c.GetValue() >= 0xD800 && c.GetValue() < 0xE000; }

}  // namespace

std::uint32_t CodePointLength(const wxString& text) {
    if (std::any_of(text.begin(), text.end(), IsSurrogateValue)) return kNoLengthLimit;
    // Capped one below kNoLengthLimit, so that a countable text never reads as one holding a
    // surrogate.
    return static_cast<std::uint32_t>(std::min<std::size_t>(text.length(), kNoLengthLimit - 1));
}

DwCcTextCtrl::DwCcTextCtrl() : ownColour_(SystemWindowColour()) {}

DwCcTextCtrl::DwCcTextCtrl(wxWindow* parent, const wxString& value, long style, const wxValidator& validator,
                           const wxString& name)
    : wxTextCtrl(parent, wxID_ANY, value, wxDefaultPosition, wxDefaultSize, style, validator, name),
      ownColour_(SystemWindowColour()) {}

bool DwCcTextCtrl::Show(bool show) {
    if (linked_ != nullptr) linked_->Show(show);
    const bool changed = wxTextCtrl::Show(show);
    if (ApplyStateBackground(true)) Refresh();
    return changed;
}

bool DwCcTextCtrl::Enable(bool enable) {
    if (linked_ != nullptr) linked_->Enable(enable);
    if (ApplyStateBackground(enable)) Refresh();
    return wxTextCtrl::Enable(enable);
}

bool DwCcTextCtrl::SetBackgroundColour(const wxColour& colour) {
    ownColour_ = colour;
    return ApplyStateBackground(true);
}

bool DwCcTextCtrl::ApplyStateBackground(bool enabled) {
    return wxTextCtrl::SetBackgroundColour(GetStateBackgroundColour(ownColour_, enabled));
}

void DwCcTextCtrl::SetMaxLength(unsigned long length) {
    // The maximum never falls below the minimum: with a minimum of 5, asking for 3 gives 5. The
    // order of the two setters therefore matters.
    maxLength_ = static_cast<std::uint32_t>(std::clamp<unsigned long>(length, minLength_, kNoLengthLimit));
}

void DwCcTextCtrl::SetMinLength(unsigned long length) {
    minLength_ = static_cast<std::uint32_t>(std::min<unsigned long>(length, maxLength_));
}

void DwCcTextCtrl::SetLinkedWindow(wxWindow* window) {
    linked_ = window;
    if (linked_ == nullptr) return;
    // IsThisEnabled reads the control's own flag, so a disabled parent is not copied into the
    // window's own state.
    linked_->Enable(IsThisEnabled());
    linked_->Show(IsShown());
}

wxColour DwCcTextCtrl::GetStateBackgroundColour(const wxColour& base, bool enabled) const {
    if (!enabled) return SystemWindowColour();
    return CodePointLength(GetValue()) < minLength_ ? *wxRED : base;
}

void DwCcTextCtrl::SetText(const wxString& text, bool notify) {
    // ChangeValue sends no wxEVT_TEXT, so with notify the handlers see just the one event built
    // below.
    ChangeValue(text);
    if (!notify) return;
    wxCommandEvent changed(wxEVT_TEXT, GetId());
    changed.SetEventObject(this);
    changed.SetString(text);
    GetEventHandler()->ProcessEvent(changed);
}

bool DwCcTextCtrl::SetTextChecked(const wxString& text) {
    const std::uint32_t length = CodePointLength(text);
    if (length < minLength_ || length > maxLength_ || text == GetValue()) return false;
    SetText(text, false);
    return true;
}

// Typing stops at the maximum length; a selection is replaced, so it may
// take the character.
void DwCcTextCtrl::OnChar(wxKeyEvent& event) {
    // Skipped first, so that each early return leaves the key to further handling; only a refusal
    // takes this back.
    event.Skip();
    if (event.GetEventObject() != this || !TypedCharacter(event).has_value()) return;
    long start = 0;
    long end = 0;
    GetSelection(&start, &end);
    const std::uint32_t length = CodePointLength(GetValue());
    // A text that cannot be counted is exempt; without that test its length would reach every
    // maximum and block typing.
    if (start == end && length != kNoLengthLimit && length >= maxLength_) {
        BeepRefusal();
        event.Skip(false);
    }
}

// Pastes only what the validator lets through and what fits the maximum
// length; the text is rebuilt here rather than by the native paste.
void DwCcTextCtrl::OnPaste(wxClipboardTextEvent& event) {
    event.Skip();
    if (IsMultiLine()) return;
    wxString pasted;
    if (!GetClipboardText(pasted)) return;
    if (ObjectAs<DwExtendedTextValidator>(GetValidator()) != nullptr) {
        pasted = FilterTextWithValidator(pasted, GetValidator());
    }
    const wxString old = GetValue();
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    if (from > to) std::swap(from, to);
    from = std::clamp<long>(from, 0, static_cast<long>(old.length()));
    to = std::clamp<long>(to, from, static_cast<long>(old.length()));
    wxString result = old.Left(from) + old.Mid(to);
    const std::uint64_t remaining = CodePointLength(result);
    // With a maximum of 10 and 3 of 8 characters selected, 5 remain and the room is 5, so a paste
    // of 7 is cut to its first 5. An uncountable remainder leaves no room.
    const std::uint64_t room = remaining < maxLength_ ? maxLength_ - remaining : 0;
    const std::size_t inserted = static_cast<std::size_t>(std::min<std::uint64_t>(room, pasted.length()));
    long caret = to;
    if (inserted > 0) {
        result.insert(from, pasted.Left(inserted));
        caret = from + static_cast<long>(inserted);
    } else {
        BeepRefusal();
    }
    if (maxLength_ != kNoLengthLimit && result.length() > maxLength_) result.Truncate(maxLength_);
    // From here the native paste is suppressed, or the text would go in twice.
    event.Skip(false);
    if (result != old) SetText(result, true);
    // Set after SetText, because replacing the text moves the caret; the length is read again
    // since a handler may have changed the text.
    SetInsertionPoint(std::min<long>(caret, static_cast<long>(GetValue().length())));
}

}  // namespace kestrum
