// A settings page's preview pictures, painted from the live record and
// repainted after a change of one of their fields.
#pragma once

#include <cstdint>
#include <span>

#include "ui/pages/framework/base4_panels.h"
#include "ui/preview/page_preview_panels.h"

namespace kestrum {

// Binds the page's image panel of the preview (the panel the preview
// table names for the page's class) to paint the preview and to repaint
// after a change of the preview's fields; the panel, or null when the page
// has none.
wxWindow* BindPagePreviewPanel(Base4Panels& page, PagePreview preview);

// Paints the window with the preview from the application's live record and
// repaints it whenever one of the preview's fields changes; a null window,
// or no application, binds nothing. Returns the window.
wxWindow* BindPreviewWindow(Base4Panels& page, wxWindow* window, PagePreview preview);

}  // namespace kestrum
