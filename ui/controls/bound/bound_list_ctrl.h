// The settings pages' list control: the list whose in-place editors are
// the option family's text control and choice.
#pragma once

#include "ui/controls/list/list_ctrl.h"

namespace kestrum {

class PdCcListCtrl : public DwCcListCtrl {
public:
    PdCcListCtrl() = default;

    wxWindow* CreateTextEditor() override;
    wxWindow* CreateChoiceEditor() override;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcListCtrl);
};

}  // namespace kestrum
