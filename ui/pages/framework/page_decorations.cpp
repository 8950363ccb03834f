// The captions and preview pictures of the settings pages.
#include "ui/pages/framework/page_decorations.h"

#include <cstring>

#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/window_helpers.h"

namespace kestrum {

namespace {

const char* PreviewPanelName(const Base4Panels& page, PagePreview preview) {
    // The table row is matched on the page's run-time class name, so a page class with class info
    // of its own needs its own row; the first row matching both preview and class wins.
    const wxString className = page.GetClassInfo()->GetClassName();
    for (const PagePreviewPanel& entry : kPagePreviewPanels) {
        if (entry.preview == preview && className == entry.pageClass) return entry.panelName;
    }
    return nullptr;
}

}  // namespace

wxWindow* BindPagePreviewPanel(Base4Panels& page, PagePreview preview) {
    const char* name = PreviewPanelName(page, preview);
    // A page without a row passes a null panel on, which the next call returns unbound.
    wxWindow* panel =
        name != nullptr ? FindWindowByNameAndClass(&page, name, wxCLASSINFO(PdCcParentDrawnPanel)) : nullptr;
    return BindPreviewWindow(page, panel, preview);
}

wxWindow* BindPreviewWindow(Base4Panels& page, wxWindow* window, PagePreview preview) {
    PageApp* app = page.App();
    if (window == nullptr || app == nullptr) return window;
    // The painter keeps the address of the application's live view, not of the page's handle, and
    // fetches the record anew on each call, so the view must outlive the painter.
    LiveSettingsApp* live = &app->live;
    BindPagePreview(window, preview, [live]() -> const settings::CoreData& { return live->LiveSettings(); });
    page.RefreshWindowOnFields(PreviewFieldListBuilder(PagePreviewFields(preview)), window);
    return window;
}

}  // namespace kestrum
