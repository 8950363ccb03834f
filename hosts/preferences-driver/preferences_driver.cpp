/*
 * Operates wxWidgets controls from code by finding them by window name and sending them the events
 * a user's input would cause. Actions refuse a missing, wrongly typed or disabled control, then
 * deliver their events and call Settle so that the toolkit's pending work is done before the next
 * step. Pick, Type and SelectRow finish by reading the control back, so true means that the change
 * took hold. The driver keeps no state of its own, and it must run on the thread that owns the
 * GUI.
 */
#include "hosts/preferences-driver/preferences_driver.h"

#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/combo.h>
#include <wx/odcombo.h>
#include <wx/textctrl.h>
#include <wx/vlbox.h>
#include <wx/window.h>

#include <chrono>
#include <thread>

namespace prefsdriver {

namespace {

constexpr auto kSettleTime = std::chrono::milliseconds(150);
constexpr auto kPause = std::chrono::milliseconds(5);

// Null both when no window has the name and when the window is of another class, so callers need
// one check for both.
template <class Control>
Control* Named(const std::string& name) {
    return dynamic_cast<Control*>(wxWindow::FindWindowByName(wxString::FromUTF8(name)));
}

// ProcessEvent runs the handlers before it returns, so an event on the caller's stack is enough.
// The event object is set because handlers may ask which control sent it.
void Deliver(wxWindow& window, wxEvent& event) {
    event.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(event);
}

}  // namespace

// Runs for the full 150 ms even when the queue is empty, since timers and redraws can add events
// later. The short pause keeps the wait from using a whole processor.
void PreferencesDriver::Settle() {
    const auto end = std::chrono::steady_clock::now() + kSettleTime;
    while (std::chrono::steady_clock::now() < end) {
        while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
        std::this_thread::sleep_for(kPause);
    }
}

bool PreferencesDriver::ShowPage(const std::string& button) { return Click(button); }

bool PreferencesDriver::Click(const std::string& button) {
    auto* control = Named<wxWindow>(button);
    if (control == nullptr || !control->IsEnabled()) return false;
    wxCommandEvent click(wxEVT_BUTTON, control->GetId());
    Deliver(*control, click);
    Settle();
    return true;
}

bool PreferencesDriver::Check(const std::string& control, bool ticked) {
    auto* box = Named<wxCheckBox>(control);
    if (box == nullptr || !box->IsEnabled()) return false;
    box->SetValue(ticked);
    // SetValue changes the box without sending an event, so the click is sent by hand. Its integer
    // carries the new state, which handlers read through IsChecked.
    wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
    click.SetInt(ticked ? 1 : 0);
    Deliver(*box, click);
    Settle();
    return true;
}

bool PreferencesDriver::Pick(const std::string& control, const std::string& item) {
    auto* dropDown = Named<wxOwnerDrawnComboBox>(control);
    if (dropDown == nullptr || !dropDown->IsEnabled()) return false;
    const int index = dropDown->FindString(wxString::FromUTF8(item), true);
    if (index == wxNOT_FOUND) return false;
    // The popup has to be open and laid out before its rows have rectangles to aim at.
    dropDown->ShowPopup();
    Settle();
    auto* list = wxDynamicCast(dropDown->GetPopupControl()->GetControl(), wxVListBox);
    if (list == nullptr) return false;
    const wxRect row = list->GetItemRect(static_cast<std::size_t>(index));
    // The motion comes first so that the popup highlights the row under the pointer before the
    // click takes it. The point lies 4 pixels in and halfway down: a row at y 40 with height 20 is
    // hit at y 50.
    for (const wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent mouse(type);
        mouse.SetPosition(row.GetPosition() + wxPoint(4, row.GetHeight() / 2));
        Deliver(*list, mouse);
    }
    Settle();
    if (dropDown->IsPopupShown()) dropDown->HidePopup();
    return dropDown->GetSelection() == index;
}

bool PreferencesDriver::Type(const std::string& control, const std::string& text) {
    auto* entry = Named<wxTextCtrl>(control);
    if (entry == nullptr || !entry->IsEnabled()) return false;
    entry->SetFocus();
    entry->SelectAll();
    // Writing over the selection replaces the old text and raises the text events that typing
    // would.
    entry->WriteText(wxString::FromUTF8(text));
    Settle();
    return entry->GetValue().utf8_string() == text;
}

bool PreferencesDriver::SelectRow(const std::string& control, unsigned row) {
    auto* list = Named<wxVListBox>(control);
    if (list == nullptr || !list->IsEnabled() || row >= list->GetItemCount()) return false;
    // A row outside the visible part has an empty rectangle, so it is scrolled into view before
    // its position is asked for.
    list->ScrollToRow(row);
    Settle();
    const wxRect shown = list->GetItemRect(row);
    if (shown.IsEmpty()) return false;
    for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent mouse(type);
        mouse.SetPosition(shown.GetPosition() + wxPoint(4, shown.GetHeight() / 2));
        Deliver(*list, mouse);
    }
    Settle();
    return list->IsSelected(row);
}

std::vector<std::string> PreferencesDriver::Items(const std::string& control) const {
    std::vector<std::string> items;
    if (const auto* dropDown = Named<wxOwnerDrawnComboBox>(control)) {
        for (unsigned i = 0; i < dropDown->GetCount(); ++i) items.push_back(dropDown->GetString(i).utf8_string());
    }
    return items;
}

std::string PreferencesDriver::Shown(const std::string& control) const {
    const auto* dropDown = Named<wxOwnerDrawnComboBox>(control);
    // With nothing selected there is no index to look up, so the answer is empty, as it is without
    // the control.
    if (dropDown == nullptr || dropDown->GetSelection() == wxNOT_FOUND) return {};
    return dropDown->GetString(static_cast<unsigned>(dropDown->GetSelection())).utf8_string();
}

std::string PreferencesDriver::Label(const std::string& control) const {
    const auto* window = Named<wxWindow>(control);
    return window != nullptr ? window->GetLabel().utf8_string() : std::string();
}

}  // namespace prefsdriver
