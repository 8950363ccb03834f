// The character validators of the text entries: an allowed or a forbidden
// character set (validator_kinds.h) applied to typed characters, to pasted
// text and to whole texts, and the process-wide prototypes of the shared
// kinds that the entries copy with SetValidator.
#pragma once

#include <wx/clipbrd.h>
#include <wx/validate.h>

#include <string>

#include "ui/controls/model/validator_kinds.h"

namespace kestrum {

class DwExtendedTextValidator : public wxValidator {
public:
    DwExtendedTextValidator() = default;
    explicit DwExtendedTextValidator(CharacterFilter filter) : filter_(std::move(filter)) {}
    DwExtendedTextValidator(const DwExtendedTextValidator& other) : wxValidator(), filter_(other.filter_) {}

    // True when the window's text is acceptable; a disabled window always is.
    bool Validate(wxWindow* parent) override;
    // The validator holds no data of its own: a dialog that initialises or
    // confirms its windows has nothing to transfer.
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }

    // The text with what the validator refuses taken out; unchanged here.
    virtual wxString Filter(const wxString& text) const;
    virtual bool ContainsOnlyAllowed(const wxString& text) const;
    virtual bool ContainsNoForbidden(const wxString& text) const;

protected:
    // The character test of OnChar; true when the key was passed on.
    bool PassCharacter(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnPaste(wxClipboardTextEvent& event);
    void Refuse() const;

    CharacterFilter filter_;

private:
    wxDECLARE_DYNAMIC_CLASS(DwExtendedTextValidator);
    wxDECLARE_EVENT_TABLE();
};

// Allows the characters of up to four UTF-8 sets; full-width forms and
// foreign digits count as their ASCII characters.
class DwAllowedCharsValidator : public DwExtendedTextValidator {
public:
    DwAllowedCharsValidator(const char* letters, const char* digits, const char* punctuation, const char* extra);
    explicit DwAllowedCharsValidator(CharacterFilter filter) : DwExtendedTextValidator(std::move(filter)) {}

    wxObject* Clone() const override { return new DwAllowedCharsValidator(*this); }
    wxString Filter(const wxString& text) const override;
};

// Refuses the characters of a set, and with `sixteenBitOnly` every
// character above U+FFFF.
class DwForbiddenCharsValidator : public DwExtendedTextValidator {
public:
    DwForbiddenCharsValidator(const char16_t* forbidden, bool sixteenBitOnly);
    explicit DwForbiddenCharsValidator(CharacterFilter filter) : DwExtendedTextValidator(std::move(filter)) {}

    wxObject* Clone() const override { return new DwForbiddenCharsValidator(*this); }
    wxString Filter(const wxString& text) const override;

private:
    void OnChar(wxKeyEvent& event);

    wxDECLARE_EVENT_TABLE();
};

// The prototype of a shared kind (0 to 13; any other number filters
// nothing); callers hand it to SetValidator, which installs a copy.
const DwExtendedTextValidator* GetSharedTextValidator(int kind);

// The validator's Filter of the text when it is one of these validators,
// else the text unchanged.
wxString FilterTextWithValidator(const wxString& text, const wxValidator* validator);
// The same for UTF-8 texts of the settings record (a null text is empty;
// ill-formed UTF-8 reads as empty).
wxString FilterUtf8StringWithValidator(const std::string& text, const wxValidator* validator);
wxString FilterUtf8TextWithValidator(const char* text, const wxValidator* validator);

// The clipboard's text, or nothing when it cannot be opened or holds none.
bool GetClipboardText(wxString& text);

}  // namespace kestrum
