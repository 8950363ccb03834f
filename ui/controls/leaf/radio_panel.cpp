/*
 * Passes each show or hide on to the caption window before the panel, whose own result is
 * returned.
 */
#include "ui/controls/leaf/radio_panel.h"

#include "ui/controls/leaf/window_helpers.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcRadioPanel, wxPanel);

bool DwCcRadioPanel::Show(bool show) {
    ShowWindowIfChanged(caption_, show);
    return wxPanel::Show(show);
}

}  // namespace kestrum
