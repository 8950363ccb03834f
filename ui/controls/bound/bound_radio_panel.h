// The option-bound radio panel: one radio button per value of its field,
// named after the panel, each in a row of its own. The panel itself has no
// change event; its change handler goes to each of its buttons.
#pragma once

#include <wx/sizer.h>
#include <wx/string.h>

#include <functional>

#include "ui/app/views/texts_app.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/option_binding.h"
#include "ui/controls/leaf/radio_panel.h"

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

    // Creates the button in the panel with no label and the name, the
    // first of its group for index 0 and out of the Tab order; the row
    // that holds it.
    wxBoxSizer* CreateRadioButtonRow(PdCcRadioButton* button, const wxString& name, int index);
    // Adds the row to the panel's sizer; in a vertical box of more than one
    // row, the rows are 2 pixels apart.
    void AddRadioButtonRow(wxSizer* row, int index, int count);
    // Once, for a panel with a sizer and a minimum width: keeps at least
    // that width through size events and language switches.
    void KeepMinWidth(TextsApp* app);
    // -1 until KeepMinWidth took the width.
    int GetKeptMinWidth() const { return keptMinWidth_; }

private:
    void ApplyKeptMinWidth();

    int keptMinWidth_ = -1;

    wxDECLARE_DYNAMIC_CLASS(PdCcRadioPanel);
};

}  // namespace kestrum
