// The previews and texts the finishing and layout pages share.
#include "ui/pages/finishing/finishing_page_parts.h"

#include <memory>

#include "ui/app/engine/models/paper_description.h"
#include "ui/app/toolkit/wide_text.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/preview_paint.h"
#include "ui/pages/framework/page_decorations.h"
#include "ui/preview/page_preview_panels.h"
#include "ui/preview/preview_keys.h"
#include "ui/preview/print_preview.h"

namespace kestrum {

namespace {

constexpr int kPrintPreviewAlignment = wxALIGN_RIGHT | wxALIGN_BOTTOM;
static_assert(kPrintPreviewAlignment == 0x600);

wxImage ComposeLivePrintPreview(void* data, const wxSize& area) {
    const auto* app = static_cast<const PageApp*>(data);
    wxImage image;
    ComposePrintPreview(image, app->live.LiveSettings(), area);
    return image;
}

void PaintPrintPreview(PageApp& app, wxPaintEvent& event) {
    const wxString caption = FromUtf16(app.lists.DescribePaper(&app.live.LiveSettings(), kPaperNameAndSize));
    PaintAlignedPreviewImage(event, ComposeLivePrintPreview, &app, kPrintPreviewAlignment, caption, wxPoint(0, 0));
}

}  // namespace

FieldList PrintPreviewFields(const settings::CoreData& record) {
    FieldList fields;
    AppendPreviewFields(AddPrintPreviewFields, record, fields);
    AddOutputPaperFields(record, fields);
    return fields;
}

void BindPrintPreview(Base4Panels& page, const wxString& panelName) {
    PageApp* app = page.App();
    auto* panel = FindPageWindow<PdCcParentDrawnPanel>(page, panelName);
    if (app == nullptr || panel == nullptr) return;
    panel->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    panel->Bind(wxEVT_PAINT, [app](wxPaintEvent& event) { PaintPrintPreview(*app, event); });
    page.RefreshWindowOnChange(PrintPreviewFields(app->live.LiveSettings()), panel);
}

int BindTablePreviews(Base4Panels& page) {
    PageApp* app = page.App();
    if (app == nullptr) return 0;
    const wxString pageClass = page.GetClassInfo()->GetClassName();
    int bound = 0;
    for (const PagePreviewPanel& entry : kPagePreviewPanels) {
        if (pageClass != entry.pageClass) continue;
        wxWindow* panel = FindPageWindow<PdCcParentDrawnPanel>(page, entry.panelName);
        if (panel == nullptr) continue;
        BindPreviewWindow(page, panel, entry.preview);
        ++bound;
    }
    return bound;
}

}  // namespace kestrum
