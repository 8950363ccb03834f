/*
 * Acts on the sheet's active page by finding the wx control behind a dialog id, changing it,
 * sending the event a user's action would cause, and then settling the toolkit so that the next
 * call sees the result. Screenshots are read from the sheet's GDK window. The message box recorder
 * works apart from this, by swapping the program's message box handler for its own lifetime.
 */
#include "hosts/tolvane-driver/wizard_driver.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <chrono>
#include <thread>

#include "installer/mfc/list_ctrl.h"
#include "installer/mfc/property_page.h"
#include "installer/mfc/toolkit_session.h"
#include "installer/mfc/wide_text.h"

namespace tolvanedriver {

namespace {

// Rounds of the toolkit's loop for the sheet to be laid out and drawn.
constexpr int kSettleRounds = 5;
// The theme's transitions (a button shown fades in) end within this time.
constexpr auto kTransitionTime = std::chrono::milliseconds(400);
constexpr auto kPause = std::chrono::milliseconds(10);

}  // namespace

// Each round empties the class library's queue and then GTK's; repeating it lets work that one
// round posts be handled in a later one.
void WizardDriver::Settle() {
    for (int round = 0; round < kSettleRounds; ++round) {
        mfc::ToolkitSession::ProcessPending();
        while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    }
}

bool WizardDriver::Press(int button) {
    const bool pressed = sheet_.PressButton(button) != FALSE;
    Settle();
    return pressed;
}

UINT WizardDriver::ActiveDialog() const {
    const mfc::CPropertyPage* page = sheet_.GetActivePage();
    return page != nullptr ? page->TemplateId() : 0;
}

std::u16string WizardDriver::ControlText(int id) const {
    mfc::CPropertyPage* page = sheet_.GetActivePage();
    return page != nullptr ? page->GetDlgItemText(id).Text() : std::u16string();
}

namespace {

// Null when no page shows, the page has no such control, the control has no window, or the window
// is of another class, so callers need a single check.
template <class Control>
Control* ActiveControl(mfc::CPropertySheet& sheet, int id) {
    mfc::CPropertyPage* page = sheet.GetActivePage();
    mfc::CWnd* control = page != nullptr ? page->GetDlgItem(id) : nullptr;
    return control != nullptr ? dynamic_cast<Control*>(control->Window()) : nullptr;
}

}  // namespace

bool WizardDriver::Type(int id, const std::u16string& text) {
    auto* edit = ActiveControl<wxTextCtrl>(sheet_, id);
    if (edit == nullptr) return false;
    // SetValue, unlike ChangeValue, sends the text event that the page listens for.
    edit->SetValue(mfc::ToWx(text));
    Settle();
    return true;
}

bool WizardDriver::Click(int id) {
    wxWindow* control = ActiveControl<wxWindow>(sheet_, id);
    wxEventType type = wxEVT_NULL;
    // Setting a wx button's value from code sends no event, so the state is changed first and the
    // event sent by hand below. A radio button is only ever switched on, while a check box
    // toggles. A null control fails all three casts and gives false.
    if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
        radio->SetValue(true);
        type = wxEVT_RADIOBUTTON;
    } else if (auto* box = dynamic_cast<wxCheckBox*>(control)) {
        box->SetValue(!box->GetValue());
        type = wxEVT_CHECKBOX;
    } else if (dynamic_cast<wxButton*>(control) != nullptr) {
        type = wxEVT_BUTTON;
    } else {
        return false;
    }
    wxCommandEvent click(type, id);
    click.SetEventObject(control);
    if (type != wxEVT_BUTTON) click.SetInt(1);
    control->GetEventHandler()->ProcessEvent(click);
    Settle();
    return true;
}

bool WizardDriver::ClickListItem(int id, int item) {
    auto* list = ActiveControl<wxListCtrl>(sheet_, id);
    wxWindow* items = list != nullptr ? mfc::ListItemsWindow(*list) : nullptr;
    if (items == nullptr || item < 0 || item >= list->GetItemCount()) return false;
    // Selected before the click is sent, so that a handler asking for the selection finds this
    // item.
    list->SetItemState(item, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    wxRect place;
    list->GetItemRect(item, place);
    wxMouseEvent release(wxEVT_LEFT_UP);
    // Two pixels inside the item's corner, so that a hit test at this point lands on the item and
    // not on its edge.
    release.SetPosition(place.GetPosition() + wxPoint(2, 2));
    release.SetEventObject(items);
    items->GetEventHandler()->ProcessEvent(release);
    Settle();
    return true;
}

bool WizardDriver::SaveScreenshot(const std::filesystem::path& path) {
    if (sheet_.Window() == nullptr) return false;
    // Keeps the loop running for the whole transition time, as a plain sleep would leave the fade
    // undrawn.
    for (const auto end = std::chrono::steady_clock::now() + kTransitionTime; std::chrono::steady_clock::now() < end;) {
        Settle();
        std::this_thread::sleep_for(kPause);
    }
    GdkWindow* shown = gtk_widget_get_window(sheet_.Window()->GetHandle());
    if (shown == nullptr) return false;
    GdkPixbuf* picture =
        gdk_pixbuf_get_from_window(shown, 0, 0, gdk_window_get_width(shown), gdk_window_get_height(shown));
    if (picture == nullptr) return false;
    std::filesystem::create_directories(path.parent_path());
    const gboolean saved = gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr);
    g_object_unref(picture);
    return saved != FALSE;
}

MessageBoxRecorder::MessageBoxRecorder(int answer) {
    // The handler holds `this`, so the recorder must stay at its address, which its deleted
    // copying ensures. The handler it replaces is kept for the destructor.
    previous_ = mfc::SetMessageBoxHandler([this, answer](const mfc::MessageBoxRequest& request) {
        boxes_.push_back({request.owner, request.text, request.caption, request.type});
        return answer;
    });
}

// Puts back the handler found at construction; nested recorders must therefore end in reverse
// order.
MessageBoxRecorder::~MessageBoxRecorder() { mfc::SetMessageBoxHandler(std::move(previous_)); }

}  // namespace tolvanedriver
