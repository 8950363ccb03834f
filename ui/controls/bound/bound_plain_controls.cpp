// The class registrations of the family's plain controls.
#include "ui/controls/bound/bound_plain_controls.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(PdCcBitmapButton, DwCcBitmapButton);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcNotebook, DwCcNotebook);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcParentDrawnPanel, DwCcParentDrawnPanel);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcSuccessFailurePanel, DwCcSuccessFailurePanel);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcToolsScroller, DwCcToolsScroller);

}  // namespace kestrum
