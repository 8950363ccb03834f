// The split button's arrow, its menu and the clicks that open it.
#include "ui/controls/bound/split_button.h"

#include <wx/utils.h>

#include "ui/controls/leaf/button_picture.h"
#include "ui/controls/leaf/resource_images.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(PdCcSplitButton, wxButton);

namespace {

constexpr wchar_t kArrowImage[] = L"MISC_IMG_BUTTONDOWNARROW";

}  // namespace

// The toolkit here has no native split button: the button always draws
// its arrow and opens the menu from clicks on it.
void PdCcSplitButton::SetEntries(std::vector<SplitButtonEntry> entries) {
    entries_ = std::move(entries);
    if (entries_.size() == 1) Enable(entries_.front().enabled);
    if (entries_.size() >= 2 && arrowWidth_ == 0) {
        const wxImage arrow = LoadResourceImage(kArrowImage);
        if (arrow.IsOk()) {
            SetBitmap(wxBitmap(arrow), wxRIGHT);
            arrowWidth_ = arrow.GetWidth();
        }
    } else if (entries_.size() < 2 && arrowWidth_ != 0) {
        RemoveButtonPicture(*this);
        arrowWidth_ = 0;
    }
    SetBitmapMargins(-2, -4);
}

void PdCcSplitButton::ShowMenu() {
    wxMenu menu;
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        const int id = static_cast<int>(k) + 1;
        menu.Append(id, entries_[k].label);
        menu.Enable(id, entries_[k].enabled);
    }
    const int chosen = ChooseFromMenu(menu);
    if (chosen < 1 || static_cast<std::size_t>(chosen) > entries_.size()) return;
    // A copy: the action may give the button new entries.
    const std::function<void()> action = entries_[static_cast<std::size_t>(chosen) - 1].action;
    if (action) action();
}

bool PdCcSplitButton::ClickShowsMenu(int clientX) const {
    if (arrowWidth_ > 0 && clientX >= GetClientSize().GetWidth() - arrowWidth_) return true;
    if (arrowWidth_ < 0 && clientX < -arrowWidth_) return true;
    return !entries_.empty() && !entries_.front().enabled;
}

int PdCcSplitButton::ChooseFromMenu(wxMenu& menu) {
    return GetPopupMenuSelectionFromUser(menu, wxPoint(0, GetClientSize().GetHeight()));
}

bool PdCcSplitButton::TryBefore(wxEvent& event) {
    if (event.GetEventType() == wxEVT_BUTTON && event.GetEventObject() == this &&
        ClickShowsMenu(ScreenToClient(wxGetMousePosition()).x)) {
        ShowMenu();
        return true;
    }
    return wxButton::TryBefore(event);
}

}  // namespace kestrum
