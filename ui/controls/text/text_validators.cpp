/*
 * Applies a character filter when a key is typed, when text is pasted and when a whole control is
 * validated. Keys run through PassCharacter, which either skips the event so that the control
 * receives the character, or keeps it and beeps. A paste is judged by comparing the clipboard text
 * with the result of the virtual Filter, so derived classes change paste handling by overriding
 * that method. Shared validators are built on first request and stay owned by this code.
 */
#include "ui/controls/text/text_validators.h"

#include <wx/control.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>

#include <array>
#include <memory>
#include <mutex>
#include <optional>

#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/leaf/object_cast.h"
#include "ui/controls/model/code_points.h"
#include "ui/controls/text/key_characters.h"
#include "ui/controls/text/refusal_beep.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwExtendedTextValidator, wxValidator);

// The handlers are bound by these tables, not by virtual dispatch. A key that a derived handler
// skips goes on to the base table's entry and is tested again; one left unskipped stops there, so
// a refusal beeps once.
wxBEGIN_EVENT_TABLE(DwExtendedTextValidator, wxValidator)
    EVT_CHAR(DwExtendedTextValidator::OnChar)
    EVT_TEXT_PASTE(wxID_ANY, DwExtendedTextValidator::OnPaste)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(DwForbiddenCharsValidator, DwExtendedTextValidator)
    EVT_CHAR(DwForbiddenCharsValidator::OnChar)
    EVT_TEXT_PASTE(wxID_ANY, DwForbiddenCharsValidator::OnPaste)
wxEND_EVENT_TABLE()

namespace {
bool IsPasswordEntry(const wxWindow& window) { return window.HasFlag(wxTE_PASSWORD); }

}  // namespace

// The parent argument is not used; the window comes from GetWindow(). A filter whose Handles() is
// false, or a missing window, gives false before the enabled state is looked at.
bool DwExtendedTextValidator::Validate(wxWindow*) {
    if (!filter_.Handles()) return false;
    wxWindow* window = GetWindow();
    if (window == nullptr) return false;
    if (!window->IsEnabled()) return true;
    wxString text;
    // A wxTextCtrl is a wxControl too, so it must be tried first: its typed text is the value, not
    // the label.
    if (auto* entry = ObjectAs<wxTextCtrl>(window)) {
        text = entry->GetValue();
    } else if (auto* control = ObjectAs<wxControl>(window)) {
        text = control->GetLabel();
    } else {
        return false;
    }
    return (!filter_.Includes() || ContainsOnlyAllowed(text)) && (!filter_.Excludes() || ContainsNoForbidden(text));
}

// While Filter returns its input, OnPaste refuses nothing: the two texts are equal, and the result
// is empty only if the paste was.
wxString DwExtendedTextValidator::Filter(const wxString& text) const { return text; }

bool DwExtendedTextValidator::ContainsOnlyAllowed(const wxString& text) const {
    return filter_.ContainsOnlyAllowed(ToUtf16(text));
}

bool DwExtendedTextValidator::ContainsNoForbidden(const wxString& text) const {
    return filter_.ContainsNoForbidden(ToUtf16(text));
}

void DwExtendedTextValidator::Refuse() const {
    if (!wxValidator::IsSilent()) BeepRefusal();
}

bool DwExtendedTextValidator::PassCharacter(wxKeyEvent& event) {
    if (GetWindow() == nullptr || !filter_.Handles()) {
        event.Skip();
        return true;
    }
    const std::optional<wxChar> typed = TypedCharacter(event);
    if (typed.has_value()) {
        const wxString one(*typed);
        if ((filter_.Includes() && !ContainsOnlyAllowed(one)) || (filter_.Excludes() && !ContainsNoForbidden(one))) {
            Refuse();
            return false;
        }
    }
    event.Skip();
    return true;
}

void DwExtendedTextValidator::OnChar(wxKeyEvent& event) { PassCharacter(event); }

