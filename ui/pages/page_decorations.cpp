// The captions and preview pictures of the settings pages.
#include "ui/pages/page_decorations.h"

#include <cstring>

#include "ui/controls/bound_plain_controls.h"
#include "ui/controls/window_helpers.h"

namespace kestrum {

namespace {

// The entry must match both the picture and the page's runtime class name; without such an entry
// the result is null.
const char* PreviewPanelName(const Base4Panels& page, PagePreview preview) {
    const wxString className = page.GetClassInfo()->GetClassName();
    for (const PagePreviewPanel& entry : kPagePreviewPanels) {
        if (entry.preview == preview && className == entry.pageClass) return entry.panelName;
    }
    return nullptr;
}

}  // namespace

wxWindow* BindPagePreviewPanel(Base4Panels& page, PageApp& app, PagePreview preview) {
    const char* name = PreviewPanelName(page, preview);
    wxWindow* panel =
        name != nullptr ? FindWindowByNameAndClass(&page, name, wxCLASSINFO(PdCcParentDrawnPanel)) : nullptr;
    // The callback holds the application by reference and asks for the live settings on each call,
    // so the application must outlive the picture and no settings are stored here.
    BindPagePreview(panel, preview, [&app]() -> const settings::CoreData& { return app.live.LiveSettings(); });
    page.RefreshWindowOnFields(PreviewFieldListBuilder(PagePreviewFields(preview)), panel);
    return panel;
}

}  // namespace kestrum
