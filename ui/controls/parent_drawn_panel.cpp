/*
 * Registers the panel with wxWidgets, so that it can be created by class name.
 */
#include "ui/controls/parent_drawn_panel.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcParentDrawnPanel, wxPanel);

}  // namespace kestrum
