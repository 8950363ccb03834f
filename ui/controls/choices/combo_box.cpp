/*
 * Runs an editable drop-down that swaps between two looks: a face it paints itself and the
 * toolkit's edit field. Focus or a click on the face brings the edit field through ShowEdit, and
 * its loss of focus takes it away again once the focus has settled. OnPaint asks IsEditShown which
 * look applies, so text that changes while the face is up needs a Refresh. lastAccepted_ is held
 * beside the current selection, and deleting or clearing adjusts it before the base class touches
 * the items.
 */
#include "ui/controls/choices/combo_box.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcComboBox, wxOwnerDrawnComboBox);

wxBEGIN_EVENT_TABLE(DwCcComboBox, wxOwnerDrawnComboBox)
    EVT_PAINT(DwCcComboBox::OnPaint)
    EVT_ERASE_BACKGROUND(DwCcComboBox::OnEraseBackground)
    EVT_SET_FOCUS(DwCcComboBox::OnSetFocus)
    EVT_LEFT_DOWN(DwCcComboBox::OnLeftDown)
wxEND_EVENT_TABLE()

namespace {
// The text's place in the face: in from the left, down from the top and
// clear of the button on the right.
constexpr int kTextLeft = 4;
constexpr int kTextTop = 1;
constexpr int kTextRight = 3;

}  // namespace

DwCcComboBox::DwCcComboBox(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& position,
                           const wxSize& size, long style, const wxString& name) {
    Create(parent, id, value, position, size, style, name);
}

bool DwCcComboBox::Create(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& position,
                          const wxSize& size, long style, const wxString& name) {
    // A read-only owner-drawn combo box gets no text control, so that style bit is taken out; the
    // switch between face and edit field depends on GetTextCtrl().
    if (!CreateDropDown(parent, id, value, position, size, style & ~wxCB_READONLY, name)) return false;
    if (wxTextCtrl* edit = GetTextCtrl()) {
        edit->Bind(wxEVT_KILL_FOCUS, &DwCcComboBox::OnEditKillFocus, this);
        edit->Hide();
    }
    return true;
}

bool DwCcComboBox::CreateFromXrc(const XrcObject& object) {
    return Create(object.Parent(), object.Id(), object.Text("value"), object.Position(), object.Size(),
                  object.Style(wxCB_DROPDOWN), object.Name());
}

int DwCcComboBox::GetSelection() const { return lastAccepted_ != -1 ? lastAccepted_ : CurrentSelection(); }

// The accepted index follows the items, so that it never names another
// item or one that is gone.
void DwCcComboBox::DeleteItem(int index) {
    if (index < 0 || index >= static_cast<int>(GetCount())) return;
    // Done while the index still names the item to be removed. The range check above keeps a bad
    // index from shifting lastAccepted_.
    lastAccepted_ = IndexAfterDeletion(lastAccepted_, index);
    DwCcChoiceBase::DeleteItem(index);
}

void DwCcComboBox::DoClear() {
    lastAccepted_ = -1;
    DwCcChoiceBase::DoClear();
}

void DwCcComboBox::SetValueNotify(const wxString& text, bool notify) {
    // ChangeValue sends no wxEVT_TEXT, so the event below is the one listeners get, and just with
    // notify set. ProcessEvent runs their handlers before this method returns.
    ChangeValue(text);
    Refresh();
    if (!notify) return;
    wxCommandEvent event(wxEVT_TEXT, GetId());
    event.SetEventObject(this);
    event.SetString(text);
    GetEventHandler()->ProcessEvent(event);
}

void DwCcComboBox::SelectOrSetValue(const wxString& text, bool notify) {
    const int index = FindItemByValueName(text.utf8_str());
    if (index != -1) {
        SetSelectionNotify(index, notify);
        return;
    }
    // With nothing selected and the same text already in place there is nothing to change, so no
    // event goes out either.
    if (GetSelection() == -1 && GetValue() == text) return;
    SetValueNotify(text, notify);
}

int DwCcComboBox::DrawDecoration(wxDC&, const wxRect&) { return 0; }