void DwExtendedTextValidator::OnPaste(wxClipboardTextEvent& event) {
    auto* entry = ObjectAs<wxTextCtrl>(event.GetEventObject());
    wxString pasted;
    if (entry == nullptr || !GetClipboardText(pasted)) {
        event.Skip();
        return;
    }
    const wxString filtered = Filter(pasted);
    // A password entry refuses the whole paste if filtering changes it, since masked text would
    // not show the difference; other entries refuse only when nothing would remain. With digits
    // alone allowed, "12a" is refused in a password entry and goes on elsewhere.
    const bool refused = IsPasswordEntry(*entry) ? filtered != pasted : !pasted.empty() && filtered.empty();
    if (refused) {
        Refuse();
        return;
    }
    event.Skip();
}

DwAllowedCharsValidator::DwAllowedCharsValidator(const char* letters, const char* digits, const char* punctuation,
                                                 const char* extra)
    : DwExtendedTextValidator(AllowedCharacters(letters, digits, punctuation, extra)) {}

wxString DwAllowedCharsValidator::Filter(const wxString& text) const {
    return FromUtf16(filter_.Filter(ToUtf16(text)));
}

DwForbiddenCharsValidator::DwForbiddenCharsValidator(const char16_t* forbidden, bool sixteenBitOnly)
    : DwExtendedTextValidator(ForbiddenCharacters(forbidden != nullptr ? forbidden : u"", sixteenBitOnly)) {}

wxString DwForbiddenCharsValidator::Filter(const wxString& text) const {
    return FromUtf16(filter_.Filter(ToUtf16(text)));
}

// A character above U+FFFF would be two surrogates in UTF-16: one
// refusal, one beep.
void DwForbiddenCharsValidator::OnChar(wxKeyEvent& event) {
    if (!PassCharacter(event) || !filter_.sixteenBitOnly) return;
    const std::optional<wxChar> typed = TypedCharacter(event);
    if (typed.has_value() && static_cast<wxUint32>(*typed) > 0xFFFF) {
        // Withdraws the skip that PassCharacter set; otherwise the control would still receive the
        // character.
        event.Skip(false);
        Refuse();
    }
}

const DwExtendedTextValidator* GetSharedTextValidator(int kind) {
    static std::mutex lock;
    static std::array<DwExtendedTextValidator*, kSharedValidatorKinds> prototypes{};
    // Held over both lookup and creation, so two threads asking for the same kind cannot each
    // build one. Prototypes are not deleted, which keeps returned pointers valid.
    const std::lock_guard<std::mutex> guard(lock);
    if (kind >= 0 && kind < kSharedValidatorKinds) {
        DwExtendedTextValidator*& prototype = prototypes[kind];
        if (prototype == nullptr) {
            CharacterFilter filter = SharedKindFilter(kind);
            if (filter.normalizes) {
                prototype = new DwAllowedCharsValidator(std::move(filter));
            } else {
                prototype = new DwForbiddenCharsValidator(std::move(filter));
            }
        }
        return prototype;
    }
    static const DwForbiddenCharsValidator filtersNothing(u"", false);
    static const DwForbiddenCharsValidator otherKinds(u"", false);
    // Kind 14 and the other numbers outside the table get separate objects built from the same
    // arguments: they behave alike but differ in address.
    return kind == 14 ? &filtersNothing : &otherKinds;
}

wxString FilterTextWithValidator(const wxString& text, const wxValidator* validator) {
    const auto* extended = ObjectAs<DwExtendedTextValidator>(validator);
    return extended != nullptr ? extended->Filter(text) : text;
}

wxString FilterUtf8StringWithValidator(const std::string& text, const wxValidator* validator) {
    return FilterTextWithValidator(wxString::FromUTF8(text.data(), text.size()), validator);
}

wxString FilterUtf8TextWithValidator(const char* text, const wxValidator* validator) {
    return FilterUtf8StringWithValidator(text != nullptr ? std::string(text) : std::string(), validator);
}

bool GetClipboardText(wxString& text) {
    if (!wxTheClipboard->Open()) return false;
    wxTextDataObject data;
    const bool got = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data);
    // The clipboard is closed whether or not the read succeeded, and the caller's text changes
    // only on success.
    wxTheClipboard->Close();
    if (got) text = data.GetText();
    return got;
}

}  // namespace kestrum
