// The entry of secret texts (device and account access codes): a masked
// entry and, once the user types something new, a masked confirmation.
// The panel keeps the last committed text; a typed text becomes the
// committed one when an entry loses the focus and the input is valid
// (length in range, confirmation equal, nothing filtered away). Lengths
// here count UTF-16 units, as the stored secrets do.
#pragma once

#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>

#include "ui/controls/text/text_ctrl.h"

namespace kestrum {

class DwCcPasswordCtrl;

// One of the two masked entries of the panel.
class DwCcPasswordEntry : public DwCcTextCtrl {
public:
    DwCcPasswordEntry(DwCcPasswordCtrl* owner, bool confirmation);

    // Wide enough to show what is typed: eight masked characters, or the
    // maximum length when less.
    wxSize GetMinSize() const override;
    void ForgetOwner() { owner_ = nullptr; }

private:
    void OnTextChanged(wxCommandEvent& event);
    void OnFocusLost(wxFocusEvent& event);
    void RemoveFilteredCharacters(const wxString& text, const wxString& filtered);

    DwCcPasswordCtrl* owner_;
    bool confirmation_;
};

// The bits of DwCcPasswordCtrl::GetInputState.
inline constexpr int kPasswordLengthOutOfRange = 1;
inline constexpr int kPasswordEntryShown = 2;
inline constexpr int kPasswordConfirmationDiffers = 4;
inline constexpr int kPasswordChanged = 8;
// The panel's layout is not the one Create builds.
inline constexpr int kPasswordLayoutUnknown = -1;

class DwCcPasswordCtrl : public wxPanel {
public:
    DwCcPasswordCtrl() = default;
    ~DwCcPasswordCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, const wxString& name);

    // Wide enough for the entry, the label and the confirmation at their
    // least widths.
    wxSize GetMinSize() const override;
    // Shows or hides the panel and re-evaluates which entries show and
    // which are red.
    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;
    void SetValidator(const wxValidator& validator) override;

    // The typed text while it is valid, else the committed one.
    wxString GetText() const;
    // Makes the text the committed one and shows it in both entries.
    void SetText(const wxString& text);
    bool SetTextChecked(const wxString& text);
    void SetMinLength(std::uint32_t length);
    void SetMaxLength(std::uint32_t length);
    void SetLinkedWindow(wxWindow* window);
    wxWindow* GetLinkedWindow() const { return linked_; }
    // Without confirmation the secret is typed once: the confirmation entry
    // and its label never show, and the input is valid without them.
    void SetConfirmationUsed(bool used);
    bool ConfirmationUsed() const { return confirmationUsed_; }

    bool IsInputValid() const;
    // The entry holds another text than the one last set.
    bool IsEdited() const;
    void CommitIfValid(bool commit);
    int GetInputState() const;

    DwCcPasswordEntry* GetEntry() const { return entry_; }
    DwCcPasswordEntry* GetConfirmation() const { return confirmation_; }
    wxStaticText* GetLabelWindow() const { return label_; }

    // What the entries report through the panel.
    void SendChanged();
    void SendFocusLost();

private:
    bool LengthInRange(const wxString& text) const;
    bool ApplyVisibility(bool show, int state);
    void ApplyColours(int state);

    wxWindow* linked_ = nullptr;
    wxStaticText* label_ = nullptr;
    std::uint32_t minLength_ = 0;
    std::uint32_t maxLength_ = kNoLengthLimit;
    bool confirmationUsed_ = true;
    wxString committed_;
    wxString setText_;
    wxColour entryColour_ = *wxWHITE;
    DwCcPasswordEntry* entry_ = nullptr;
    DwCcPasswordEntry* confirmation_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(DwCcPasswordCtrl);
};

class DwCcPasswordCtrlXmlHandler : public wxXmlResourceHandler {
public:
    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;

private:
    wxDECLARE_DYNAMIC_CLASS(DwCcPasswordCtrlXmlHandler);
};

}  // namespace kestrum