bool DwCcComboBox::UseEndEllipsis(const wxRect&) { return true; }

bool DwCcComboBox::IsEditShown() const { return GetTextCtrl() != nullptr && GetTextCtrl()->IsShown(); }

// The face while the edit field is away: a sunken field, the drop-down
// button and the text.
void DwCcComboBox::PaintClosedControl(wxDC& dc) {
    const wxRect client = GetClientRect();
    wxRendererNative& renderer = wxRendererNative::Get();
    const int disabled = IsEnabled() ? 0 : static_cast<int>(wxCONTROL_DISABLED);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_WINDOW : wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(client);
    renderer.DrawTextCtrl(this, dc, client, disabled);

    int buttonWidth = GetButtonSize().GetWidth();
    // A control narrower than its button gives the button a third: client width 12 and button
    // width 17 make it 4 wide.
    if (client.width < buttonWidth) buttonWidth = client.width / 3;
    const wxRect button(client.GetRight() - buttonWidth + 1, client.y, buttonWidth, client.height);
    int flags = disabled;
    if (IsPopupShown()) flags |= wxCONTROL_PRESSED;
    renderer.DrawComboBoxDropButton(this, dc, button, flags);

    // In a client 100 wide with a button of 17, the button starts at 83 and the text gets x 4 and
    // width 83 - 4 - 3 = 76.
    wxRect text(client.x + kTextLeft, client.y + kTextTop, button.x - client.x - kTextLeft - kTextRight,
                client.height - kTextTop);
    dc.SetFont(GetFont());
    const int decoration = DrawDecoration(dc, text);
    if (decoration > 0) {
        text.width -= decoration;
    } else if (decoration < 0) {
        // A result of -20 turns x 4 and width 76 into x 24 and width 56, so the right edge stays
        // where it was.
        text.x -= decoration;
        text.width += decoration;
    }
    const wxString value =
        UseEndEllipsis(text) ? wxControl::Ellipsize(GetValue(), dc, wxELLIPSIZE_END, text.width) : GetValue();
    dc.SetTextForeground(wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_WINDOWTEXT : wxSYS_COLOUR_GRAYTEXT));
    wxDCClipper clip(dc, text);
    dc.DrawText(value, text.x, text.y + (text.height - dc.GetCharHeight()) / 2);
}

void DwCcComboBox::OnPaint(wxPaintEvent& event) {
    if (IsEditShown()) {
        // Passed on before a paint DC is made here, so that the base class can do its own painting
        // of the same event.
        event.Skip();
        return;
    }
    wxAutoBufferedPaintDC dc(this);
    PaintClosedControl(dc);
}

void DwCcComboBox::SetFocus() {
    // The edit field has to be visible first, as a hidden window cannot take the focus.
    ShowEdit(true);
    DwCcChoiceBase::SetFocus();
}

void DwCcComboBox::OnSetFocus(wxFocusEvent& event) {
    ShowEdit(true);
    event.Skip();
}

// A click on the face brings the edit field; one on the button opens the
// list.
void DwCcComboBox::OnLeftDown(wxMouseEvent& event) {
    const bool onButton = event.GetPosition().x >= GetClientSize().GetWidth() - GetButtonSize().GetWidth();
    if (IsEditShown() || onButton) {
        event.Skip();
        return;
    }
    ShowEdit(true);
    GetTextCtrl()->SetFocus();
}

// The face comes back once the focus has left the box for good (not for
// its own open list).
void DwCcComboBox::OnEditKillFocus(wxFocusEvent& event) {
    event.Skip();
    if (event.GetWindow() == this) return;
    // While this event runs the new focus is not settled, so the check waits for the event loop.
    // An open list keeps the edit field.
    CallAfter([this] {
        if (!IsPopupShown() && wxWindow::FindFocus() != GetTextCtrl()) ShowEdit(false);
    });
}

void DwCcComboBox::ShowEdit(bool show) {
    wxTextCtrl* edit = GetTextCtrl();
    if (edit == nullptr || edit->IsShown() == show) return;
    edit->Show(show);
    Refresh();
}

}  // namespace kestrum
