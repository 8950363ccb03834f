#include "ui/controls/leaf/check_box.h"

#include <gtk/gtk.h>

#include "ui/controls/leaf/label_layout.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcCheckBox, wxCheckBox);

wxBEGIN_EVENT_TABLE(DwCcCheckBox, wxCheckBox)
    EVT_SIZE(DwCcCheckBox::OnSize)
wxEND_EVENT_TABLE()

void DwCcCheckBox::SetLabel(const wxString& label) {
    label_.SetText(label);
    wxCheckBox::SetLabel(label);
    InvalidateBestSize();
    if (GetContainingSizer() != nullptr) FitLabel();
}

wxString DwCcCheckBox::GetLabel() const {
    if (inLayout_ || !label_.HasText()) return wxCheckBox::GetLabel();
    return label_.Text();
}

bool DwCcCheckBox::Enable(bool enable) {
    if (labelWindow_ != nullptr) labelWindow_->Enable(enable);
    return wxCheckBox::Enable(enable);
}

bool DwCcCheckBox::Show(bool show) {
    if (labelWindow_ != nullptr) labelWindow_->Show(show);
    const bool changed = wxCheckBox::Show(show);
    if (changed && show) FitLabel();
    return changed;
}

void DwCcCheckBox::SetValueNotify(bool value, bool notify) {
    SetValue(value);
    if (!notify) return;
    wxCommandEvent event(wxEVT_CHECKBOX, GetId());
    event.SetEventObject(this);
    event.SetInt(0);
    GetEventHandler()->ProcessEvent(event);
}

void DwCcCheckBox::SetLabelWindow(wxWindow* window) {
    if (labelWindow_ != nullptr) {
        BindLabelWindow(false);
        ShowHotLook(false);
    }
    labelWindow_ = window;
    if (labelWindow_ != nullptr) BindLabelWindow(true);
}

void DwCcCheckBox::BindLabelWindow(bool bind) {
    const auto connect = [bind](wxEvtHandler* source, wxEventType type, auto handler, DwCcCheckBox* box) {
        if (bind) {
            source->Bind(wxEventTypeTag<wxMouseEvent>(type), handler, box);
        } else {
            source->Unbind(wxEventTypeTag<wxMouseEvent>(type), handler, box);
        }
    };
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK}) {
        connect(labelWindow_, type, &DwCcCheckBox::OnLabelClick, this);
    }
    for (wxEventType type : {wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW}) {
        connect(labelWindow_, type, &DwCcCheckBox::OnLabelEnterLeave, this);
    }
    hoverSource_ = HoverSource::None;
}

// A click on the label toggles on release, a double click toggles again,
// and the release after a double click does nothing. The box sees the
// press and the toggling events as its own, for its pushed look.
void DwCcCheckBox::OnLabelClick(wxMouseEvent& event) {
    const wxEventType type = event.GetEventType();
    const bool toggles = (type == wxEVT_LEFT_UP && !doubleClickSeen_) || type == wxEVT_LEFT_DCLICK;
    if (toggles) {
        SetValueNotify(!GetValue(), true);
        SetFocus();
    } else if (type != wxEVT_LEFT_DOWN) {
        doubleClickSeen_ = event.ButtonDClick();
        return;
    }
    wxMouseEvent copy(event);
    copy.SetEventObject(this);
    GetEventHandler()->ProcessEvent(copy);
    doubleClickSeen_ = event.ButtonDClick();
}

// While the mouse is over the label, the box shows its hot look as if the
// mouse were over it.
void DwCcCheckBox::ShowHotLook(bool hot) {
    auto* widget = static_cast<GtkWidget*>(GetHandle());
    if (widget == nullptr) return;
    if (hot) {
        gtk_widget_set_state_flags(widget, GTK_STATE_FLAG_PRELIGHT, FALSE);
    } else {
        gtk_widget_unset_state_flags(widget, GTK_STATE_FLAG_PRELIGHT);
    }
}

void DwCcCheckBox::OnLabelEnterLeave(wxMouseEvent& event) {
    const HoverSignal signal = event.Entering() ? HoverSignal::Enter : HoverSignal::Leave;
    const HoverStep step = LabelHover(hoverSource_, signal);
    hoverSource_ = step.source;
    if (step.reaction != HoverReaction::ResendToBox) return;
    ShowHotLook(step.source == HoverSource::Label);
    wxMouseEvent copy(event);
    copy.SetEventObject(this);
    forwarding_ = true;
    GetEventHandler()->ProcessEvent(copy);
    forwarding_ = false;
}

// The box's own enter and leave are decided before any handler sees them.
bool DwCcCheckBox::TryBefore(wxEvent& event) {
    const wxEventType type = event.GetEventType();
    if (labelWindow_ == nullptr || event.GetEventObject() != this ||
        (type != wxEVT_ENTER_WINDOW && type != wxEVT_LEAVE_WINDOW)) {
        return wxCheckBox::TryBefore(event);
    }
    const HoverSignal signal = type == wxEVT_ENTER_WINDOW ? HoverSignal::Enter : HoverSignal::Leave;
    const HoverStep step = BoxHover(hoverSource_, signal, forwarding_);
    hoverSource_ = step.source;
    return step.reaction == HoverReaction::Swallow || wxCheckBox::TryBefore(event);
}

void DwCcCheckBox::OnSize(wxSizeEvent& event) {
    event.Skip();
    FitLabel();
}

// The holder lays the box out after this; the box's new minimum size
// takes part in that layout.
void DwCcCheckBox::OnHolderSize(wxSizeEvent& event) {
    event.Skip();
    FitLabel(false);
}

// When its minimum size changed and the relayout gave it another width, the
// label fits that width once more.
void DwCcCheckBox::FitLabel(bool relayout) {
    styleWatch_.Follow(*this, [this] { FitLabel(); });
    FitToggleLabel<wxCheckBox>(*this, label_, holderWatch_, inLayout_, relayout, &DwCcCheckBox::OnHolderSize);
}

}  // namespace kestrum
