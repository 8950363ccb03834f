// The pages' button with a drop-down menu of entries (the Load and Save
// buttons of the settings files). With two or more entries it carries a
// down-arrow picture at its right; a click on the arrow opens the menu of
// the entries, a click on the face is an ordinary button click, unless the
// first entry is disabled: then the face opens the menu too. With one
// entry the button is enabled as that entry is.
#pragma once

#include <wx/button.h>
#include <wx/menu.h>

#include <functional>
#include <vector>

namespace kestrum {

struct SplitButtonEntry {
    wxString label;
    std::function<void()> action;
    bool enabled = true;
};

class PdCcSplitButton : public wxButton {
public:
    PdCcSplitButton() = default;

    void SetEntries(std::vector<SplitButtonEntry> entries);
    const std::vector<SplitButtonEntry>& GetEntries() const { return entries_; }
    // The width of the arrow part; 0 without the arrow.
    int GetArrowWidth() const { return arrowWidth_; }

    // Shows the menu below the button and runs the chosen entry's action.
    void ShowMenu();
    // Whether a click at the client position opens the menu.
    bool ClickShowsMenu(int clientX) const;

protected:
    // The id the user chose from the menu (1 for the first entry), or
    // wxID_NONE; the menu is shown at the button's bottom-left corner.
    virtual int ChooseFromMenu(wxMenu& menu);

private:
    // A click that opens the menu is not passed on as a click.
    bool TryBefore(wxEvent& event) override;

    std::vector<SplitButtonEntry> entries_;
    int arrowWidth_ = 0;

    wxDECLARE_DYNAMIC_CLASS(PdCcSplitButton);
};

}  // namespace kestrum
