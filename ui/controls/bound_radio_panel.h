// The option-bound radio panel: one radio button per value of its field,
// named after the panel. The panel itself has no change event; its change
// handler goes to each of its buttons.
#pragma once

#include <wx/string.h>

#include <functional>

#include "ui/controls/bound_controls.h"
#include "ui/controls/option_binding.h"
#include "ui/controls/radio_panel.h"

namespace kestrum {

class PdCcRadioPanel : public DwCcRadioPanel, public PdCcOptionBinding {
public:
    // Connects the handler to every radio button of the panel.
    void ConnectChangeHandler(const ChangeHandlerPtr& handler) override;

    // The button name for a value: the panel's name with its first "_PNL_"
    // replaced by "_RB_", then "_" and the value name upper-cased; empty
    // when the panel's name has no "_PNL_" or there is no value name.
    wxString MakeButtonName(const char* valueName) const;

    // Passes the panel's radio buttons to the visitor in the order of its
    // sizer (a window, or a nested sizer of exactly one window) until the
    // visitor answers false; true when a button was visited with a true
    // answer.
    bool VisitRadioButtons(const std::function<bool(PdCcRadioButton&)>& visitor);

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcRadioPanel);
};

}  // namespace kestrum
