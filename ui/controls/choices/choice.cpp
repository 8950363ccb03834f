/*
 * Creates the drop-down without an edit field, whatever style the caller passes, and repaints it
 * after an item was disabled or enabled.
 */
#include "ui/controls/choices/choice.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcChoice, wxOwnerDrawnComboBox);

DwCcChoice::DwCcChoice(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                       const wxString& name) {
    Create(parent, id, position, size, style, name);
}

bool DwCcChoice::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                        const wxString& name) {
    return CreateDropDown(parent, id, wxString(), position, size, style | wxCB_READONLY, name);
}

bool DwCcChoice::CreateFromXrc(const XrcObject& object) {
    return Create(object.Parent(), object.Id(), object.Position(), object.Size(), object.Style(), object.Name());
}

bool DwCcChoice::Repainted(bool changed) {
    // Repaints only when the model reports a change; the caller gets the model's answer either
    // way.
    if (changed) Refresh();
    return changed;
}

}  // namespace kestrum
