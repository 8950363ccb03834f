// The single-line text entry of the settings pages: lengths limited in
// code points (a minimum shows as a red background), typing and pasting
// held to the validator and the maximum length, a linked window (its
// caption) shown and enabled with it, and setters that choose whether the
// change is reported.
#pragma once

#include <wx/textctrl.h>

#include <cstdint>

namespace kestrum {

// No maximum length; also the length of a text that holds a surrogate
// (it cannot be counted), which the limits read as the largest length.
inline constexpr std::uint32_t kNoLengthLimit = 0xFFFFFFFF;

// The number of code points, or kNoLengthLimit for a text holding a
// surrogate code unit.
std::uint32_t CodePointLength(const wxString& text);

class DwCcTextCtrl : public wxTextCtrl {
public:
    DwCcTextCtrl();
    DwCcTextCtrl(wxWindow* parent, const wxString& value, long style, const wxValidator& validator,
                 const wxString& name);

    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;
    bool SetBackgroundColour(const wxColour& colour) override;
    // Neither limit is given to the native control.
    void SetMaxLength(unsigned long length) override;
    void SetMinLength(unsigned long length);
    std::uint32_t GetMinLength() const { return minLength_; }
    std::uint32_t GetMaxLength() const { return maxLength_; }

    // Shown and enabled with the control from now on.
    void SetLinkedWindow(wxWindow* window);
    wxWindow* GetLinkedWindow() const { return linked_; }

    // The base colour while enabled, red while the text is shorter than the
    // minimum; the system's window colour while disabled.
    wxColour GetStateBackgroundColour(const wxColour& base, bool enabled) const;

    // Replaces the text without the native change report; with notify,
    // then reports one text change.
    void SetText(const wxString& text, bool notify);
    // SetText without report when the text's length is within the limits
    // and it differs; false otherwise.
    bool SetTextChecked(const wxString& text);

protected:
    // Re-applies the background for the state; true when it changed.
    bool ApplyStateBackground(bool enabled);
    void OnChar(wxKeyEvent& event);
    void OnPaste(wxClipboardTextEvent& event);

private:
    wxColour ownColour_;
    wxWindow* linked_ = nullptr;
    std::uint32_t minLength_ = 0;
    std::uint32_t maxLength_ = kNoLengthLimit;

    wxDECLARE_DYNAMIC_CLASS(DwCcTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

}  // namespace kestrum
