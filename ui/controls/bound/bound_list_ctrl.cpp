// The list control with the option family's editors.
#include "ui/controls/bound/bound_list_ctrl.h"

#include "ui/controls/bound/bound_controls.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(PdCcListCtrl, DwCcListCtrl);

wxWindow* PdCcListCtrl::CreateTextEditor() { return new PdCcTextCtrl; }

wxWindow* PdCcListCtrl::CreateChoiceEditor() { return new PdCcChoice; }

}  // namespace kestrum
