// A panel whose owning page paints its content (preview images); it adds
// nothing but its class identity, by which the layouts name it.
#pragma once

#include <wx/panel.h>

namespace kestrum {

class DwCcParentDrawnPanel : public wxPanel {
    wxDECLARE_DYNAMIC_CLASS(DwCcParentDrawnPanel);
};

}  // namespace kestrum
