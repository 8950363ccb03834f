// The check box of the settings pages: its label stands on one line where
// its row has the room and wraps at its words where it has not, and its
// minimum size holds the lines; it sets its value with or without
// the click event; and a separate label window beside it acts as part of
// the box: a click on the label toggles the box, and the mouse over the
// label counts as over the box for its enter and leave events.
#pragma once

#include <wx/checkbox.h>

#include "ui/controls/leaf/label_layout.h"
#include "ui/controls/model/label_hover.h"

namespace kestrum {

class DwCcCheckBox : public wxCheckBox {
public:
    DwCcCheckBox() = default;
    DwCcCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxCheckBoxNameStr) {
        Create(parent, id, label, position, size, style, wxDefaultValidator, name);
    }

    void SetLabel(const wxString& label) override;
    // The label as set, unwrapped; the wrapped one while it is being
    // wrapped.
    wxString GetLabel() const override;
    bool Enable(bool enable = true) override;
    bool Show(bool show = true) override;

    // With the flag the click event goes out, also when the value stayed.
    virtual void SetValueNotify(bool value, bool notify);
    void SetLabelWindow(wxWindow* window);
    wxWindow* GetLabelWindow() const { return labelWindow_; }

private:
    void OnSize(wxSizeEvent& event);
    void OnHolderSize(wxSizeEvent& event);
    void FitLabel(bool relayout = true);
    void OnLabelClick(wxMouseEvent& event);
    void OnLabelEnterLeave(wxMouseEvent& event);
    void ShowHotLook(bool hot);
    bool TryBefore(wxEvent& event) override;
    void BindLabelWindow(bool bind);

    wxWindow* labelWindow_ = nullptr;
    bool forwarding_ = false;
    HoverSource hoverSource_ = HoverSource::None;
    bool doubleClickSeen_ = false;
    // Without text until the label is set through SetLabel: the label given
    // at creation is then the toolkit's.
    WrappingLabel label_;
    bool inLayout_ = false;
    LayoutHolderWatch holderWatch_;
    LabelStyleWatch styleWatch_;

    wxDECLARE_DYNAMIC_CLASS(DwCcCheckBox);
    wxDECLARE_EVENT_TABLE();
};

}  // namespace kestrum
