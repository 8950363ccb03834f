// The family's controls that add nothing to their base: they exist under
// their own class names so that the XRC documents can create them.
#pragma once

#include "ui/controls/leaf/bitmap_button.h"
#include "ui/controls/leaf/panels.h"
#include "ui/controls/leaf/success_failure_panel.h"
#include "ui/controls/leaf/tools_scroller.h"

namespace kestrum {

class PdCcBitmapButton : public DwCcBitmapButton {
public:
    using DwCcBitmapButton::DwCcBitmapButton;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcBitmapButton);
};

class PdCcNotebook : public DwCcNotebook {
public:
    using DwCcNotebook::DwCcNotebook;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcNotebook);
};

class PdCcParentDrawnPanel : public DwCcParentDrawnPanel {
public:
    using DwCcParentDrawnPanel::DwCcParentDrawnPanel;

private:
    wxDECLARE_DYNAMIC_CLASS(PdCcParentDrawnPanel);
};

// Created showing nothing.
class PdCcSuccessFailurePanel : public DwCcSuccessFailurePanel {
private:
    wxDECLARE_DYNAMIC_CLASS(PdCcSuccessFailurePanel);
};

class PdCcToolsScroller : public DwCcToolsScroller {
private:
    wxDECLARE_DYNAMIC_CLASS(PdCcToolsScroller);
};

}  // namespace kestrum
